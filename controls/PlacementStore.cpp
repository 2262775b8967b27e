/*
 * Stores a window's placement as text under a value name made from the window's name, and fits
 * rectangles onto the displays' work areas. Saving writes the normal rectangle and, unless
 * rectOnly, the show state. Loading reads the text, parses it, adjusts it with PlacementToRestore
 * and fits it onto every display's work area at no less than the minimum extent. Loading returns
 * nothing if any of these steps fails.
 */
#include "controls/PlacementStore.h"

#include <wx/display.h>

#include "platform/Registry.h"

namespace controls {
namespace {

// Width and height become exclusive right and bottom edges: a rectangle at (10, 20) of 100x50
// gives right 110 and bottom 70.
Box ToBox(const wxRect& rect) {
  return Box{rect.GetLeft(), rect.GetTop(), rect.GetLeft() + rect.GetWidth(), rect.GetTop() + rect.GetHeight()};
}

}  // namespace

std::vector<Box> DisplayWorkAreas() {
  std::vector<Box> areas;
  for (unsigned i = 0; i < wxDisplay::GetCount(); ++i) areas.push_back(ToBox(wxDisplay(i).GetClientArea()));
  return areas;
}

Box WorkAreaOf(const wxWindow& window) {
  const int display = wxDisplay::GetFromWindow(&window);
  return ToBox(wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea());
}

void FitOnWorkArea(wxTopLevelWindow& window) {
  // Maximised and minimised windows are left alone; only the normal rectangle is fitted.
  if (window.IsMaximized() || window.IsIconized()) return;
  const Box rect = ToBox(window.GetRect());
  std::optional<Box> fitted = FitOnDisplays(rect, {WorkAreaOf(window)});
  // The window is resized only when fitting changed the rectangle, so a window already inside its
  // work area is left untouched.
  if (fitted && *fitted != rect) window.SetSize(fitted->left, fitted->top, fitted->Width(), fitted->Height());
}

std::string PlacementValueName(const std::string& windowName) { return windowName + "WindowPlacement"; }

bool SaveWindowRect(const wxTopLevelWindow& window, const wxRect& normalRect, const std::string& name, bool rectOnly) {
  WindowPlacement placement;
  placement.normal = ToBox(normalRect);
  if (!rectOnly) {
    // With rectOnly the show command keeps the value WindowPlacement starts with.
    placement.showCommand = window.IsMaximized() ? show::kMaximised : window.IsIconized() ? 2 : show::kNormal;
  }
  return platform::Registry().WriteString(kPlacementKey, PlacementValueName(name), FormatPlacement(placement));
}

std::optional<WindowPlacement> LoadWindowRect(const std::string& name, bool rectOnly, Extent minimum) {
  std::optional<std::string> text = platform::Registry().ReadString(kPlacementKey, PlacementValueName(name));
  // An empty value counts as no placement, as does text that ParsePlacement rejects below.
  if (!text || text->empty()) return std::nullopt;
  std::optional<WindowPlacement> saved = ParsePlacement(*text);
  if (!saved) return std::nullopt;
  WindowPlacement placement = PlacementToRestore(*saved, rectOnly);
  std::optional<Box> fitted = FitOnDisplays(placement.normal, DisplayWorkAreas(), minimum);
  if (!fitted) return std::nullopt;
  placement.normal = *fitted;
  return placement;
}

}  // namespace controls
