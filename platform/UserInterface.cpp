/*
 * Sends the engine's questions, posted messages and cursor changes to whichever UserInterface is
 * installed, falling back to a silent one whose questions return their default button.
 */
#include "platform/UserInterface.h"

namespace platform {
namespace {

class SilentUserInterface final : public UserInterface {
 public:
  int Ask(const std::string&, const std::string&, unsigned flags) override { return DefaultAnswer(flags); }
  void Post(unsigned, std::intptr_t, std::intptr_t) override {}
  void BeginWaitCursor() override {}
  void EndWaitCursor() override {}
};

SilentUserInterface silentUserInterface;
// Never null: InstallUserInterface swaps nullptr for the silent instance, so CurrentUserInterface
// can dereference without checking.
UserInterface* installed = &silentUserInterface;

}  // namespace

int DefaultAnswer(unsigned flags) {
  // One slot per default-button position; kYesNo | kDefaultButton2 fills {Yes, No, No} and returns
  // No (7), while OK and unlisted button sets give OK for every position.
  int buttons[3] = {answer::kOk, answer::kOk, answer::kOk};
  switch (flags & mb::kButtonMask) {
    case mb::kOkCancel: buttons[1] = buttons[2] = answer::kCancel; break;
    case mb::kYesNo: buttons[0] = answer::kYes; buttons[1] = buttons[2] = answer::kNo; break;
    case mb::kYesNoCancel:
      buttons[0] = answer::kYes;
      buttons[1] = answer::kNo;
      buttons[2] = answer::kCancel;
      break;
    default: break;
  }
  switch (flags & mb::kDefaultButtonMask) {
    case mb::kDefaultButton2: return buttons[1];
    case mb::kDefaultButton3: return buttons[2];
    default: return buttons[0];
  }
}

UserInterface& CurrentUserInterface() { return *installed; }

void InstallUserInterface(UserInterface* userInterface) {
  installed = userInterface != nullptr ? userInterface : &silentUserInterface;
}

int AskUser(const std::string& text, unsigned flags) {
  return CurrentUserInterface().Ask(kMessageCaption, text, flags);
}

// The base Tell asks with the button bits cleared, so the silent interface answers OK.
void TellUser(const std::string& text, unsigned flags) { CurrentUserInterface().Tell(kMessageCaption, text, flags); }

void PostToMainWindow(unsigned message, std::intptr_t wParam, std::intptr_t lParam) {
  CurrentUserInterface().Post(message, wParam, lParam);
}

}  // namespace platform
