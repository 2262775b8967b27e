#pragma once
// Children that follow their anchors when their parent's client area changes size.
#include <optional>
#include <vector>

#include <wx/weakref.h>
#include <wx/window.h>

#include "controls/core/LayoutGeometry.h"

namespace controls {

class CAnchorLayout {
 public:
  explicit CAnchorLayout(wxWindow& window) : window_(window) {}

  void AddAnchor(wxWindow* child, Anchor topLeft, Anchor bottomRight);
  void AddAnchor(int childId, Anchor topLeft, Anchor bottomRight) { AddAnchor(window_.FindWindow(childId), topLeft, bottomRight); }
  void AddAnchor(wxWindow* child, Anchor both) { AddAnchor(child, both, both); }
  void AddAnchor(int childId, Anchor both) { AddAnchor(childId, both, both); }
  // The least size an anchored child that stretches may be given (by default half the size
  // it was anchored at).
  void KeepAtLeast(int childId, wxSize least);
  // Moves every child to its place for the current client size; a child whose place and size
  // are unchanged is left alone. Returns the number of children moved.
  int ArrangeChildren();
  // The smallest client size down to which the anchored children keep within the client and keep
  // their least sizes; children that are not anchored do not count.
  wxSize SmallestClientSize() const;
  bool HasAnchors() const { return !entries_.empty(); }
  void RemoveAllAnchors() { entries_.clear(); }

 private:
  struct Entry {
    wxWeakRef<wxWindow> child;
    AnchoredPlace place;
    Box laidOut;  // its place in the client it was anchored in
    Extent least;
  };
  Box ClientBox() const;

  wxWindow& window_;
  std::vector<Entry> entries_;
  Extent laidOut_;  // the client size the children were anchored in
  mutable std::optional<wxSize> smallest_;
};

}  // namespace controls
