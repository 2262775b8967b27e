// The drawing services of the graph window. Fonts, pens and brushes live for one draw.
#include <algorithm>

#include <wx/dc.h>
#include <wx/settings.h>

#include "resources/ProgramResources.h"
#include "resources/resource.h"
#include "views/Graph.h"
#include "views/GraphColours.h"
#include "views/core/GraphScene.h"

namespace views {
namespace {

// Paints the graph window onto a wxDC. DrawBackground fills the client area and then lays out the
// plot, measuring the tick and legend fonts so that LayOutGraph can size the margins. Every other
// method here reads the stored layout through PlotLayout, so it must run after that layout for the
// current size. DrawAxes fills the plot area and then draws the banners, the ticks with their
// optional grid, the two axis lines and the axis titles, in that order. The legend, zoom
// rectangle, cursor lines, warning tip, warning key and readout are separate overlays drawn over
// that plot.
constexpr int kLegendFontHeight = 12;
constexpr int kLegendRowHeight = 18;
constexpr int kLegendSwatchHeight = 12;
constexpr int kOverlayFontHeight = 14;
constexpr int kLargeBannerFontHeight = 100;
constexpr int kRecalcBannerFontHeight = 30;
constexpr int kTickLength = 3;
constexpr int kTipCornerRadius = 7;
// The graph's font heights are cell heights (characters with the space above and below
// them), while the toolkit sizes the characters alone; in the graph's face they take this
// share of the cell.
constexpr double kCharacterShareOfCell = 0.9;

// Reads the colour from the system settings on each call, so the drawing follows the current
// desktop colour scheme.
wxColour System(wxSystemColour colour) { return wxSystemSettings::GetColour(colour); }

// Converts the edge form of a PixelRect into wxRect's origin-and-size form, using the PixelRect's
// own Width and Height.
wxRect ToRect(const PixelRect& r) { return wxRect(r.left, r.top, r.Width(), r.Height()); }

// Graph texts are held as UTF-8 std::string, so they are decoded as UTF-8 for the toolkit and
// non-ASCII names keep their characters.
wxString Text(const std::string& text) { return wxString::FromUTF8(text); }

// Texts measured in the font the device context holds.
class DcTextMetrics final : public TextMetrics {
 public:
  explicit DcTextMetrics(const wxDC& dc) : dc_(dc) {}
  // Measures in whatever font the context holds when called, so the caller sets the font first;
  // dc_ is a reference, so the metrics must not outlive the context.
  int TextWidth(const std::string& text) const override { return dc_.GetTextExtent(Text(text)).x; }

