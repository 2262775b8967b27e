#pragma once
// Tab (or Shift+Tab) pressed round a window as the user does: from the control that has the
// keyboard, one press at a time, until the keyboard is back there. The round fails when a press
// leaves the keyboard where it was (a trap), when it never comes back, or when a control that
// the user can click was not reached on the way.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/window.h>

#include "tests/app/ProgramRun.h"

// The controls of a window that the keyboard must reach: every shown and enabled control that
// takes the focus, a list or tree (and the like) as one control, the checked button of a radio
// group, the field beside a field's arrows rather than the arrows.
std::vector<wxWindow*> KeyboardPlaces(wxWindow& window);
// "class id 'label'", for the messages.
std::string Describe(wxWindow* window);

class KeyboardRound {
 public:
  // window() gives the window to go round once it exists; backwards goes round with Shift+Tab.
  KeyboardRound(std::string name, std::function<wxWindow*()> window, bool backwards = false);

  // The steps of the round: the first waits until the keyboard is in the window; afterwards runs
  // once the round has ended (come round or failed).
  ProgramRun& AddTo(ProgramRun& run, ProgramRun::Action afterwards);

  // The controls reached, in order, from the first.
  const std::vector<wxWindow*>& Reached() const;

 private:
  struct State;
  std::string name_;
  std::shared_ptr<State> state_;
};
