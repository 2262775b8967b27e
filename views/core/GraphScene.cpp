/*
 * Computes where each part of a graph is drawn, from a GraphModel and the client size, without
 * touching a display. LayOutGraph runs first. The GraphLayout it returns, with the plot rectangle,
 * origin and per-tick sizes, feeds the tick, bar, tip and read-out functions, while the data lines
 * and the warning bar map values through the model directly. Products of doubles become pixels
 * only through Pixels, so zero spans or tick counts cannot produce out-of-range ints. ReadoutItems
 * builds the read-out and LayOutReadout places it, using a TextMetrics that may be a
 * CachedTextMetrics sharing a TextWidthCache across draws.
 */
#include "views/core/GraphScene.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/NumberText.h"
#include "engine/PredictionPoint.h"
#include "engine/support/SParser.h"
#include "resources/ProgramResources.h"
#include "resources/resource.h"

namespace views {
namespace {

constexpr int kLegendRowHeight = 18;
constexpr int kTitleFontHeight = 16;
constexpr int kSmallestTitleFontHeight = 6;
constexpr int kTipMargin = 5;

// A pixel count of a product that may be huge or no number at all (a zero span or tick count).
int Pixels(double value) {
  // Infinite or NaN results, as from 0 / 0, give 0. Finite ones are clamped to plus or minus 2^24,
  // so the cast to int cannot overflow.
  constexpr double kFarOutside = 1 << 24;
  if (!std::isfinite(value)) return 0;
  return static_cast<int>(std::clamp(value, -kFarOutside, kFarOutside));
}

// A count of zero or less gives 0 instead of a division by zero.
double PerTick(double amount, double tickCount) { return tickCount > 0 ? amount / tickCount : 0; }

// The cap of 1000 ticks keeps the tick loops short; zero, negative and NaN counts give no ticks.
int TickCount(double tickCount) { return tickCount > 0 ? static_cast<int>(std::min(tickCount, 1000.0)) : 0; }

// Decimals are clamped to 0 through 12, which keeps the printf precision in range.
std::string NumberLabel(double value, int decimals) { return FormatC("%.*f", std::clamp(decimals, 0, 12), value); }

// Minutes and seconds of the whole seconds, with a leading "-" below 0.
std::string MinutesSeconds(double seconds, int minuteDigits = 1) {
  // Clamps to plus or minus 1e9 before the cast, which truncates toward zero: -75.6 becomes -75,
  // printed as "-1:15", or "-01:15" with two minute digits.
  const long whole = std::isfinite(seconds) ? static_cast<long>(std::clamp(seconds, -1e9, 1e9)) : 0;
  return FormatC("%s%0*ld:%02ld", whole < 0 ? "-" : "", minuteDigits, std::labs(whole) / 60, std::labs(whole) % 60);
}

}  // namespace

GraphLayout LayOutGraph(const GraphModel& graph, int clientWidth, int clientHeight, const LayoutMetrics& metrics) {
  GraphLayout layout;
  layout.clientWidth = clientWidth;
  layout.clientHeight = clientHeight;
  // The margins are a fixed 20 pixels. The baseline lies 5 pixels above the client bottom, and the
  // origin is measured up from it.
  layout.plotWidth = clientWidth - 20;
  layout.plotHeight = clientHeight - 20;
  layout.baseline = clientHeight - 5;

  if (graph.Kind() == kBarGraph) {
    const int sets = static_cast<int>(graph.DataSets().size());
    // The legend is the longest name's width plus 50 pixels wide and has one 18-pixel row per set.
    // It sits at the right, centred vertically, and the plot gives up its width plus 20.
    const int width = graph.LongestName() * metrics.legendCharWidth + 50;
    const int height = kLegendRowHeight * sets + 2;
    const int centreY = layout.baseline - 15 - (clientHeight - 35) / 2;
    layout.legendBox = {clientWidth - 25 - width, centreY - height / 2, clientWidth - 25, centreY - height / 2 + height};
    layout.plotWidth -= width + 20;
  }

  const GraphAxis& x = graph.XAxis();
  const GraphAxis& y = graph.YAxis();
  // The Y labels' width is estimated from y.max printed with one decimal: a max of 120 gives
  // "120.0", 5 characters. With 7-pixel characters and a Y title, originX is 35 + 40 = 75.
  const int yLabelWidth = static_cast<int>(FormatC("%.1f", y.max).size()) * metrics.tickCharWidth;
  layout.originX = yLabelWidth + (y.showLabel ? 40 : 20);
  layout.originY = layout.baseline - (x.showLabel ? 40 : 15);
  // Negative sizes clamp to 0, which gives the empty plot of a small client area.
  layout.plotWidth = std::max(0, layout.plotWidth - layout.originX);
  layout.plotHeight = std::max(0, layout.plotHeight - (x.showLabel ? 60 : 15));
  // The right edge is one past originX + plotWidth, so plotRect spans plotWidth + 1 columns.
  layout.plotRect = {layout.originX, layout.originY - layout.plotHeight, layout.originX + layout.plotWidth + 1,
                     layout.originY};

  layout.xPixelsPerTick = PerTick(layout.plotWidth, x.tickCount);
  layout.yPixelsPerTick = PerTick(layout.plotHeight, y.tickCount);
  layout.xValuePerTick = PerTick(x.Span(), x.tickCount);
  layout.yValuePerTick = PerTick(y.Span(), y.tickCount);
  return layout;
}

std::string TimeTickLabel(double seconds) { return MinutesSeconds(seconds, 2); }

std::vector<AxisTick> XTicks(const GraphModel& graph, const GraphLayout& layout) {
  const GraphAxis& axis = graph.XAxis();
  auto label = [&](double value) {
    return graph.IsXAxisTime() ? TimeTickLabel(value) : NumberLabel(value, axis.decimals);
  };
  std::vector<AxisTick> ticks;
  const bool barGraph = graph.Kind() == kBarGraph;
  // Bars stand on the ticks, so the bar graph has no origin label and one tick fewer.
  if (!barGraph) ticks.push_back({layout.originX, label(axis.min), true});
  const int count = TickCount(axis.tickCount) - (barGraph ? 1 : 0);
  for (int i = 1; i <= count; ++i) {
    // Tick values never show below the axis's lower limit.
    const double value = std::max(axis.min + i * layout.xValuePerTick, axis.lowerLimit);
    ticks.push_back({layout.originX + Pixels(i * layout.xPixelsPerTick), label(value), false});
  }
  return ticks;
}

std::vector<AxisTick> YTicks(const GraphModel& graph, const GraphLayout& layout) {
  const GraphAxis& axis = graph.YAxis();
  const bool inverted = graph.IsYInverted();
  std::vector<AxisTick> ticks;
  // An inverted Y axis counts down from max, so its origin carries max.
  ticks.push_back({layout.originY, NumberLabel(inverted ? axis.max : axis.min, axis.decimals), true});
  const int count = TickCount(axis.tickCount);
  for (int i = 1; i <= count; ++i) {
    // Tick marks are lifted by the axis pen width and never rise above the plot top.
    const int position = std::max(layout.originY - Pixels(i * layout.yPixelsPerTick) - GraphModel::kAxisPenWidth,
                                  layout.plotRect.top);
    const double step = i * layout.yValuePerTick;
    const double value = std::max(inverted ? axis.max - step : axis.min + step, axis.lowerLimit);
    ticks.push_back({position, NumberLabel(value, axis.decimals), false});
  }
  return ticks;
}

int TitleFontHeight(int labelLength, int extent) {
  int height = kTitleFontHeight;
  while (height > kSmallestTitleFontHeight && labelLength * height / 2 > extent) height -= 2;
  return height;
}

int RecalcBannerCentreY(const GraphLayout& layout) {
  // The banner is centred about 15% of the plot height above the origin: a plotHeight of 200 gives
  // originY - 31.
  return layout.originY - layout.plotHeight / 10 - layout.plotHeight / 20 - 1;
}

int WarningBarY(const GraphLayout& layout) { return layout.plotRect.bottom - GraphModel::kWarningBarLift; }

std::vector<PixelRun> WarningBarRuns(const GraphModel& graph, const CGraphDataSet& set) {
  std::vector<PixelRun> runs;
  const std::vector<CGraphData>& points = set.Points();
  if (points.empty()) return runs;
  int previousX = graph.ValueToScreenX(points.front().x);
  // open records whether the last point seen has y equal to 0. When several points fall on one
  // pixel, the last of them decides the run from that pixel.
  bool open = points.front().y == 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const int x = graph.ValueToScreenX(points[i].x);
    if (x != previousX) {
      if (open) {
        // A run that starts where the previous one ended joins it: points at pixels 10, 20 and 30
        // with y 0, 0 and 5 give one run from 10 to 30, not two.
        if (!runs.empty() && runs.back().to == previousX) runs.back().to = x;
        else runs.push_back({previousX, x});
      }
      previousX = x;
    }
    open = points[i].y == 0;
  }
  return runs;
}

