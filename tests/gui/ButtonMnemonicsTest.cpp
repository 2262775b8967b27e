// A push button's mnemonic presses it, whatever kind of button it is, with the value of the field
// still being typed in taken first; buttons that are disabled or out of sight are passed over, and
// of the buttons of one letter in several panels the panel that holds the keyboard decides. A
// shaded button shows its letter underlined.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/eventfilter.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "controls/ButtonMnemonics.h"
#include "controls/ImageButton.h"
#include "tests/gui/GuiTestSupport.h"

namespace {

// What the program's application does with every key before the windows see it.
class MnemonicFilter : public wxEventFilter {
 public:
  MnemonicFilter() { wxEvtHandler::AddFilter(this); }
  ~MnemonicFilter() override { wxEvtHandler::RemoveFilter(this); }
  int FilterEvent(wxEvent& event) override {
    if (event.GetEventType() != wxEVT_CHAR_HOOK) return Event_Skip;
    return controls::PressButtonByMnemonic(static_cast<wxKeyEvent&>(event)) ? Event_Processed : Event_Skip;
  }
};

enum ButtonId { kPlain = 100, kImage, kShaded, kDisabled, kHidden };

struct MnemonicWindow {
  MnemonicWindow() : frame(nullptr, wxID_ANY, "Mnemonics", wxPoint(50, 50), wxSize(480, 200)) {
    auto* panel = new wxPanel(&frame);
    field = new wxTextCtrl(panel, wxID_ANY, "", wxPoint(10, 10), wxSize(100, -1));
    // A first button of the mnemonic S, on a page out of sight.
    auto* hiddenPage = new wxPanel(panel, wxID_ANY, wxPoint(10, 100), wxSize(200, 40));
    new controls::CShadedButton(hiddenPage, kHidden, "&Shaded too", wxPoint(0, 0), wxSize(90, 30));
    hiddenPage->Hide();
    new wxButton(panel, kPlain, "&Plain", wxPoint(10, 60), wxSize(90, 30));
    new controls::CImageButton(panel, kImage, "&Image", wxPoint(110, 60), wxSize(90, 30));
    new controls::CShadedButton(panel, kShaded, "&Shaded", wxPoint(210, 60), wxSize(90, 30));
    new controls::CShadedButton(panel, kDisabled, "&Off", wxPoint(310, 60), wxSize(90, 30));
    frame.FindWindow(kDisabled)->Disable();
    // The field takes its value when it is left, as the program's fields do.
    field->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
      taken = field->GetValue().utf8_string();
      event.Skip();
    });
    panel->Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) {
      ++clicks[event.GetId()];
      takenAtClick = taken;
    });
    EXPECT_TRUE(ShowOnScreen(frame));
  }
  // Types into the field and stays in it.
  void TypeAndStay(const char* text) {
    field->SetFocus();
    ASSERT_TRUE(SettleUntil([this] { return FocusWithin(*field); }));
    field->SelectAll();
    wxUIActionSimulator keys;
    keys.Text(text);
    ASSERT_TRUE(SettlesTo([this] { return field->GetValue().utf8_string(); }, std::string(text)));
  }
  wxFrame frame;
  wxTextCtrl* field;
  std::string taken;
  std::string takenAtClick;
  std::map<int, int> clicks;
};

void PressAlt(char key) {
  wxUIActionSimulator keys;
  keys.Char(key, wxMOD_ALT);
}

void SaveScreenshot(wxWindow& window, const char* name) {
  if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
  EXPECT_TRUE(CaptureWindow(window).ConvertToImage().SaveFile(std::string(GUI_ARTEFACT_DIR) + "/" + name, wxBITMAP_TYPE_PNG));
}

}  // namespace

