/*
 * Lays a content panel out inside a view panel, with two scroll bars beside the view, and scrolls
 * by moving the content to the negated offset. LayOut asks the smallest-size callback and lets
 * LayOutScrolling choose the view and content extents and which bars show. It then clamps the
 * offset and places the panels and bars, and it runs on each size change of the parent or of the
 * area. Besides LayOut, only ScrollTo changes the offset, and it keeps the content's position and
 * the thumbs in step. The bars, the wheel and the idle check of the focused control all scroll
 * through it.
 */
#include "controls/ScrolledArea.h"

#include <algorithm>

namespace controls {
namespace {

// How far an arrow of a scroll bar or a notch of the mouse wheel scrolls, and how much room is
// kept around a control scrolled into view, in pixels at the standard resolution.
constexpr int kLineStep = 16;
constexpr int kMarginAroundControl = 8;

}  // namespace

// The view is a child of the area and the content a child of the view, so the view clips the
// content and a negative position hides its scrolled-off part.
CScrolledArea::CScrolledArea(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxPoint(0, 0), parent->GetClientSize(), wxTAB_TRAVERSAL | wxBORDER_NONE),
      view_(new wxPanel(this, wxID_ANY, wxPoint(0, 0), GetClientSize(), wxTAB_TRAVERSAL | wxBORDER_NONE)),
      content_(new wxPanel(view_, wxID_ANY, wxPoint(0, 0), GetClientSize(), wxTAB_TRAVERSAL | wxBORDER_NONE)),
      horizontal_(new wxScrollBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSB_HORIZONTAL)),
      vertical_(new wxScrollBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSB_VERTICAL)) {
  // PlaceBars gives each bar this one thickness, and LayOutScrolling is told it to leave room for
  // the bars.
  barThickness_ = std::max(vertical_->GetBestSize().x, horizontal_->GetBestSize().y);
  for (wxScrollBar* bar : {horizontal_, vertical_}) {
    bar->DisableFocusFromKeyboard();  // the keyboard scrolls by the controls it reaches
    // Bars start hidden; PlaceBars shows each only when the layout asks for it.
    bar->Hide();
    // Every kind of scroll event goes to OnScroll, which uses the bar's reported position except
    // for line steps.
    bar->Bind(wxEVT_SCROLL_TOP, &CScrolledArea::OnScroll, this);
    bar->Bind(wxEVT_SCROLL_BOTTOM, &CScrolledArea::OnScroll, this);
    bar->Bind(wxEVT_SCROLL_LINEUP, &CScrolledArea::OnScroll, this);
    bar->Bind(wxEVT_SCROLL_LINEDOWN, &CScrolledArea::OnScroll, this);
    bar->Bind(wxEVT_SCROLL_PAGEUP, &CScrolledArea::OnScroll, this);
    bar->Bind(wxEVT_SCROLL_PAGEDOWN, &CScrolledArea::OnScroll, this);
    bar->Bind(wxEVT_SCROLL_THUMBTRACK, &CScrolledArea::OnScroll, this);
    bar->Bind(wxEVT_SCROLL_THUMBRELEASE, &CScrolledArea::OnScroll, this);
    bar->Bind(wxEVT_SCROLL_CHANGED, &CScrolledArea::OnScroll, this);
  }
  // The destructor unbinds this handler from the parent, which otherwise would keep a binding to a
  // destroyed area.
  parent->Bind(wxEVT_SIZE, &CScrolledArea::OnParentSize, this);
  Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    event.Skip();
    LayOut();
  });
  Bind(wxEVT_MOUSEWHEEL, &CScrolledArea::OnWheel, this);
  // Every control that takes the keyboard is shown, however it took it: some composite controls
  // tell their parents nothing.
  Bind(wxEVT_IDLE, &CScrolledArea::OnIdle, this);
}

CScrolledArea::~CScrolledArea() {
  if (wxWindow* parent = GetParent()) parent->Unbind(wxEVT_SIZE, &CScrolledArea::OnParentSize, this);
}

void CScrolledArea::SetSmallestSize(std::function<wxSize()> smallest) {
  smallest_ = std::move(smallest);
  LayOut();
}

void CScrolledArea::OnParentSize(wxSizeEvent& event) {
  event.Skip();
  // Resizing the area raises its own size event, whose handler runs LayOut.
  SetSize(wxRect(GetParent()->GetClientSize()));
}

void CScrolledArea::LayOut() {
  const wxSize client = GetClientSize();
  // Without a callback there is no lower limit on the content's size.
  const wxSize smallest = smallest_ ? smallest_() : wxSize(0, 0);
  layout_ = LayOutScrolling(Extent{client.x, client.y}, Extent{smallest.x, smallest.y}, barThickness_);
  // Clamped again because a larger view or smaller content can leave the old offset out of range.
  offset_ = wxPoint(ClampScrollOffset(offset_.x, layout_.view.width, layout_.content.width),
                    ClampScrollOffset(offset_.y, layout_.view.height, layout_.content.height));
  view_->SetSize(0, 0, layout_.view.width, layout_.view.height);
  // An offset of (0, 40) puts the content's top 40 pixels above the view's top edge.
  content_->SetSize(-offset_.x, -offset_.y, layout_.content.width, layout_.content.height);
  PlaceBars();
}

