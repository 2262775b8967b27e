/*
 * Holds the pixel arithmetic of resizable windows. AnchorChild records a child's offsets from its
 * two anchors and PlaceChild applies them to a new client rectangle, after which KeepRowsApart can
 * narrow rows that overlap only because the client shrank. The placement functions format, parse
 * and tidy a saved window placement. FitOnDisplays and PlaceBesideOwner then put a window wholly
 * on a work area.
 */
#include "controls/core/LayoutGeometry.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace controls {

AnchoredPlace AnchorChild(const Box& child, int clientWidth, int clientHeight, Anchor topLeft, Anchor bottomRight) {
  AnchoredPlace place;
  place.topLeft = topLeft;
  place.bottomRight = bottomRight;
  // Each margin is the child's edge less its anchor point: in a client 400 wide, a left edge at
  // 210 anchored at 50% gives marginLeft 10.
  place.marginLeft = child.left - topLeft.xPercent * clientWidth / 100;
  place.marginTop = child.top - topLeft.yPercent * clientHeight / 100;
  place.marginRight = child.right - bottomRight.xPercent * clientWidth / 100;
  place.marginBottom = child.bottom - bottomRight.yPercent * clientHeight / 100;
  return place;
}

Box PlaceChild(const AnchoredPlace& place, const Box& client) {
  const int w = client.Width();
  const int h = client.Height();
  // The percent product is taken as in AnchorChild, so a child placed in its own client lands back
  // where it was anchored. Anchor 50% and margin 10 in a client from 0 to 300 give left 160.
  const int left = client.left + w * place.topLeft.xPercent / 100 + place.marginLeft;
  const int top = client.top + h * place.topLeft.yPercent / 100 + place.marginTop;
  // A client smaller than the one the child was anchored in can leave no room between the two
  // anchors: the child then shrinks to nothing, it never turns inside out.
  return Box{left, top, std::max(left, client.left + w * place.bottomRight.xPercent / 100 + place.marginRight),
             std::max(top, client.top + h * place.bottomRight.yPercent / 100 + place.marginBottom)};
}

namespace {

// Narrows the places of the row alike so that they fit side by side, in the order of their left
// edges, between the row's left and right edges.
void Squeeze(std::vector<Box*>& row) {
  std::sort(row.begin(), row.end(), [](const Box* a, const Box* b) { return a->left < b->left; });
  // Stays -1 when no two neighbours are apart, and is then taken as 0.
  int gap = -1;
  long long widths = 0;
  int right = row.front()->right;
  for (std::size_t i = 0; i < row.size(); ++i) {
    widths += row[i]->Width();
    right = std::max(right, row[i]->right);
    if (i > 0 && row[i]->left >= row[i - 1]->right) {
      const int between = row[i]->left - row[i - 1]->right;
      gap = gap < 0 ? between : std::min(gap, between);
    }
  }
  gap = std::max(gap, 0);
  // The room is the row's span less its gaps, never below 0.
  const long long room = std::max(0LL, static_cast<long long>(right - row.front()->left) -
                                           static_cast<long long>(gap) * static_cast<long long>(row.size() - 1));
  int left = row.front()->left;
  long long usedWidth = 0;
  for (Box* place : row) {
    // Each takes its share of the room, rounded so that the shares add up to it.
    const long long before = widths == 0 ? 0 : usedWidth * room / widths;
    usedWidth += place->Width();
    // Cumulative rounding: widths 100 and 50 squeezed into a room of 120 give 0 to 80 and then 80
    // to 120, so the shares add up to exactly 120. The widths == 0 test keeps rows of empty boxes
    // from dividing by zero.
    const long long after = widths == 0 ? 0 : usedWidth * room / widths;
    place->left = left;
    place->right = left + static_cast<int>(after - before);
    left = place->right + gap;
  }
}

// Strict comparisons: boxes that only touch at an edge do not overlap.
bool Overlap(const std::vector<Box*>& row) {
  for (std::size_t i = 0; i < row.size(); ++i) {
    for (std::size_t j = i + 1; j < row.size(); ++j) {
      if (row[i]->left < row[j]->right && row[j]->left < row[i]->right) return true;
    }
  }
  return false;
}

}  // namespace

void KeepRowsApart(std::vector<Box>& places, const std::vector<Box>& laidOut) {
  std::vector<bool> done(places.size(), false);
  for (std::size_t i = 0; i < places.size(); ++i) {
    if (done[i]) continue;
    std::vector<Box*> row;
    std::vector<Box> rowLaidOut;
    for (std::size_t j = i; j < places.size(); ++j) {
      // A row is every not yet grouped place with exactly the same top and bottom as the first one
      // of the row.
      if (!done[j] && places[j].top == places[i].top && places[j].bottom == places[i].bottom) {
        done[j] = true;
        row.push_back(&places[j]);
        if (j < laidOut.size()) rowLaidOut.push_back(laidOut[j]);
      }
    }
    std::vector<Box*> asLaidOut;
    for (Box& place : rowLaidOut) asLaidOut.push_back(&place);
    // Squeezes only rows that overlap now but did not as laid out; asLaidOut points into the copy
    // rowLaidOut, so the caller's laidOut is never changed.
    if (row.size() > 1 && Overlap(row) && !Overlap(asLaidOut)) Squeeze(row);
  }
}

