/*
 * Draws a square grip in its parent's bottom-right corner and resizes the top-level window as the
 * grip is dragged. Visibility is a set of reason bits: ShowFor and HideFor each add or drop a bit
 * at most once, and UpdatePlace shows or hides the grip by Wanted. A drag captures the mouse at
 * button-down and records the top-level size and the screen point. Each motion then sets the size
 * from how far the pointer has moved.
 */
#include "controls/SizeGrip.h"

#include <wx/dcclient.h>
#include <wx/settings.h>
#include <wx/toplevel.h>

namespace controls {
namespace {

constexpr unsigned kCreated = 1;

int GripSize(wxWindow* window) {
  // The grip is at least 14 pixels at the standard resolution, or the system's vertical scroll-bar
  // width when that is wider.
  return std::max(wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, window), window->FromDIP(14));
}

}  // namespace

CSizeGrip::CSizeGrip(wxWindow* parent, bool visible)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxSize(GripSize(parent), GripSize(parent)), wxBORDER_NONE) {
  SetCursor(wxCursor(wxCURSOR_SIZENWSE));
  DisableFocusFromKeyboard();  // the grip has no keys
  Bind(wxEVT_PAINT, &CSizeGrip::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &CSizeGrip::OnLeftDown, this);
  Bind(wxEVT_MOTION, &CSizeGrip::OnMotion, this);
  Bind(wxEVT_LEFT_UP, &CSizeGrip::OnLeftUp, this);
  // wxWidgets needs a handler for lost capture; an empty one is enough because OnMotion checks
  // HasCapture.
  Bind(wxEVT_MOUSE_CAPTURE_LOST, [](wxMouseCaptureLostEvent&) {});
  if (visible) ShowFor(kCreated);
  UpdatePlace();
}

void CSizeGrip::ShowFor(unsigned reasonBit) {
  // Repeated calls for the same bit do nothing, so count_ counts distinct reasons.
  if (reasons_ & reasonBit) return;
  reasons_ |= reasonBit;
  ++count_;
}

void CSizeGrip::HideFor(unsigned reasonBit) {
  if (!(reasons_ & reasonBit)) return;
  reasons_ &= ~reasonBit;
  --count_;
}

void CSizeGrip::UpdatePlace() {
  const wxSize client = GetParent()->GetClientSize();
  const wxSize own = GetSize();
  Move(client.x - own.x, client.y - own.y);
  Raise();
  Show(Wanted());
}

void CSizeGrip::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  const wxSize size = GetClientSize();
  const wxColour light = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT);
  const wxColour dark = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
  // Three diagonal ridges in the lower-right triangle.
  for (int offset = 3; offset < size.x; offset += 4) {
    dc.SetPen(wxPen(dark));
    dc.DrawLine(size.x - offset, size.y, size.x, size.y - offset);
    dc.SetPen(wxPen(light));
    dc.DrawLine(size.x - offset + 1, size.y, size.x, size.y - offset + 1);
  }
}

void CSizeGrip::OnLeftDown(wxMouseEvent& event) {
  wxWindow* top = wxGetTopLevelParent(this);
  if (top == nullptr) return;
  // Screen coordinates are used because the grip itself moves as the window grows.
  dragStart_ = ClientToScreen(event.GetPosition());
  sizeAtStart_ = top->GetSize();
  CaptureMouse();
}

void CSizeGrip::OnMotion(wxMouseEvent& event) {
  if (!HasCapture() || !event.LeftIsDown()) return;
  wxWindow* top = wxGetTopLevelParent(this);
  const wxPoint now = ClientToScreen(event.GetPosition());
  // The size is the start size plus the pointer's whole travel, so no error builds up: from
  // 400x300, dragging 30 right and 10 up gives 430x290.
  top->SetSize(sizeAtStart_ + wxSize(now.x - dragStart_.x, now.y - dragStart_.y));
}

void CSizeGrip::OnLeftUp(wxMouseEvent&) {
  if (HasCapture()) ReleaseMouse();
}

}  // namespace controls
