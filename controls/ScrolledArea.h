#pragma once
// The client area of a window whose content may be larger than the window: the content is laid
// out at the area's size, but never smaller than its smallest size. Where that does not fit, scroll
// bars show and the content scrolls, by the bars, by the mouse wheel and to show each control that
// takes the keyboard.
#include <functional>

#include <wx/panel.h>
#include <wx/scrolbar.h>
#include <wx/weakref.h>

#include "controls/core/ScrollGeometry.h"

namespace controls {

class CScrolledArea : public wxPanel {
 public:
  // Fills the parent's client area and follows its size.
  explicit CScrolledArea(wxWindow* parent);
  ~CScrolledArea() override;

  // The window the content is made on.
  wxPanel& Content() const { return *content_; }
  // How small the content may be laid out; asked at every change of size (nothing: no limit).
  void SetSmallestSize(std::function<wxSize()> smallest);
  // Lays the content out again for the area's size, after its smallest size changed.
  void LayOut();
  // The window that sits in the bottom-right corner (the size grip): while it shows, the scroll
  // bars leave it the corner.
  void KeepCornerFor(wxWindow* corner) { corner_ = corner; }
  // Scrolls so that the window, which lies inside the content, shows whole where the area has room.
  void ScrollToShow(const wxWindow& window);

  bool ShowsScrollBars() const { return layout_.horizontalBar || layout_.verticalBar; }
  // Whether the control that has the keyboard now was scrolled into view as it took it (which
  // happens once the events of its taking it are handled).
  bool ShowedFocus() const { return FindFocus() == shownFocus_.get(); }
  // The content's point at the area's top left.
  wxPoint ScrollOffset() const { return offset_; }
  // The part of the content shown, in the content's coordinates.
  wxRect VisibleContent() const { return wxRect(offset_, wxSize(layout_.view.width, layout_.view.height)); }

 private:
  void OnParentSize(wxSizeEvent& event);
  void OnScroll(wxScrollEvent& event);
  void OnWheel(wxMouseEvent& event);
  // Scrolls the control that took the keyboard into view.
  void OnIdle(wxIdleEvent& event);
  void ScrollTo(wxPoint offset);
  void PlaceBars();
  // The window's rectangle in the content's coordinates; nothing when it is not inside the content.
  bool RectInContent(const wxWindow& window, wxRect& rect) const;

  wxPanel* view_;     // the content's window onto the area, less the scroll bars
  wxPanel* content_;
  wxScrollBar* horizontal_;
  wxScrollBar* vertical_;
  wxWindow* corner_ = nullptr;
  std::function<wxSize()> smallest_;
  int barThickness_ = 0;
  ScrollLayout layout_;
  wxPoint offset_;
  wxWeakRef<wxWindow> shownFocus_;  // the control with the keyboard when last looked at
};

}  // namespace controls
