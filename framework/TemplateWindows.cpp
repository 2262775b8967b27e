/*
 * Builds dialogs and panels from dialog templates found by id. TemplateDialog::Create finds the
 * template, makes the frame with styles from its bits and sizes the client area from the
 * template's dialog units. It then builds the controls through the virtual CreateControl hook,
 * wires OK, Cancel, Escape, Enter and the close box, and runs OnInitDialog, which loads members
 * into the controls through DoDataExchange. created_ makes Create run once, so ShowModal and Show
 * may call it every time. TemplatePanel builds a child page the same way, without a frame or key
 * handling, and keeps a caption.
 */
#include "framework/TemplateWindows.h"

#include <wx/button.h>
#include <wx/textctrl.h>

#include "framework/WxUserInterface.h"
#include "platform/ResourceModule.h"
#include "resources/ProgramResources.h"

namespace framework {
namespace {

// The caption and system-menu bits of the template's window style, read by FrameStyle.
constexpr std::uint32_t kWsCaption = 0x00C00000;
constexpr std::uint32_t kWsSysMenu = 0x00080000;

// ProgramResources is called, and its result dropped, before every template lookup.
std::optional<platform::DialogTemplate> FindTemplate(int id) {
  ProgramResources();
  return platform::FindDialogTemplate(id);
}

}  // namespace

TemplateDialog::TemplateDialog(int templateId, wxWindow* parent) : templateId_(templateId), parent_(parent) {}

// Each bit maps on its own; a template with no caption, system menu or thick frame gives 0.
long TemplateDialog::FrameStyle(const platform::DialogTemplate& dialog) const {
  long frame = 0;
  if (dialog.style & kWsCaption) frame |= wxCAPTION;
  if (dialog.style & kWsSysMenu) frame |= wxSYSTEM_MENU | wxCLOSE_BOX;
  if (dialog.style & style::kThickFrame) frame |= wxRESIZE_BORDER;
  return frame;
}

// A failed wxDialog::Create leaves created_ false, so a later call tries again. The control parent
// is made only once the dialog window exists, and the client size is set before the controls are
// built.
bool TemplateDialog::Create() {
  if (created_) return true;
  std::optional<platform::DialogTemplate> dialog = FindTemplate(templateId_);
  if (!dialog) return false;
  if (!wxDialog::Create(parent_, wxID_ANY, wxString::FromUTF8(dialog->caption), wxDefaultPosition, wxDefaultSize,
                        FrameStyle(*dialog))) {
    return false;
  }
  created_ = true;
  controlParent_ = MakeControlParent();
  templateClientSize_ = TemplateRectToPixels(this, 0, 0, dialog->width, dialog->height).GetSize();
  SetClientSize(templateClientSize_);
  if (controlParent_ != this) controlParent_->SetSize(templateClientSize_);
  defaultButton_ = BuildTemplateControls(
      controlParent_, *dialog, [this](wxWindow* parent, const platform::DialogControl& c, const wxPoint& p, const wxSize& s) {
        return CreateControl(parent, c, p, s);
      });
  // With these ids wx ends the dialog on OK after TransferDataFromWindow, which saves through
  // UpdateData(true), and ends it on Escape with the Cancel id.
  SetAffirmativeId(kIdOk);
  SetEscapeId(kIdCancel);
  if (auto* button = dynamic_cast<wxButton*>(defaultButton_)) button->SetDefault();
  // As in a standard dialog, Enter presses OK where no button is marked as the default.
  if (defaultButton_ == nullptr) defaultButton_ = FindWindow(kIdOk);
  Bind(wxEVT_INIT_DIALOG, [](wxInitDialogEvent&) {});  // OnInitDialog below does the first exchange
  Bind(wxEVT_CHAR_HOOK, &TemplateDialog::OnCharHook, this);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndDialog(kIdCancel); }, kIdCancel);  // wx would end with its own id
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
    // The close box of a modal dialog cancels it, as the Cancel button does.
    if (IsModal()) Cancel();
    else event.Skip();
  });
  CentreOnParent();
  const WindowBeingBuilt building(*this);
  OnInitDialog();
  return true;
}

// -1 when the template is missing or the frame could not be made.
int TemplateDialog::ShowModal() {
  if (!Create()) return -1;
  return wxDialog::ShowModal();
}

// Hiding a dialog that was never made returns false without making it.
bool TemplateDialog::Show(bool show) {
  if (show && !Create()) return false;
  return created_ ? wxDialog::Show(show) : false;
}

