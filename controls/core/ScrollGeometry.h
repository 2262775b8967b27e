#pragma once
// The arithmetic of windows whose content can be larger than their client area: how small an
// anchored layout may be laid out, when the content scrolls and how far, and where it scrolls to
// show a control. No toolkit types.
#include <vector>

#include "controls/core/LayoutGeometry.h"

namespace controls {

// An anchored child as laid out, with the least width and height it may be given along an axis
// on which it stretches (0: half its laid-out size, rounded up).
struct AnchoredChild {
  AnchoredPlace place;
  Extent least;
};

// The smallest client size down to which the anchored layout holds, from the size it was laid out
// in: every child keeps within the client by the layout's margin (along each edge, the smallest gap
// any child leaves there as laid out), and a child that stretches keeps at least its least size.
// Larger than the laid-out size where the layout does not hold there (a least size beyond it).
Extent SmallestLayoutSize(const std::vector<AnchoredChild>& children, Extent laidOut);

// How a client area shows content that may be larger than it.
struct ScrollLayout {
  Extent view;     // the client area less the scroll bars
  Extent content;  // the size the content is laid out at: the view's, or the smallest where larger
  bool horizontalBar = false;
  bool verticalBar = false;
  bool operator==(const ScrollLayout&) const = default;
};

// A scroll bar shows along each axis on which the content's smallest size does not fit; a bar
// takes its thickness from the other axis, which may then need a bar of its own.
ScrollLayout LayOutScrolling(Extent client, Extent smallest, int barThickness);

// The scroll offset along one axis (the content's coordinate at the view's start), kept within
// what the content can scroll.
int ClampScrollOffset(int offset, int view, int content);

// The offset along one axis that shows the item [itemStart, itemEnd) whole, with the margin around
// it where the view has room for it. An item shown so stays where it is; otherwise the view moves
// to end just past it, so that as much as it can of what comes before the item (its label) shows
// too. An item longer than the view shows from its start, unless its start shows already.
int ScrollOffsetToShow(int offset, int view, int content, int itemStart, int itemEnd, int margin);

}  // namespace controls
