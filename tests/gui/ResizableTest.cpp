// Resizable dialogs and pages: anchors, the smallest size, the grip and the saved placement.
#include <gtest/gtest.h>

#include <wx/frame.h>

#include "controls/PlacementStore.h"
#include "controls/ResizableDialog.h"
#include "controls/ResizablePage.h"
#include "controls/TabSheet.h"
#include "platform/Registry.h"
#include "tests/gui/GuiTestSupport.h"
#include "tests/support/TempFolders.h"

using controls::anchor::kBottomRight;
using controls::anchor::kTopLeft;
using controls::anchor::kTopRight;

namespace {

// Test dialog that anchors four of its children and, given a non-empty placement name, saves and
// restores its placement under that name.
class SampleResizable : public controls::CResizableDialog {
 public:
  explicit SampleResizable(std::string placementName = {}) : CResizableDialog(9001, nullptr), name_(std::move(placementName)) {}

 protected:
  bool OnInitDialog() override {
    CResizableDialog::OnInitDialog();
    // Child 9101 keeps its left and right edges tied to the dialog's left and right, so it widens
    // only; 9102 stretches both ways; children 1 and 2 move with the bottom-right corner and keep
    // their size.
    AddAnchor(9101, kTopLeft, kTopRight);
    AddAnchor(9102, kTopLeft, kBottomRight);
    AddAnchor(1, kBottomRight, kBottomRight);
    AddAnchor(2, kBottomRight, kBottomRight);
    // With the default empty name no placement is read or written, so the anchor tests leave the
    // registry untouched.
    if (!name_.empty()) EnableSaveRestore(name_);
    return true;
  }

 private:
  std::string name_;
};

// Each placement is stored under this key, as a value named by the placement name followed by
// "WindowPlacement".
const char* const kPlacementKey = "Software\\Velmar\\VelmarTessaline\\ResizableState";

}  // namespace

TEST(ResizableDialog, ChildrenFollowTheirAnchors) {
  SampleResizable dialog;
  ASSERT_TRUE(dialog.Create());
  ASSERT_TRUE(ShowOnScreen(dialog));
  const wxRect name = dialog.FindWindow(9101)->GetRect();
  const wxRect list = dialog.FindWindow(9102)->GetRect();
  const wxRect ok = dialog.FindWindow(1)->GetRect();
  // Child 9103 has no anchor, so it must keep the rectangle it was created with.
  const wxRect load = dialog.FindWindow(9103)->GetRect();  // not anchored: stays
  const wxSize client = dialog.GetClientSize();

  dialog.SetClientSize(client + wxSize(100, 60));
  // Layout is checked only once the larger client size has taken effect.
  ASSERT_TRUE(SettleUntil([&] { return dialog.GetClientSize() == client + wxSize(100, 60); }));
  EXPECT_TRUE(SettlesTo([&] { return dialog.FindWindow(9101)->GetRect(); }, wxRect(name.x, name.y, name.width + 100, name.height)));
  EXPECT_EQ(dialog.FindWindow(9102)->GetRect(), wxRect(list.x, list.y, list.width + 100, list.height + 60));
  // Growing by (100, 60) moves the OK button by the same amount, e.g. x goes from ok.x to ok.x +
  // 100, while its size stays put.
  EXPECT_EQ(dialog.FindWindow(1)->GetRect(), wxRect(ok.x + 100, ok.y + 60, ok.width, ok.height));
  EXPECT_EQ(dialog.FindWindow(9103)->GetRect(), load);
  // Another arrangement at the same size moves nothing.
  EXPECT_EQ(dialog.Anchors().ArrangeChildren(), 0);
  // The grip sits in the bottom-right corner.
  ASSERT_NE(dialog.Grip(), nullptr);
  EXPECT_TRUE(dialog.Grip()->IsShown());
  // A wxRect's bottom-right is x + width - 1, so this puts the grip flush against the client
  // area's last pixel in both directions.
  EXPECT_EQ(dialog.Grip()->GetRect().GetBottomRight(), wxPoint(dialog.GetClientSize().x - 1, dialog.GetClientSize().y - 1));
}

TEST(ResizableDialog, CannotBeMadeSmallerThanItsTemplate) {
  SampleResizable dialog;
  ASSERT_TRUE(dialog.Create());
  const wxSize created = dialog.GetSize();
  // The smallest allowed size is exactly the size the dialog was created at.
  EXPECT_EQ(dialog.GetMinSize(), created);
  EXPECT_TRUE(dialog.HasFlag(wxRESIZE_BORDER));
  dialog.Show();
  dialog.SetSize(created / 2);
  Settle();
  // A request for half the size is refused, so each side stays at least as large as when created.
  EXPECT_GE(dialog.GetSize().x, created.x);
  EXPECT_GE(dialog.GetSize().y, created.y);
}

