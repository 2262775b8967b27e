#include "controls/ButtonMnemonics.h"

#include <vector>

#include <wx/button.h>
#include <wx/control.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/weakref.h>

#include "controls/ImageButton.h"
#include "framework/NativeControls.h"

namespace controls {
namespace {

bool IsPushButton(const wxWindow& window) {
  return dynamic_cast<const wxButton*>(&window) != nullptr || dynamic_cast<const CImageButton*>(&window) != nullptr;
}

// The character the label underlines, upper case; 0 for none.
wxUniChar MnemonicOf(const wxString& label) {
  wxString shown;
  const int index = wxControl::FindAccelIndex(label, &shown);
  if (index < 0 || static_cast<std::size_t>(index) >= shown.length()) return 0;
  return wxUniChar(wxToupper(shown[static_cast<std::size_t>(index)]));
}

// The character typed with Alt alone, upper case; 0 for any other key.
wxUniChar AltCharacter(const wxKeyEvent& event) {
  if (event.GetModifiers() != wxMOD_ALT) return 0;
  const wxChar key = event.GetUnicodeKey();
  if (key == WXK_NONE || key <= WXK_SPACE) return 0;
  return wxUniChar(wxToupper(key));
}

// The window and every window inside it, parents before their children, in the order of the
// windows (the tab order of the templates).
void CollectWindows(wxWindow& window, std::vector<wxWindow*>& windows) {
  windows.push_back(&window);
  for (wxWindow* child : window.GetChildren()) {
    if (!child->IsTopLevel()) CollectWindows(*child, windows);
  }
}

// Whether a menu of the window's menu bar opens with the mnemonic: the menu keeps its key, so that
// Alt and a menu's letter never presses a button (and never deletes a point) in its stead.
bool OpensAMenu(const wxWindow& top, wxUniChar mnemonic) {
  const auto* frame = dynamic_cast<const wxFrame*>(&top);
  const wxMenuBar* menus = frame != nullptr ? frame->GetMenuBar() : nullptr;
  if (menus == nullptr) return false;
  for (std::size_t k = 0; k < menus->GetMenuCount(); ++k) {
    if (menus->IsEnabledTop(k) && MnemonicOf(menus->GetMenuLabel(k)) == mnemonic) return true;
  }
  return false;
}

wxWindow* ButtonWithMnemonic(wxWindow& top, wxWindow* focus, wxUniChar mnemonic) {
  std::vector<wxWindow*> windows;
  CollectWindows(top, windows);
  std::size_t start = 0;
  for (std::size_t k = 0; k < windows.size(); ++k) {
    if (windows[k] == focus) start = k + 1;
  }
  for (std::size_t step = 0; step < windows.size(); ++step) {
    wxWindow* window = windows[(start + step) % windows.size()];
    if (IsPushButton(*window) && window->IsEnabled() && framework::IsOnScreen(*window) &&
        MnemonicOf(window->GetLabel()) == mnemonic) {
      return window;
    }
  }
  return nullptr;
}

}  // namespace

bool PressButtonByMnemonic(const wxKeyEvent& event) {
  const wxUniChar mnemonic = AltCharacter(event);
  auto* source = dynamic_cast<wxWindow*>(event.GetEventObject());
  if (mnemonic == 0 || source == nullptr || framework::IsPopupHoldingKeys()) return false;
  wxWindow* top = wxGetTopLevelParent(source);
  if (top == nullptr || OpensAMenu(*top, mnemonic)) return false;
  wxWindow* found = ButtonWithMnemonic(*top, source, mnemonic);
  if (found == nullptr) return false;
  const wxWeakRef<wxWindow> button(found);
  // As a click does, the button takes the keyboard first: a field left takes what was typed in it,
  // which may change what the button can do.
  framework::MoveFocusNow(*found);
  if (!button || !button->IsEnabled()) return true;
  wxCommandEvent click(wxEVT_BUTTON, button->GetId());
  click.SetEventObject(button.get());
  button->GetEventHandler()->ProcessEvent(click);
  return true;
}

}  // namespace controls
