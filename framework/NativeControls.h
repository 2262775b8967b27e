#pragma once
// What the program asks of the toolkit's own controls beyond what wx offers.
#include <functional>

#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>
#include <wx/window.h>

namespace framework {

// The toolkit's minimum width of the control, and the minimum height it asks for at the
// control's present width (a wrapping label needs more lines when narrow). Windows that the
// program draws itself ask for nothing: 0 × 0.
wxSize ToolkitMinimumSize(wxWindow& control);

// The scroll bars of a multi-line text control: an allowed bar shows only while the text needs
// it; a bar that is not allowed never shows, and the text still scrolls (by keys and wheel).
void SetTextScrollBars(wxTextCtrl& text, bool horizontalAllowed, bool verticalAllowed);

// Space in pixels between a multi-line text control's frame and its lines, left and right
// (the toolkit's own margins put the text against the frame).
void SetTextSideMargins(wxTextCtrl& text, int marginPx);

// Tab passes an editable combo box in one step, as the templates expect: the toolkit would
// also stop on its drop-down button.
void MakeOneTabStop(wxComboBox& box);

// Enter on the list box reaches its window's key hook, as any other key does, so that a dialog's
// default button takes it: the toolkit's list box would take it as a double click on its row.
void PassEnterToWindow(wxListBox& list);

// Tab and Shift+Tab (also with Ctrl) move the keyboard from the list to the next or previous
// control: the toolkit's list in list view keeps them for itself.
void LeaveListOnTab(wxListCtrl& list);

// Shows the notebook's page as a click on its tab does. The keyboard focus stays where it is,
// unless it was on the page that goes out of sight: then it moves to the page shown (or to its
// tab). The toolkit's own selection from code gives the focus to the page shown, even to a page
// that is not on the screen, where no key reaches it.
void ShowPageKeepingFocus(wxNotebook& book, std::size_t index);

// True while an open menu (of the menu bar or a context menu) or the list of a drop-down box
// holds the keyboard: a key pressed meanwhile is theirs (Escape closes them), not the window's.
bool IsPopupHoldingKeys();

// Any key pressed while the pop-up is on the screen runs close, and goes no further: while it is on
// the screen the toolkit's pop-up (wxPopupTransientWindow) takes the keys of every window of the
// program, and does nothing with them. A modifier alone (the Shift of Shift+F1) is not a key.
void CloseOnAnyKey(wxWindow& popup, std::function<void()> close);

// Takes the keyboard focus of the window's top-level window off the window and its children,
// before they move to another top-level window: a control must not stay that window's focus
// while it is shown elsewhere or nowhere.
void ReleaseKeyboardFocus(wxWindow& window);

// Takes the keyboard focus from the control of the window that has it, as a click on a part of
// the window that takes no focus does, and lets what leaving the control sets off be handled at
// once (a field takes its typed value when it is left). Returns the control left: nullptr when
// no control of the window had the focus.
wxWindow* LeaveFocusedControl(wxTopLevelWindow& window);

// Gives the control the keyboard focus and lets what leaving the control that had it sets off be
// handled at once, as LeaveFocusedControl does.
void MoveFocusNow(wxWindow& control);

// Whether the window is drawn on the screen now: shown, and so are its parents, and not on a page
// of a notebook that is out of sight.
bool IsOnScreen(wxWindow& window);

// Whether a control of the window takes the keys while the window is active: false when the
// control that had them has gone with a page that was rebuilt, or none had them yet.
bool HasFocusedControl(wxTopLevelWindow& window);

// Whether the control can take the keys now: on the screen and enabled, as its parents are.
bool CanTakeKeys(wxWindow& control);

// Gives the keys to the window's first control, as Tab does in a window where no control has
// them. (The window's own SetFocus would do nothing while the toolkit still counts a control of
// the window as about to take them: one given the keys while the window was not active, which
// went from the screen before it was.)
void GiveKeysToFirstControl(wxTopLevelWindow& window);

// Draws what is invalid in the window at once, as wxWindow::Update does, after the toolkit has
// placed what was added to or resized in its top-level window since its last frame: drawn
// before that, a page just added or a tab just inserted has no size yet.
void DrawNow(wxWindow& window);

// A control that draws its own focus frame is drawn again as it takes or loses the keyboard.
void RedrawOnFocusChange(wxWindow& control);

}  // namespace framework