TEST(ResizableDialog, PlacementIsSavedAndRestored) {
  TempFolders folders;
  {
    SampleResizable dialog("VelmarTessalineTest");
    ASSERT_TRUE(dialog.Create());
    dialog.Show();
    dialog.SetSize(40, 50, 700, 500);
    ASSERT_TRUE(SettleUntil([&] { return dialog.GetRect() == wxRect(40, 50, 700, 500); }));
    Settle();
    dialog.Hide();  // a modeless dialog closes so
  }
  // The value is written when the dialog goes out of scope: left and top, then right and bottom as
  // 40 + 700 = 740 and 50 + 500 = 550, then four further numbers.
  EXPECT_EQ(platform::Registry().ReadString(kPlacementKey, "VelmarTessalineTestWindowPlacement"),
            std::optional<std::string>("40,50,740,550,1,0,0,0"));
  SampleResizable again("VelmarTessalineTest");
  ASSERT_TRUE(again.Create());
  again.Show();
  EXPECT_TRUE(SettleUntil([&] { return again.GetRect() == wxRect(40, 50, 700, 500); })) << again.GetRect().x;
}

TEST(ResizableDialog, ASavedPlacementOfEightNumbersIsRestoredAndADamagedOneIgnored) {
  TempFolders folders;
  ASSERT_TRUE(platform::Registry().WriteString(kPlacementKey, "VelmarTessalineWindowPlacement", "10,20,810,620,1,0,0,0"));
  {
    SampleResizable dialog("VelmarTessaline");
    ASSERT_TRUE(dialog.Create());
    dialog.Show();
    // The stored right and bottom, 810 and 620, give a width of 800 and a height of 600.
    EXPECT_TRUE(SettleUntil([&] { return dialog.GetRect() == wxRect(10, 20, 800, 600); })) << dialog.GetSize().x;
  }
  ASSERT_TRUE(platform::Registry().WriteString(kPlacementKey, "DamagedWindowPlacement", "10,20,810,620,1,0,0"));
  SampleResizable damaged("Damaged");
  ASSERT_TRUE(damaged.Create());
  // The value has only seven numbers, so it is ignored and the dialog keeps its smallest size.
  EXPECT_EQ(damaged.GetSize(), damaged.GetMinSize());
  // Far off the screen: brought back onto the display.
  ASSERT_TRUE(platform::Registry().WriteString(kPlacementKey, "LostWindowPlacement", "5000,4000,5600,4500,1,0,0,0"));
  SampleResizable lost("Lost");
  ASSERT_TRUE(lost.Create());
  lost.Show();
  // The stored 600 by 500 size is kept, and the window is placed against the bottom-right corner
  // of a 1280 by 1024 display.
  EXPECT_TRUE(SettleUntil([&] { return lost.GetRect() == wxRect(1280 - 600, 1024 - 500, 600, 500); })) << lost.GetPosition().x;
}

// Made and placed but never on the screen: no place was ever known, none is saved, and the
// placement saved before stays.
TEST(ResizableDialog, AWindowNeverOnTheScreenSavesNoPlacement) {
  TempFolders folders;
  {
    SampleResizable unshown("Unshown");
    ASSERT_TRUE(unshown.Create());
    // Setting a size on a window that was never shown must not make it write a placement.
    unshown.SetSize(30, 40, 700, 500);
  }
  EXPECT_EQ(platform::Registry().ReadString(kPlacementKey, "UnshownWindowPlacement"), std::nullopt);
  ASSERT_TRUE(platform::Registry().WriteString(kPlacementKey, "KeptWindowPlacement", "10,20,810,620,1,0,0,0"));
  {
    SampleResizable kept("Kept");
    // Created but never shown, so its destruction must leave the value written above as it was.
    ASSERT_TRUE(kept.Create());
  }
  EXPECT_EQ(platform::Registry().ReadString(kPlacementKey, "KeptWindowPlacement"),
            std::optional<std::string>("10,20,810,620,1,0,0,0"));
}

TEST(ResizablePage, ChildrenFollowTheirAnchorsAndTheSheetRespectsThePageSize) {
  wxFrame frame(nullptr, wxID_ANY, "Pages", wxDefaultPosition, wxSize(700, 500));
  auto* sheet = new controls::CResizableSheet("Dives", &frame);
  class Page : public controls::CResizablePage {
   public:
    Page() : CResizablePage(9002) {}

   protected:
    bool OnInitDialog() override {
      CResizablePage::OnInitDialog();
      AddAnchor(9110, kTopLeft, kTopRight);
      return true;
    }
  };
  auto* page = new Page;
  ASSERT_TRUE(page->Create(sheet));
  const wxSize pageMin = page->GetMinSize();
  const wxRect field = page->FindWindow(9110)->GetRect();
  sheet->AddPage(page, page->Caption());
  // The sheet's smallest size is derived from the page's smallest size.
  EXPECT_EQ(sheet->GetMinSize(), sheet->CalcSizeFromPage(pageMin));
  ASSERT_TRUE(ShowOnScreen(frame));
  // The 700 by 500 frame gives the page more width than its minimum.
  ASSERT_TRUE(SettleUntil([&] { return page->GetClientSize().x > pageMin.x; })) << "the page did not grow";
  // The extra width the page gained; the anchored field must widen by exactly this amount while
  // its position and height stay the same.
  const int grown = page->GetClientSize().x - pageMin.x;
  EXPECT_TRUE(SettlesTo([&] { return page->FindWindow(9110)->GetRect(); }, wxRect(field.x, field.y, field.width + grown, field.height)));
}
