// Every window of the program, in English and in Spanish, can be worked by its mnemonics. In the
// templates a window shows at one time, with the captions its pages set when they are made:
// - no two controls of one template share a letter;
// - a letter of several templates is a push button's in each: the button of the panel that holds
//   the keyboard is pressed; a check box or a radio button must have its letter alone, as the
//   toolkit only moves the keyboard among the controls of a letter they share and ticks none;
// - no control has a letter of the window's menu bar: Alt and that letter opens the menu;
// - no two items of one menu, nor two titles of a menu bar, share a letter;
// - every letter is typed with one key (A-Z, 0-9, and the Spanish keyboard's Ñ and Ç): a letter
//   with an accent takes a dead key, and Alt with a dead key types no letter.
// Letters compare without regard to case, as the toolkit compares them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/core/LanguageLibraries.h"
#include "controls/core/MnemonicLetter.h"
#include "platform/ResourceScript.h"
#include "resources/ProgramResources.h"
#include "resources/resource.h"

namespace {

constexpr std::uint32_t kChildStyle = 0x40000000;  // WS_CHILD: a page of a sheet
constexpr std::uint32_t kButtonTypeMask = 0xF;
constexpr std::uint32_t kPushButton = 0x0;
constexpr std::uint32_t kDefaultPushButton = 0x1;

// A caption a page sets from a string when it is made, in place of its template's.
struct RunTimeCaption {
  int templateId;
  int controlId;
  int stringId;
};

constexpr RunTimeCaption kProgramsRunTimeCaptions[] = {
    {IDD_DIVE_PLAN_PAGE, IDC_POINT_ADD, IDS_POINT_ADD},
    {IDD_DIVE_PLAN_PAGE, IDC_POINT_INSERT, IDS_POINT_INSERT},
    {IDD_DIVE_PLAN_PAGE, IDC_POINT_UPDATE, IDS_POINT_UPDATE},
    {IDD_DIVE_PLAN_PAGE, IDC_POINT_DELETE, IDS_POINT_DELETE},
    {IDD_BAILOUT_GAS_LIST, IDC_GL_ADD, IDS_GAS_LIST_ADD},
    {IDD_BAILOUT_GAS_LIST, IDC_GL_DELETE, IDS_GAS_LIST_DELETE},
    {IDD_BAILOUT_GAS_LIST, IDC_GL_LOAD, IDS_GAS_LIST_LOAD},
    {IDD_BAILOUT_GAS_LIST, IDC_GL_SAVE, IDS_GAS_LIST_SAVE},
    {IDD_BAILOUT_SETTINGS, IDC_BS_USE_GAS_LIST, IDS_USE_BAILOUT_GAS_LIST},
    {IDD_BAILOUT_SETTINGS, IDC_BS_IGNORE_ICD, IDS_IGNORE_ICD_RULES},
    {IDD_BAILOUT_SETTINGS, IDC_BS_IGNORE_CNS, IDS_IGNORE_CNS_LIMITS},
};

// The templates a window shows at one time (a dialog, or a frame with one page of each of its
// sheets) and its menu bar (0: none).
struct Window {
  std::string name;
  std::vector<int> templates;
  int menuBar = 0;
};

// The main window shows a dive page with one page of its settings sheet; Preferences one of its
// pages; every other dialog is a window of its own.
std::vector<Window> ProgramWindows() {
  std::vector<Window> windows;
  for (int page : {IDD_DIVE_SETTINGS, IDD_BAILOUT_SETTINGS, IDD_BAILOUT_GAS_LIST}) {
    windows.push_back({"the main window", {IDD_DIVEPLANNER_DIALOG, IDD_DIVE_PLAN_PAGE, page}, IDR_MAIN_MENU_WITH_REVIEW});
  }
  for (int page : {IDD_PREFERENCES_GENERAL, IDD_PREFERENCES_DIVE_PLAN, IDD_PREFERENCES_DIVE, IDD_PREFERENCES_BAILOUT,
                   IDD_PREFERENCES_GAS_LIST}) {
    windows.push_back({"Preferences", {IDD_PREFERENCES, page}});
  }
  return windows;
}

// The letter as a message shows it: itself when it is ASCII, else its code point.
std::string Shown(char32_t letter) {
  if (letter < 0x80) return std::string(1, static_cast<char>(letter));
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(letter));
  return code;
}

