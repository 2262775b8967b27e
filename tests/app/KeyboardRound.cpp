#include "tests/app/KeyboardRound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <typeinfo>

#include <cxxabi.h>
#include <gtk/gtk.h>

#include <wx/bookctrl.h>
#include <wx/gauge.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "controls/HistoryEdit.h"
#include "controls/HyperlinkLabel.h"
#include "controls/SizeGrip.h"
#include "framework/UpDownControl.h"
#include "tests/gui/ScreenState.h"

namespace {

// Presses of a round at most, and how long a press may take to move the keyboard.
constexpr int kMostPresses = 90;
constexpr auto kMoveTime = std::chrono::seconds(4);

bool HasFocusableChild(const wxWindow& window) {
  for (const wxWindow* child : window.GetChildren()) {
    if (!child->IsTopLevel() && child->IsShown() && (child->AcceptsFocus() || HasFocusableChild(*child))) return true;
  }
  return false;
}

// Whether the user can put the keyboard on this window (with a click) and work it.
bool IsKeyboardPlace(wxWindow& window) {
  // A notebook's places are those of its page; the arrows beside a field are worked in the field;
  // a radio group is one place, its checked button; a log of messages hands the focus back.
  if (dynamic_cast<wxBookCtrlBase*>(&window) != nullptr) return false;
  if (auto* arrows = dynamic_cast<framework::UpDownControl*>(&window); arrows != nullptr && arrows->GetBuddy()) {
    return false;
  }
  if (auto* radio = dynamic_cast<wxRadioButton*>(&window); radio != nullptr && !radio->GetValue()) return false;
  if (dynamic_cast<controls::CHistoryEdit*>(&window) != nullptr) return false;
  if (dynamic_cast<controls::CHyperlinkLabel*>(&window) != nullptr) return true;
  if (dynamic_cast<controls::CSizeGrip*>(&window) != nullptr) return false;
  if (dynamic_cast<wxStaticText*>(&window) != nullptr || dynamic_cast<wxStaticBox*>(&window) != nullptr ||
      dynamic_cast<wxStaticBitmap*>(&window) != nullptr || dynamic_cast<wxStaticLine*>(&window) != nullptr ||
      dynamic_cast<wxGauge*>(&window) != nullptr) {
    return false;
  }
  if (window.IsKindOf(wxCLASSINFO(wxControl))) return window.AcceptsFocus() || HasFocusableChild(window);
  // Frames drawn around controls and panels that only hold controls are no places of their own.
  if (typeid(window) == typeid(wxWindow) || typeid(window) == typeid(wxPanel)) return false;
  return window.AcceptsFocus() && !HasFocusableChild(window);
}

void CollectPlaces(wxWindow& window, std::vector<wxWindow*>& places) {
  for (wxWindow* child : window.GetChildren()) {
    if (child->IsTopLevel() || !child->IsShown() || !child->IsEnabled()) continue;
    if (IsKeyboardPlace(*child)) {
      places.push_back(child);
    } else {
      CollectPlaces(*child, places);
    }
  }
}

}  // namespace

std::vector<wxWindow*> KeyboardPlaces(wxWindow& window) {
  std::vector<wxWindow*> places;
  CollectPlaces(window, places);
  return places;
}

std::string Describe(wxWindow* window) {
  if (window == nullptr) return "nothing";
  int status = 0;
  char* name = abi::__cxa_demangle(typeid(*window).name(), nullptr, nullptr, &status);
  std::string text = (status == 0 ? std::string(name) : typeid(*window).name()) + " " + std::to_string(window->GetId());
  std::free(name);
  const wxString label = window->GetLabel();
  if (!label.empty()) text += " '" + label.utf8_string() + "'";
  return text;
}

struct KeyboardRound::State {
  std::function<wxWindow*()> window;
  bool backwards = false;
  std::vector<wxWindow*> places;
  std::vector<wxWindow*> reached;
  std::vector<std::string> path;
  wxWindow* last = nullptr;
  std::chrono::steady_clock::time_point pressed;
  int presses = 0;
  bool done = false;

