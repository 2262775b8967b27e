/*
 * Turns mouse and arrow-key input into changes of the graph's mode, cursor, zoom rectangle and
 * axis ranges. A press records the drag start. Each move tracks the cursor, which stays at the
 * plot edge once the mouse leaves, and then either stretches the zoom rectangle or pans the ranges
 * from an anchor point. The release applies the zoom. In page mode a drag switches to zoom for its
 * duration, and the release restores previousMode_. The persistent cursor keeps its data values,
 * so RecomputePersistentCursor must follow a range change to place it again.
 */
#include <algorithm>

#include "engine/support/DebugLog.h"
#include "resources/resource.h"
#include "views/core/GraphModel.h"

namespace views {
namespace {

// The shift of a range [min, max] by -delta that stops at the limits in the direction it moves
// and keeps the span, so that the range never turns round. A range already past a limit does
// not move further that way.
double LimitedShift(double delta, const GraphAxis& axis, double dataMax) {
  // A positive delta moves the range down, but only as far as lowerLimit: min 10, lowerLimit 0 and
  // delta 15 give 10, so the range becomes [0, max - 10].
  if (delta > 0) return std::min(delta, std::max(0.0, axis.min - axis.lowerLimit));
  const double upper = std::max(axis.upperLimit, dataMax);
  // A negative delta moves the range up, as far as the larger of upperLimit and the data's
  // maximum: max 90, upper 100 and delta -20 give -10.
  return std::max(delta, -std::max(0.0, upper - axis.max));
}

// A coordinate outside [low, high) goes to that edge; inside it takes the new value.
int FollowInside(int value, int previous, int low, int high, bool inside) {
  if (inside) return value;
  // Outside the plot on this axis, the coordinate pins to the nearer edge. Outside only on the
  // other axis, it keeps its previous value.
  if (value < low) return low;
  if (value >= high) return high;
  return previous;
}

}  // namespace

void GraphModel::OnLButtonDown(PixelPoint point) {
  dragStart_ = point;
  buttonDown_ = true;
  // An empty point marks the pan anchor as not yet set, so the first move of this drag only sets
  // it.
  if (!pageMode) panAnchor_ = {};
}

bool GraphModel::OnMouseMove(bool leftButtonDown, PixelPoint point) {
  rawPoint_ = point;
  const PixelRect& plot = layout_.plotRect;
  const bool inside = plot.Contains(point);
  cursorPoint_.x = FollowInside(point.x, cursorPoint_.x, plot.left, plot.right, inside);
  cursorPoint_.y = FollowInside(point.y, cursorPoint_.y, plot.top, plot.bottom, inside);

  bool redraw = false;
  // The button state passed with the move overrides the flag, so a release that OnLButtonUp missed
  // is caught here.
  if (leftButtonDown != buttonDown_) {
    buttonDown_ = leftButtonDown;
    redraw = true;
  }
  // A press in page mode enters zoom from any mode and remembers that mode for OnLButtonUp to
  // restore.
  if (pageMode && buttonDown_ && mode_ != kModeZoom) {
    zoomRect_ = {};
    previousMode_ = mode_;
    mode_ = kModeZoom;
    redraw = true;
  }
  if (buttonDown_) {
    if (mode_ == kModeZoom) {
      zoomRect_ = ClippedRect(NormalizedRect(dragStart_, rawPoint_), plot);
      redraw = true;
    } else if (mode_ == kModePan && inside) {
      // Panning happens only inside the plot. Each pan moves the anchor, so the ranges shift by
      // this move's increment, not by the whole drag.
      if (panAnchor_ == PixelPoint{}) panAnchor_ = point;
      else {
        Pan(point);
        redraw = true;
      }
    }
  }
  // In the cursor modes every move needs a redraw, because the cursor line follows the mouse.
  return redraw || mode_ == kModeCursor || mode_ == kModePersistentCursor;
}

void GraphModel::Pan(PixelPoint point) {
  ValueRange xs, ys;
  DataExtent(xs, ys);  // without data its maxima lie below any limit
  const double dx = LimitedShift(ScreenToValueX(point.x) - ScreenToValueX(panAnchor_.x), x_, xs.max);
  const double dy = LimitedShift(ScreenToValueY(point.y) - ScreenToValueY(panAnchor_.y), y_, ys.max);
  // Subtracting the shift makes the data follow the mouse.
  SetRanges(x_.min - dx, x_.max - dx, y_.min - dy, y_.max - dy);
  panAnchor_ = point;
}

bool GraphModel::OnLButtonUp(PixelPoint point) {
  if (!buttonDown_) return false;
  buttonDown_ = false;
  rawPoint_ = point;
  // In persistent-cursor mode, a release inside the plot places that cursor instead of zooming.
  if (mode_ == kModePersistentCursor && layout_.plotRect.Contains(point)) {
    SetPersistentCursor(point);
    return true;
  }
  if (mode_ != kModeZoom) return false;
  ApplyZoom();
  if (pageMode) mode_ = previousMode_;
  return true;
}

bool GraphModel::OnLButtonDblClk(PixelPoint point) {
  if (!pageMode || !layout_.plotRect.Contains(point)) return false;
  SetPersistentCursor(point);
  // A double-click toggles between the two cursor modes. previousMode_ takes the new mode, so a
  // later page-mode drag returns to it.
  mode_ = mode_ == kModePersistentCursor ? kModeCursor : kModePersistentCursor;
  previousMode_ = mode_;
  return true;
}

void GraphModel::SetPersistentCursor(PixelPoint point) {
  persistentPoint_ = point;
  persistentValueX_ = ScreenToValueX(point.x);
  persistentValueY_ = ScreenToValueY(point.y);
}

bool GraphModel::MoveCursorBy(int dx, int dy) {
  const PixelRect& plot = layout_.plotRect;
  if (plot.IsEmpty()) return false;
  PixelPoint point = CursorPixel();
  // A cursor that is off the plot restarts from the plot's centre.
  if (!plot.Contains(point)) point = {(plot.left + plot.right) / 2, (plot.top + plot.bottom) / 2};
  // Steps stop at the last pixel inside the plot (right - 1, bottom - 1): with left 50 and right
  // 250, x 249 plus 5 stays at 249.
  point = {std::clamp(point.x + dx, plot.left, plot.right - 1), std::clamp(point.y + dy, plot.top, plot.bottom - 1)};
  if (mode_ == kModePersistentCursor) SetPersistentCursor(point);
  cursorPoint_ = point;
  return true;
}

void GraphModel::RecomputePersistentCursor() {
  // Maps the stored values back to pixels, so the cursor stays on the same data after the ranges
  // change.
  persistentPoint_ = {ValueToScreenX(persistentValueX_), ValueToScreenY(persistentValueY_)};
}

void GraphModel::ApplyZoom() {
  const PixelRect& plot = layout_.plotRect;
  zoomRect_ = ClippedRect(NormalizedRect(dragStart_, rawPoint_), plot);
  // A zoom fixes the ranges, so later auto-ranging does not undo it.
  x_.autoRange = y_.autoRange = false;
  bool xChanged = false;
  bool yChanged = false;
  // An axis whose span is no larger than one step is not zoomed further.
  if (GetXSpan() > x_.step) {
    const double left = ScreenToValueX(zoomRect_.left);
    const double right = ScreenToValueX(zoomRect_.right);
    if (left != right) {
      const ValueRange range = NiceRange(left, right, x_.lowerLimit, x_.upperLimit, 0, x_.step);
      SetXRange(range.min, range.max);
      zoomed_ = xChanged = true;
    }
  }
  if (GetYSpan() > y_.step) {
    if (verticalCursor) {
      // Y follows the data of the new X range; a range without data keeps the Y it had.
      if (xChanged) yChanged = AutoRangeYInView();
    } else {
      const double top = ScreenToValueY(zoomRect_.top);
      const double bottom = ScreenToValueY(zoomRect_.bottom);
      if (top != bottom) {
        // Screen y grows downward, so the top edge may hold the larger value; min and max put the
        // two in order.
        const ValueRange range =
            NiceRange(std::min(top, bottom), std::max(top, bottom), y_.lowerLimit, y_.upperLimit, 0.1, y_.step);
        SetYRange(range.min, range.max);
        zoomed_ = yChanged = true;
      }
    }
  }
  if (!xChanged && !yChanged) {
    zoomRect_ = {};
    return;
  }
  // The check uses previousMode_ because mode_ is still zoom at this point.
  if (previousMode_ == kModePersistentCursor) RecomputePersistentCursor();
  zoomRect_ = {};
}

void GraphModel::OnZoom() {
  zoomRect_ = {};
  mode_ = kModeZoom;
}

void GraphModel::OnPan() {
  mode_ = kModePan;
  // Panning works on fixed ranges, so auto-ranging is switched off.
  x_.autoRange = y_.autoRange = false;
}

void GraphModel::OnReset() {
  TheDebugLog().Log("OnGraphpopReset enabling the axis auto ranging");
  x_.autoRange = y_.autoRange = true;
  AutoRange();
  // Both modes are checked, because during a page-mode drag the persistent-cursor mode is held in
  // previousMode_.
  if (previousMode_ == kModePersistentCursor || mode_ == kModePersistentCursor) RecomputePersistentCursor();
}

void GraphModel::OnResetZoom() {
  zoomed_ = false;
  mode_ = previousMode_;
  x_.autoRange = y_.autoRange = true;
  AutoRange();
  if (previousMode_ == kModePersistentCursor) RecomputePersistentCursor();
}

bool GraphModel::IsBailoutEnabled(const IGraphPage* page) const {
  // True only when the calculation has not failed, a page exists, and the page reports a closed
  // circuit logged at the cursor's X.
  return !calculationFailed && page != nullptr && page->IsLoggedClosedCircuitAt(GetCursorX());
}

ContextMenuChoice GraphModel::ContextMenu() const {
  if (!pageMode) return {IDR_GRAPH_POPUP, IDR_GRAPH_TOOLBAR};
  return {bailoutMode ? IDR_GRAPH_BAILOUT_POPUP2 : IDR_GRAPH_BAILOUT_POPUP, IDR_GRAPH_BAILOUT_TOOLBAR};
}

}  // namespace views
