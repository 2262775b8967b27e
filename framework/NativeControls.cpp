#include "framework/NativeControls.h"

#include <algorithm>

#include <wx/app.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

namespace framework {

wxSize ToolkitMinimumSize([[maybe_unused]] wxWindow& control) {
#ifdef __WXGTK__
  auto* widget = static_cast<GtkWidget*>(control.GetHandle());
  if (widget == nullptr || !control.IsOfStandardClass()) return wxSize(0, 0);
  int width = 0;
  int height = 0;
  gtk_widget_get_preferred_width(widget, &width, nullptr);
  gtk_widget_get_preferred_height_for_width(widget, std::max(width, control.GetSize().x), &height, nullptr);
  return wxSize(width, height);
#else
  return wxSize(0, 0);
#endif
}

void SetTextScrollBars([[maybe_unused]] wxTextCtrl& text, [[maybe_unused]] bool horizontalAllowed,
                       [[maybe_unused]] bool verticalAllowed) {
#ifdef __WXGTK__
  // A multi-line GTK text control is a text view inside a scrolled window, its handle.
  auto* widget = static_cast<GtkWidget*>(text.GetHandle());
  if (widget == nullptr || !GTK_IS_SCROLLED_WINDOW(widget)) return;
  // "External" hides a bar without making the window as large as the text.
  const auto policy = [](bool allowed) { return allowed ? GTK_POLICY_AUTOMATIC : GTK_POLICY_EXTERNAL; };
  gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(widget), policy(horizontalAllowed), policy(verticalAllowed));
#endif
}

void SetTextSideMargins([[maybe_unused]] wxTextCtrl& text, [[maybe_unused]] int marginPx) {
#ifdef __WXGTK__
  auto* widget = static_cast<GtkWidget*>(text.GetHandle());
  if (widget == nullptr || !GTK_IS_SCROLLED_WINDOW(widget)) return;
  GtkWidget* view = gtk_bin_get_child(GTK_BIN(widget));
  if (view == nullptr || !GTK_IS_TEXT_VIEW(view)) return;
  gtk_text_view_set_left_margin(GTK_TEXT_VIEW(view), marginPx);
  gtk_text_view_set_right_margin(GTK_TEXT_VIEW(view), marginPx);
#endif
}

#ifdef __WXGTK__
namespace {

// The drop-down button lies among the internal children, which only "forall" visits.
void KeepButtonsOutOfTabOrder(GtkWidget* widget, gpointer) {
  if (GTK_IS_BUTTON(widget)) gtk_widget_set_can_focus(widget, FALSE);
  else if (GTK_IS_CONTAINER(widget)) gtk_container_forall(GTK_CONTAINER(widget), KeepButtonsOutOfTabOrder, nullptr);
}

// Runs before the key handlers of the list's view, the toolkit's own among them.
gboolean OfferEnterToWindow(GtkWidget*, GdkEvent* event, gpointer data) {
  if (event->type != GDK_KEY_PRESS) return FALSE;
  const GdkEventKey& key = event->key;
  const bool enter = key.keyval == GDK_KEY_Return || key.keyval == GDK_KEY_KP_Enter || key.keyval == GDK_KEY_ISO_Enter;
  if (!enter || (key.state & gtk_accelerator_get_default_mod_mask()) != 0) return FALSE;
  auto* list = static_cast<wxListBox*>(data);
  wxKeyEvent hook(wxEVT_CHAR_HOOK);
  hook.m_keyCode = key.keyval == GDK_KEY_KP_Enter ? WXK_NUMPAD_ENTER : WXK_RETURN;
  hook.SetEventObject(list);
  return list->HandleWindowEvent(hook) ? TRUE : FALSE;
}

gboolean CloseOnKey(GtkWidget*, GdkEventKey* key, gpointer close) {
  if (key->is_modifier) return FALSE;
  (*static_cast<std::function<void()>*>(close))();
  return TRUE;
}

void DeleteClose(gpointer close, GClosure*) { delete static_cast<std::function<void()>*>(close); }

}  // namespace
#endif

void CloseOnAnyKey([[maybe_unused]] wxWindow& popup, [[maybe_unused]] std::function<void()> close) {
#ifdef __WXGTK__
  if (auto* widget = static_cast<GtkWidget*>(popup.GetHandle())) {
    g_signal_connect_data(widget, "key-press-event", G_CALLBACK(CloseOnKey), new std::function<void()>(std::move(close)),
                          DeleteClose, GConnectFlags{});
  }
#endif
}

void PassEnterToWindow([[maybe_unused]] wxListBox& list) {
#ifdef __WXGTK__
  auto* widget = static_cast<GtkWidget*>(list.GetHandle());
  GtkWidget* view = widget != nullptr && GTK_IS_BIN(widget) ? gtk_bin_get_child(GTK_BIN(widget)) : nullptr;
  if (view != nullptr) g_signal_connect(view, "event", G_CALLBACK(OfferEnterToWindow), &list);
#endif
}

void MakeOneTabStop([[maybe_unused]] wxComboBox& box) {
#ifdef __WXGTK__
  if (auto* widget = static_cast<GtkWidget*>(box.GetHandle())) KeepButtonsOutOfTabOrder(widget, nullptr);
#endif
}