std::string FormatPlacement(const WindowPlacement& p) {
  char text[128];
  std::snprintf(text, sizeof text, "%d,%d,%d,%d,%d,%d,%d,%d", p.normal.left, p.normal.top, p.normal.right,
                p.normal.bottom, p.showCommand, p.flags, p.minimisedX, p.minimisedY);
  return text;
}

std::optional<WindowPlacement> ParsePlacement(std::string_view text) {
  std::vector<int> numbers;
  std::size_t pos = 0;
  for (;;) {
    std::size_t comma = text.find(',', pos);
    std::string field(text.substr(pos, comma == std::string_view::npos ? std::string_view::npos : comma - pos));
    const char* start = field.c_str();
    while (*start == ' ') ++start;
    // An empty field, as in "1,,2" or a trailing comma, makes the text invalid.
    if (*start == '\0') return std::nullopt;
    char* end = nullptr;
    // errno is cleared so that ERANGE can only come from this call.
    errno = 0;
    long value = std::strtol(start, &end, 10);
    while (*end == ' ') ++end;
    // Spaces may follow the number; anything else after it, or a value that does not fit an int
    // where long is wider, rejects the text.
    if (*end != '\0' || errno == ERANGE || value < INT_MIN || value > INT_MAX) return std::nullopt;
    numbers.push_back(static_cast<int>(value));
    // Stops at a ninth number without reading the rest.
    if (numbers.size() > 8) return std::nullopt;
    if (comma == std::string_view::npos) break;
    pos = comma + 1;
  }
  if (numbers.size() != 8) return std::nullopt;
  return WindowPlacement{Box{numbers[0], numbers[1], numbers[2], numbers[3]}, numbers[4], numbers[5], numbers[6],
                         numbers[7]};
}

WindowPlacement PlacementToRestore(const WindowPlacement& saved, bool rectOnly) {
  WindowPlacement restored = saved;
  // A saved minimised state (2) comes back as normal (1); the minimised position is always zeroed.
  const bool maximised = saved.showCommand == show::kMaximised && !rectOnly;
  restored.showCommand = maximised ? show::kMaximised : show::kNormal;
  if (rectOnly) restored.flags = 0;
  restored.minimisedX = 0;
  restored.minimisedY = 0;
  return restored;
}

std::optional<Box> FitOnDisplays(const Box& saved, const std::vector<Box>& workAreas, Extent minimum) {
  if (saved.Width() <= 0 || saved.Height() <= 0 || workAreas.empty()) return std::nullopt;
  const Box rect{saved.left, saved.top, saved.left + std::max(saved.Width(), minimum.width),
                 saved.top + std::max(saved.Height(), minimum.height)};
  // Ties keep the earlier area, since the test is strict; with no overlap anywhere the first area
  // stays best.
  const Box* best = &workAreas.front();
  long long bestOverlap = 0;
  for (const Box& area : workAreas) {
    // Overlaps are multiplied in long long, so large rectangles cannot overflow int.
    long long w = std::max(0, std::min(rect.right, area.right) - std::max(rect.left, area.left));
    long long h = std::max(0, std::min(rect.bottom, area.bottom) - std::max(rect.top, area.top));
    if (w * h > bestOverlap) {
      bestOverlap = w * h;
      best = &area;
    }
  }
  if (best->Width() <= 0 || best->Height() <= 0) return std::nullopt;
  const int width = std::min(rect.Width(), best->Width());
  const int height = std::min(rect.Height(), best->Height());
  // Because width is at most the area's width, the clamp's upper bound is never below its lower
  // one. A rect starting at -50 on an area from 0 moves to 0.
  const int left = std::clamp(rect.left, best->left, best->right - width);
  const int top = std::clamp(rect.top, best->top, best->bottom - height);
  return Box{left, top, left + width, top + height};
}

Extent SmallestWindowSize(Extent laidOut, const Box& workArea) {
  return Extent{std::min(laidOut.width, std::max(0, workArea.Width())),
                std::min(laidOut.height, std::max(0, workArea.Height()))};
}

Box PlaceBesideOwner(Extent size, const Box& owner, const Box& workArea) {
  const Extent fitted = SmallestWindowSize(size, workArea);
  // Centred on the owner unless one of the sides below has room.
  int left = owner.left + (owner.Width() - fitted.width) / 2;
  int top = owner.top + (owner.Height() - fitted.height) / 2;
  // The right side is tried first and the left only when the right lacks room.
  if (owner.right + fitted.width <= workArea.right) {
    left = owner.right;
    top = owner.top;
  } else if (owner.left - fitted.width >= workArea.left) {
    left = owner.left - fitted.width;
    top = owner.top;
  }
  // Keeps the window wholly on the work area, which pulls a centred window back inside when the
  // owner is near an edge.
  left = std::clamp(left, workArea.left, workArea.right - fitted.width);
  top = std::clamp(top, workArea.top, workArea.bottom - fitted.height);
  return Box{left, top, left + fitted.width, top + fitted.height};
}

}  // namespace controls