 private:
  const wxDC& dc_;
};

}  // namespace

// Rounds half up with a floor of 1. For example, a 12-pixel cell gives 12 * 0.9 + 0.5 = 11.3,
// which becomes 11. A cell of 0 gives 0.5, which becomes 0 and is raised to 1.
int CharacterHeight(int cellHeight) { return std::max(1, static_cast<int>(cellHeight * kCharacterShareOfCell + 0.5)); }

// A size of (0, height) asks for a pixel height and leaves the width to the toolkit. The face
// comes from FontFace, and the Swiss family is named as well as the kind of face to use.
wxFont CGraph::GraphFont(int height, bool bold, bool italic) const {
  wxFontInfo info(wxSize(0, CharacterHeight(height)));
  info.FaceName(wxString::FromUTF8(FontFace())).Family(wxFONTFAMILY_SWISS).Bold(bold).Italic(italic);
  return wxFont(info);
}

// Uses a dark shadow outline and a button-face fill. Transparent background mode draws text with
// no box behind it. The method ends by laying out the plot, so the later draw calls see a layout
// for this size.
void CGraph::DrawBackground(wxDC& dc, const wxSize& size) {
  dc.SetPen(wxPen(System(wxSYS_COLOUR_3DDKSHADOW)));
  dc.SetBrush(wxBrush(System(wxSYS_COLOUR_BTNFACE)));
  dc.DrawRectangle(0, 0, size.x, size.y);
  dc.SetTextBackground(System(wxSYS_COLOUR_BTNFACE));
  dc.SetBackgroundMode(wxTRANSPARENT);
  LayOutPlot(dc, size);
}

// The character widths are measured in the same bold fonts that the ticks and the legend are drawn
// in. The legend font is left set on the context.
void CGraph::LayOutPlot(wxDC& dc, const wxSize& size) {
  LayoutMetrics metrics;
  dc.SetFont(GraphFont(YAxis().tickFontHeight, true));
  metrics.tickCharWidth = dc.GetCharWidth();
  dc.SetFont(GraphFont(kLegendFontHeight, true));
  metrics.legendCharWidth = dc.GetCharWidth();
  SetPlotLayout(LayOutGraph(*this, size.x, size.y, metrics));
}

// Rows start 4 px below the box top and are 18 px apart. Each name sits 5 px in and 2 px higher
// than its swatch. Swatches start after LongestName average character widths plus 10 px. For
// example, left 100, 8 characters and width 7 give 100 + 56 + 10 = 166. Each swatch runs to 5 px
// short of the right edge.
void CGraph::DrawLegend(wxDC& dc) {
  const GraphLayout& layout = PlotLayout();
  const PixelRect& box = layout.legendBox;
  dc.SetFont(GraphFont(kLegendFontHeight, true));
  dc.SetPen(wxPen(System(wxSYS_COLOUR_BTNSHADOW)));
  dc.SetBrush(*wxWHITE_BRUSH);
  dc.DrawRectangle(ToRect(box));
  const int swatchLeft = box.left + LongestName() * dc.GetCharWidth() + 10;
  int rowTop = box.top + 4;
  dc.SetTextForeground(*wxBLACK);
  for (const CGraphDataSet& set : DataSets()) {
    dc.DrawText(Text(set.GetName()), box.left + 5, rowTop - 2);
    dc.SetPen(wxPen(ToColour(set.colour)));
    dc.SetBrush(wxBrush(ToColour(set.colour)));
    dc.DrawRectangle(swatchLeft, rowTop, box.right - 5 - swatchLeft, kLegendSwatchHeight);
    rowTop += kLegendRowHeight;
  }
}

// The banners are drawn after the plot fill but before the ticks and axes, so grid lines and axis
// lines are painted over the banner text.
void CGraph::DrawAxes(wxDC& dc) {
  const GraphLayout& layout = PlotLayout();
  dc.SetPen(wxPen(ToColour(kPlotBackgroundColour)));
  dc.SetBrush(wxBrush(ToColour(kPlotBackgroundColour)));
  dc.DrawRectangle(ToRect(layout.plotRect));
  DrawBanners(dc);
  DrawTicks(dc);
  dc.SetPen(wxPen(*wxBLACK, kAxisPenWidth));
  // The vertical axis goes up from the origin because y grows downward. Both axis lines run one
  // pixel beyond the plot height and width.
  dc.DrawLine(layout.originX, layout.originY, layout.originX, layout.originY - layout.plotHeight - 1);
  dc.DrawLine(layout.originX, layout.originY, layout.originX + layout.plotWidth + 1, layout.originY);
  DrawAxisTitles(dc);
}

// The flags are independent. With bailoutMode and diveReview both set, both large banners are
// drawn centred on the same spot, and the later one is on top.
void CGraph::DrawBanners(wxDC& dc) {
  if (bailoutMode) DrawBanner(dc, IDS_GRAPH_BAILOUT_BANNER, kLargeBannerFontHeight, true);
  if (diveReview) DrawBanner(dc, IDS_GRAPH_REVIEW_BANNER, kLargeBannerFontHeight, true);
  if (recalculationRequired) DrawBanner(dc, IDS_GRAPH_RECALC_BANNER, kRecalcBannerFontHeight, false);
}

// Draws nothing on an empty plot. The clipper removes its clip when the method returns. A centred
// banner sits in the middle of the plot: left 50, width 400 and text 120 give x = 50 + 200 - 60 =
// 190. Otherwise the banner ends 10 px from the right edge and is vertically centred on
// RecalcBannerCentreY.
void CGraph::DrawBanner(wxDC& dc, int textId, int fontHeight, bool centred) {
  const GraphLayout& layout = PlotLayout();
  const PixelRect& plot = layout.plotRect;
  if (plot.IsEmpty()) return;
  wxDCClipper clip(dc, ToRect(plot));  // a banner wider than the plot stays on it
  dc.SetFont(GraphFont(fontHeight, true, true));
  dc.SetTextForeground(ToColour(kBannerTextColour));
  const wxString text = Text(ResourceString(textId));
  const wxSize extent = dc.GetTextExtent(text);
  if (centred) {
    dc.DrawText(text, plot.left + plot.Width() / 2 - extent.x / 2, plot.top + plot.Height() / 2 - extent.y / 2);
  } else {
    dc.DrawText(text, plot.right - 10 - extent.x, RecalcBannerCentreY(layout) - extent.y / 2);
  }
}

// The tick at the origin gets only its label, with no tick mark or grid line, because the axis
// line covers that spot. Y labels end 10 px left of the axis and are centred on their tick. X
// labels are centred under their tick, 5 px below the axis.
void CGraph::DrawTicks(wxDC& dc) {
  const GraphLayout& layout = PlotLayout();
  const wxPen grid(ToColour(kGridColour));
  const wxPen axis(*wxBLACK, kAxisPenWidth);
  dc.SetFont(GraphFont(YAxis().tickFontHeight, true));
  dc.SetTextForeground(*wxBLACK);
  for (const AxisTick& tick : YTicks(*this, layout)) {
    if (!tick.origin) {
      if (IsShowGrid()) {
        dc.SetPen(grid);
        dc.DrawLine(layout.originX, tick.position, layout.originX + layout.plotWidth, tick.position);
      }
      dc.SetPen(axis);
      dc.DrawLine(layout.originX - kTickLength, tick.position, layout.originX, tick.position);
    }
    const wxSize extent = dc.GetTextExtent(Text(tick.label));
    dc.DrawText(Text(tick.label), layout.originX - 10 - extent.x, tick.position - extent.y / 2);
  }
  // The X ticks may use a different font height from the Y ticks, so the font is set again before
  // the second loop.
  dc.SetFont(GraphFont(XAxis().tickFontHeight, true));
  for (const AxisTick& tick : XTicks(*this, layout)) {
    if (!tick.origin) {
      dc.SetPen(axis);
      dc.DrawLine(tick.position, layout.originY, tick.position, layout.originY + kTickLength);
      if (IsShowGrid()) {
        dc.SetPen(grid);
        dc.DrawLine(tick.position, layout.originY, tick.position, layout.originY - layout.plotHeight);
      }
    }
    const wxSize extent = dc.GetTextExtent(Text(tick.label));
    dc.DrawText(Text(tick.label), tick.position - extent.x / 2, layout.originY + 5);
  }
}

// The font is sized for the axis along the plot's shorter side. When the plot is wider than it is
// tall, the Y label is fitted to plotHeight; otherwise the X label is fitted to plotWidth. Both
// titles use that one font.
void CGraph::DrawAxisTitles(wxDC& dc) {
  const GraphLayout& layout = PlotLayout();
  const bool wide = layout.plotHeight < layout.plotWidth;
  const std::string& measured = wide ? YAxis().label : XAxis().label;
  dc.SetFont(GraphFont(TitleFontHeight(static_cast<int>(measured.size()), wide ? layout.plotHeight : layout.plotWidth),
                       true));
  dc.SetTextForeground(*wxBLACK);
  if (YAxis().showLabel) {
    const wxString label = Text(YAxis().label);
    // Rotated 90 degrees, the text reads upward from its anchor. Starting half its width below the
    // plot's middle therefore centres it vertically.
    dc.DrawRotatedText(label, 5, layout.originY - layout.plotHeight / 2 + dc.GetTextExtent(label).x / 2, 90);
  }
  if (XAxis().showLabel) {
    const wxString label = Text(XAxis().label);
    dc.DrawText(label, layout.originX + layout.plotWidth / 2 - dc.GetTextExtent(label).x / 2, layout.baseline - 20);
  }
}

// With a vertical cursor, only the zoom's left and right edges are shown, as full-height lines.
// Otherwise a dotted rectangle with a transparent brush lets the plot show through.
void CGraph::DrawZoomRect(wxDC& dc) {
  const PixelRect& zoom = ZoomRect();
  const PixelRect& plot = PlotLayout().plotRect;
  dc.SetPen(wxPen(ToColour(kCursorColour)));
  if (verticalCursor) {
    dc.DrawLine(zoom.left, plot.top, zoom.left, plot.bottom);
    dc.DrawLine(zoom.right, plot.top, zoom.right, plot.bottom);
  } else {
    dc.SetPen(wxPen(ToColour(kCursorColour), 1, wxPENSTYLE_DOT));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(ToRect(zoom));
  }
}

// Draws nothing unless a cursor reading is on. The vertical and horizontal lines are switched
// separately.
void CGraph::DrawCursorLines(wxDC& dc) {
  if (!IsCursorReading()) return;
  const PixelPoint cursor = CursorPixel();
  const PixelRect& plot = PlotLayout().plotRect;
  dc.SetPen(wxPen(ToColour(kCursorColour)));
  if (verticalCursor) dc.DrawLine(cursor.x, plot.top, cursor.x, plot.bottom);
  if (horizontalCursor) dc.DrawLine(plot.left, cursor.y, plot.right, cursor.y);
}

// Hidden while a zoom drag is in progress. The step is the truncated x value: 3.7 with 5 steps
// gives step 3, while 5.0 is rejected. The negated test also rejects NaN.
void CGraph::DrawWarningTip(wxDC& dc) {
  if (Mode() == kModeZoom && IsButtonDown()) return;
  const IGraphPage* page = Page();
  const GraphLayout& layout = PlotLayout();
  const PixelPoint cursor = MouseCursorPixel();
  if (page == nullptr || !WarningTipBand(layout).Contains(cursor)) return;
  const double value = ScreenToValueX(cursor.x);
  if (!(value >= 0 && value < page->GetStepCount())) return;
  const int step = static_cast<int>(value);
  if (page->IsStepWarningFree(step)) return;
  const std::vector<std::string> lines = WarningTipLines(page->GetStepWarningText(step));
  if (lines.empty()) return;

  // The lines are measured in the font they are drawn in, and the box is sized from those extents.
  // The lines are stacked by their own heights, starting 4 px below the box top and 8 px in from
  // its left.
  dc.SetFont(GraphFont(kOverlayFontHeight, false));
  std::vector<TextSize> sizes;
  for (const std::string& line : lines) {
    const wxSize extent = dc.GetTextExtent(Text(line));
    sizes.push_back({extent.x, extent.y});
  }
  const PixelRect box = WarningTipBox(layout, cursor.x, sizes);
  dc.SetPen(*wxBLACK_PEN);
  dc.SetBrush(wxBrush(System(wxSYS_COLOUR_BTNFACE)));
  dc.DrawRoundedRectangle(ToRect(box), kTipCornerRadius);
  dc.SetTextForeground(*wxRED);
  int y = box.top + 4;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    dc.DrawText(Text(lines[i]), box.left + 8, y);
    y += sizes[i].height;
  }
}