bool TypedWithOneKey(char32_t letter) {
  return (letter >= U'A' && letter <= U'Z') || (letter >= U'0' && letter <= U'9') || letter == U'Ñ' || letter == U'Ç';
}

std::string Quoted(const std::string& caption) { return "\"" + caption + "\""; }

class MnemonicRules {
 public:
  MnemonicRules(const platform::ResourceScript& script, const std::vector<RunTimeCaption>& runTimeCaptions)
      : script_(script), runTimeCaptions_(runTimeCaptions) {}

  // What breaks the rules, one line each; every dialog template not in one of the windows is a
  // window of its own, but for pages, which are shown only inside a window.
  std::vector<std::string> Problems(std::vector<Window> windows) {
    std::set<int> shown;
    for (const Window& window : windows) shown.insert(window.templates.begin(), window.templates.end());
    for (const auto& [id, dialog] : script_.dialogs) {
      Template(id);
      if (shown.count(id) != 0) continue;
      if (dialog.style & kChildStyle) Problem(Name(id) + " is shown in no window");
      else windows.push_back({Name(id), {id}});
    }
    for (const Window& window : windows) Check(window);
    for (const auto& [id, menu] : script_.menus) Menu("menu " + std::to_string(id), menu.items);
    std::sort(problems_.begin(), problems_.end());
    problems_.erase(std::unique(problems_.begin(), problems_.end()), problems_.end());
    return problems_;
  }

 private:
  struct Mnemonic {
    char32_t letter;
    std::string caption;
    bool pushButton;
    int templateId;
  };

  void Problem(const std::string& text) { problems_.push_back(text); }

  std::string Name(int templateId) const {
    return "dialog " + std::to_string(templateId) + " " + Quoted(script_.dialogs.at(templateId).caption);
  }

  void Typeable(const std::string& where, const std::string& caption, char32_t letter) {
    if (!TypedWithOneKey(letter)) Problem(where + ": " + Quoted(caption) + " has a letter typed with no single key");
  }

  // The controls of a template that have a mnemonic, with their template captions or, where the
  // page sets one when it is made, that caption.
  std::vector<Mnemonic> Mnemonics(int templateId, bool shownCaptions) const {
    std::vector<Mnemonic> mnemonics;
    for (const platform::DialogControl& control : script_.dialogs.at(templateId).controls) {
      std::string caption = control.text;
      for (const RunTimeCaption& set : runTimeCaptions_) {
        if (shownCaptions && set.templateId == templateId && set.controlId == control.id) {
          caption = script_.strings.at(set.stringId);
        }
      }
      const char32_t letter = controls::MnemonicLetter(caption);
      const std::uint32_t type = control.style & kButtonTypeMask;
      const bool pushButton = control.className == "Button" && (type == kPushButton || type == kDefaultPushButton);
      if (letter != 0) mnemonics.push_back({letter, caption, pushButton, templateId});
    }
    return mnemonics;
  }

  void Distinct(const std::string& where, const std::vector<Mnemonic>& mnemonics) {
    for (std::size_t i = 0; i < mnemonics.size(); ++i) {
      for (std::size_t j = i + 1; j < mnemonics.size(); ++j) {
        if (mnemonics[i].letter == mnemonics[j].letter) {
          Problem(where + ": " + Quoted(mnemonics[i].caption) + " and " + Quoted(mnemonics[j].caption) + " share " +
                  Shown(mnemonics[i].letter));
        }
      }
    }
  }