PolylinePixels LinePixels(const GraphModel& graph, const CGraphDataSet& set) {
  PolylinePixels pixels;
  const std::vector<CGraphData>& points = set.Points();
  pixels.line.reserve(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    const PixelPoint point{graph.ValueToScreenX(points[i].x), graph.ValueToScreenY(points[i].y)};
    // Only consecutive points on the same pixel are dropped from the line.
    if (pixels.line.empty() || !(pixels.line.back() == point)) pixels.line.push_back(point);
    // Markers are not deduplicated; only the first point is skipped.
    if (i > 0 && set.marker != kMarkerNone) pixels.markers.push_back(point);
  }
  return pixels;
}

std::vector<Bar> BarRects(const GraphModel& graph, const GraphLayout& layout) {
  std::vector<Bar> bars;
  const std::vector<CGraphDataSet>& sets = graph.DataSets();
  int mostPoints = 0;
  for (const CGraphDataSet& set : sets) mostPoints = std::max(mostPoints, set.GetPointCount());
  const int setCount = static_cast<int>(sets.size());
  const bool overlaid = graph.IsOverlaidBars();
  // Side by side, each tick has one slot per set plus one slot of spacing: 2 sets of at most 4
  // points over 500 pixels give 10 slots of 40 pixels.
  const int slots = overlaid ? mostPoints + 1 : setCount * (mostPoints + 1);
  if (slots <= 0) return bars;
  const int width = Pixels(layout.plotWidth * 0.8 / slots);
  for (int j = 0; j < setCount; ++j) {
    const std::vector<CGraphData>& points = sets[static_cast<std::size_t>(j)].Points();
    for (std::size_t e = 0; e < points.size(); ++e) {
      const int x = Pixels((static_cast<double>(e) + 1) * layout.xPixelsPerTick + layout.originX);
      // Side by side, the sets straddle the tick: with width 40 and 2 sets, set 0 starts at x - 40
      // and set 1 at x.
      const int left = overlaid ? x - width / 2 : x + j * width - width * setCount / 2;
      // The scale is pixels per value, and a zero value-per-tick gives flat bars. A negative y
      // gives a bar below the origin once NormalizedRect orders the corners.
      const double scale = layout.yValuePerTick != 0 ? layout.yPixelsPerTick / layout.yValuePerTick : 0;
      const int height = Pixels(points[e].y * scale);
      bars.push_back({NormalizedRect({left, layout.originY - height}, {left + width, layout.originY}), j});
    }
  }
  return bars;
}