TEST(ButtonMnemonics, PressPlainImageAndShadedButtonsWithTheValueBeingTypedTakenFirst) {
  MnemonicFilter filter;
  MnemonicWindow window;
  const struct {
    char key;
    int button;
    const char* typed;
  } kPresses[] = {{'p', kPlain, "12"}, {'i', kImage, "34"}, {'s', kShaded, "56"}};
  for (const auto& press : kPresses) {
    window.TypeAndStay(press.typed);
    PressAlt(press.key);
    EXPECT_TRUE(SettlesTo([&] { return window.clicks[press.button]; }, 1)) << "Alt+" << press.key;
    EXPECT_EQ(window.takenAtClick, press.typed) << "Alt+" << press.key;
    // As after a click, the button pressed has the keyboard.
    EXPECT_TRUE(FocusWithin(*window.frame.FindWindow(press.button))) << "Alt+" << press.key;
  }
  EXPECT_EQ(window.clicks[kHidden], 0) << "a button out of sight was pressed";
  SaveScreenshot(window.frame, "button-mnemonics.png");

  // A shaded button shows its letter underlined: "Sh&aded" is drawn as "Shaded" with pixels
  // changed below the a alone.
  auto& shaded = dynamic_cast<controls::CShadedButton&>(*window.frame.FindWindow(kShaded));
  const auto face = [&](const char* label) {
    shaded.SetLabel(label);
    return RenderToBitmap(shaded.GetClientSize(), [&](wxDC& dc) { shaded.Render(dc); }).ConvertToImage();
  };
  const wxImage plain = face("Shaded");
  const wxImage underlined = face("Sh&aded");
  wxClientDC dc(&shaded);
  dc.SetFont(shaded.GetFont());
  const int textLeft = (shaded.GetClientSize().x - dc.GetTextExtent("Shaded").x) / 2;
  const int letterLeft = textLeft + dc.GetTextExtent("Sh").x;
  const int letterRight = textLeft + dc.GetTextExtent("Sha").x;
  int changed = 0;
  for (int y = 0; y < plain.GetHeight(); ++y) {
    for (int x = 0; x < plain.GetWidth(); ++x) {
      if (plain.GetRed(x, y) == underlined.GetRed(x, y) && plain.GetGreen(x, y) == underlined.GetGreen(x, y) &&
          plain.GetBlue(x, y) == underlined.GetBlue(x, y)) {
        continue;
      }
      ++changed;
      EXPECT_TRUE(x >= letterLeft - 1 && x <= letterRight && y > plain.GetHeight() / 2) << x << "," << y;
    }
  }
  EXPECT_GT(changed, 0) << "no underline";
}

TEST(ButtonMnemonics, ADisabledButtonsMnemonicPressesNothingAndLeavesTheKeyToTheWindow) {
  MnemonicFilter filter;
  MnemonicWindow window;
  window.TypeAndStay("7");
  int altOKeys = 0;
  window.field->Bind(wxEVT_KEY_DOWN, [&](wxKeyEvent& event) {
    altOKeys += event.GetKeyCode() == 'O' && event.GetModifiers() == wxMOD_ALT;
    event.Skip();
  });
  PressAlt('o');
  EXPECT_TRUE(SettlesTo([&] { return altOKeys; }, 1)) << "the key did not reach the field";
  EXPECT_EQ(window.clicks[kDisabled], 0);
  EXPECT_TRUE(FocusWithin(*window.field));
}

TEST(ButtonMnemonics, ALetterOfTheMenuBarOpensItsMenuAndPressesNoButton) {
  MnemonicFilter filter;
  wxFrame frame(nullptr, wxID_ANY, "Menu and buttons", wxPoint(50, 50), wxSize(300, 160));
  auto* menus = new wxMenuBar;
  auto* dive = new wxMenu;
  dive->Append(wxID_ANY, "&Rename Dive");
  menus->Append(dive, "&Dive");
  frame.SetMenuBar(menus);
  auto* panel = new wxPanel(&frame);
  auto* field = new wxTextCtrl(panel, wxID_ANY, "", wxPoint(10, 10), wxSize(100, -1));
  new wxButton(panel, kPlain, "&Add", wxPoint(10, 60), wxSize(90, 30));
  new wxButton(panel, kShaded, "&Delete", wxPoint(110, 60), wxSize(90, 30));
  std::map<int, int> clicks;
  panel->Bind(wxEVT_BUTTON, [&](wxCommandEvent& event) { ++clicks[event.GetId()]; });
  ASSERT_TRUE(ShowOnScreen(frame));
  field->SetFocus();
  ASSERT_TRUE(SettleUntil([&] { return FocusWithin(*field); }));
  PressAlt('a');
  EXPECT_TRUE(SettlesTo([&] { return clicks[kPlain]; }, 1));
  field->SetFocus();
  ASSERT_TRUE(SettleUntil([&] { return FocusWithin(*field); }));
  bool menuOpened = false;
  frame.Bind(wxEVT_MENU_OPEN, [&](wxMenuEvent& event) {
    menuOpened = true;
    event.Skip();
  });
  PressAlt('d');
  EXPECT_TRUE(SettleUntil([&] { return menuOpened; })) << "Alt+D did not open the Dive menu";
  wxUIActionSimulator().Char(WXK_ESCAPE);
  EXPECT_TRUE(SettlesTo([&] { return clicks[kShaded]; }, 0)) << "Alt+D pressed Delete";
}