  // The template by itself, as written.
  void Template(int id) {
    const std::vector<Mnemonic> mnemonics = Mnemonics(id, false);
    Distinct(Name(id), mnemonics);
    for (const Mnemonic& mnemonic : mnemonics) Typeable(Name(id), mnemonic.caption, mnemonic.letter);
  }

  void Check(const Window& window) {
    std::vector<Mnemonic> all;
    for (int id : window.templates) {
      if (script_.dialogs.count(id) == 0) {
        Problem(window.name + ": dialog " + std::to_string(id) + " is missing");
        continue;
      }
      const std::vector<Mnemonic> mnemonics = Mnemonics(id, true);
      Distinct(Name(id), mnemonics);
      all.insert(all.end(), mnemonics.begin(), mnemonics.end());
    }
    for (std::size_t i = 0; i < all.size(); ++i) {
      for (std::size_t j = i + 1; j < all.size(); ++j) {
        const Mnemonic& a = all[i];
        const Mnemonic& b = all[j];
        if (a.letter == b.letter && a.templateId != b.templateId && !(a.pushButton && b.pushButton)) {
          Problem(window.name + ": " + Quoted(a.caption) + " of " + Name(a.templateId) + " and " + Quoted(b.caption) +
                  " of " + Name(b.templateId) + " share " + Shown(a.letter));
        }
      }
    }
    if (window.menuBar == 0) return;
    const auto menu = script_.menus.find(window.menuBar);
    if (menu == script_.menus.end()) {
      Problem(window.name + ": menu " + std::to_string(window.menuBar) + " is missing");
      return;
    }
    for (const platform::MenuItem& title : menu->second.items) {
      const char32_t letter = controls::MnemonicLetter(title.text);
      for (const Mnemonic& control : all) {
        if (letter != 0 && control.letter == letter) {
          Problem(window.name + ": " + Quoted(control.caption) + " of " + Name(control.templateId) +
                  " has the letter of the menu " + Quoted(title.text));
        }
      }
    }
  }

  void Menu(const std::string& where, const std::vector<platform::MenuItem>& items) {
    std::vector<Mnemonic> mnemonics;
    for (const platform::MenuItem& item : items) {
      if (const char32_t letter = controls::MnemonicLetter(item.text)) {
        mnemonics.push_back({letter, item.text, false, 0});
        Typeable(where, item.text, letter);
      }
      if (item.popup) Menu(where + " " + Quoted(item.text), item.items);
    }
    Distinct(where, mnemonics);
  }

  const platform::ResourceScript& script_;
  std::vector<RunTimeCaption> runTimeCaptions_;
  std::vector<std::string> problems_;
};

std::vector<std::string> ProgramProblems(const platform::ResourceScript& script) {
  return MnemonicRules(script, {std::begin(kProgramsRunTimeCaptions), std::end(kProgramsRunTimeCaptions)})
      .Problems(ProgramWindows());
}

std::string Listed(const std::vector<std::string>& lines) {
  std::ostringstream text;
  for (const std::string& line : lines) text << line << '\n';
  return text.str();
}

}  // namespace