bool IsPopupHoldingKeys() {
#ifdef __WXGTK__
  // An open popup takes the toolkit's grab; a menu of the menu bar opened with the mouse still
  // lets its keys pass through the frame's key hook before it sees them itself. A modal dialog
  // takes the grab too while it runs, and is no popup.
  GtkWidget* grab = gtk_grab_get_current();
  const bool modalWindow = grab != nullptr && GTK_IS_WINDOW(grab) &&
                           gtk_window_get_window_type(GTK_WINDOW(grab)) == GTK_WINDOW_TOPLEVEL;
  return grab != nullptr && !modalWindow;
#else
  return false;
#endif
}

void ReleaseKeyboardFocus([[maybe_unused]] wxWindow& window) {
#ifdef __WXGTK__
  auto* widget = static_cast<GtkWidget*>(window.GetHandle());
  if (widget == nullptr) return;
  GtkWidget* top = gtk_widget_get_toplevel(widget);
  if (!GTK_IS_WINDOW(top)) return;
  GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(top));
  if (focus != nullptr && (focus == widget || gtk_widget_is_ancestor(focus, widget))) {
    gtk_window_set_focus(GTK_WINDOW(top), nullptr);
  }
#endif
}

void LeaveListOnTab(wxListCtrl& list) {
  list.Bind(wxEVT_KEY_DOWN, [&list](wxKeyEvent& event) {
    if (event.GetKeyCode() != WXK_TAB || event.AltDown()) {
      event.Skip();
      return;
    }
    list.Navigate(event.ShiftDown() ? wxNavigationKeyEvent::IsBackward : wxNavigationKeyEvent::IsForward);
  });
}

void ShowPageKeepingFocus(wxNotebook& book, std::size_t index) {
#ifdef __WXGTK__
  // The toolkit's notebook moves the focus only off a page that it hides, as for a click.
  if (auto* widget = static_cast<GtkWidget*>(book.GetHandle()); widget != nullptr && GTK_IS_NOTEBOOK(widget)) {
    gtk_notebook_set_current_page(GTK_NOTEBOOK(widget), static_cast<gint>(index));
    return;
  }
#endif
  book.ChangeSelection(index);
}

namespace {

// The toolkit tells a control that it lost the focus at idle time; the control then queues what
// it does about it.
void HandleFocusChangeNow() {
  wxTheApp->ProcessIdle();
  wxTheApp->ProcessPendingEvents();
}

}  // namespace

wxWindow* LeaveFocusedControl(wxTopLevelWindow& window) {
  wxWindow* focus = wxWindow::FindFocus();
  if (focus == nullptr || focus == &window || wxGetTopLevelParent(focus) != &window) return nullptr;
#ifdef __WXGTK__
  gtk_window_set_focus(GTK_WINDOW(window.GetHandle()), nullptr);
#else
  window.SetFocusIgnoringChildren();
#endif
  HandleFocusChangeNow();
  return focus;
}

void MoveFocusNow(wxWindow& control) {
  control.SetFocus();
  HandleFocusChangeNow();
}

bool IsOnScreen(wxWindow& window) {
#ifdef __WXGTK__
  // A notebook hides the pages out of sight from the toolkit only: they stay shown for wx.
  auto* widget = static_cast<GtkWidget*>(window.GetHandle());
  return widget != nullptr && gtk_widget_get_mapped(widget);
#else
  return window.IsShownOnScreen();
#endif
}

bool HasFocusedControl(wxTopLevelWindow& window) {
#ifdef __WXGTK__
  // The toolkit keeps the window's focus while the window is not active, and drops it with the
  // control.
  auto* top = static_cast<GtkWidget*>(window.GetHandle());
  if (top == nullptr || !GTK_IS_WINDOW(top)) return false;
  GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(top));
  return focus != nullptr && gtk_widget_is_visible(focus);
#else
  wxWindow* focus = wxWindow::FindFocus();
  return focus != nullptr && focus != &window && wxGetTopLevelParent(focus) == &window;
#endif
}

bool CanTakeKeys(wxWindow& control) { return IsOnScreen(control) && control.IsEnabled(); }

void GiveKeysToFirstControl(wxTopLevelWindow& window) {
#ifdef __WXGTK__
  auto* top = static_cast<GtkWidget*>(window.GetHandle());
  if (top == nullptr || !GTK_IS_WINDOW(top)) return;
  gtk_window_set_focus(GTK_WINDOW(top), nullptr);
  gtk_widget_child_focus(top, GTK_DIR_TAB_FORWARD);
#else
  window.SetFocus();
#endif
}

void RedrawOnFocusChange(wxWindow& control) {
  for (const auto& type : {wxEVT_SET_FOCUS, wxEVT_KILL_FOCUS}) {
    control.Bind(type, [&control](wxFocusEvent& event) {
      control.Refresh();
      event.Skip();
    });
  }
}

void DrawNow(wxWindow& window) {
#ifdef __WXGTK__
  if (auto* widget = static_cast<GtkWidget*>(window.GetHandle())) {
    GtkWidget* top = gtk_widget_get_toplevel(widget);
    if (GTK_IS_WINDOW(top) && gtk_widget_get_visible(top)) gtk_container_check_resize(GTK_CONTAINER(top));
  }
#endif
  window.Update();
}

}  // namespace framework
