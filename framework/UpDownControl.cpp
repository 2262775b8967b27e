/*
 * Draws two stacked arrows and turns clicks, held arrows and the Up and Down keys into steps of a
 * clamped position. Every step goes through Step, which offers the next position in a vetoable
 * wxEVT_SPIN_UP or wxEVT_SPIN_DOWN. Step then stores the result through SetValue, which also
 * rewrites the buddy's text, and sends wxEVT_SPIN. A held arrow lives in heldDirection_ while the
 * mouse is captured, and a one-shot timer repeats its step until release or lost capture.
 */
#include "framework/UpDownControl.h"

#include <wx/dcbuffer.h>
#include <wx/renderer.h>
#include <wx/settings.h>
#include <wx/spinbutt.h>

#include "framework/DataExchange.h"
#include "framework/NativeControls.h"

namespace framework {
namespace {

// A held arrow steps at once, again after 400 ms, then every 80 ms, each delay being a fresh
// one-shot start.
constexpr int kFirstRepeatMs = 400;
constexpr int kRepeatMs = 80;
constexpr int kRepeatTimerId = 1;

}  // namespace

UpDownControl::UpDownControl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, bool wrap,
                             bool arrowKeys)
    : wxControl(parent, id, pos, size, wxBORDER_NONE | wxWANTS_CHARS),
      wrap_(wrap),
      arrowKeys_(arrowKeys),
      repeat_(this, kRepeatTimerId) {
  // The paint background style lets wxAutoBufferedPaintDC cover the whole client area;
  // wxWANTS_CHARS above brings the arrow keys to OnKeyDown.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &UpDownControl::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &UpDownControl::OnLeftDown, this);
  Bind(wxEVT_LEFT_DCLICK, &UpDownControl::OnLeftDown, this);
  Bind(wxEVT_LEFT_UP, &UpDownControl::OnLeftUp, this);
  Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { StopRepeat(); });
  Bind(wxEVT_KEY_DOWN, &UpDownControl::OnKeyDown, this);
  framework::RedrawOnFocusChange(*this);
  Bind(wxEVT_TIMER, &UpDownControl::OnRepeat, this, kRepeatTimerId);
}

UpDownControl::~UpDownControl() {
  // The buddy's key binding points at this control; a buddy already destroyed leaves the weak
  // reference null.
  if (buddy_) buddy_->Unbind(wxEVT_KEY_DOWN, &UpDownControl::OnKeyDown, this);
}

wxSize UpDownControl::DoGetBestClientSize() const { return FromDIP(wxSize(16, 24)); }

void UpDownControl::SetRange(int minimum, int maximum) {
  minimum_ = minimum;
  maximum_ = maximum;
  // Re-clamps the current position into the new range.
  SetValue(value_);
}

void UpDownControl::SetValue(int value) {
  const int low = std::min(minimum_, maximum_);
  const int high = std::max(minimum_, maximum_);
  value_ = std::clamp(value, low, high);
  if (buddy_ && buddyShowsPosition_) SetWindowText(*buddy_, wxString::Format("%d", value_));
}

void UpDownControl::SetBuddy(wxWindow* buddy, bool showsPosition) {
  if (buddy_) buddy_->Unbind(wxEVT_KEY_DOWN, &UpDownControl::OnKeyDown, this);
  buddy_ = buddy;
  buddyShowsPosition_ = showsPosition;
  if (buddy_) buddy_->Bind(wxEVT_KEY_DOWN, &UpDownControl::OnKeyDown, this);
}

