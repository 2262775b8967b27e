/*
 * Wraps GTK and GDK calls for wxWidgets top-level windows: reading the frame the window manager
 * drew, adjusting size and placement once mapped, and filtering close requests. DisplayWindow
 * gives a window's GdkWindow, null before the widget is realized. OnScreenWatch connects once to
 * the widget's map-event. OnScreenCall owns such a watch on the heap and deletes itself when the
 * window maps or is destroyed, which is how CallWhenOnScreen and KeepPlacementOnScreen defer work.
 * CloseRequestFilter replaces GDK's global event handler while it exists.
 */
#include "framework/WindowFrames.h"

#include <gtk/gtk.h>
#ifdef GDK_WINDOWING_X11
#include <gdk/gdkx.h>
#endif

namespace framework {
namespace {

GdkWindow* DisplayWindow(const wxWindow& window) {
  auto* widget = static_cast<GtkWidget*>(window.GetHandle());
  return widget == nullptr ? nullptr : gtk_widget_get_window(widget);
}

}  // namespace

std::optional<wxRect> FrameOnScreen(const wxTopLevelWindow& window) {
  GdkWindow* shown = DisplayWindow(window);
  // The frame extents include the window manager's decorations.
  if (shown == nullptr || !gdk_window_is_viewable(shown)) return std::nullopt;
  GdkRectangle frame;
  gdk_window_get_frame_extents(shown, &frame);
  return wxRect(frame.x, frame.y, frame.width, frame.height);
}

void SetMinSizeOnScreen(wxTopLevelWindow& window, const wxSize& minimum) {
  const wxSize size = window.GetSize();
  window.SetMinSize(minimum);
  // A maximized window keeps its size; only the new minimum is recorded.
  if (window.IsMaximized()) return;
  // The toolkit asks for nothing when told the size it believes the window has.
  window.SetSize(size.x, size.y + 1);
  window.SetSize(size);
}

void TakeCloseRequestsOverModalWindows(wxTopLevelWindow& window) {
  // The toolkit's own mark of a dialog's frame, which decides only this for a window already made.
  window.SetExtraStyle(window.GetExtraStyle() | wxTOPLEVEL_EX_DIALOG);
}

void LetResize(wxTopLevelWindow& window) {
  window.SetWindowStyleFlag(window.GetWindowStyleFlag() | wxRESIZE_BORDER);
  if (auto* widget = static_cast<GtkWidget*>(window.GetHandle())) gtk_window_set_resizable(GTK_WINDOW(widget), TRUE);
}

struct OnScreenWatch::Callbacks {
  static gboolean OnMapped(GtkWidget*, GdkEvent*, OnScreenWatch* watch) {
    // Disconnecting first lets the action run at most once, and returning FALSE lets other
    // map-event handlers still see the event.
    watch->Disconnect();
    // The action may end the watch: it runs on a copy.
    const std::function<void()> action = std::move(watch->action_);
    if (action) action();
    return FALSE;
  }
};

OnScreenWatch::OnScreenWatch(wxTopLevelWindow& window, std::function<void()> action) : action_(std::move(action)) {
  auto* widget = static_cast<GtkWidget*>(window.GetHandle());
  if (widget == nullptr) return;
  // The reference keeps widget_ alive until Disconnect releases it.
  widget_ = g_object_ref(widget);
  handler_ = g_signal_connect(widget, "map-event", G_CALLBACK(&Callbacks::OnMapped), this);
}

OnScreenWatch::~OnScreenWatch() { Disconnect(); }

void OnScreenWatch::Disconnect() {
  if (widget_ == nullptr) return;
  g_signal_handler_disconnect(widget_, handler_);
  g_object_unref(widget_);
  widget_ = nullptr;
}

namespace {

// The action waiting for its window to come onto the screen; gone with the window.
class OnScreenCall {
 public:
  OnScreenCall(wxTopLevelWindow& window, std::function<void()> action)
      : window_(window), onScreen_(window, [this, action = std::move(action)] {
          // CallAfter takes its own copy before End deletes this object. The watch's callback has
          // already disconnected and runs a local copy, so the deletion leaves the running action
          // intact.
          window_.CallAfter(action);
          End();
        }) {
    window_.Bind(wxEVT_DESTROY, &OnScreenCall::OnDestroy, this);
  }

 private:
  void OnDestroy(wxWindowDestroyEvent& event) {
    event.Skip();
    // The event is skipped so other destroy handlers still run; only the window's own destruction
    // ends the call.
    if (event.GetEventObject() == &window_) End();
  }

  void End() {
    window_.Unbind(wxEVT_DESTROY, &OnScreenCall::OnDestroy, this);
    delete this;
  }

  wxTopLevelWindow& window_;
  OnScreenWatch onScreen_;
};

}  // namespace

void CallWhenOnScreen(wxTopLevelWindow& window, std::function<void()> action) {
  auto* widget = static_cast<GtkWidget*>(window.GetHandle());
  // A window already mapped gets no further map-event, so the action is queued directly.
  if (widget != nullptr && gtk_widget_get_mapped(widget)) window.CallAfter(std::move(action));
  else new OnScreenCall(window, std::move(action));
}

void AskToActivate(wxTopLevelWindow& window) {
#ifdef GDK_WINDOWING_X11
  GdkScreen* screen = gdk_screen_get_default();
  if (screen != nullptr && GDK_IS_X11_SCREEN(screen) &&
      !gdk_x11_screen_supports_net_wm_hint(screen, gdk_atom_intern_static_string("_NET_ACTIVE_WINDOW"))) {
    return;
  }
#endif
  window.Raise();
}

void KeepPlacementOnScreen(wxTopLevelWindow& window) {
  const wxPoint placed = window.GetPosition();
  // The window is held by reference; OnScreenCall drops the watch if the window is destroyed
  // before it maps.
  CallWhenOnScreen(window, [&window, placed] {
    const std::optional<wxRect> frame = FrameOnScreen(window);
    if (!frame || frame->GetPosition() == placed || window.IsMaximized()) return;
    // Past the toolkit's own record of where the window is, which may still be the placement.
    gtk_window_move(GTK_WINDOW(window.GetHandle()), placed.x, placed.y);
  });
}

struct CloseRequestFilter::Callbacks {
  static void Handle(GdkEvent* event, gpointer data) {
    // A delete event is swallowed only when it belongs to a known top-level window and take_
    // accepts it; everything else reaches GTK's normal dispatch.
    if (event->type == GDK_DELETE && Take(event->any.window, *static_cast<CloseRequestFilter*>(data))) return;
    gtk_main_do_event(event);
  }

  static void ToolkitHandles(GdkEvent* event, gpointer) { gtk_main_do_event(event); }

  static bool Take(GdkWindow* requested, CloseRequestFilter& filter) {
    for (wxWindow* window : wxTopLevelWindows) {
      auto* topLevel = dynamic_cast<wxTopLevelWindow*>(window);
      // The first top-level window whose GdkWindow matches decides.
      if (topLevel != nullptr && DisplayWindow(*topLevel) == requested) return filter.take_(*topLevel);
    }
    return false;
  }
};

CloseRequestFilter::CloseRequestFilter(std::function<bool(wxTopLevelWindow&)> take) : take_(std::move(take)) {
  gdk_event_handler_set(&Callbacks::Handle, this, nullptr);
}

CloseRequestFilter::~CloseRequestFilter() {
  gdk_event_handler_set(&Callbacks::ToolkitHandles, nullptr, nullptr);
}

}  // namespace framework
