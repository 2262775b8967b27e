/*
 * A template dialog that shows figures as four columns of read-outs over a compartment bar graph,
 * with an OK button. CreateControl puts a painted read-out panel and a shaded button in place of
 * their template controls. OnInitDialog styles the button, makes the bar graph once, loads the
 * coefficients of the current set and sets the graph up. DrawReadouts repaints the panel and
 * refills the graph; SetCoefficientSet and RefreshTexts both end in it. OK (after UpdateData
 * succeeds), closing and Escape all Destroy the window rather than end a modal loop.
 */
#include "views/Details.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/settings.h>

#include "controls/ImageButton.h"
#include "controls/MemDC.h"
#include "engine/AppSettings.h"
#include "resources/ProgramResources.h"
#include "resources/resource.h"

namespace views {
namespace {

// Cell height in pixels, turned into a character height by CharacterHeight when the panel paints.
constexpr int kReadoutFontHeight = 12;
// A read-out's y is 10 + row × 16, so row 2 is drawn at y = 42.
constexpr int kFirstRowY = 10;
constexpr int kRowSpacing = 16;
constexpr int kLabelGap = 6;

// The read-out panel: four columns of labels and values over the control that marks its place.
class ReadoutPanelWindow : public wxWindow {
 public:
  ReadoutPanelWindow(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, const CDetails& details)
      : details_(details) {
    // Set before Create: the panel fills its whole area itself, so no background erase is needed.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, id, position, size, wxFULL_REPAINT_ON_RESIZE);
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) { Paint(); });
  }
  // The read-outs only show figures: a click leaves the keyboard where it was.
  bool AcceptsFocus() const override { return false; }

 private:
  void Paint() {
    wxPaintDC window(this);
    const wxSize size = GetClientSize();
    controls::CMemDC offScreen(window, wxRect(size));
    wxDC& dc = offScreen.Dc();
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_3DDKSHADOW)));
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.DrawRectangle(0, 0, size.x, size.y);
    dc.SetBackgroundMode(wxTRANSPARENT);
    dc.SetFont(wxFontInfo(wxSize(0, CharacterHeight(kReadoutFontHeight))));
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
    // Four equal columns: a 400-pixel-wide panel puts its dividers at x = 100, 200 and 300, each
    // inset 5 pixels from top and bottom.
    const int column = size.x / 4;
    for (int k = 1; k < 4; ++k) dc.DrawLine(k * column, 5, k * column, size.y - 5);
    for (const DetailsReadout& readout : DetailsReadouts(details_.values, DisplayUnits())) {
      const int left = readout.column * column;
      const int y = kFirstRowY + readout.row * kRowSpacing;
      const wxString label = wxString::FromUTF8(readout.label);
      dc.DrawText(label, left + 5, y);
      // A label wider than its place pushes its value on rather than under it.
      const int valueX = std::max(readout.valueOffset, 5 + dc.GetTextExtent(label).x + kLabelGap);
      // For example, with a valueOffset of 60 and a label 70 pixels wide, the value starts at
      // max(60, 5 + 70 + 6) = 81 from the column's left edge.
      dc.DrawText(wxString::FromUTF8(readout.value), left + valueX, y);
    }
  }

  // Held by reference, so each paint reads the dialog's values as they are now; a refresh is all
  // it takes to show new figures.
  const CDetails& details_;
};

}  // namespace

CDetails::CDetails(wxWindow* owner) : CHelpDlg(IDD_DETAILS, owner) {
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    // The window is kept open when UpdateData(true) fails.
    if (UpdateData(true)) Destroy();
  }, framework::kIdOk);
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { Destroy(); });
}

wxWindow* CDetails::CreateControl(wxWindow* parent, const platform::DialogControl& control, const wxPoint& position,
                                  const wxSize& size) {
  // Any other id gets nullptr back from this function.
  if (control.id == IDC_DETAILS_READOUTS) return new ReadoutPanelWindow(parent, control.id, position, size, *this);
  if (control.id == framework::kIdOk) {
    return new controls::CShadedButton(parent, control.id, framework::TemplateText(control.text), position, size);
  }
  return nullptr;
}

wxWindow* CDetails::ReadoutPanel() const { return FindWindow(IDC_DETAILS_READOUTS); }

bool CDetails::OnInitDialog() {
  CHelpDlg::OnInitDialog();
  // Escape cancels the window; bound after the dialog's own keys, so that it is asked first.
  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE && !event.HasAnyModifiers()) Destroy();
    else event.Skip();
  });
  if (auto* ok = dynamic_cast<controls::CShadedButton*>(FindWindow(framework::kIdOk))) {
    ok->SetShadeStyle(6, 8, 10, 0, *wxBLACK);
    ok->SetIcon(IDI_OK, 0);
    ok->SetButtonCursor(IDC_HAND_POINTER, true);
    ok->SetTooltipTextId(framework::kIdOk, true);
  }
  // The guard keeps a second OnInitDialog from making a second graph. The graph takes the
  // placeholder frame's rectangle and hides the frame, or covers the whole control parent when
  // there is no frame.
  if (barGraph_ == nullptr) {
    wxWindow* frame = FindWindow(IDC_DETAILS_GRAPH_FRAME);
    const wxRect place = frame != nullptr ? frame->GetRect() : wxRect(ControlParent().GetClientSize());
    if (frame != nullptr) frame->Hide();
    barGraph_ = new CBarGraph;
    barGraph_->Create(&ControlParent(), IDC_DETAILS_BAR_GRAPH, place.GetPosition(), place.GetSize());
  }
  // Coefficients are loaded before the graph is set up and later filled from them.
  LoadCoefficients();
  SetupBarGraph();
  return true;
}

void CDetails::LoadCoefficients() { coefficients_ = LoadCompartmentCoefficients(coefficientSet_); }

void CDetails::SetupBarGraph() { SetUpCompartmentGraph(*barGraph_); }

// Before OnInitDialog, DrawReadouts returns at once, so only the set number and the coefficients
// change.
void CDetails::SetCoefficientSet(int coefficientSet) {
  coefficientSet_ = coefficientSet;
  LoadCoefficients();
  DrawReadouts();
}

void CDetails::RefreshTexts() {
  ReloadTemplateTexts();
  if (auto* ok = dynamic_cast<controls::CShadedButton*>(FindWindow(framework::kIdOk))) {
    ok->SetTooltipTextId(framework::kIdOk, true);
  }
  DrawReadouts();
}

void CDetails::FillBarGraph() { FillCompartmentGraph(*barGraph_, values, coefficients_); }

void CDetails::DrawReadouts() {
  if (barGraph_ == nullptr) return;  // not made yet: its initialisation paints
  if (wxWindow* panel = ReadoutPanel()) {
    // Refresh(false) invalidates without erasing, and Update paints right away, so the read-outs
    // are current before the graph is redrawn.
    panel->Refresh(false);
    panel->Update();
  }
  // The graph is filled from the current values and coefficients each time before Draw.
  barGraph_->SetDrawData(true);
  barGraph_->SetUnits(ResourceString(IDS_GRAPH_COMPARTMENT));
  FillBarGraph();
  barGraph_->Draw();
}

}  // namespace views
