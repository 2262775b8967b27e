#include "framework/KeysOnActiveWindow.h"

#include <algorithm>

#include "framework/NativeControls.h"
#include "framework/WindowFrames.h"

namespace framework {
namespace {

// The window's owner, the top-level window it was opened over, has the keys.
bool IsOwnerActive(const wxTopLevelWindow& window) {
  wxWindow* parent = window.GetParent();
  auto* owner = parent != nullptr ? dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(parent)) : nullptr;
  return owner != nullptr && owner->IsShown() && owner->IsActive();
}

// The window manager makes a window opened over the active one of the same program active, but
// not always: it leaves a frame opened over a modal dialog behind the dialog, which keeps the keys.
void ActivateWhenOnScreen(wxTopLevelWindow& window) {
  CallWhenOnScreen(window, [&window] {
    if (window.IsShown() && !window.IsActive() && IsOwnerActive(window)) AskToActivate(window);
  });
}

}  // namespace

KeysOnActiveWindow::KeysOnActiveWindow() { wxEvtHandler::AddFilter(this); }

KeysOnActiveWindow::~KeysOnActiveWindow() { wxEvtHandler::RemoveFilter(this); }

int KeysOnActiveWindow::FilterEvent(wxEvent& event) {
  const wxEventType type = event.GetEventType();
  if (type == wxEVT_SET_FOCUS) {
    if (auto* control = dynamic_cast<wxWindow*>(event.GetEventObject())) Remember(*control);
  } else if (type == wxEVT_SHOW && static_cast<wxShowEvent&>(event).IsShown()) {
    if (auto* window = dynamic_cast<wxTopLevelWindow*>(event.GetEventObject())) ActivateWhenOnScreen(*window);
  } else if (type == wxEVT_ACTIVATE && static_cast<wxActivateEvent&>(event).GetActive()) {
    // Before the toolkit gives the keys to the window's control: a key pressed as the window
    // becomes active finds it.
    if (auto* window = dynamic_cast<wxTopLevelWindow*>(event.GetEventObject())) KeepKeysOnAControl(*window);
  }
  return Event_Skip;
}

void KeysOnActiveWindow::Remember(wxWindow& control) {
  wxWindow* window = wxGetTopLevelParent(&control);
  if (window == nullptr || window == &control) return;
  std::erase_if(lastControls_, [](const auto& entry) { return !entry.first || !entry.second; });
  const auto entry = std::find_if(lastControls_.begin(), lastControls_.end(),
                                  [window](const auto& known) { return known.first.get() == window; });
  if (entry != lastControls_.end()) entry->second = &control;
  else lastControls_.emplace_back(window, &control);
}

void KeysOnActiveWindow::KeepKeysOnAControl(wxTopLevelWindow& window) {
  if (window.IsBeingDeleted() || HasFocusedControl(window)) return;
  const auto entry = std::find_if(lastControls_.begin(), lastControls_.end(),
                                  [&window](const auto& known) { return known.first.get() == &window; });
  wxWindow* last = entry != lastControls_.end() ? entry->second.get() : nullptr;
  if (last != nullptr && CanTakeKeys(*last)) {
    last->SetFocus();
    if (HasFocusedControl(window)) return;
  }
  GiveKeysToFirstControl(window);
}

}  // namespace framework
