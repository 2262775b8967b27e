// The disclaimer and the table viewer on a screen smaller than they were laid out for (a
// 640 x 480 screen when run so): each opens within the screen's work area, never larger, with
// its buttons on the screen, apart from each other and below the window's other content. A long
// message wraps to the screen.
#include <gtest/gtest.h>

#include <wx/display.h>
#include <wx/msgdlg.h>
#include <wx/generic/msgdlgg.h>
#include <wx/stattext.h>

#include "app/DivePlannerDlg.h"
#include "app/LiabilityRichEdit.h"
#include "framework/TemplateWindows.h"
#include "resources/resource.h"
#include "tests/app/ProgramRun.h"
#include "tests/support/TempFolders.h"
#include "views/Viewer.h"

namespace {

wxRect WorkArea() { return wxDisplay(0u).GetClientArea(); }

// The window, its content and its buttons lie within the work area, and the buttons side by
// side in one row below the content.
void ExpectOnTheWorkArea(wxTopLevelWindow& window, int contentId, const std::vector<int>& buttonIds) {
  const wxRect area = WorkArea();
  EXPECT_TRUE(area.Contains(window.GetRect())) << "window " << window.GetRect().x << "," << window.GetRect().y << " "
                                               << window.GetSize().x << "x" << window.GetSize().y;
  const wxRect content = window.FindWindow(contentId)->GetScreenRect();
  EXPECT_TRUE(area.Contains(content));
  wxRect previous;
  for (int id : buttonIds) {
    const wxRect button = window.FindWindow(id)->GetScreenRect();
    EXPECT_TRUE(area.Contains(button)) << "button " << id << " at " << button.x << "," << button.y;
    EXPECT_GT(button.y, content.GetBottom()) << "button " << id << " over the content";
    if (!previous.IsEmpty()) {
      EXPECT_GT(button.x, previous.GetRight()) << "button " << id << " over the one before";
      EXPECT_EQ(button.y, previous.y);
    }
    previous = button;
  }
  // On a screen smaller than the disclaimer's 716 x 540 layout, the smaller of the two, either
  // window takes the whole work area.
  if (area.width < 716 && area.height < 540) {
    EXPECT_EQ(window.GetRect(), area);
  }
}

}  // namespace

TEST(SmallScreen, TheDisclaimerAndTheViewerOpenWithinTheWorkAreaWithTheirButtonsOnIt) {
  TempFolders folders;
  const std::filesystem::path plan = folders.Root() / "Dive.ccp";
  WriteOneDivePlan(plan);
  ProgramRun run;
  run.Then("the disclaimer drawn", Drawn([] { return FindShown<app::CLiabilityRichEdit>(); }), [] {
       app::CLiabilityRichEdit& disclaimer = *FindShown<app::CLiabilityRichEdit>();
       ExpectOnTheWorkArea(disclaimer, IDC_LIABILITY_TEXT, {framework::kIdOk, IDC_LIABILITY_EXIT});
       SaveScreenshot(disclaimer, "small-screen-disclaimer");
       ClickOn(disclaimer.FindWindow(framework::kIdOk));
     })
      .Then("the main window with the dive",
            [] { return MainWindowOnScreen() && MainWindow()->PlanGroup().GetDivePlan(0)->GetUserPlanPointCount() == 2; },
            [] { RunCommandLater(ID_VIEW_DIVE_TABLE); })
      .Then("the viewer drawn", Drawn([] { return FindShown<views::CViewer>(); }), [] {
        views::CViewer& viewer = *FindShown<views::CViewer>();
        ExpectOnTheWorkArea(viewer, IDC_VIEWER_BROWSER,
                            {IDC_VIEWER_SAVE, IDC_VIEWER_NOTES, IDC_VIEWER_PREVIEW, IDC_VIEWER_PRINT, IDC_VIEWER_EXIT});
        SaveScreenshot(viewer, "small-screen-viewer");
        ClickOn(viewer.FindWindow(IDC_VIEWER_EXIT));
      })
      .Then("the viewer closed", DialogEnded<views::CViewer>, [] { MainWindow()->Close(); });
  EXPECT_EQ(run.Run({"--no-splash", plan.string()}), 0);
}

// The Spanish message about a settings file with lines that cannot be read has a line wider than
// a 1024 x 768 screen: it wraps, and the box shows its last words on the screen.
TEST(SmallScreenMessage, ALongMessageWrapsToTheScreenAndShowsItsLastWords) {
  TempFolders folders;
  const std::filesystem::path store = folders.Config() / "Velmar" / "registry.reg";
  std::filesystem::create_directories(store.parent_path());
  WriteFileText(store, "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Velmar\\VelmarTessaline\\Settings]\r\n"
                       "\"Language ID\"=dword:0000040a\r\n\r\n"
                       "[HKEY_CURRENT_USER\\Software\\Velmar\\VelmarTessaline\\Settings\\Dive]\r\n"
                       "\"GF Low\"=dword:0000001\r\n");
  const std::string lastWords = "antes de bucear.";
  wxGenericMessageDialog* message = nullptr;
  ProgramRun run;
  run.ShowForReal();
  AgreeToTheDisclaimer(run).Then(
      "the message drawn", Drawn([&]() -> wxWindow* {
        message = FindShown<wxGenericMessageDialog>();
        return message != nullptr && message->IsShownOnScreen() ? message : nullptr;
      }),
      [&] {
        EXPECT_TRUE(message->GetMessage().EndsWith(wxString::FromUTF8(lastWords)));
        const wxRect box = message->GetScreenRect();
        EXPECT_TRUE(WorkArea().Contains(box)) << "box " << box.x << "," << box.y << " " << box.width << "x"
                                              << box.height;
        // Every line is shown whole within the box, the last words on the last one.
        wxStaticText* last = nullptr;
        for (wxWindow* child : message->GetChildren()) {
          auto* line = dynamic_cast<wxStaticText*>(child);
          if (line == nullptr) continue;
          last = line;
          EXPECT_TRUE(box.Contains(line->GetScreenRect())) << line->GetLabel();
          EXPECT_GE(line->GetSize().x, line->GetBestSize().x) << line->GetLabel();
        }
        ASSERT_NE(last, nullptr);
        EXPECT_TRUE(last->GetLabelText().EndsWith(wxString::FromUTF8(lastWords))) << last->GetLabel();
        SaveScreenshot(*message, "long-message-small-screen");
        ClickOn(message->FindWindow(wxID_OK));
      })
      .Then("the message closed", DialogEnded<wxGenericMessageDialog>, [] { MainWindow()->Close(); });
  EXPECT_EQ(run.Run({"--no-splash"}), 0);
}
