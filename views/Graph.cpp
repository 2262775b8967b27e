/*
 * The window half of CGraph. Create binds the mouse, keyboard, size and menu-command events. Each
 * handler passes pixels to the GraphModel handler, which answers whether a redraw is needed.
 * Painting keeps the base picture in base_, valid while baseKey_ matches the current state, and
 * draws the overlay on top every time. Cursor moves and the bailout commands go to the parent as
 * posted messages carrying the cursor x and this graph's pointer.
 */
#include "views/Graph.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/menu.h>
#include <wx/renderer.h>

#include "controls/IconMenu.h"
#include "controls/MemDC.h"
#include "engine/PrivateMessages.h"
#include "framework/MenuBuilder.h"
#include "framework/Messages.h"
#include "framework/NativeControls.h"
#include "resources/resource.h"

namespace views {
namespace {

// Converts a toolkit point to the model's pixel type.
PixelPoint Pixel(const wxPoint& point) { return {point.x, point.y}; }

}  // namespace

CGraph::CGraph(int kind) : GraphModel(kind) {}

bool CGraph::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);  // every pixel is painted by the graph
  // On failure nothing is bound.
  if (!wxWindow::Create(parent, id, position, size, wxFULL_REPAINT_ON_RESIZE)) return false;
  // The keyboard works the graph as the mouse does: the arrow keys move the cursor, the menu key
  // or Shift+F10 opens the context menu at the cursor.
  Bind(wxEVT_KEY_DOWN, &CGraph::OnKeyDown, this);
  framework::RedrawOnFocusChange(*this);
  Bind(wxEVT_PAINT, &CGraph::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &CGraph::OnLeftDown, this);
  Bind(wxEVT_MOTION, &CGraph::OnMotion, this);
  Bind(wxEVT_LEFT_UP, &CGraph::OnLeftUp, this);
  Bind(wxEVT_LEFT_DCLICK, &CGraph::OnLeftDoubleClick, this);
  Bind(wxEVT_RIGHT_DOWN, &CGraph::OnRightDown, this);
  Bind(wxEVT_SET_CURSOR, &CGraph::OnSetCursor, this);
  Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) {
    // Lost capture counts as a button release at the mouse's present pixel, so a drag is not left
    // half done.
    if (OnLButtonUp(MouseCursorPixel())) Draw();
  });
  // The cursor keeps its pixel while the plot is stretched under it: it now stands at another time.
  Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    event.Skip();
    // The layout is redone before the post, so the parent reads the cursor's time under the new
    // layout.
    LayOutPlot();
    PostToParent(WMU_GRAPH_CURSOR_MOVED, GetCursorX(), Self());
  });
  BindCommands();
  return true;
}

void CGraph::Draw() {
  // Invalidates without erasing, then paints at once instead of waiting for the next paint event.
  Refresh(false);
  framework::DrawNow(*this);
}

void CGraph::LayOutPlot() {
  const wxSize size = GetClientSize();
  if (size.x <= 0 || size.y <= 0) return;  // nothing is painted either
  // A 1×1 bitmap gives a memory DC that can measure the graph's fonts outside a paint event.
  wxBitmap measure(1, 1);
  wxMemoryDC dc(measure);
  LayOutPlot(dc, size);
}

// Null when the parent is not an IGraphPage.
const IGraphPage* CGraph::Page() const { return dynamic_cast<const IGraphPage*>(GetParent()); }

CGraph::BaseKey CGraph::CurrentBaseKey(const wxSize& size) const {
  return {Revision(), size.x, size.y, bailoutMode, diveReview, recalculationRequired};
}

void CGraph::Render(wxDC& dc, const wxSize& size) {
  if (size.x <= 0 || size.y <= 0) return;
  const BaseKey key = CurrentBaseKey(size);
  // The base is redrawn only when the key changes. Resizing from 400×300 to 401×300 changes width
  // and redraws it; a cursor move changes nothing in the key, so it only copies base_ and draws
  // the overlay.
  if (!hasBase_ || !(key == baseKey_)) {
    base_.Create(size);
    wxMemoryDC memory(base_);
    DrawBase(memory, size);
    // The bitmap is taken out of the memory DC before DrawBitmap uses it.
    memory.SelectObject(wxNullBitmap);
    baseKey_ = key;
    hasBase_ = true;
  }
  dc.DrawBitmap(base_, 0, 0);
  DrawOverlay(dc);
}

void CGraph::OnPaint(wxPaintEvent&) {
  wxPaintDC window(this);
  const wxSize size = GetClientSize();
  controls::CMemDC offScreen(window, wxRect(size));
  Render(offScreen.Dc(), size);
  // The focus rectangle is drawn 1 pixel inside the edge, over the graph.
  if (HasFocus()) wxRendererNative::Get().DrawFocusRect(this, offScreen.Dc(), wxRect(size).Deflate(1));
}

void CGraph::PostToParent(unsigned message, std::intptr_t wParam, std::intptr_t lParam) {
  framework::PostMessage(GetParent(), message, wParam, lParam);
}

// The parent can tell which graph posted by comparing this value with its graphs' addresses.
std::intptr_t CGraph::Self() { return reinterpret_cast<std::intptr_t>(this); }

void CGraph::OnLeftDown(wxMouseEvent& event) {
  // The click gives the graph the keyboard; capture lets a release outside the window still
  // arrive, and it is taken only when not already held.
  SetFocus();
  if (!HasCapture()) CaptureMouse();
  OnLButtonDown(Pixel(event.GetPosition()));
}

