#include "controls/core/ScrollGeometry.h"

#include <gtest/gtest.h>

using controls::AnchorChild;
using controls::AnchoredChild;
using controls::Box;
using controls::Extent;
using controls::ScrollLayout;
namespace anchor = controls::anchor;

// A 200 x 100 layout: a label fixed at the top left, a list that stretches with the window and an
// OK button fixed to the bottom right corner. The layout's margins are 10 at the left, top and
// right (the label's, the list's and the button's gaps) and 5 at the bottom (the button's).
TEST(SmallestLayout, FixedChildrenStayWithinTheMarginsAndStretchedOnesKeepTheirLeastSize) {
  const AnchoredChild label{AnchorChild(Box{10, 10, 130, 30}, 200, 100, anchor::kTopLeft, anchor::kTopLeft), {}};
  const AnchoredChild list{AnchorChild(Box{10, 40, 190, 70}, 200, 100, anchor::kTopLeft, anchor::kBottomRight), {}};
  const AnchoredChild ok{AnchorChild(Box{140, 75, 190, 95}, 200, 100, anchor::kBottomRight, anchor::kBottomRight), {}};
  // Across, the label's right edge 130 needs 140; the list keeps half its 180 (90 <= W - 20) and
  // the button its left edge at W - 60 >= 10. Down, the list keeps half its 30 (15 <= H - 70): 85;
  // the label needs 35 and the button 35.
  EXPECT_EQ(controls::SmallestLayoutSize({label, list, ok}, Extent{200, 100}), (Extent{140, 85}));
  // A list that must keep 100 x 25: 120 across, still under the label's 140, and 95 down.
  AnchoredChild largerList = list;
  largerList.least = Extent{100, 25};
  EXPECT_EQ(controls::SmallestLayoutSize({label, largerList, ok}, Extent{200, 100}), (Extent{140, 95}));
  // A least size beyond the laid-out one makes the layout larger than it was laid out: 300 + 20.
  largerList.least = Extent{300, 25};
  EXPECT_EQ(controls::SmallestLayoutSize({label, largerList, ok}, Extent{200, 100}), (Extent{320, 95}));
  // A button centred at the bottom, 40 wide, with the list's margins of 10: its left edge
  // W / 2 - 20 (truncated) reaches 10 at W = 60.
  const AnchoredChild centred{
      AnchorChild(Box{80, 80, 120, 95}, 200, 100, anchor::kBottomCentre, anchor::kBottomCentre), {}};
  EXPECT_EQ(controls::SmallestLayoutSize({list, centred}, Extent{200, 100}).width, 110);  // the list's 90 + 20
  EXPECT_EQ(controls::SmallestLayoutSize({centred, AnchoredChild{list.place, Extent{1, 1}}}, Extent{200, 100}).width,
            60);
  // Nothing anchored: nothing to keep.
  EXPECT_EQ(controls::SmallestLayoutSize({}, Extent{200, 100}), (Extent{0, 0}));
}

TEST(Scrolling, BarsShowWhereTheSmallestSizeDoesNotFitAndEachBarTakesRoomFromTheOther) {
  // Neither axis fits: both bars, each 15 off the other axis.
  EXPECT_EQ(controls::LayOutScrolling(Extent{800, 600}, Extent{1334, 700}, 15),
            (ScrollLayout{Extent{785, 585}, Extent{1334, 700}, true, true}));
  // Only the width does not fit, and the height left under its bar still holds the content, which
  // then takes that whole height.
  EXPECT_EQ(controls::LayOutScrolling(Extent{1024, 740}, Extent{1334, 700}, 15),
            (ScrollLayout{Extent{1024, 725}, Extent{1334, 725}, true, false}));
  // The height fits only without the horizontal bar: it needs a bar too.
  EXPECT_EQ(controls::LayOutScrolling(Extent{1024, 740}, Extent{1334, 730}, 15),
            (ScrollLayout{Extent{1009, 725}, Extent{1334, 730}, true, true}));
  // The width fits only without the vertical bar.
  EXPECT_EQ(controls::LayOutScrolling(Extent{1340, 800}, Extent{1334, 850}, 15),
            (ScrollLayout{Extent{1325, 785}, Extent{1334, 850}, true, true}));
  // Everything fits: no bar, and the content is as large as the client.
  EXPECT_EQ(controls::LayOutScrolling(Extent{1600, 1200}, Extent{1334, 888}, 15),
            (ScrollLayout{Extent{1600, 1200}, Extent{1600, 1200}, false, false}));
}

TEST(Scrolling, AControlIsScrolledIntoViewWithWhatComesBeforeItAndTheOffsetStaysWithinTheContent) {
  // A view of 500 onto content of 1300, margin 8.
  EXPECT_EQ(controls::ScrollOffsetToShow(0, 500, 1300, 100, 200, 8), 0);     // already shown
  EXPECT_EQ(controls::ScrollOffsetToShow(0, 500, 1300, 900, 1000, 8), 508);  // the view ends at 1008
  // Back towards the start the view also ends just past the item, showing what comes before it.
  EXPECT_EQ(controls::ScrollOffsetToShow(900, 500, 1300, 700, 800, 8), 308);
  EXPECT_EQ(controls::ScrollOffsetToShow(600, 500, 1300, 300, 400, 8), 0);
  // 496 long in a view of 500: 2 to spare on each side.
  EXPECT_EQ(controls::ScrollOffsetToShow(0, 500, 1300, 200, 696, 8), 198);
  // Longer than the view: its start, unless that shows already.
  EXPECT_EQ(controls::ScrollOffsetToShow(300, 500, 1300, 100, 700, 8), 100);
  EXPECT_EQ(controls::ScrollOffsetToShow(50, 500, 1300, 100, 700, 8), 50);
  // Never beyond the content's end (800) or before its start.
  EXPECT_EQ(controls::ScrollOffsetToShow(0, 500, 1300, 1280, 1300, 8), 800);
  EXPECT_EQ(controls::ScrollOffsetToShow(400, 500, 1300, 4, 50, 8), 0);
  EXPECT_EQ(controls::ClampScrollOffset(900, 500, 1300), 800);
  EXPECT_EQ(controls::ClampScrollOffset(-5, 500, 1300), 0);
  EXPECT_EQ(controls::ClampScrollOffset(10, 500, 400), 0);  // content smaller than the view
}
