#include "controls/ButtonMnemonics.h"

#include <vector>

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/weakref.h>

#include "controls/ImageButton.h"
#include "controls/core/MnemonicLetter.h"
#include "framework/NativeControls.h"

namespace controls {
namespace {

bool IsPushButton(const wxWindow& window) {
  return dynamic_cast<const wxButton*>(&window) != nullptr || dynamic_cast<const CImageButton*>(&window) != nullptr;
}

// The letter the label underlines, upper case; 0 for none.
char32_t MnemonicOf(const wxString& label) { return MnemonicLetter(label.utf8_string()); }

// The character typed with Alt alone, upper case; 0 for any other key.
char32_t AltCharacter(const wxKeyEvent& event) {
  if (event.GetModifiers() != wxMOD_ALT) return 0;
  const wxChar key = event.GetUnicodeKey();
  if (key == WXK_NONE || key <= WXK_SPACE) return 0;
  return UpperCaseLetter(static_cast<char32_t>(key));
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
bool OpensAMenu(const wxWindow& top, char32_t mnemonic) {
  const auto* frame = dynamic_cast<const wxFrame*>(&top);
  const wxMenuBar* menus = frame != nullptr ? frame->GetMenuBar() : nullptr;
  if (menus == nullptr) return false;
  for (std::size_t k = 0; k < menus->GetMenuCount(); ++k) {
    if (menus->IsEnabledTop(k) && MnemonicOf(menus->GetMenuLabel(k)) == mnemonic) return true;
  }
  return false;
}

bool IsPanel(const wxWindow& window) { return window.IsTopLevel() || dynamic_cast<const wxPanel*>(&window) != nullptr; }

// The page, panel or dialog whose control the window is.
const wxWindow* PanelOf(const wxWindow& window) {
  const wxWindow* parent = window.GetParent();
  while (parent != nullptr && !IsPanel(*parent)) parent = parent->GetParent();
  return parent;
}

// The enabled buttons on the screen with the mnemonic, the first after the focus first.
std::vector<wxWindow*> ButtonsWithMnemonic(wxWindow& top, wxWindow* focus, char32_t mnemonic) {
  std::vector<wxWindow*> windows;
  CollectWindows(top, windows);
  std::size_t start = 0;
  for (std::size_t k = 0; k < windows.size(); ++k) {
    if (windows[k] == focus) start = k + 1;
  }
  std::vector<wxWindow*> buttons;
  for (std::size_t step = 0; step < windows.size(); ++step) {
    wxWindow* window = windows[(start + step) % windows.size()];
    if (IsPushButton(*window) && window->IsEnabled() && framework::IsOnScreen(*window) &&
        MnemonicOf(window->GetLabel()) == mnemonic) {
      buttons.push_back(window);
    }
  }
  return buttons;
}

// Of the buttons, the first of the nearest panel around the focus that has one, else the only
// one; nullptr when they are buttons of several other panels.
wxWindow* ButtonToPress(const wxWindow* focus, const std::vector<wxWindow*>& buttons) {
  for (const wxWindow* panel = focus; panel != nullptr; panel = panel->IsTopLevel() ? nullptr : panel->GetParent()) {
    if (!IsPanel(*panel)) continue;
    for (wxWindow* button : buttons) {
      if (PanelOf(*button) == panel) return button;
    }
  }
  return buttons.size() == 1 ? buttons.front() : nullptr;
}

}  // namespace

bool PressButtonByMnemonic(const wxKeyEvent& event) {
  const char32_t mnemonic = AltCharacter(event);
  auto* source = dynamic_cast<wxWindow*>(event.GetEventObject());
  if (mnemonic == 0 || source == nullptr || framework::IsPopupHoldingKeys()) return false;
  wxWindow* top = wxGetTopLevelParent(source);
  if (top == nullptr || OpensAMenu(*top, mnemonic)) return false;
  const std::vector<wxWindow*> buttons = ButtonsWithMnemonic(*top, source, mnemonic);
  if (buttons.empty()) return false;
  wxWindow* found = ButtonToPress(source, buttons);
  // Nobody can tell which of them the user means: the key does nothing.
  if (found == nullptr) return true;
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
