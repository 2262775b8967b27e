/*
 * Keeps children placed against their parent's client area as it resizes. AddAnchor records each
 * child's box in client coordinates with its anchored place, ArrangeChildren computes every
 * entry's place for the current client and lets KeepRowsApart adjust them before resizing, and
 * SmallestClientSize caches its answer until AddAnchor or KeepAtLeast clears it.
 */
#include "controls/AnchorLayout.h"

#include "controls/core/ScrollGeometry.h"

namespace controls {

Box CAnchorLayout::ClientBox() const {
  const wxSize size = window_.GetClientSize();
  return Box{0, 0, size.x, size.y};
}

void CAnchorLayout::AddAnchor(wxWindow* child, Anchor topLeft, Anchor bottomRight) {
  if (child == nullptr) return;
  const wxRect rect = child->GetRect();
  const Box client = ClientBox();
  // Only the first anchor records the client size; later anchors keep it even if the client has
  // resized since.
  if (entries_.empty()) laidOut_ = Extent{client.Width(), client.Height()};
  // Box holds left, top, right and bottom: a child at (10, 20) of 100 by 30 gives {10, 20, 110,
  // 50}.
  const Box childBox{rect.GetLeft() - client.left, rect.GetTop() - client.top, rect.GetLeft() + rect.GetWidth() - client.left,
                     rect.GetTop() + rect.GetHeight() - client.top};
  entries_.push_back(
      Entry{child, AnchorChild(childBox, client.Width(), client.Height(), topLeft, bottomRight), childBox, {}});
  smallest_.reset();
}

void CAnchorLayout::KeepAtLeast(int childId, wxSize least) {
  for (Entry& entry : entries_) {
    if (entry.child && entry.child->GetId() == childId) entry.least = Extent{least.x, least.y};
  }
  smallest_.reset();
}

int CAnchorLayout::ArrangeChildren() {
  const Box client = ClientBox();
  // Entries whose child is gone keep their slot here, so indexes into places and laidOut match
  // entries_.
  std::vector<Box> places, laidOut;
  for (const Entry& entry : entries_) {
    places.push_back(PlaceChild(entry.place, client));
    laidOut.push_back(entry.laidOut);
  }
  KeepRowsApart(places, laidOut);
  int moved = 0;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    wxWindow* child = entries_[i].child.get();
    if (child == nullptr) continue;
    const Box& place = places[i];
    const wxRect target(place.left, place.top, place.Width(), place.Height());
    if (child->GetRect() == target) continue;
    child->SetSize(target);
    ++moved;
  }
  return moved;
}

wxSize CAnchorLayout::SmallestClientSize() const {
  // The result depends on the anchors alone, not on the current client size, so it stays valid
  // across resizes.
  if (!smallest_) {
    std::vector<AnchoredChild> children;
    for (const Entry& entry : entries_) children.push_back(AnchoredChild{entry.place, entry.least});
    const Extent smallest = SmallestLayoutSize(children, laidOut_);
    smallest_ = wxSize(smallest.width, smallest.height);
  }
  return *smallest_;
}

}  // namespace controls