void CGraph::OnMotion(wxMouseEvent& event) {
  if (OnMouseMove(event.LeftIsDown(), Pixel(event.GetPosition()))) Draw();
  // Posted on every motion, whether or not anything was redrawn.
  PostToParent(WMU_GRAPH_CURSOR_MOVED, GetCursorX(), Self());
}

void CGraph::OnLeftUp(wxMouseEvent& event) {
  if (HasCapture()) ReleaseMouse();
  if (OnLButtonUp(Pixel(event.GetPosition()))) Draw();
}

void CGraph::OnLeftDoubleClick(wxMouseEvent& event) {
  if (OnLButtonDblClk(Pixel(event.GetPosition()))) Draw();
}

void CGraph::OnSetCursor(wxSetCursorEvent& event) {
  switch (Mode()) {
    case kModeZoom:
      event.SetCursor(wxCursor(arrowWhileZooming ? wxCURSOR_ARROW : wxCURSOR_CROSS));
      break;
    case kModePan:
      event.SetCursor(wxCursor(wxCURSOR_SIZING));
      break;
    case kModeCursor:
      event.SetCursor(wxCursor(wxCURSOR_ARROW));
      break;
    default:
      // In other modes the default cursor handling applies.
      event.Skip();
  }
}

void CGraph::OnKeyDown(wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  if (key == WXK_WINDOWS_MENU || (key == WXK_F10 && event.GetModifiers() == wxMOD_SHIFT)) {
    const PixelPoint cursor = CursorPixel();
    const bool onPlot = PlotLayout().plotRect.Contains(cursor);
    const wxSize size = GetClientSize();
    // The menu opens at the cursor when it is on the plot; otherwise at the centre, for example
    // (200, 150) in a 400×300 window.
    ShowContextMenu(onPlot ? wxPoint(cursor.x, cursor.y) : wxPoint(size.x / 2, size.y / 2));
    return;
  }
  // Ctrl or Shift moves the cursor in steps of 10 instead of 1.
  const int step = event.ControlDown() || event.ShiftDown() ? 10 : 1;
  int dx = 0;
  int dy = 0;
  switch (key) {
    case WXK_LEFT: dx = -step; break;
    case WXK_RIGHT: dx = step; break;
    case WXK_UP: dy = -step; break;
    case WXK_DOWN: dy = step; break;
    default:
      // Other keys are skipped so their normal handling still runs.
      event.Skip();
      return;
  }
  if (MoveCursorBy(dx, dy)) Draw();
  PostToParent(WMU_GRAPH_CURSOR_MOVED, GetCursorX(), Self());
}

void CGraph::OnRightDown(wxMouseEvent& event) { ShowContextMenu(event.GetPosition()); }

void CGraph::ShowContextMenu(const wxPoint& where) {
  const ContextMenuChoice choice = ContextMenu();
  controls::CIconMenu menu;
  // A menu that cannot be loaded, or has no popup at index 0, shows nothing.
  if (!menu.LoadMenu(choice.menuId)) return;
  menu.LoadToolbarImages(choice.toolbarId);
  wxMenu* popup = menu.Popup(0);
  if (popup == nullptr) return;
  // UpdateUI runs the update handlers bound in BindCommands, so items are enabled or disabled
  // before the menu appears.
  popup->UpdateUI(this);
  PopupMenu(popup, where);
}

void CGraph::BindCommands() {
  auto command = [this](int id, auto&& action) {
    // Menu ids go through ToolkitCommandId here and in the update bindings alike, so each command
    // and its enable check match.
    Bind(wxEVT_MENU, [action](wxCommandEvent&) { action(); }, framework::ToolkitCommandId(id));
  };
  command(ID_GRAPH_ZOOM, [this] { OnZoom(); });
  command(ID_GRAPH_PAN, [this] { OnPan(); });
  command(ID_GRAPH_CURSOR, [this] { OnCursor(); });
  command(ID_GRAPH_PERSISTENT_CURSOR, [this] { OnPersistentCursor(); });
  // The resets redraw at once; the mode commands do not.
  command(ID_GRAPH_RESET, [this] {
    OnReset();
    Draw();
  });
  command(ID_GRAPH_RESET_ZOOM, [this] {
    OnResetZoom();
    Draw();
  });
  // wParam carries the cursor x, and lParam 0 or 1 tells the parent whether to bail out from the
  // cursor or from the end of its segment.
  command(ID_GRAPH_BAILOUT_FROM_CURSOR, [this] { PostToParent(WMU_GRAPH_BAILOUT, GetCursorX(), 0); });
  command(ID_GRAPH_BAILOUT_FROM_SEGMENT_END, [this] { PostToParent(WMU_GRAPH_BAILOUT, GetCursorX(), 1); });
  command(ID_GRAPH_RETURN_TO_DIVE, [this] { PostToParent(WMU_GRAPH_RETURN_TO_DIVE, 0, Self()); });
  command(ID_GRAPH_CLEAR_BAILOUT, [this] { PostToParent(WMU_GRAPH_CLEAR_BAILOUT, 0, Self()); });

  auto update = [this](int id, auto&& enabled) {
    Bind(wxEVT_UPDATE_UI, [enabled](wxUpdateUIEvent& event) { event.Enable(enabled()); },
         framework::ToolkitCommandId(id));
  };
  update(ID_GRAPH_RESET_ZOOM, [this] { return IsResetZoomEnabled(); });
  update(ID_GRAPH_BAILOUT_FROM_CURSOR, [this] { return IsBailoutEnabled(Page()); });
  update(ID_GRAPH_BAILOUT_FROM_SEGMENT_END, [this] { return IsBailoutEnabled(Page()); });
}

}  // namespace views