void UpDownControl::Step(int direction) {
  // A range given from high to low turns the arrows round, as the desktop control does.
  const int delta = minimum_ <= maximum_ ? direction : -direction;
  const int low = std::min(minimum_, maximum_);
  const int high = std::max(minimum_, maximum_);
  int next = value_ + delta;
  // With wrap on and range 10 to 0, at 0 the up arrow gives delta −1, so next is −1, below low 0,
  // and becomes high 10; without wrap it stays 0.
  if (next > high) next = wrap_ ? low : high;
  if (next < low) next = wrap_ ? high : low;

  wxSpinEvent step(direction > 0 ? wxEVT_SPIN_UP : wxEVT_SPIN_DOWN, GetId());
  step.SetEventObject(this);
  step.SetPosition(next);
  // A handler may veto the step or change its position, which SetValue still clamps; wxEVT_SPIN
  // carries the stored value.
  if (GetEventHandler()->ProcessEvent(step) && !step.IsAllowed()) return;
  SetValue(step.GetPosition());
  wxSpinEvent changed(wxEVT_SPIN, GetId());
  changed.SetEventObject(this);
  changed.SetPosition(value_);
  GetEventHandler()->ProcessEvent(changed);
}

void UpDownControl::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  const wxSize size = GetClientSize();
  dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
  dc.Clear();
  wxRendererNative& renderer = wxRendererNative::Get();
  const int half = size.y / 2;
  const wxRect upper(0, 0, size.x, half);
  const wxRect lower(0, half, size.x, size.y - half);
  renderer.DrawPushButton(this, dc, upper, heldDirection_ > 0 ? int{wxCONTROL_PRESSED} : 0);
  renderer.DrawPushButton(this, dc, lower, heldDirection_ < 0 ? int{wxCONTROL_PRESSED} : 0);
  dc.SetBrush(wxBrush(wxSystemSettings::GetColour(IsEnabled() ? wxSYS_COLOUR_BTNTEXT : wxSYS_COLOUR_GRAYTEXT)));
  dc.SetPen(*wxTRANSPARENT_PEN);
  const int cx = size.x / 2;
  // At 16 × 24: half is 12 and arrow is 4, so the up triangle's base runs at y 8 from x 4 to 12,
  // with its tip at (8, 3).
  const int arrow = std::max(2, std::min(size.x / 4, half / 3));
  const wxPoint up[] = {{cx - arrow, half / 2 + arrow / 2}, {cx + arrow, half / 2 + arrow / 2}, {cx, half / 2 - arrow / 2 - 1}};
  const int lowMid = half + (size.y - half) / 2;
  const wxPoint down[] = {{cx - arrow, lowMid - arrow / 2}, {cx + arrow, lowMid - arrow / 2}, {cx, lowMid + arrow / 2 + 1}};
  dc.DrawPolygon(3, up);
  dc.DrawPolygon(3, down);
  if (HasFocus()) renderer.DrawFocusRect(this, dc, wxRect(size).Deflate(1));
}

void UpDownControl::OnLeftDown(wxMouseEvent& event) {
  // Arrows with a field are no keyboard stop: a click puts the keyboard in their field.
  if (buddy_) buddy_->SetFocus();
  else SetFocus();
  // Capture lets the release reach OnLeftUp even after the pointer leaves the control.
  heldDirection_ = event.GetY() < GetClientSize().y / 2 ? 1 : -1;
  if (!HasCapture()) CaptureMouse();
  Step(heldDirection_);
  repeat_.StartOnce(kFirstRepeatMs);
  Refresh();
}

void UpDownControl::OnLeftUp(wxMouseEvent&) { StopRepeat(); }

void UpDownControl::StopRepeat() {
  repeat_.Stop();
  heldDirection_ = 0;
  if (HasCapture()) ReleaseMouse();
  Refresh();
}

void UpDownControl::OnRepeat(wxTimerEvent&) {
  // A tick already queued when StopRepeat ran finds no held arrow and does nothing.
  if (heldDirection_ == 0) return;
  Step(heldDirection_);
  repeat_.StartOnce(kRepeatMs);
}

void UpDownControl::OnKeyDown(wxKeyEvent& event) {
  // Other keys are skipped so the buddy edit and navigation still get them.
  if (!StepForKey(event.GetKeyCode())) event.Skip();
}

bool UpDownControl::StepForKey(int keyCode) {
  if (!arrowKeys_ || (keyCode != WXK_UP && keyCode != WXK_DOWN)) return false;
  Step(keyCode == WXK_UP ? 1 : -1);
  return true;
}

}  // namespace framework