  // The place that holds the keyboard now: one of the window's places, else the window that has
  // the focus itself (such as a notebook's tabs); nullptr when the keyboard is outside the window.
  wxWindow* PlaceOfFocus() const {
    wxWindow* top = window();
    if (top == nullptr) return nullptr;
    // The toolkit's own parts of a control (a tool bar's buttons) are no windows of their own.
    GtkWidget* focus = ToolkitFocus(*top);
    if (focus == nullptr) return nullptr;
    for (wxWindow* place : places) {
      auto* widget = static_cast<GtkWidget*>(place->GetHandle());
      if (widget != nullptr && (focus == widget || gtk_widget_is_ancestor(focus, widget))) return place;
    }
    wxWindow* wxFocus = wxWindow::FindFocus();
    return wxFocus != nullptr && FocusWithin(*top) ? wxFocus : nullptr;
  }
  static GtkWidget* ToolkitFocus(wxWindow& top) {
    auto* widget = static_cast<GtkWidget*>(top.GetHandle());
    GtkWidget* toplevel = widget != nullptr ? gtk_widget_get_toplevel(widget) : nullptr;
    if (toplevel == nullptr || !GTK_IS_WINDOW(toplevel) || !gtk_window_is_active(GTK_WINDOW(toplevel))) return nullptr;
    return gtk_window_get_focus(GTK_WINDOW(toplevel));
  }
  bool Moved() const {
    wxWindow* place = PlaceOfFocus();
    return place != nullptr && place != last;
  }
  void Press() {
    pressed = std::chrono::steady_clock::now();
    ++presses;
    PressKey(WXK_TAB, backwards ? wxMOD_SHIFT : 0);
  }
  std::string Path() const {
    std::string text;
    for (const std::string& step : path) text += "\n  " + step;
    return text;
  }
};

KeyboardRound::KeyboardRound(std::string name, std::function<wxWindow*()> window, bool backwards)
    : name_(std::move(name)), state_(std::make_shared<State>()) {
  state_->window = std::move(window);
  state_->backwards = backwards;
}

const std::vector<wxWindow*>& KeyboardRound::Reached() const { return state_->reached; }

ProgramRun& KeyboardRound::AddTo(ProgramRun& run, ProgramRun::Action afterwards) {
  const std::shared_ptr<State> state = state_;
  const std::string name = name_;
  run.Then(name + ": the keyboard in the window",
           [state] { return state->window() != nullptr && FocusWithin(*state->window()); }, [state] {
             state->places = KeyboardPlaces(*state->window());
             state->last = state->PlaceOfFocus();
             state->reached = {state->last};
             state->path = {Describe(state->last)};
             state->Press();
           });
  for (int press = 1; press <= kMostPresses; ++press) {
    run.Then(name + ": press " + std::to_string(press),
             [state] {
               return state->done || state->Moved() || std::chrono::steady_clock::now() - state->pressed >= kMoveTime;
             },
             [state, name] {
               if (state->done) return;
               wxWindow* place = state->PlaceOfFocus();
               if (place != nullptr && place == state->last && state->places.size() == 1) {
                 state->done = true;  // the window's only control keeps the keyboard
                 return;
               }
               if (place == nullptr || place == state->last) {
                 ADD_FAILURE() << name << ": press " << state->presses << " left the keyboard "
                               << (place == nullptr ? "outside the window" : "on " + Describe(place))
                               << "; the way so far:" << state->Path();
                 state->done = true;
                 return;
               }
               state->last = place;
               state->path.push_back(Describe(place));
               if (std::find(state->reached.begin(), state->reached.end(), place) != state->reached.end()) {
                 if (place != state->reached.front()) {
                   ADD_FAILURE() << name << ": the keyboard never comes back to " << Describe(state->reached.front())
                                 << "; the way:" << state->Path();
                 }
                 state->done = true;
                 return;
               }
               state->reached.push_back(place);
               if (state->presses >= kMostPresses) {
                 ADD_FAILURE() << name << ": the keyboard never came back; the way:" << state->Path();
                 state->done = true;
                 return;
               }
               state->Press();
             });
  }
  return run.Then(name + ": the round ended", [state] { return state->done; }, [state, name, afterwards] {
    // Controls enabled or disabled on the way (by the values committed as fields were left)
    // count as they are at the end.
    const std::vector<wxWindow*> now = KeyboardPlaces(*state->window());
    for (wxWindow* place : state->places) {
      if (std::find(now.begin(), now.end(), place) == now.end()) continue;
      if (std::find(state->reached.begin(), state->reached.end(), place) == state->reached.end()) {
        ADD_FAILURE() << name << ": never reached " << Describe(place) << "; the way:" << state->Path();
      }
    }
    afterwards();
  });
}