PixelRect WarningTipBand(const GraphLayout& layout) {
  const PixelRect& plot = layout.plotRect;
  return {plot.left, plot.bottom - GraphModel::kWarningBarWidth / 2 - GraphModel::kWarningBarLift, plot.right + 1,
          plot.bottom + 1};
}

PixelRect WarningTipBox(const GraphLayout& layout, int cursorX, const std::vector<TextSize>& lines) {
  int widest = 0;
  int height = 8;
  for (const TextSize& line : lines) {
    widest = std::max(widest, line.width);
    height += line.height;
  }
  const int width = widest + 16;
  const PixelRect& plot = layout.plotRect;
  int left = std::max(cursorX - width / 2, plot.left + kTipMargin);
  // The box is centred on the cursor but kept 5 pixels inside the plot. The right-hand limit is
  // applied last, so it wins when the box is wider than the plot.
  if (left + width > plot.right - kTipMargin) left = plot.right - kTipMargin - width;
  // The tip sits 2 pixels above the band.
  const int bottom = WarningTipBand(layout).top - 2;
  return {left, bottom - height, left + width, bottom};
}

std::vector<std::string> WarningTipLines(const std::string& warningText) {
  std::vector<std::string> lines;
  const CSParser fields(warningText, '#');
  // Fields are numbered from 1 to GetCount.
  for (int i = 1; i <= fields.GetCount(); ++i) {
    std::string field = fields.GetField(i);
    if (!field.empty()) lines.push_back(std::move(field));
  }
  return lines;
}

PixelRect ReadoutBox(const GraphLayout& layout) {
  const PixelRect& plot = layout.plotRect;
  return {layout.originX + 25, plot.top - 27, plot.right, plot.top - 7};
}