void CScrolledArea::PlaceBars() {
  const wxSize client = GetClientSize();
  const Extent& view = layout_.view;
  const wxSize corner = corner_ != nullptr && corner_->IsShown() ? corner_->GetSize() : wxSize(0, 0);
  horizontal_->Show(layout_.horizontalBar);
  vertical_->Show(layout_.verticalBar);
  if (layout_.horizontalBar) {
    // While the corner window shows, the horizontal bar stops short of it: with a client width of
    // 500, a view of 490 and a 16-pixel grip, the bar is min(490, 484) = 484 wide.
    const int width = corner.x > 0 ? std::min(view.width, client.x - corner.x) : view.width;
    horizontal_->SetSize(0, view.height, std::max(0, width), barThickness_);
    // Thumb and page size are both the view's width, so a page step moves by one view.
    horizontal_->SetScrollbar(offset_.x, view.width, layout_.content.width, view.width);
  }
  if (layout_.verticalBar) {
    const int height = corner.y > 0 ? std::min(view.height, client.y - corner.y) : view.height;
    vertical_->SetSize(view.width, 0, barThickness_, std::max(0, height));
    vertical_->SetScrollbar(offset_.y, view.height, layout_.content.height, view.height);
  }
  // Raised last so the grip stays above the bars it overlaps.
  if (corner_ != nullptr) corner_->Raise();
}

void CScrolledArea::ScrollTo(wxPoint offset) {
  offset = wxPoint(ClampScrollOffset(offset.x, layout_.view.width, layout_.content.width),
                   ClampScrollOffset(offset.y, layout_.view.height, layout_.content.height));
  // Nothing moves when clamping leaves the offset where it was, as when scrolling down at the
  // bottom.
  if (offset == offset_) return;
  offset_ = offset;
  content_->Move(-offset_.x, -offset_.y);
  if (layout_.horizontalBar) horizontal_->SetThumbPosition(offset_.x);
  if (layout_.verticalBar) vertical_->SetThumbPosition(offset_.y);
}

void CScrolledArea::OnScroll(wxScrollEvent& event) {
  const bool across = event.GetOrientation() == wxHORIZONTAL;
  const int now = across ? offset_.x : offset_.y;
  int position = event.GetPosition();
  const wxEventType type = event.GetEventType();
  // Line steps are worked out here from the current offset, at a step scaled for the resolution;
  // every other event carries the bar's own position.
  if (type == wxEVT_SCROLL_LINEUP) position = now - FromDIP(kLineStep);
  else if (type == wxEVT_SCROLL_LINEDOWN) position = now + FromDIP(kLineStep);
  ScrollTo(across ? wxPoint(position, offset_.y) : wxPoint(offset_.x, position));
}

void CScrolledArea::OnWheel(wxMouseEvent& event) {
  // Without bars, or with a zero delta that would divide by zero below, the wheel event is passed
  // on to other handlers.
  if (!ShowsScrollBars() || event.GetWheelDelta() == 0) {
    event.Skip();
    return;
  }
  // Multiplying before dividing keeps parts of a notch: rotation 120, 3 lines per action, step 16
  // and delta 120 give 48 pixels.
  const int step = event.GetWheelRotation() * event.GetLinesPerAction() * FromDIP(kLineStep) / event.GetWheelDelta();
  // The vertical wheel scrolls sideways with Shift, or where the content scrolls only sideways.
  if (event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL) ScrollTo(offset_ + wxPoint(step, 0));
  else if (event.ShiftDown() || !layout_.verticalBar) ScrollTo(offset_ - wxPoint(step, 0));
  else ScrollTo(offset_ - wxPoint(0, step));
}

void CScrolledArea::OnIdle(wxIdleEvent& event) {
  event.Skip();
  wxWindow* focus = FindFocus();
  // Compared with the weak reference, a focus already seen is not scrolled to again, so the user
  // can scroll away from it; a destroyed control reads as null.
  if (focus == shownFocus_.get()) return;
  shownFocus_ = focus;
  if (focus != nullptr) ScrollToShow(*focus);
}

bool CScrolledArea::RectInContent(const wxWindow& window, wxRect& rect) const {
  const wxWindow* inside = &window;
  while (inside != nullptr && inside != content_ && !inside->IsTopLevel()) inside = inside->GetParent();
  if (inside != content_ || &window == content_ || !window.IsShownOnScreen()) return false;
  // The position goes through screen coordinates because the window may sit several panels deep
  // inside the content.
  rect = wxRect(content_->ScreenToClient(window.GetScreenPosition()), window.GetSize());
  return true;
}

void CScrolledArea::ScrollToShow(const wxWindow& window) {
  wxRect rect;
  if (!ShowsScrollBars() || !RectInContent(window, rect)) return;
  const int margin = FromDIP(kMarginAroundControl);
  // GetRight and GetBottom are inclusive, so one is added for exclusive ends: a control at x 20 of
  // width 30 spans 20 to 50.
  ScrollTo(wxPoint(ScrollOffsetToShow(offset_.x, layout_.view.width, layout_.content.width, rect.GetLeft(),
                                      rect.GetRight() + 1, margin),
                   ScrollOffsetToShow(offset_.y, layout_.view.height, layout_.content.height, rect.GetTop(),
                                      rect.GetBottom() + 1, margin)));
}

}  // namespace controls