TEST(MnemonicLetters, TheRulesFindSharedLettersMenuLettersUntypeableLettersAndPagesOfNoWindow) {
  const char* const kScript =
      "1 MENU\n"
      "BEGIN\n"
      "    POPUP \"&File\"\n"
      "    BEGIN\n"
      "        MENUITEM \"&Open\", 100\n"
      "        MENUITEM \"&close\", 101\n"
      "        MENUITEM \"&Copy\", 102\n"
      "        MENUITEM \"Fish && &Chips\", 103\n"
      "    END\n"
      "    POPUP \"&Édit\"\n"
      "    BEGIN\n"
      "        MENUITEM \"&Undo\", 104\n"
      "    END\n"
      "END\n"
      "10 DIALOGEX 0, 0, 100, 60\n"
      "STYLE WS_POPUP | WS_CAPTION\n"
      "CAPTION \"Alone\"\n"
      "BEGIN\n"
      "    PUSHBUTTON      \"&Add\", 11, 5, 5, 40, 14\n"
      "    AUTOCHECKBOX    \"&apply\", 12, 5, 25, 40, 14\n"
      "    PUSHBUTTON      \"&Ñu\", 13, 5, 45, 40, 14\n"
      "END\n"
      "20 DIALOGEX 0, 0, 100, 60\n"
      "STYLE WS_CHILD\n"
      "CAPTION \"Page one\"\n"
      "BEGIN\n"
      "    PUSHBUTTON      \"&Add\", 21, 5, 5, 40, 14\n"
      "    PUSHBUTTON      \"&Fetch\", 22, 5, 25, 40, 14\n"
      "    AUTOCHECKBOX    \"&Keep\", 23, 5, 45, 40, 14\n"
      "    PUSHBUTTON      \"&Run\", 24, 50, 5, 40, 14\n"
      "END\n"
      "30 DIALOGEX 0, 0, 100, 60\n"
      "STYLE WS_CHILD\n"
      "CAPTION \"Page two\"\n"
      "BEGIN\n"
      "    DEFPUSHBUTTON   \"&Add\", 31, 5, 5, 40, 14\n"
      "    AUTOCHECKBOX    \"&Keep going\", 32, 5, 25, 40, 14\n"
      "    AUTORADIOBUTTON \"Run &slowly\", 33, 5, 45, 40, 14\n"
      "END\n"
      "40 DIALOGEX 0, 0, 100, 60\n"
      "STYLE WS_CHILD\n"
      "CAPTION \"Never shown\"\n"
      "BEGIN\n"
      "END\n"
      "STRINGTABLE\n"
      "BEGIN\n"
      "    50 \"&Run fast\"\n"
      "END\n";
  const platform::ResourceParseResult parsed =
      platform::ParseResourceScript(kScript, "letters.rc", [](const std::string&) { return std::nullopt; });
  ASSERT_TRUE(parsed.ok) << parsed.error;
  // The page sets "&Run fast" on its radio button when it is made, which then shares R with the
  // other page's button, as the template's "Run &slowly" did not.
  const std::vector<std::string> problems =
      MnemonicRules(parsed.script, {{30, 33, 50}}).Problems({{"Frame", {20, 30}, 1}});
  std::vector<std::string> expected = {
      "Frame: \"&Fetch\" of dialog 20 \"Page one\" has the letter of the menu \"&File\"",
      "Frame: \"&Keep\" of dialog 20 \"Page one\" and \"&Keep going\" of dialog 30 \"Page two\" share K",
      "Frame: \"&Run\" of dialog 20 \"Page one\" and \"&Run fast\" of dialog 30 \"Page two\" share R",
      "dialog 10 \"Alone\": \"&Add\" and \"&apply\" share A",
      "dialog 40 \"Never shown\" is shown in no window",
      "menu 1: \"&Édit\" has a letter typed with no single key",
      "menu 1 \"&File\": \"&close\" and \"&Copy\" share C",
      "menu 1 \"&File\": \"&close\" and \"Fish && &Chips\" share C",
      "menu 1 \"&File\": \"&Copy\" and \"Fish && &Chips\" share C",
  };
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(problems, expected) << Listed(problems);
}

TEST(MnemonicLetters, EveryWindowOfTheProgramCanBeWorkedByItsLettersInEnglishAndInSpanish) {
  const std::vector<std::string> english = ProgramProblems(ProgramResources().Script());
  EXPECT_TRUE(english.empty()) << Listed(english);
  std::shared_ptr<const platform::ResourceModule> spanish = app::LoadLanguageLibrary(SPANISH_LIBRARY);
  ASSERT_TRUE(spanish);
  const std::vector<std::string> spanishProblems = ProgramProblems(spanish->Script());
  EXPECT_TRUE(spanishProblems.empty()) << Listed(spanishProblems);
}