// A page with its own Add and a sheet page inside it with another Add, as the dive page and its
// gas list: Alt+A presses the Add of the panel that holds the keyboard, though the page's Add comes
// first after the gas list's field in the order of the windows. A letter of one other panel only
// presses its button; a letter of two other panels presses nothing.
TEST(ButtonMnemonics, TheButtonOfThePanelThatHoldsTheKeyboardIsPressedAndAnotherPanelsOnlyWhenItIsAlone) {
  enum { kPageAdd = 200, kListAdd, kListLoad, kFirstSave, kSecondSave };
  MnemonicFilter filter;
  wxFrame frame(nullptr, wxID_ANY, "Panels", wxPoint(50, 50), wxSize(560, 220));
  auto* page = new wxPanel(&frame);
  auto* pageField = new wxTextCtrl(page, wxID_ANY, "", wxPoint(10, 10), wxSize(100, -1));
  new controls::CShadedButton(page, kPageAdd, "&Add", wxPoint(10, 60), wxSize(90, 30));
  auto* list = new wxPanel(page, wxID_ANY, wxPoint(130, 0), wxSize(200, 200));
  new controls::CShadedButton(list, kListAdd, "&Add", wxPoint(0, 10), wxSize(90, 30));
  auto* listField = new wxTextCtrl(list, wxID_ANY, "", wxPoint(0, 60), wxSize(100, -1));
  new controls::CShadedButton(list, kListLoad, "&Load", wxPoint(0, 110), wxSize(90, 30));
  for (int k = 0; k < 2; ++k) {
    auto* other = new wxPanel(page, wxID_ANY, wxPoint(340 + 100 * k, 0), wxSize(100, 200));
    new wxButton(other, kFirstSave + k, "&Save", wxPoint(0, 10), wxSize(90, 30));
  }
  std::map<int, int> clicks;
  frame.Bind(wxEVT_BUTTON, [&](wxCommandEvent& event) { ++clicks[event.GetId()]; });
  ASSERT_TRUE(ShowOnScreen(frame));
  const auto pressIn = [](wxWindow* field, char key) {
    field->SetFocus();
    ASSERT_TRUE(SettleUntil([field] { return FocusWithin(*field); }));
    PressAlt(key);
  };
  pressIn(listField, 'a');
  EXPECT_TRUE(SettlesTo([&] { return clicks[kListAdd]; }, 1)) << "Alt+A in the gas list";
  pressIn(pageField, 'a');
  EXPECT_TRUE(SettlesTo([&] { return clicks[kPageAdd]; }, 1)) << "Alt+A on the page";
  EXPECT_EQ(clicks[kListAdd], 1);
  pressIn(pageField, 'l');
  EXPECT_TRUE(SettlesTo([&] { return clicks[kListLoad]; }, 1)) << "Alt+L on the page: the only Load";
  // Alt+S, then a key that shows it was read after it: Alt+A, which presses the gas list's Add.
  pressIn(listField, 's');
  wxUIActionSimulator().Char('a', wxMOD_ALT);
  EXPECT_TRUE(SettlesTo([&] { return clicks[kListAdd]; }, 2));
  EXPECT_EQ(clicks[kFirstSave] + clicks[kSecondSave], 0) << "Alt+S pressed a Save of two";
  EXPECT_EQ(clicks[kPageAdd], 1);
  SaveScreenshot(frame, "button-mnemonics-panels.png");
}
