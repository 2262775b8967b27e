// The cursor read-out's layout with texts of known widths: spaced by the box's width, whole
// items left out from the end where the box is too narrow, nothing at all in a tiny plot; and
// the widths remembered between cursor moves.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "views/core/GraphModel.h"
#include "views/core/GraphScene.h"

namespace views {
namespace {

// Every character is 10 pixels wide; "!" stands for a text the toolkit cannot measure sensibly.
class TenPixelCharacters final : public TextMetrics {
 public:
  int TextWidth(const std::string& text) const override {
    if (text == "!huge") return INT_MAX;
    if (text == "!negative") return -500;
    return 10 * static_cast<int>(text.size());
  }
};

std::vector<ReadoutItem> Items(const std::vector<std::string>& texts) {
  std::vector<ReadoutItem> items;
  for (const std::string& text : texts) items.push_back({text});
  return items;
}

std::vector<std::string> Texts(const std::vector<ReadoutItem>& items) {
  std::vector<std::string> texts;
  for (const ReadoutItem& item : items) texts.push_back(item.text);
  return texts;
}

std::vector<int> Lefts(const std::vector<ReadoutItem>& items) {
  std::vector<int> lefts;
  for (const ReadoutItem& item : items) lefts.push_back(item.x);
  return lefts;
}

// Each item whole (as wide as its text), inside the box, in order, at least the gap apart.
void ExpectWholeAndApart(const std::vector<ReadoutItem>& items, const PixelRect& box) {
  int previousRight = box.left;
  for (const ReadoutItem& item : items) {
    EXPECT_EQ(item.width, 10 * static_cast<int>(item.text.size())) << item.text;
    EXPECT_GE(item.x - previousRight, kReadoutGap) << item.text;
    previousRight = item.x + item.width;
  }
  EXPECT_GE(box.right - previousRight, kReadoutGap);
}

const TenPixelCharacters kMetrics;

TEST(ReadoutLayout, ItemsThatFitShareTheSpareWidthEvenlyInTheirOrder) {
  // 20 + 40 + 10 = 70 pixels of text in 110: 40 spare, 10 before, between and after each.
  const PixelRect box{0, 0, 110, 20};
  std::vector<ReadoutItem> laidOut = LayOutReadout(Items({"aa", "bbbb", "c"}), box, kMetrics);
  EXPECT_EQ(Texts(laidOut), (std::vector<std::string>{"aa", "bbbb", "c"}));
  EXPECT_EQ(Lefts(laidOut), (std::vector<int>{10, 40, 90}));
  ExpectWholeAndApart(laidOut, box);

  // Shifted and wider: 200 spare in 4 gaps of 50 from x = 300.
  laidOut = LayOutReadout(Items({"aa", "bbbb", "c"}), {300, 0, 570, 20}, kMetrics);
  EXPECT_EQ(Lefts(laidOut), (std::vector<int>{350, 420, 510}));

  // The red flag stays with its text.
  std::vector<ReadoutItem> flagged = Items({"aa", "bbbb"});
  flagged[1].red = true;
  laidOut = LayOutReadout(flagged, box, kMetrics);
  ASSERT_EQ(laidOut.size(), 2u);
  EXPECT_FALSE(laidOut[0].red);
  EXPECT_TRUE(laidOut[1].red);

  // A lone item (the zoom span, or the time without a page) is centred: 60 spare, 30 a side.
  laidOut = LayOutReadout(Items({"abcd"}), {100, 0, 200, 20}, kMetrics);
  EXPECT_EQ(Lefts(laidOut), (std::vector<int>{130}));

  // The eleven items of a dive page, 101 characters, in the box of a plot 1200 pixels wide: 1010
  // pixels of text and 12 gaps of 6 in 1151.
  const std::vector<std::string> divePage{"Time 21:40",  "Depth 30.0 m", "OC",       "Gas - Air",
                                          "PPO2 0.84",   "Ceiling 3.0 m", "GF 42",    "CNS 12.5%",
                                          "OTU 10.2%",   "EAD 30.0m",    "End Time 58:09"};
  const PixelRect wide{85, 40, 1236, 60};
  laidOut = LayOutReadout(Items(divePage), wide, kMetrics);
  EXPECT_EQ(Texts(laidOut), divePage);
  ExpectWholeAndApart(laidOut, wide);
}

TEST(ReadoutLayout, WholeItemsAreLeftOutFromTheEndWhereTheBoxIsTooNarrow) {
  // All three need 70 + 4 gaps of 6 = 94 pixels, the first two 60 + 18 = 78, the first 32.
  const std::vector<ReadoutItem> items = Items({"aa", "bbbb", "c"});
  EXPECT_EQ(LayOutReadout(items, {0, 0, 94, 20}, kMetrics).size(), 3u);
  for (const auto& [width, texts] : std::vector<std::pair<int, std::vector<std::string>>>{
           {93, {"aa", "bbbb"}}, {78, {"aa", "bbbb"}}, {77, {"aa"}}, {32, {"aa"}}, {31, {}}}) {
    const PixelRect box{0, 0, width, 20};
    const std::vector<ReadoutItem> laidOut = LayOutReadout(items, box, kMetrics);
    EXPECT_EQ(Texts(laidOut), texts) << width;
    ExpectWholeAndApart(laidOut, box);
  }

  // A text that cannot fit ends the read-out there, though a shorter one after it would fit.
  const std::vector<ReadoutItem> laidOut =
      LayOutReadout(Items({"aa", std::string(30, 'x'), "c"}), {0, 0, 200, 20}, kMetrics);
  EXPECT_EQ(Texts(laidOut), (std::vector<std::string>{"aa"}));
}

TEST(ReadoutLayout, ATinyPlotOrAnUnmeasurableTextDrawsNothingCutAndDoesNotFail) {
  // A plot too small for the read-out box: the box is turned inside out, and holds nothing.
  GraphModel graph(kLineGraph);
  graph.SetRanges(0, 100, 0, 50);
  for (const auto& [width, height] : std::vector<std::pair<int, int>>{{60, 100}, {1, 1}, {0, 0}, {-5, -5}}) {
    const PixelRect box = ReadoutBox(LayOutGraph(graph, width, height, {7, 7}));
    EXPECT_TRUE(LayOutReadout(Items({"a", "Time 1:00"}), box, kMetrics).empty()) << width;
  }

  // A text measured as impossibly wide ends the read-out; one measured below nothing takes none.
  const PixelRect box{0, 0, 300, 20};
  EXPECT_EQ(Texts(LayOutReadout(Items({"aa", "!huge", "c"}), box, kMetrics)), (std::vector<std::string>{"aa"}));
  const std::vector<ReadoutItem> laidOut = LayOutReadout(Items({"!negative", "c"}), box, kMetrics);
  ASSERT_EQ(laidOut.size(), 2u);
  EXPECT_EQ(laidOut[0].width, 0);
  EXPECT_EQ(laidOut[1].width, 10);
  EXPECT_LE(laidOut[1].x + laidOut[1].width, box.right);
}

// Counts the texts it is asked to measure.
class CountingMetrics final : public TextMetrics {
 public:
  int TextWidth(const std::string& text) const override {
    ++measured;
    return kMetrics.TextWidth(text);
  }
  mutable int measured = 0;
};

TEST(ReadoutLayout, ACursorMoveMeasuresOnlyTheTextsThatChanged) {
  const PixelRect box{0, 0, 400, 20};
  TextWidthCache cache;
  const CountingMetrics counting;
  const CachedTextMetrics cached(cache, counting);
  const std::vector<ReadoutItem> first = LayOutReadout(Items({"Time 1:00", "OC", "Gas - Air"}), box, cached);
  EXPECT_EQ(counting.measured, 3);
  const std::vector<ReadoutItem> next = LayOutReadout(Items({"Time 1:01", "OC", "Gas - Air"}), box, cached);
  EXPECT_EQ(counting.measured, 4);
  EXPECT_EQ(Lefts(next), Lefts(LayOutReadout(Items({"Time 1:01", "OC", "Gas - Air"}), box, kMetrics)));

  // Hours of moves over changing texts do not make it grow without end: it starts afresh.
  for (int second = 0; second < 2000; ++second) cached.TextWidth("Time " + std::to_string(second));
  const int before = counting.measured;
  EXPECT_EQ(cached.TextWidth("OC"), 20);
  EXPECT_EQ(counting.measured, before + 1);
}

}  // namespace
}  // namespace views