PixelRect WarningKeyBox(const GraphLayout& layout) {
  return {layout.originX - 50, layout.plotRect.top - 27, layout.originX + 15, layout.plotRect.top - 7};
}

PixelPoint WarningKeyTextPosition(const GraphLayout& layout) {
  return {layout.originX - 38, layout.plotRect.top - 24};
}

int ReadoutTextY(const GraphLayout& layout) { return layout.plotRect.top - 24; }

std::vector<ReadoutItem> ReadoutItems(const GraphModel& graph, const IGraphPage* page) {
  std::vector<ReadoutItem> items;
  if (graph.Mode() == kModeZoom) {
    const PixelRect& zoom = graph.ZoomRect();
    std::string text = ResourceString(IDS_GRAPH_TIME) + " " + MinutesSeconds(graph.ScreenToValueX(zoom.left)) + " - " +
                       MinutesSeconds(graph.ScreenToValueX(zoom.right));
    if (!graph.verticalCursor) {
      text += ",    " + ResourceString(IDS_GRAPH_DEPTH) + " " +
              FormatC("%.1f - %.1f ", graph.ScreenToValueY(zoom.top), graph.ScreenToValueY(zoom.bottom)) + graph.Units();
    }
    items.push_back({std::move(text)});
    return items;
  }
  if (!graph.IsCursorReading()) return items;
  const int t = graph.GetCursorX();
  items.push_back({ResourceString(IDS_GRAPH_TIME) + " " + MinutesSeconds(t)});
  if (page == nullptr) return items;
  // A negative flag value counts as no warnings.
  const int flags = std::max(0, page->GetStepWarningFlags(t));
  auto logged = [&](int item, bool red = false) { items.push_back({page->FormatLoggedReadoutItem(t, item), red}); };
  auto step = [&](int item, bool red = false) { items.push_back({page->FormatStepReadoutItem(t, item), red}); };
  logged(0);
  logged(1);
  logged(2);
  logged(3, (flags & (kWarningHighPpo2 | kWarningLowPpo2)) != 0);
  step(0);
  step(1);
  step(2, (flags & kWarningCns) != 0);
  step(3, (flags & kWarningOtu) != 0);
  step(4, (flags & kWarningEad) != 0);
  logged(4);
  return items;
}

int TextWidthCache::Width(const std::string& text, const TextMetrics& measure) {
  constexpr std::size_t kMostTexts = 512;  // some minutes of cursor moves
  if (const auto found = widths_.find(text); found != widths_.end()) return found->second;
  // A full cache is emptied completely before the new width goes in, so it never holds more than
  // 512 texts.
  if (widths_.size() >= kMostTexts) widths_.clear();
  const int width = measure.TextWidth(text);
  widths_.emplace(text, width);
  return width;
}

std::vector<ReadoutItem> LayOutReadout(std::vector<ReadoutItem> items, const PixelRect& box,
                                       const TextMetrics& metrics) {
  const long long room = box.Width();
  long long textWidth = 0;  // of the items kept so far
  std::size_t kept = 0;
  for (ReadoutItem& item : items) {
    // Each width is clamped to between 0 and the box width, so a negative or oversized measurement
    // cannot upset the sums.
    item.width = std::clamp(metrics.TextWidth(item.text), 0, std::max(0, box.Width()));
    // Keeping this item makes kept + 1 items with kept + 2 gaps. In a 300-pixel box with a gap of
    // 6, widths 100, 100 and 100 keep two (200 + 18) and drop the third (300 + 24).
    const long long gaps = static_cast<long long>(kept + 2) * kReadoutGap;  // before each item and after the last
    if (textWidth + item.width + gaps > room) break;
    textWidth += item.width;
    ++kept;
  }
  items.resize(kept);
  // The spare width is shared by kept + 1 slots: one before each item and one after the last.
  const long long spare = room - textWidth;
  const long long slots = static_cast<long long>(kept) + 1;
  long long textsBefore = 0;
  for (std::size_t i = 0; i < kept; ++i) {
    // Item i starts after i + 1 shares of the spare width plus the widths of the earlier texts. A
    // spare of 100 and three slots put two 100-pixel items at 33 and 166 past box.left. The long
    // long arithmetic keeps the products from overflowing.
    items[i].x = static_cast<int>(box.left + spare * static_cast<long long>(i + 1) / slots + textsBefore);
    textsBefore += items[i].width;
  }
  return items;
}

}  // namespace views