// Draws nothing unless warningBox is set. The key's swatch and text positions both come from the
// layout.
void CGraph::DrawWarningBox(wxDC& dc) {
  if (!warningBox) return;
  const GraphLayout& layout = PlotLayout();
  dc.SetPen(*wxRED_PEN);
  dc.SetBrush(*wxRED_BRUSH);
  dc.DrawRectangle(ToRect(WarningKeyBox(layout)));
  dc.SetFont(GraphFont(kOverlayFontHeight, true));
  dc.SetTextForeground(*wxBLACK);
  const PixelPoint at = WarningKeyTextPosition(layout);
  dc.DrawText(Text(ResourceString(IDS_GRAPH_WARNING_KEY)), at.x, at.y);
}

// drawnReadout_ is cleared first, so a hidden readout leaves no items from an earlier draw. The
// widths go through the readoutWidths_ cache and are measured in the overlay font set just before.
// All items share one baseline and are drawn red or black as item.red says.
void CGraph::DrawReadout(wxDC& dc) {
  drawnReadout_.clear();
  if (!IsShowReadout()) return;
  const GraphLayout& layout = PlotLayout();
  const PixelRect box = ReadoutBox(layout);
  dc.SetPen(wxPen(System(wxSYS_COLOUR_BTNSHADOW)));
  dc.SetBrush(*wxWHITE_BRUSH);
  dc.DrawRectangle(ToRect(box));
  dc.SetFont(GraphFont(kOverlayFontHeight, false));
  drawnReadout_ = LayOutReadout(ReadoutItems(*this, Page()), box, CachedTextMetrics(readoutWidths_, DcTextMetrics(dc)));
  const int y = ReadoutTextY(layout);
  for (const ReadoutItem& item : drawnReadout_) {
    dc.SetTextForeground(item.red ? *wxRED : *wxBLACK);
    dc.DrawText(Text(item.text), item.x, y);
  }
}

}  // namespace views