wxWindow* TemplateDialog::CreateControl(wxWindow*, const platform::DialogControl&, const wxPoint&, const wxSize&) {
  return nullptr;
}

bool TemplateDialog::OnInitDialog() { return UpdateData(false); }

// Always true: DoDataExchange has no way to report refused values here.
bool TemplateDialog::UpdateData(bool save) {
  DoDataExchange(save);
  return true;
}

// Does nothing before Create, or when the template is no longer found.
void TemplateDialog::ReloadTemplateTexts() {
  std::optional<platform::DialogTemplate> dialog = FindTemplate(templateId_);
  if (!created_ || !dialog) return;
  SetTitle(wxString::FromUTF8(dialog->caption));
  ApplyTemplateCaptions(*controlParent_, *dialog);
}

bool TemplateDialog::TransferDataToWindow() { return UpdateData(false); }
bool TemplateDialog::TransferDataFromWindow() { return UpdateData(true); }

// A disabled Cancel button makes Escape and the close box do nothing. Otherwise a click is sent,
// so that the handler for Cancel runs. Without a Cancel button only a modal dialog ends; a
// modeless one stays open.
void TemplateDialog::Cancel() {
  wxWindow* cancel = FindWindow(kIdCancel);
  if (cancel != nullptr && !cancel->IsEnabled()) return;
  if (cancel != nullptr) {
    wxCommandEvent click(wxEVT_BUTTON, kIdCancel);
    click.SetEventObject(cancel);
    cancel->GetEventHandler()->ProcessEvent(click);
  } else if (IsModal()) {
    EndModal(kIdCancel);
  }
}

// Escape and Enter with a modifier go on to the focused control.
void TemplateDialog::OnCharHook(wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  if (key == WXK_ESCAPE && !event.HasAnyModifiers()) {
    Cancel();
    return;
  }
  if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && defaultButton_ != nullptr && defaultButton_->IsEnabled() &&
      !event.HasAnyModifiers()) {
    wxWindow* focus = FindFocus();
    auto* text = dynamic_cast<wxTextCtrl*>(focus);
    // A multi-line box takes Enter as a line end only while it can be typed into.
    const bool focusTakesEnter =
        (text != nullptr && text->IsMultiLine() && text->IsEditable()) || dynamic_cast<wxButton*>(focus) != nullptr;
    // Focus on a read-only multi-line box, or on no control, still presses the default button; on
    // a button, Enter is left to that button.
    if (!focusTakesEnter) {
      wxCommandEvent click(wxEVT_BUTTON, defaultButton_->GetId());
      click.SetEventObject(defaultButton_);
      defaultButton_->GetEventHandler()->ProcessEvent(click);
      return;
    }
  }
  event.Skip();
}

TemplatePanel::TemplatePanel(int templateId, int captionId) : templateId_(templateId), captionId_(captionId) {}

// The caption is set before the controls are made, and the client size before the controls are
// placed in it.
bool TemplatePanel::Create(wxWindow* parent) {
  std::optional<platform::DialogTemplate> dialog = FindTemplate(templateId_);
  if (!dialog || !wxPanel::Create(parent, wxID_ANY)) return false;
  SetCaption(*dialog);
  SetClientSize(TemplateRectToPixels(this, 0, 0, dialog->width, dialog->height).GetSize());
  BuildTemplateControls(
      this, *dialog, [this](wxWindow* p, const platform::DialogControl& c, const wxPoint& pos, const wxSize& size) {
        return CreateControl(p, c, pos, size);
      });
  OnInitDialog();
  return true;
}

// A captionId of 0 takes the template's own caption.
void TemplatePanel::SetCaption(const platform::DialogTemplate& dialog) {
  caption_ = wxString::FromUTF8(captionId_ != 0 ? ResourceString(captionId_) : dialog.caption);
}

// A panel whose window was never made (no handle) is left as it is.
void TemplatePanel::ReloadTemplateTexts(const std::vector<int>& readouts) {
  std::optional<platform::DialogTemplate> dialog = FindTemplate(templateId_);
  if (GetHandle() == nullptr || !dialog) return;
  SetCaption(*dialog);
  ApplyTemplateCaptions(*this, *dialog, readouts);
}

wxWindow* TemplatePanel::CreateControl(wxWindow*, const platform::DialogControl&, const wxPoint&, const wxSize&) {
  return nullptr;
}

bool TemplatePanel::OnInitDialog() { return UpdateData(false); }

// Always true, as in TemplateDialog::UpdateData.
bool TemplatePanel::UpdateData(bool save) {
  DoDataExchange(save);
  return true;
}

}  // namespace framework
