/*
 * Works out the smallest client extent an anchored layout holds in, one axis at a time, and how
 * scroll bars and offsets follow from it. SmallestLayoutSize splits each child into a horizontal
 * and a vertical Span, and an AxisLayout per axis searches for the smallest extent that holds.
 * LayOutScrolling then compares that size with the client, and the offset helpers keep a scroll
 * position within the content.
 */
#include "controls/core/ScrollGeometry.h"

#include <algorithm>
#include <climits>

namespace controls {
namespace {

// The sizes searched stop this far beyond the laid-out size: no layout of the program needs more.
constexpr int kLargestGrowth = 1 << 16;

// A child along one axis: anchors in percent of the client's extent, margins in pixels.
struct Span {
  int fromPercent = 0, toPercent = 0, fromMargin = 0, toMargin = 0, least = 0;
  int From(int extent) const { return extent * fromPercent / 100 + fromMargin; }
  int To(int extent) const { return extent * toPercent / 100 + toMargin; }
  bool Stretches() const { return toPercent > fromPercent; }
};

class AxisLayout {
 public:
  AxisLayout(std::vector<Span> spans, int laidOut) : spans_(std::move(spans)) {
    int startGap = INT_MAX, endGap = INT_MAX;
    for (Span& span : spans_) {
      const int from = span.From(laidOut);
      const int to = span.To(laidOut);
      startGap = std::min(startGap, from);
      endGap = std::min(endGap, laidOut - to);
      // A stretching child without a least size gets half its laid-out length, rounded up: 181
      // pixels gives 91.
      if (span.Stretches() && span.least <= 0) span.least = (std::max(0, to - from) + 1) / 2;
    }
    // Each margin is the smallest gap any child leaves at that edge as laid out; a child past the
    // edge makes it 0.
    startMargin_ = std::max(0, startGap);
    endMargin_ = std::max(0, endGap);
  }

  bool Holds(int extent) const {
    for (const Span& span : spans_) {
      const int from = span.From(extent);
      const int to = span.To(extent);
      if (from < startMargin_ || to > extent - endMargin_) return false;
      if (span.Stretches() && to - from < span.least) return false;
    }
    return true;
  }

  int Smallest(int laidOut) const {
    if (spans_.empty()) return 0;
    // Grows from the laid-out size until the layout holds, giving up kLargestGrowth beyond it,
    // then shrinks while one pixel less still holds. A 0% to 100% child with margins 10 and -10
    // laid out in 200 has edge margins 10 and least 90, so it holds down to 110.
    int extent = laidOut;
    while (!Holds(extent) && extent < laidOut + kLargestGrowth) ++extent;
    while (extent > 0 && Holds(extent - 1)) --extent;
    return extent;
  }

 private:
  std::vector<Span> spans_;
  int startMargin_ = 0;
  int endMargin_ = 0;
};

}  // namespace

Extent SmallestLayoutSize(const std::vector<AnchoredChild>& children, Extent laidOut) {
  std::vector<Span> across, down;
  for (const AnchoredChild& child : children) {
    const AnchoredPlace& p = child.place;
    across.push_back(Span{p.topLeft.xPercent, p.bottomRight.xPercent, p.marginLeft, p.marginRight, child.least.width});
    down.push_back(Span{p.topLeft.yPercent, p.bottomRight.yPercent, p.marginTop, p.marginBottom, child.least.height});
  }
  return Extent{AxisLayout(std::move(across), laidOut.width).Smallest(laidOut.width),
                AxisLayout(std::move(down), laidOut.height).Smallest(laidOut.height)};
}

ScrollLayout LayOutScrolling(Extent client, Extent smallest, int barThickness) {
  ScrollLayout layout;
  layout.horizontalBar = client.width < smallest.width;
  layout.verticalBar = client.height < smallest.height;
  // A bar takes room from the other axis. For client 500x300, smallest 600x280 and bar 17, the
  // horizontal bar leaves 283, which still holds 280, so no vertical bar shows.
  if (layout.horizontalBar && !layout.verticalBar) layout.verticalBar = client.height - barThickness < smallest.height;
  if (layout.verticalBar && !layout.horizontalBar) layout.horizontalBar = client.width - barThickness < smallest.width;
  layout.view = Extent{std::max(0, client.width - (layout.verticalBar ? barThickness : 0)),
                       std::max(0, client.height - (layout.horizontalBar ? barThickness : 0))};
  layout.content = Extent{std::max(layout.view.width, smallest.width), std::max(layout.view.height, smallest.height)};
  return layout;
}

// A view at least as long as the content allows only offset 0.
int ClampScrollOffset(int offset, int view, int content) { return std::clamp(offset, 0, std::max(0, content - view)); }

int ScrollOffsetToShow(int offset, int view, int content, int itemStart, int itemEnd, int margin) {
  const int length = itemEnd - itemStart;
  if (length > view) {
    if (itemStart < offset || itemStart >= offset + view) offset = itemStart;
  } else {
    // Half the spare length caps the margin, so a long item is not pushed off by it.
    const int room = std::min(margin, (view - length) / 2);
    // For view 100, item [250,270), margin 8 and offset 0, the view moves to end at 278, giving
    // offset 178 before the clamp.
    if (itemStart - room < offset || itemEnd + room > offset + view) offset = itemEnd + room - view;
  }
  return ClampScrollOffset(offset, view, content);
}

}  // namespace controls
