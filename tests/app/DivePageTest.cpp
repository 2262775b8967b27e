// The dive page of the real program, driven with keys and clicks as a diver drives it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>

#include <wx/app.h>
#include <wx/combobox.h>
#include <wx/display.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "app/DivePlannerDlg.h"
#include "app/TabDivePlan.h"
#include "controls/MultiFieldEdit.h"
#include "engine/AppSettings.h"
#include "engine/NumberText.h"
#include "framework/WindowFrames.h"
#include "resources/resource.h"
#include "bench/BenchmarkDives.h"
#include "tests/app/ProgramRun.h"
#include "tests/gui/GuiTestSupport.h"
#include "tests/gui/ScreenState.h"
#include "tests/support/TempFolders.h"
#include "tests/support/WholeDiveText.h"
#include "views/XYLineGraph.h"
#include "views/core/GraphScene.h"

namespace {

using app::DiveSettingsSheet;

app::CTabDivePlan& Page(int index = 0) { return *MainWindow()->DivePage(index); }
CDivePlan& Dive(int index = 0) { return *MainWindow()->PlanGroup().GetDivePlan(index); }

wxListCtrl& PointList(int page = 0) { return *dynamic_cast<wxListCtrl*>(Page(page).FindWindow(IDC_POINT_LIST)); }

std::string Cell(int row, int column, int page = 0) { return PointList(page).GetItemText(row, column).utf8_string(); }

std::string Header(int column, int page = 0) {
  wxListItem item;
  item.SetMask(wxLIST_MASK_TEXT);
  PointList(page).GetColumn(column, item);
  return item.GetText().utf8_string();
}

void ClickRow(int row, wxMouseButton button = wxMOUSE_BTN_LEFT) {
  wxRect rect;
  ASSERT_TRUE(PointList().GetItemRect(row, rect));
  wxUIActionSimulator mouse;
  mouse.MouseMove(PointList().ClientToScreen(rect.GetPosition() + wxPoint(20, rect.height / 2)));
  mouse.MouseClick(button);
}

void Click(int id) { ClickOn(Page().FindWindow(id)); }

void ShowSettingsTab(int page, int index) {
  wxPoint tab;
  ASSERT_TRUE(FindTabPoint(Page(page).SettingsSheet()->Sheet(), index, tab));
  ClickOn(&Page(page).SettingsSheet()->Sheet(), tab);
}

void ShowTab(int index) {
  wxPoint tab;
  ASSERT_TRUE(FindTabPoint(*MainWindow()->Sheet(), index, tab));
  ClickOn(MainWindow()->Sheet(), tab);
}

int SetsNamed(const views::CXYLineGraph& graph, const std::string& name) {
  return static_cast<int>(std::count_if(graph.DataSets().begin(), graph.DataSets().end(),
                                        [&](const views::CGraphDataSet& set) { return set.GetName() == name; }));
}

// Whether a right click at the place of the one that opened a menu at this time would be a
// click of its own, not the second of a double click, which opens no menu.
bool PastDoubleClickTime(std::chrono::steady_clock::time_point menuOpened) {
  return std::chrono::steady_clock::now() - menuOpened > DoubleClickTime() + std::chrono::milliseconds(50);
}

// A right click on the graph at a fraction of its width.
void RightClickGraph(views::CXYLineGraph& graph, double fraction) {
  wxUIActionSimulator mouse;
  mouse.MouseMove(graph.ClientToScreen(wxPoint(static_cast<int>(graph.GetClientSize().x * fraction),
                                               graph.GetClientSize().y / 2)));
  mouse.MouseClick(wxMOUSE_BTN_RIGHT);
}

// A right click on the graph at a time of its dive, halfway down.
void RightClickGraphAt(views::CXYLineGraph& graph, double timeSec) {
  wxUIActionSimulator mouse;
  mouse.MouseMove(graph.ClientToScreen(wxPoint(graph.ValueToScreenX(timeSec), graph.GetClientSize().y / 2)));
  mouse.MouseClick(wxMOUSE_BTN_RIGHT);
}

// Clicks into the field, selects what it holds and types the text over it.
void TypeInto(int id, const std::string& text, int page = 0) {
  wxWindow& field = *Page(page).FindWindow(id);
  ClickOn(&field);
  wxUIActionSimulator keys;
  keys.Char('a', wxMOD_CONTROL);
  keys.Text(text.c_str());
}

void SaveScreenshot(wxWindow& window, const char* name) {
  if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
  EXPECT_TRUE(CaptureWindow(window).ConvertToImage().SaveFile(std::string(GUI_ARTEFACT_DIR "/") + name,
                                                               wxBITMAP_TYPE_PNG));
}

// The depths (m) at which the graph's depth line stays for a while: the bottom and the stops.
std::vector<double> LevelStretches(const views::CXYLineGraph& graph) {
  std::vector<double> levels;
  for (const views::CGraphDataSet& set : graph.DataSets()) {
    if (set.GetName() != "Depth") continue;
    for (int i = 1; i < set.GetPointCount(); ++i) {
      if (set.GetY(i) == set.GetY(i - 1) && set.GetY(i) > 0) levels.push_back(set.GetY(i));
    }
  }
  return levels;
}

// The printed segments of a dive: depth and duration.
std::vector<std::pair<double, int>> Segments(const CDivePlan& dive) {
  std::vector<std::pair<double, int>> segments;
  for (int i = 0; i < dive.GetSegmentCount(); ++i) segments.emplace_back(dive.GetSegmentDepth(i), dive.GetSegmentDuration(i));
  return segments;
}

}  // namespace

TEST(DivePage, ADiverPlansThirtyMetresOnAirFromAnEmptyProgramSavesItAndOpensItAgain) {
  TempFolders folders;
  const std::string path = (folders.Root() / "Air 30.ccp").string();
  std::vector<std::pair<double, int>> planned;
  ProgramRun run;
  run.AnswerFile(path)    // Ctrl+S: the Save As dialog
      .AnswerFile(path);  // Ctrl+O: the Open dialog
  AgreeToTheDisclaimer(run)
      .Then("the dive page on the screen", MainWindowOnScreen, [] {
        MainWindow()->Raise();
        // An empty dive: the six fixed columns, and only Add and Insert can act.
        EXPECT_EQ(PointList().GetItemCount(), 0);
        EXPECT_EQ(PointList().GetColumnCount(), 6);
        EXPECT_TRUE(Page().FindWindow(IDC_POINT_ADD)->IsEnabled());
        EXPECT_TRUE(Page().FindWindow(IDC_POINT_INSERT)->IsEnabled());
        EXPECT_FALSE(Page().FindWindow(IDC_POINT_UPDATE)->IsEnabled());
        EXPECT_FALSE(Page().FindWindow(IDC_POINT_DELETE)->IsEnabled());
        TypeInto(IDC_DEPTH_EDIT, "30");
        TypeInto(IDC_DURATION_EDIT, "20");
        Click(IDC_OPEN_CIRCUIT);
        TypeInto(IDC_POINT_GAS, "Air");
        PressKey(WXK_TAB);
      })
      .Then("the fields typed", [] { return Page().FindWindow(IDC_OPEN_CIRCUIT_PPO2)->IsShown(); }, [] {
        // Air at 30 m under the default 1000 mbar: 4 bar x 21 %.
        EXPECT_EQ(Page().FindWindow(IDC_OPEN_CIRCUIT_PPO2)->GetLabel(), "0.84");
        Click(IDC_POINT_ADD);
      })
      .Then("the dive calculated and shown", [] { return !LevelStretches(*Page().Graph()).empty(); }, [&] {
        ASSERT_EQ(PointList().GetItemCount(), 2);  // the start at the surface and the 30 m point
        EXPECT_EQ(Cell(0, 1), "0     ");
        EXPECT_EQ(Cell(1, 1), "30     ");
        EXPECT_EQ(Cell(1, 2), "20        ");
        EXPECT_EQ(Cell(1, 3), "OC");
        EXPECT_EQ(Cell(1, 4), "Gas - Air  ");
        // The bottom at 30 m, then the stops at 15, 12 and 6 m (GF 20/80, last stop 6 m).
        EXPECT_EQ(LevelStretches(*Page().Graph()), (std::vector<double>{30, 15, 12, 6}));
        EXPECT_EQ(MainWindow()->GetTitle(), "Velmar Tessaline v1.0.0.1 *");
        planned = Segments(Dive());
      })
      .Then("the page drawn", Drawn([] { return &Page(); }), [] {
        SaveScreenshot(Page(), "dive-page-air.png");
        PressKey('S', wxMOD_CONTROL);
      })
      .Then("the plan saved", [&] { return std::filesystem::exists(path); }, [&] {
        EXPECT_EQ(MainWindow()->GetTitle(), "Velmar Tessaline v1.0.0.1 - Air 30.ccp");
        PressKey('N', wxMOD_CONTROL);
      })
      .Then("a new plan", [] { return PointList().GetItemCount() == 0; }, [] {
        EXPECT_TRUE(LevelStretches(*Page().Graph()).empty());
        PressKey('O', wxMOD_CONTROL);
      })
      .Then("the plan opened and calculated", [] { return !LevelStretches(*Page().Graph()).empty(); }, [&] {
        EXPECT_EQ(MainWindow()->GetTitle(), "Velmar Tessaline v1.0.0.1 - Air 30.ccp");
        EXPECT_EQ(Segments(Dive()), planned);
        EXPECT_EQ(PointList().GetItemCount(), 2);
        EXPECT_EQ(LevelStretches(*Page().Graph()), (std::vector<double>{30, 15, 12, 6}));
        MainWindow()->Close();
      });
  EXPECT_EQ(run.Run({"--no-splash"}), 0);
}

TEST(DivePage, PointsAreAddedInsertedUpdatedRefusedCutAndPastedAndListedInTheirUnits) {
  TempFolders folders;
  const std::string path = (folders.Root() / "Two dives.ccp").string();
  {
    // Dive 1 starts from a bell at 10 m; dive 2, under 1013 mbar, has a point of 90 s.
    CPlanGroup plan;
    plan.CreateDefaultPlan();
    plan.GetDivePlan(0)->SetBellExcursion(true);
    plan.GetDivePlan(0)->SetBellDepth(10);
    ASSERT_TRUE(plan.AddDivePlan());
    CDivePlan& second = *plan.GetDivePlan(1);
    second.SetSurfacePressure(1013);
    for (const char* row : {"100~0~0.00~0~21.00~0.00~0.70~0~0", "100~1200~3000.00~0~21.00~0.00~0.70~0~0",
                            "100~90~2000.00~0~21.00~0.00~0.70~0~0"}) {
      ASSERT_TRUE(second.AddPointFromRecord(row));
    }
    ASSERT_TRUE(plan.SavePlanGroup(path));
  }
  const char* const kRefused = "\n\nUnable to add or update the item";
  wxMenu* menu = nullptr;
  auto setPoint = [](int row) { return Dive().GetUserPlanPointSetPoint(row); };
  auto depths = [] {
    std::vector<std::string> column;
    for (int row = 0; row < PointList().GetItemCount(); ++row) column.push_back(Cell(row, 1));
    return column;
  };
  ProgramRun run;
  run.Answer(wxID_OK).Answer(wxID_OK).Answer(wxID_OK)  // the three refused points
      .Answer(wxID_OK)                                  // the gas that is no gas
      .Answer(wxID_NO);                                 // do not save the changes at the end
  AgreeToTheDisclaimer(run)
      .Then("the plan open", [] { return MainWindowOnScreen() && MainWindow()->GetTabCount() == 2; }, [] {
        MainWindow()->Raise();
        // A point at the surface needs no start point, even from a bell.
        TypeInto(IDC_DEPTH_EDIT, "0");
        TypeInto(IDC_DURATION_EDIT, "5");
        PressKey(WXK_TAB);
        Click(IDC_POINT_ADD);
      })
      .Then("the point at the surface", [] { return PointList().GetItemCount() == 1; }, [] {
        EXPECT_EQ(Cell(0, 1), "0     ");
        EXPECT_EQ(Dive().GetUserPlanPointDuration(0), 300);
        EXPECT_TRUE(Page().FindWindow(IDC_POINT_DELETE)->IsEnabled());
        Click(IDC_POINT_DELETE);
      })
      .Then("the dive empty again", [] { return PointList().GetItemCount() == 0; }, [] {
        EXPECT_EQ(Dive().GetUserPlanPointCount(), 0);
        // A closed-circuit point at set-point 1.3 on a new dive that starts in the bell.
        TypeInto(IDC_DEPTH_EDIT, "30");
        TypeInto(IDC_DURATION_EDIT, "20");
        PressKey(WXK_TAB);
        Click(IDC_POINT_ADD);
      })
      .Then("the dive and its start at the bell", [] { return PointList().GetItemCount() == 2; }, [&] {
        EXPECT_EQ(depths(), (std::vector<std::string>{"10     ", "30     "}));
        EXPECT_EQ(Cell(1, 3), "CC");
        EXPECT_EQ(Cell(1, 5), " 1.30");
        // Dive 2 would start saturated at the bell's depth and take hours to surface.
        Dive().SetBellExcursion(false);
        ClickRow(0);
      })
      .Then("the first row shown", [] { return dynamic_cast<wxTextCtrl*>(Page().FindWindow(IDC_DEPTH_EDIT))->GetValue() == "10"; }, [] {
        TypeInto(IDC_DEPTH_EDIT, "5");
        PressKey(WXK_RETURN);  // commits nothing, moves on
      })
      .Then("the focus moved on", [] { return wxWindow::FindFocus() != Page().FindWindow(IDC_DEPTH_EDIT); }, [] {
        EXPECT_TRUE(MainWindowOnScreen());
        EXPECT_EQ(PointList().GetItemCount(), 2);
        Click(IDC_POINT_INSERT);
      })
      .Then("a point before the first", [] { return PointList().GetItemCount() == 3; }, [&] {
        EXPECT_EQ(depths(), (std::vector<std::string>{"5     ", "10     ", "30     "}));
        // An open-circuit point added after it keeps the last closed-circuit set-point.
        Click(IDC_OPEN_CIRCUIT);
        TypeInto(IDC_DEPTH_EDIT, "6");
        PressKey(WXK_TAB);
        Click(IDC_POINT_ADD);
      })
      .Then("the open-circuit point", [] { return PointList().GetItemCount() == 4; }, [&] {
        EXPECT_EQ(Cell(1, 1), "6     ");
        EXPECT_EQ(Cell(1, 3), "OC");
        EXPECT_EQ(setPoint(1), 1.3);
        TypeInto(IDC_DURATION_EDIT, "2");
        PressKey(WXK_TAB);
        Click(IDC_POINT_UPDATE);
      })
      .Then("the point stored again", [] { return Dive().GetUserPlanPointDuration(1) == 120; }, [&] {
        // Its hidden set-point, left alone, is kept.
        EXPECT_EQ(setPoint(1), 1.3);
        // Oxygen at 10 m is 2.0 bar.
        TypeInto(IDC_POINT_GAS, "Oxygen");
        TypeInto(IDC_DEPTH_EDIT, "10");
        PressKey(WXK_TAB);
        Click(IDC_POINT_ADD);
      })
      .Then("the hyperoxic point refused", [&] { return run.NativeDialogs().size() == 1; }, [] {
        TypeInto(IDC_POINT_GAS, "10/50");
        TypeInto(IDC_DEPTH_EDIT, "3");
        PressKey(WXK_TAB);
        Click(IDC_POINT_ADD);
      })
      .Then("the hypoxic point refused", [&] { return run.NativeDialogs().size() == 2; }, [] {
        TypeInto(IDC_POINT_GAS, "Air");
        TypeInto(IDC_DEPTH_EDIT, "50");
        PressKey(WXK_TAB);
        Click(IDC_POINT_ADD);
      })
      .Then("the deep air point refused", [&] { return run.NativeDialogs().size() == 3; }, [&] {
        EXPECT_EQ(run.NativeDialogs()[0], std::string("Hyperoxic - PPO2 of 2.00 is above the 1.60 limit") + kRefused);
        EXPECT_EQ(run.NativeDialogs()[1], std::string("Hypoxic - PPO2 of 0.13 is below the 0.16 limit") + kRefused);
        EXPECT_EQ(run.NativeDialogs()[2],
                  std::string("EAD of 50 m for this gas exceeds the 35 m Max EAD limit") + kRefused);
        EXPECT_EQ(depths(), (std::vector<std::string>{"5     ", "6     ", "10     ", "30     "}));
        EXPECT_EQ(Dive().GetUserPlanPointCount(), 4);
        // 3 % oxygen is no gas: the gas box refuses it and the page cannot add with it.
        TypeInto(IDC_POINT_GAS, "3/0");
        PressKey(WXK_TAB);
      })
      .Then("the gas refused", [&] { return run.NativeDialogs().size() == 4; }, [&] {
        EXPECT_EQ(run.NativeDialogs()[3].rfind("Invalid entry!", 0), 0u);
        EXPECT_FALSE(Page().FindWindow(IDC_POINT_ADD)->IsEnabled());
        EXPECT_FALSE(Page().FindWindow(IDC_POINT_INSERT)->IsEnabled());
        EXPECT_FALSE(Page().FindWindow(IDC_POINT_UPDATE)->IsEnabled());
        Page().Bind(wxEVT_MENU_OPEN, [&](wxMenuEvent& event) {
          menu = event.GetMenu();
          event.Skip();
        });
        ClickRow(0, wxMOUSE_BTN_RIGHT);
      })
      .Then("the list's menu", [&] { return menu != nullptr && PopupOnScreen(); }, [&] {
        EXPECT_TRUE(menu->IsEnabled(ID_POINT_CUT));
        EXPECT_TRUE(menu->FindItem(ID_POINT_CUT)->GetBitmap().IsOk());  // from the list's toolbar
        EXPECT_FALSE(menu->IsEnabled(ID_POINT_PASTE));  // nothing copied yet
        menu = nullptr;
        PressKey('T');
      })
      .Then("the first point cut", [] { return PointList().GetItemCount() == 3; }, [&] {
        ClickRow(2, wxMOUSE_BTN_RIGHT);
      })
      .Then("the list's menu again", [&] { return menu != nullptr && PopupOnScreen(); }, [&] {
        EXPECT_TRUE(menu->IsEnabled(ID_POINT_PASTE));
        PressKey('P');
      })
      .Then("the point pasted at the end", [] { return PointList().GetItemCount() == 4; }, [&] {
        EXPECT_EQ(depths(), (std::vector<std::string>{"6     ", "10     ", "30     ", "5     "}));
        ShowTab(1);
      })
      .Then("the second dive", [] { return MainWindow()->GetActiveTab() == 1 && PointList(1).GetItemCount() == 3; }, [] {
        // A point of 90 s lists every duration in minutes and seconds.
        EXPECT_EQ(Header(2, 1), "Duration (mm:ss)");
        EXPECT_EQ(Cell(2, 2, 1), "1:30        ");
        EXPECT_EQ(Cell(1, 2, 1), "20:00        ");
        // Air at 30 m under 1013 mbar: 4.013 bar x 21 %.
        EXPECT_EQ(Cell(1, 5, 1), " 0.84");
        EXPECT_EQ(Header(2), "Duration (mins)");
        // The gases typed on the first page joined this page's gas box.
        EXPECT_NE(dynamic_cast<wxComboBox*>(Page(1).FindWindow(IDC_POINT_GAS))->FindString("10/50"), wxNOT_FOUND);
        AppSettings().general.units.Set(1);
        MainWindow()->SetTabDepthUnits(UnitSystem::kImperial);
        MainWindow()->PlanGroup().CaluclateDivePlans(true, 0, true);
      })
      .Then("the dives in feet", [] { return Cell(1, 1, 1) == "98     "; }, [] {
        EXPECT_EQ(Header(1, 1), "Depth (ft)");
        EXPECT_EQ(Page(1).FindWindow(IDC_DEPTH_LABEL)->GetLabel(), "Depth (ft)");
        EXPECT_EQ(Page(1).FormatLoggedReadoutItem(600, 0), "Depth 97.7 ft");
        MainWindow()->Close();
      });
  EXPECT_EQ(run.Run({"--no-splash", path}), 0);
}

// A plan of thirty dives of 1,500 points each, named on the command line, lists every point: it
// opens on the last row, and Home and End show the first and the last. A calculation of every
// dive, the one shown among them, leaves the list as the diver left it: scrolled back to the top
// with the last row selected, and a depth being typed.
TEST(DivePage, ThirtyDivesOfLongPlansListEveryPointAndACalculationLeavesTheListAsItWas) {
  TempFolders folders;
  const std::string path = (folders.Root() / "Thirty long dives.ccp").string();
  constexpr int kPoints = 1500;
  {
    // From the surface to 10 m, a point every two seconds, then 90 s on EAN32 at 21 m.
    CPlanGroup plan;
    plan.CreateDefaultPlan();
    for (int index = 0; index < CPlanGroup::kMaxDives; ++index) {
      if (index > 0) {
        ASSERT_TRUE(plan.AddDivePlan());
      }
      CDivePlan& dive = *plan.GetDivePlan(index);
      dive.SetSurfaceInterval(2 * 3600);
      AddBenchmarkPoint(dive, 0, 0, 21, 0);
      for (int i = 1; i < kPoints - 1; ++i) AddBenchmarkPoint(dive, 10 + (i % 5) * 0.1, 2, 21, 0);
      AddBenchmarkPoint(dive, 21, 90, 32, 0);
    }
    ASSERT_TRUE(plan.SavePlanGroup(path));
  }
  auto depthField = [] { return dynamic_cast<wxTextCtrl*>(Page().FindWindow(IDC_DEPTH_EDIT))->GetValue(); };
  auto row = [](int index) {
    std::vector<std::string> cells;
    for (int column = 0; column < PointList().GetColumnCount(); ++column) cells.push_back(Cell(index, column));
    return cells;
  };
  // Whether the row shows, if only in part at the bottom.
  auto inSight = [](int index) {
    return PointList().GetTopItem() <= index && index <= PointList().GetTopItem() + PointList().GetCountPerPage();
  };
  auto lastRowSelectedInSight = [inSight] { return Page().GetSelectedRow() == kPoints - 1 && inSight(kPoints - 1); };
  auto everyDiveCalculated = [] {
    for (int index = 0; index < CPlanGroup::kMaxDives; ++index) {
      if (!Dive(index).IsCalculationCompleted()) return false;
    }
    return true;
  };
  std::uint64_t graphBefore = 0;
  ProgramRun run;
  AgreeToTheDisclaimer(run)
      .Then("the plan open on its last row",
            [lastRowSelectedInSight] {
              return MainWindowOnScreen() && MainWindow()->GetTabCount() == CPlanGroup::kMaxDives &&
                     Dive().IsCalculationCompleted() && PointList().GetItemCount() == kPoints && lastRowSelectedInSight();
            },
            [&] {
              MainWindow()->Raise();
              EXPECT_EQ(PointList(CPlanGroup::kMaxDives - 1).GetItemCount(), kPoints);
              EXPECT_EQ(Header(2), "Duration (mm:ss)");
              // EAN32 at 21 m under 1000 mbar: 3.1 bar x 32 % = 0.99 bar.
              EXPECT_EQ(row(kPoints - 1),
                        (std::vector<std::string>{"1500", "21     ", "1:30        ", "OC", "Gas - 32% Nitrox  ", " 0.99"}));
              EXPECT_EQ(depthField(), "21");  // the entry fields show the selected point
              ClickRow(kPoints - 2);
            })
      .Then("the row before the last selected", [] { return Page().GetSelectedRow() == kPoints - 2; },
            [] { PressKey(WXK_HOME); })
      .Then("the first row selected and in sight", [inSight] { return Page().GetSelectedRow() == 0 && inSight(0); },
            [&] {
              EXPECT_EQ(row(0), (std::vector<std::string>{"01", "0     ", "0:00        ", "OC", "Gas - Air  ", " 0.21"}));
              // Air at 10.1 m: 2.01 bar x 21 % = 0.42 bar.
              EXPECT_EQ(row(1), (std::vector<std::string>{"02", "10     ", "0:02        ", "OC", "Gas - Air  ", " 0.42"}));
            })
      .Then("the start of the list drawn", Drawn([] { return &Page(); }), [] {
        SaveScreenshot(Page(), "dive-page-thirty-long-dives.png");
        PressKey(WXK_END);
      })
      .Then("the last row selected again", lastRowSelectedInSight, [] {
        PointList().EnsureVisible(0);  // scrolled back to the top, the last row still selected
        TypeInto(IDC_DEPTH_EDIT, "33");
      })
      .Then("the top in sight and a depth typed", [&] { return inSight(0) && depthField() == "33"; }, [&] {
        graphBefore = Page().Graph()->Revision();
        MainWindow()->PlanGroup().CaluclateDivePlans(true, 0, true);
      })
      .Then("every dive calculated and the page drawn again",
            [&] {
              return everyDiveCalculated() && Page().Graph()->Revision() != graphBefore && !wxTheApp->HasPendingEvents();
            },
            [&] {
              EXPECT_TRUE(inSight(0));
              EXPECT_EQ(Page().GetSelectedRow(), kPoints - 1);
              EXPECT_EQ(PointList().GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), kPoints - 1);
              EXPECT_EQ(depthField(), "33");
              MainWindow()->Close();
            });
  EXPECT_EQ(run.Run({"--no-splash", path}), 0);
}

TEST(DivePage, ATrimixDiveIsDrawnAndAClosedCircuitDiveBailsOutFromTheGraphCursorAndReturns) {
  TempFolders folders;
  const std::string path = (folders.Root() / "Trimix.ccp").string();
  {
    CPlanGroup plan;
    plan.CreateDefaultPlan();
    PlanOpenCircuitTrimix(*plan.GetDivePlan(0));
    ASSERT_TRUE(plan.AddDivePlan());
    CDivePlan& rebreather = *plan.GetDivePlan(1);
    rebreather.SetSurfaceInterval(6 * 3600);
    AddBenchmarkPoint(rebreather, 0, 0, 10, 50, true, 1.3);
    AddBenchmarkPoint(rebreather, 45, 1500, 10, 50, true, 1.3);
    // Ten minutes just deeper than 3 m, then ten just shallower.
    ASSERT_TRUE(plan.AddDivePlan());
    CDivePlan& shallow = *plan.GetDivePlan(2);
    shallow.SetSurfaceInterval(6 * 3600);
    AddBenchmarkPoint(shallow, 0, 0, 21, 0, true, 1.3);
    AddBenchmarkPoint(shallow, 3.1, 600, 21, 0, true, 1.3);
    AddBenchmarkPoint(shallow, 2.9, 600, 21, 0, true, 1.3);
    ASSERT_TRUE(plan.SavePlanGroup(path));
  }
  wxMenu* menu = nullptr;
  bool menuClosed = false;
  std::chrono::steady_clock::time_point menuOpenedAt;
  auto watchMenus = [&](int page) {
    Page(page).Graph()->Bind(wxEVT_MENU_OPEN, [&](wxMenuEvent& event) {
      menu = event.GetMenu();
      menuOpenedAt = std::chrono::steady_clock::now();
      event.Skip();
    });
    Page(page).Graph()->Bind(wxEVT_MENU_CLOSE, [&](wxMenuEvent& event) {
      menuClosed = true;
      event.Skip();
    });
  };
  ProgramRun run;
  run.Answer(wxID_NO);  // do not save the changes at the end
  AgreeToTheDisclaimer(run)
      .Then("the trimix dive drawn", [] { return MainWindowOnScreen() && SetsNamed(*Page().Graph(), "Depth") == 1; },
            [] {
              // The switches to EAN50 at 21 m and to oxygen at 6 m.
              EXPECT_EQ(SetsNamed(*Page().Graph(), "Gas Switch"), 2);
              // An open-circuit first dive: the Dive Settings tab alone, without a surface interval.
              EXPECT_EQ(Page().SettingsSheet()->Sheet().GetPageCount(), 1u);
              EXPECT_FALSE(Page().FindWindow(IDC_DS_SURFACE_INTERVAL)->IsShown());
            })
      .Then("the trimix page drawn", Drawn([] { return &Page(); }), [] {
        SaveScreenshot(Page(), "dive-page-trimix.png");
        ShowTab(1);
      })
      .Then("the rebreather dive",
            [] {
              return MainWindow()->GetActiveTab() == 1 && Dive(1).GetStepCount() > 0 &&
                     Page(1).SettingsSheet()->Sheet().GetPageCount() == 2;
            },
            [&] {
              // Its Bailout Settings tab is there, behind Dive Settings as the plan was just
              // opened; a GF High typed on the sheet goes to the dive, which is calculated again.
              EXPECT_EQ(Page(1).SettingsSheet()->Sheet().GetPageCount(), 2u);
              EXPECT_EQ(Page(1).SettingsSheet()->Sheet().GetSelection(), 0);
              EXPECT_EQ(dynamic_cast<controls::CSTimeHM&>(*Page(1).FindWindow(IDC_DS_SURFACE_INTERVAL)).GetSeconds(), 6 * 3600);
              ShowSettingsTab(1, 0);
            })
      .Then("the dive settings shown", [] { return Page(1).SettingsSheet()->Sheet().GetSelection() == 0; },
            [] {
              TypeInto(IDC_DS_GF_HIGH, "85", 1);
              PressKey(WXK_TAB);
            })
      .Then("the GF High stored", [] { return Dive(1).GetGfHigh() == 85; }, [&] {
              watchMenus(1);
              RightClickGraph(*Page(1).Graph(), 0.4);  // at the bottom, on closed circuit at 45 m
            })
      .Then("the graph's bailout menu", [&] { return menu != nullptr && PopupOnScreen(); }, [&] {
        EXPECT_TRUE(menu->IsEnabled(ID_GRAPH_BAILOUT_FROM_CURSOR));
        menu = nullptr;
        PressKey('B');
      })
      .Then("the bailout planned", [] { return Dive(1).IsBailoutPlanPresent() && PointList(1).GetItemCount() > 2; }, [] {
        EXPECT_TRUE(Dive(1).IsBailoutMode());
        EXPECT_EQ(MainWindow()->GetTabCaption(1), "Bailout 2");
        // The planned points before the bailout are green, the bailout's own black.
        const wxListCtrl& list = PointList(1);
        EXPECT_EQ(list.GetItemTextColour(0), wxColour(50, 205, 50));
        const int last = list.GetItemCount() - 1;
        EXPECT_TRUE(Dive(1).GetProfilePoint(last)->bailout);
        EXPECT_EQ(list.GetItemTextColour(last), wxColour(0, 0, 0));
        EXPECT_EQ(Cell(last, 3, 1), "OC");
        EXPECT_EQ(Page(1).GetSelectedRow(), last);  // the planner selects the bailout's last point
      })
      .Then("the bailout drawn",
            [&, drawn = Drawn([] { return &Page(1); })] { return drawn() && PastDoubleClickTime(menuOpenedAt); }, [] {
        SaveScreenshot(Page(1), "dive-page-bailout.png");
        RightClickGraph(*Page(1).Graph(), 0.4);
      })
      .Then("the graph's menu in bailout mode", [&] { return menu != nullptr && PopupOnScreen(); }, [] { PressKey('D'); })
      .Then("back on the dive", [] { return !Dive(1).IsBailoutMode() && PointList(1).GetItemCount() == 2; }, [] {
        EXPECT_EQ(MainWindow()->GetTabCaption(1), "Dive 2");
        EXPECT_EQ(PointList(1).GetItemTextColour(0), wxColour(0, 0, 0));
        ShowTab(2);
      })
      .Then("the shallow dive", [] { return MainWindow()->GetActiveTab() == 2 && Dive(2).GetStepCount() > 0; },
            [&] { watchMenus(2); })
      .Then("its graph drawn", Drawn([] { return Page(2).Graph(); }), [&] {
        menu = nullptr;
        RightClickGraphAt(*Page(2).Graph(), 300);  // at 3.1 m
      })
      .Then("the graph's menu at 3.1 m", [&] { return menu != nullptr && PopupOnScreen(); }, [&] {
        EXPECT_TRUE(menu->IsEnabled(ID_GRAPH_BAILOUT_FROM_CURSOR));
        EXPECT_TRUE(menu->IsEnabled(ID_GRAPH_BAILOUT_FROM_SEGMENT_END));
        menu = nullptr;
        menuClosed = false;
        PressKey(WXK_ESCAPE);
      })
      .Then("the menu closed", [&] { return menuClosed; }, [&] {
        RightClickGraphAt(*Page(2).Graph(), 900);  // at 2.9 m
      })
      .Then("the graph's menu at 2.9 m", [&] { return menu != nullptr && PopupOnScreen(); }, [&] {
        EXPECT_FALSE(menu->IsEnabled(ID_GRAPH_BAILOUT_FROM_CURSOR));
        EXPECT_FALSE(menu->IsEnabled(ID_GRAPH_BAILOUT_FROM_SEGMENT_END));
        menuClosed = false;
        PressKey(WXK_ESCAPE);
      })
      .Then("the menu closed again", [&] { return menuClosed; }, [] {
        EXPECT_FALSE(Dive(2).IsBailoutMode());
        MainWindow()->Close();
      });
  EXPECT_EQ(run.Run({"--no-splash", path}), 0);
}

// Where the graph reads nothing there is no cursor line either, and the Details window shows the
// first step without data, as for no cursor at all; where it reads, all three show one time.
TEST(DivePage, AFailedDiveReadsNothingUnderTheCursorAndOffersNoBailout) {
  TempFolders folders;
  const std::string path = (folders.Root() / "Failed.ccp").string();
  {
    // Air to 30 m for 20 minutes, then two hours at 50 m on a rebreather: its ascent runs past
    // six hours, and the diver does not plan on.
    CPlanGroup plan;
    plan.CreateDefaultPlan();
    AddBenchmarkPoint(*plan.GetDivePlan(0), 30, 1200, 21, 0);
    ASSERT_TRUE(plan.AddDivePlan());
    CDivePlan& rebreather = *plan.GetDivePlan(1);
    rebreather.SetSurfaceInterval(6 * 3600);
    PlanPastSixHours(rebreather);
    ASSERT_TRUE(plan.SavePlanGroup(path));
  }
  views::CXYLineGraph* graph = nullptr;
  wxMenu* menu = nullptr;
  bool menuClosed = false;
  // The cursor read-out box as drawn now, and whether any of it is darker than its white.
  auto readoutBoxHasText = [&] {
    const wxImage shot = CaptureWindow(*graph).ConvertToImage();
    const views::PixelRect box = views::ReadoutBox(graph->PlotLayout());
    for (int y = box.top + 2; y < box.bottom - 2; ++y) {
      for (int x = box.left + 2; x < box.right - 2; ++x) {
        if (shot.GetRed(x, y) < 200 || shot.GetGreen(x, y) < 200 || shot.GetBlue(x, y) < 200) return true;
      }
    }
    return false;
  };
  // Moves the mouse onto the graph, halfway along and halfway down.
  auto pointAtTheMiddle = [&] {
    wxUIActionSimulator mouse;
    mouse.MouseMove(graph->ClientToScreen(wxPoint(graph->GetClientSize().x / 2, graph->GetClientSize().y / 2)));
  };
  auto cursorOnThePlot = [&] { return graph->IsCursorInPlot() && graph->GetCursorX() > 0; };
  // Whether the vertical cursor line shows in the plot: most of the column under the cursor.
  auto cursorLineDrawn = [&] {
    const wxImage shot = CaptureWindow(*graph).ConvertToImage();
    const views::PixelRect& plot = graph->PlotLayout().plotRect;
    const int x = graph->CursorPixel().x;
    int lined = 0;
    for (int y = plot.top + 1; y < plot.bottom; ++y) {
      lined += shot.GetRed(x, y) == views::kCursorColour.red && shot.GetGreen(x, y) == views::kCursorColour.green &&
               shot.GetBlue(x, y) == views::kCursorColour.blue;
    }
    return lined > plot.Height() / 2;
  };
  auto details = [] { return MainWindow()->Details(); };
  ProgramRun run;
  run.Answer(wxID_NO);  // plan past six hours? no
  AgreeToTheDisclaimer(run)
      .Then("the air dive drawn", [] { return MainWindowOnScreen() && SetsNamed(*Page().Graph(), "Depth") == 1; },
            [&] {
              graph = Page().Graph();
              RunCommand(ID_VIEW_DETAILS);
              details()->Move(0, 0);  // clear of the graph
              MainWindow()->Raise();
            })
      .Then("the air dive's graph drawn", Drawn([&] { return graph; }), pointAtTheMiddle)
      .Then("the air dive read at the cursor",
            [&] { return cursorOnThePlot() && readoutBoxHasText() && details()->values.stepTimeSec > 0; },
            [&] {
              EXPECT_TRUE(cursorLineDrawn());
              EXPECT_EQ(details()->values.stepTimeSec, graph->GetCursorX());
              EXPECT_TRUE(details()->values.hasData);
              ShowTab(1);
            })
      .Then("the failed dive",
            [&] {
              return MainWindow()->GetActiveTab() == 1 && Page(1).Graph()->IsShownOnScreen() &&
                     run.NativeDialogs().size() == 1 && Page(1).Graph()->calculationFailed;
            },
            [&] {
              EXPECT_FALSE(Dive(1).IsCalculationCompleted());
              EXPECT_EQ(SetsNamed(*Page(1).Graph(), "Depth"), 0);
              graph = Page(1).Graph();
              graph->Bind(wxEVT_MENU_OPEN, [&](wxMenuEvent& event) {
                menu = event.GetMenu();
                event.Skip();
              });
              graph->Bind(wxEVT_MENU_CLOSE, [&](wxMenuEvent& event) {
                menuClosed = true;
                event.Skip();
              });
            })
      .Then("the failed dive's graph drawn", Drawn([&] { return graph; }), pointAtTheMiddle)
      .Then("the cursor on the failed dive, drawn",
            [&, drawn = Drawn([&] { return graph; })] { return cursorOnThePlot() && drawn(); }, [&] {
        // At the bottom on closed circuit: the page could read it, but the graph shows nothing.
        EXPECT_FALSE(Page(1).FormatLoggedReadoutItem(graph->GetCursorX(), 0).empty());
        EXPECT_TRUE(views::ReadoutItems(*graph, graph->Page()).empty());
        EXPECT_FALSE(readoutBoxHasText());
        EXPECT_FALSE(cursorLineDrawn());
        EXPECT_EQ(details()->values.stepTimeSec, 0);
        EXPECT_FALSE(details()->values.hasData);
        SaveScreenshot(Page(1), "dive-page-failed.png");
        wxUIActionSimulator().MouseClick(wxMOUSE_BTN_RIGHT);
      })
      .Then("the graph's menu on the failed dive", [&] { return menu != nullptr && PopupOnScreen(); }, [&] {
        EXPECT_FALSE(menu->IsEnabled(ID_GRAPH_BAILOUT_FROM_CURSOR));
        EXPECT_FALSE(menu->IsEnabled(ID_GRAPH_BAILOUT_FROM_SEGMENT_END));
        PressKey(WXK_ESCAPE);
      })
      .Then("the menu closed", [&] { return menuClosed; }, [] {
        EXPECT_FALSE(Dive(1).IsBailoutMode());
        MainWindow()->Close();
      });
  EXPECT_EQ(run.Run({"--no-splash", path}), 0);
}

// A plan file's point whose duration and helium are no numbers: the dive is refused by its
// number and the point's, also when the dive after it is shown, and the editor shows the
// point's own depth with no duration and no gas, where the point before it left 50 % at 35 m.
TEST(DivePage, APointOfNoNumbersIsShownWithoutThemAndItsDiveIsNamed) {
  TempFolders folders;
  const std::filesystem::path path = folders.Root() / "Damaged.ccp";
  WriteFileText(path, "Dive Plan\r\nDive\r\n" +
                          WholeDiveText({"021~1013.00"},
                                        {"100~0~0.00~0~50.00~0.00~0.70~0~0", "100~600~3500.00~0~50.00~0.00~0.70~0~0",
                                         "100~inf~3500.00~0~18.00~nan~0.70~0~0", "100~600~nan~0~21.00~0.00~0.70~0~0"}) +
                          "Dive\r\n" + WholeDiveText({}, {"100~1200~2000.00~0~21.00~0.00~0.70~0~0"}));
  const std::string refused =
      "Unable to calculate dive 1.\n\nSegment 03 has a depth, duration, gas or set-point that cannot be used: no number, or a value the point editor refuses. "
      "Select it in the list, correct it and press Update.";
  auto fieldText = [](int id) { return dynamic_cast<wxTextEntry*>(Page().FindWindow(id))->GetValue().utf8_string(); };
  ProgramRun run;
  run.Answer(wxID_OK).Answer(wxID_OK);
  AgreeToTheDisclaimer(run)
      .Then("the plan open and its first dive refused",
            [&] { return MainWindowOnScreen() && PointList().GetItemCount() == 4 && run.NativeDialogs().size() == 1; },
            [&] {
              EXPECT_EQ(run.NativeDialogs()[0], refused);
              MainWindow()->Raise();
              ClickRow(1);
            })
      .Then("the nitrox point shown", [&] { return fieldText(IDC_POINT_GAS) == "50% Nitrox"; }, [&] {
        EXPECT_EQ(fieldText(IDC_DEPTH_EDIT), "35");
        EXPECT_EQ(Page().FindWindow(IDC_OPEN_CIRCUIT_PPO2)->GetLabel(), "2.26");  // 4.513 bar x 50 %
        ClickRow(2);
      })
      .Then("the damaged point shown", [&] { return fieldText(IDC_POINT_GAS).empty(); }, [&] {
        EXPECT_EQ(fieldText(IDC_DEPTH_EDIT), "35");
        EXPECT_EQ(fieldText(IDC_DURATION_EDIT), "");
        EXPECT_EQ(Page().FindWindow(IDC_OPEN_CIRCUIT_PPO2)->GetLabel(), "0.00");
        EXPECT_FALSE(Page().FindWindow(IDC_POINT_UPDATE)->IsEnabled());
        EXPECT_FALSE(Page().FindWindow(IDC_POINT_ADD)->IsEnabled());
        EXPECT_EQ(PointList().GetItemText(2, 2).Trim().utf8_string(), "Invalid");  // its duration
      })
      .Then("the page drawn", Drawn([] { return &Page(); }), [] {
        SaveScreenshot(Page(), "dive-page-damaged-point.png");
        ClickRow(3);
      })
      // Air with no depth: no button stores it until the field holds a depth.
      .Then("the point of no depth shown", [&] { return fieldText(IDC_POINT_GAS) == "Air"; }, [&] {
        EXPECT_EQ(fieldText(IDC_DEPTH_EDIT), "");
        EXPECT_FALSE(Page().FindWindow(IDC_POINT_UPDATE)->IsEnabled());
        EXPECT_FALSE(Page().FindWindow(IDC_POINT_INSERT)->IsEnabled());
        TypeInto(IDC_DEPTH_EDIT, "   ");
        PressKey(WXK_TAB);
      })
      // Blanks are no depth, and leaving the field does not make them one.
      .Then("the field of blanks left", [] { return wxWindow::FindFocus() != Page().FindWindow(IDC_DEPTH_EDIT); },
            [&] {
              EXPECT_EQ(fieldText(IDC_DEPTH_EDIT), "   ");
              EXPECT_FALSE(Page().FindWindow(IDC_POINT_UPDATE)->IsEnabled());
              TypeInto(IDC_DEPTH_EDIT, "30");
            })
      .Then("Update offered for a depth typed", [] { return Page().FindWindow(IDC_POINT_UPDATE)->IsEnabled(); },
            [] { ShowTab(1); })
      .Then("the second dive, refused for the first", [&] { return run.NativeDialogs().size() == 2; }, [&] {
        EXPECT_EQ(run.NativeDialogs()[1], refused);
        EXPECT_FALSE(MainWindow()->PlanGroup().IsDiveCalculated(1));
        EXPECT_FALSE(MainWindow()->PlanGroup().m_modified);
        MainWindow()->Close();
      });
  EXPECT_EQ(run.Run({"--no-splash", path.string()}), 0);
}

// The fields show 45 m, 1 minute and 18/45 for a point of 45.37 m, 1:30 and 18.5/45 with a hidden
// set-point of 1.23: Update with nothing changed stores it as it was.
TEST(DivePage, UpdateWithNothingChangedKeepsThePointAsItWas) {
  TempFolders folders;
  const std::filesystem::path path = folders.Root() / "Trimix fractions.ccp";
  WriteFileText(path, "Dive Plan\r\nDive\r\n" + WholeDiveText({}, {"100~0~0.00~0~21.00~0.00~0.70~0~0",
                                                                      "100~90~4537.00~0~18.50~45.00~1.23~0~0"}));
  auto fieldText = [](int id) { return dynamic_cast<wxTextEntry*>(Page().FindWindow(id))->GetValue().utf8_string(); };
  ProgramRun run;
  run.Answer(wxID_NO);  // do not save the plan at the end
  AgreeToTheDisclaimer(run)
      .Then("the plan open and calculated",
            [] { return MainWindowOnScreen() && PointList().GetItemCount() == 2 && Dive().IsCalculationCompleted(); },
            [] {
              MainWindow()->Raise();
              EXPECT_FALSE(MainWindow()->PlanGroup().m_modified);
              ClickRow(1);
            })
      .Then("the point shown", [&] { return fieldText(IDC_POINT_GAS) == "18/45"; }, [&] {
        EXPECT_EQ(fieldText(IDC_DEPTH_EDIT), "45");
        EXPECT_EQ(fieldText(IDC_DURATION_EDIT), "1");
        Click(IDC_POINT_UPDATE);
      })
      .Then("the point stored again", [] { return MainWindow()->PlanGroup().m_modified; }, [] {
        const CPlanPoint& point = *Dive().GetUserPlanPoint(1);
        EXPECT_EQ(point.depthMbar, 4537);
        EXPECT_EQ(point.durationSec, 90);
        EXPECT_EQ(point.oxygenPercent, 18.5);
        EXPECT_EQ(point.heliumPercent, 45);
        EXPECT_EQ(point.setPointBar, 1.23);
        MainWindow()->Close();
      });
  EXPECT_EQ(run.Run({"--no-splash", path.string()}), 0);
}

TEST(DivePage, OnAWindowAsLargeAsTheScreenTheCursorReadoutShowsEveryItemWhole) {
  TempFolders folders;
  const std::string path = (folders.Root() / "Trimix.ccp").string();
  WriteTrimixPlan(path);  // long texts at the bottom, such as "Gas - 18/45"
  wxRect screen;
  views::CXYLineGraph* graph = nullptr;
  auto cursorRead = [&] { return graph->IsCursorInPlot() && !graph->DrawnReadout().empty(); };
  ProgramRun run;
  AgreeToTheDisclaimer(run)
      .Then("the dive drawn", [] { return MainWindowOnScreen() && SetsNamed(*Page().Graph(), "Depth") == 1; },
            [&] {
              graph = Page().Graph();
              screen = wxDisplay(0u).GetClientArea();
              MainWindow()->SetSize(screen);
            })
      .Then("the window as large as the screen, its graph drawn",
            [&, drawn = Drawn([&] { return graph; })] {
              return framework::FrameOnScreen(*MainWindow()) == std::optional(screen) && drawn();
            },
            [&] {
              // The graph takes the whole width of the place marked for it (it once took its right half
              // only, beside the hidden mark).
              const wxRect place = Page().FindWindow(IDC_GRAPH_FRAME)->GetRect();
              EXPECT_EQ(graph->GetRect().GetLeft(), place.GetLeft());
              EXPECT_EQ(graph->GetRect().GetWidth(), place.GetWidth());
              const wxPoint bottomEnd(graph->ValueToScreenX(1490), graph->PlotLayout().plotRect.top + 30);
              wxUIActionSimulator().MouseMove(graph->ClientToScreen(bottomEnd));
            })
      .Then("the read-out drawn at the cursor",
            [&, drawn = Drawn([&] { return graph; })] { return cursorRead() && drawn(); },
            [&] {
              const std::vector<views::ReadoutItem>& drawnItems = graph->DrawnReadout();
              const std::vector<views::ReadoutItem> items = views::ReadoutItems(*graph, graph->Page());
              EXPECT_EQ(drawnItems.size(), 11u);
              EXPECT_EQ(items.size(), drawnItems.size());
              const int lastStepSec = Dive().GetLastStepTime();
              EXPECT_EQ(items.back().text, FormatC("End Time %d:%02d", lastStepSec / 60, lastStepSec % 60));
              // In order, inside the box and apart; each one's place holds dark pixels of its text.
              const wxImage shot = CaptureWindow(*graph).ConvertToImage();
              const views::PixelRect box = views::ReadoutBox(graph->PlotLayout());
              const int textTop = views::ReadoutTextY(graph->PlotLayout());
              // The box stands over the plot, right of the Warning key.
              EXPECT_GT(box.left, views::WarningKeyBox(graph->PlotLayout()).right);
              EXPECT_LE(box.right, graph->PlotLayout().plotRect.right);
              int previousRight = box.left;
              for (std::size_t i = 0; i < std::min(drawnItems.size(), items.size()); ++i) {
                const views::ReadoutItem& item = drawnItems[i];
                EXPECT_EQ(item.text, items[i].text);
                EXPECT_GT(item.width, 0) << item.text;
                EXPECT_GT(item.x, previousRight) << item.text;
                previousRight = item.x + item.width;
                EXPECT_LT(Brightness(shot, wxRect(item.x, textTop, item.width, box.bottom - 1 - textTop)), 250)
                    << item.text;
              }
              EXPECT_LT(previousRight, box.right);
              SaveScreenshot(*graph, "dive-page-readout-full-screen.png");
              MainWindow()->Close();
            });
  EXPECT_EQ(run.Run({"--no-splash", path}), 0);
}

TEST(DivePage, TheSettingsInFrontAreThoseOfThePlanShownThroughBailoutsImportsAndLoads) {
  TempFolders folders;
  const std::string planPath = (folders.Root() / "Rebreather.ccp").string();
  const std::string divePath = (folders.Root() / "Air.ccd").string();
  {
    // 45 m on 10/50 at set-point 1.3 for 25 minutes, GF 20/80, bailout GF 100/100.
    CPlanGroup plan;
    plan.CreateDefaultPlan();
    CDivePlan& rebreather = *plan.GetDivePlan(0);
    AddBenchmarkPoint(rebreather, 0, 0, 10, 50, true, 1.3);
    AddBenchmarkPoint(rebreather, 45, 1500, 10, 50, true, 1.3);
    ASSERT_TRUE(plan.SavePlanGroup(planPath));
    CPlanGroup air;
    air.CreateDefaultPlan();
    AddBenchmarkPoint(*air.GetDivePlan(0), 30, 1200, 21, 0);
    ASSERT_TRUE(air.ExportDive(divePath, 0));
  }
  auto shownPage = [](int page = 0) { return Page(page).SettingsSheet()->Sheet().GetSelection(); };
  auto lastStepGf = [] { return Page().FormatStepReadoutItem(Dive().GetStepCount() - 1, 1); };
  auto text = [](int id) { return dynamic_cast<wxTextCtrl&>(*Page().FindWindow(id)).GetValue(); };
  auto bailedOut = [] { return Dive().IsBailoutMode() && Dive().IsBailoutPlanPresent() && Dive().GetStepCount() > 0; };
  wxMenu* menu = nullptr;
  // Once the graph shows the dive as it is now and the last menu's click is past the double-click
  // time, a right click at 10 minutes, at the bottom; the next step picks from its menu.
  std::chrono::steady_clock::time_point menuOpenedAt;
  auto graphDrawn = [&] {
    return [&, drawn = Drawn([] { return Page().Graph(); })] { return drawn() && PastDoubleClickTime(menuOpenedAt); };
  };
  auto openGraphMenu = [&] {
    menu = nullptr;
    RightClickGraphAt(*Page().Graph(), 600);
  };
  auto menuOpen = [&] { return menu != nullptr && PopupOnScreen(); };
  ProgramRun run;
  run.AnswerFile(divePath)  // Import Dive
      .Answer(wxID_NO)      // Open: save the changes? no
      .AnswerFile(planPath);
  AgreeToTheDisclaimer(run)
      .Then("the rebreather dive",
            [] {
              return MainWindowOnScreen() && Dive().GetStepCount() > 0 &&
                     Page().SettingsSheet()->Sheet().GetPageCount() == 2;
            },
            [&] {
              // A plan just loaded opens on the dive's own settings.
              EXPECT_EQ(shownPage(), DiveSettingsSheet::kDiveSettingsPage);
              EXPECT_FALSE(Dive().IsBailoutMode());
              MainWindow()->Raise();
              Page().Graph()->Bind(wxEVT_MENU_OPEN, [&](wxMenuEvent& event) {
                menu = event.GetMenu();
                menuOpenedAt = std::chrono::steady_clock::now();
                event.Skip();
              });
            })
      .Then("the graph drawn", graphDrawn(), openGraphMenu)
      .Then("the graph's menu", menuOpen, [] { PressKey('B'); })
      .Then("the bailout planned", bailedOut, [&] {
        EXPECT_EQ(shownPage(), DiveSettingsSheet::kBailoutSettingsPage);
        // Bailout GF 100/100 on a 20/80 dive: the bailout surfaces at GF 100.
        EXPECT_EQ(lastStepGf(), "GF 100");
      })
      .Then("the bailout drawn", Drawn([] { return &Page(); }), [] {
        SaveScreenshot(Page(), "dive-page-bailout-settings.png");
        TypeInto(IDC_BS_GF_LOW, "60");
        TypeInto(IDC_BS_GF_HIGH, "60");
        PressKey(WXK_TAB);
      })
      .Then("the bailout planned again", [&] { return Dive().GetBailoutGfHigh() == 60 && lastStepGf() != "GF 100"; },
            [&] {
              // Calculated with the larger of each, GF 60/80, it surfaces at GF 80; the page keeps
              // the settings as typed.
              EXPECT_EQ(lastStepGf(), "GF 80");
              EXPECT_TRUE(bailedOut());
              EXPECT_EQ(Dive().GetBailoutGfLow(), 60);
              EXPECT_EQ(text(IDC_BS_GF_LOW), "60");
              EXPECT_EQ(text(IDC_BS_GF_HIGH), "60");
              EXPECT_EQ(shownPage(), DiveSettingsSheet::kBailoutSettingsPage);
            })
      .Then("the second calculation drawn", graphDrawn(), openGraphMenu)
      .Then("the graph's menu in bailout mode", menuOpen, [] { PressKey('D'); })  // Return to Dive
      .Then("back on the dive", [] { return !Dive().IsBailoutMode(); }, [&] {
        EXPECT_EQ(shownPage(), DiveSettingsSheet::kDiveSettingsPage);
        EXPECT_TRUE(Dive().IsBailoutPlanPresent());  // kept for the next bailout
      })
      .Then("the dive drawn", graphDrawn(), openGraphMenu)
      .Then("the graph's menu on the dive", menuOpen, [] { PressKey('S'); })  // from the end of the segment
      .Then("the second bailout", bailedOut,
            [&] { EXPECT_EQ(shownPage(), DiveSettingsSheet::kBailoutSettingsPage); })
      .Then("the second bailout drawn", graphDrawn(), openGraphMenu)
      .Then("the graph's menu on the second bailout", menuOpen, [] { PressKey('C'); })  // Clear Bailout
      .Then("the bailout cleared", [] { return !Dive().IsBailoutMode() && !Dive().IsBailoutPlanPresent(); }, [&] {
        EXPECT_EQ(shownPage(), DiveSettingsSheet::kDiveSettingsPage);
      })
      .Then("the dive without a bailout drawn", graphDrawn(), openGraphMenu)
      .Then("the graph's menu once more", menuOpen, [] { PressKey('B'); })
      .Then("the third bailout", bailedOut, [&] {
        EXPECT_EQ(shownPage(), DiveSettingsSheet::kBailoutSettingsPage);
        RunCommand(ID_DIVE_IMPORT);
      })
      .Then("the dive imported",
            [] { return MainWindow()->GetTabCount() == 2 && MainWindow()->GetActiveTab() == 1 && !Dive().IsBailoutMode(); },
            [&] {
              // Every page shows its dive's settings, and the bailout shown before is left as a
              // click on Dive Settings leaves it.
              EXPECT_EQ(shownPage(), DiveSettingsSheet::kDiveSettingsPage);
              EXPECT_EQ(shownPage(1), DiveSettingsSheet::kDiveSettingsPage);
              ShowTab(0);
            })
      .Then("the first dive again", [] { return MainWindow()->GetActiveTab() == 0; }, [] {})
      .Then("the first dive drawn", graphDrawn(), openGraphMenu)
      .Then("the graph's menu after the import", menuOpen, [] { PressKey('B'); })
      .Then("the fourth bailout", bailedOut, [&] {
        EXPECT_EQ(shownPage(), DiveSettingsSheet::kBailoutSettingsPage);
        PressKey('O', wxMOD_CONTROL);
      })
      .Then("the plan loaded",
            [] {
              return MainWindow()->GetTabCount() == 1 && !Dive().IsBailoutMode() && Dive().GetStepCount() > 0 &&
                     Page().SettingsSheet()->Sheet().GetPageCount() == 2;
            },
            [&] {
              EXPECT_EQ(shownPage(), DiveSettingsSheet::kDiveSettingsPage);
              EXPECT_EQ(text(IDC_BS_GF_HIGH), "100");  // the bailout settings of the file
              MainWindow()->Close();
            });
  EXPECT_EQ(run.Run({"--no-splash", planPath}), 0);
}

// Enter on every control of the page, its buttons too, only moves the keyboard on to the next
// stop: the stops of the page's template in order (Add, Insert, Update, Delete as they stand
// there), the settings sheet's tabs and the Dive Settings fields, the profile graph (whose cursor
// the arrow keys move), then out to the dive tabs and round to Depth. Nothing is added or changed on the way, not even with 3
// m typed into Depth when Enter comes to Add. Space still presses a button.
TEST(DivePage, EnterOnEveryControlButtonsIncludedOnlyMovesTheKeyboardOnAndChangesNothing) {
  TempFolders folders;
  const std::filesystem::path plan = folders.Root() / "Dive.ccp";
  WriteOneDivePlan(plan);
  using Stop = std::function<wxWindow*()>;
  auto control = [](int id) -> Stop { return [id] { return Page().FindWindow(id); }; };
  const std::vector<std::pair<std::string, Stop>> stops = {
      {"Depth", control(IDC_DEPTH_EDIT)},
      {"Duration", control(IDC_DURATION_EDIT)},
      {"OC", control(IDC_OPEN_CIRCUIT)},  // the checked button of the circuit group
      {"NCS", control(IDC_NO_CLEAR_SURFACE)},
      {"Gas Mix", control(IDC_POINT_GAS)},
      {"Add", control(IDC_POINT_ADD)},
      {"Insert", control(IDC_POINT_INSERT)},
      {"Update", control(IDC_POINT_UPDATE)},
      {"Delete", control(IDC_POINT_DELETE)},
      {"the point list", control(IDC_POINT_LIST)},
      {"the settings tabs", [] { return static_cast<wxWindow*>(&Page().SettingsSheet()->Sheet()); }},
      {"Surface Pressure", control(IDC_DS_SURFACE_PRESSURE)},
      {"GF Low", control(IDC_DS_GF_LOW)},
      {"GF High", control(IDC_DS_GF_HIGH)},
      {"SAC Rate", control(IDC_DS_SAC_RATE)},
      {"Max PPO2", control(IDC_DS_MAX_PPO2)},
      {"Max EAD", control(IDC_DS_MAX_EAD)},
      {"Descent Rate", control(IDC_DS_DESCENT_RATE)},
      {"Ascent Rate", control(IDC_DS_ASCENT_RATE)},
      {"Last Deco Stop", control(IDC_DS_LAST_DECO_STOP)},
      {"the profile graph", control(IDC_PROFILE_GRAPH)},
      {"the dive tabs", [] { return static_cast<wxWindow*>(MainWindow()->Sheet()); }},
      {"Depth again", control(IDC_DEPTH_EDIT)},
  };
  ProgramRun run;
  AgreeToTheDisclaimer(run)
      .Then("the dive on the page", [] { return MainWindowOnScreen() && PointList().GetItemCount() == 2; },
            [] { TypeInto(IDC_DEPTH_EDIT, "3"); });
  for (std::size_t i = 0; i < stops.size(); ++i) {
    const bool last = i + 1 == stops.size();
    const auto hasTheKeys = [stop = stops[i].second] { return FocusWithin(*stop()); };
    run.Then(stops[i].first + " has the keys", hasTheKeys, [&run, last] {
      EXPECT_EQ(PointList().GetItemCount(), 2);
      EXPECT_FALSE(Dive().IsModified());
      EXPECT_TRUE(run.NativeDialogs().empty());
      if (last) Page().FindWindow(IDC_POINT_DELETE)->SetFocus();
      else PressKey(WXK_RETURN);
    });
  }
  run.Then("Delete has the keys again", [] { return FocusWithin(*Page().FindWindow(IDC_POINT_DELETE)); }, [] {
       EXPECT_EQ(Dive().GetUserPlanPointCount(), 2);
       PressKey(WXK_SPACE);
     })
      .Then("Space deleted the selected point", [] { return Dive().GetUserPlanPointCount() == 1; }, [] {
        MainWindow()->PlanGroup().ClearModified();
        MainWindow()->Close();
      });
  EXPECT_EQ(run.Run({"--no-splash", plan.string()}), 0);
}

// A button's mnemonic presses it as a click does, with what is typed in the fields, the field
// still being typed in included: Alt+A adds the point typed, Alt+I inserts one before the point
// selected, and Alt+A on a point that cannot be dived gives the refusal a click gives. With the
// bailout gas list in front, whose Add shares the letter, Alt+A in the list adds the gas typed to
// the list and no point, and Alt+A in the point fields still adds the point.
TEST(DivePage, AltAAndAltIAddAndInsertThePointStillBeingTypedAndAltARefusesAsAClickDoes) {
  TempFolders folders;
  const char* const kRefused = "\n\nUnable to add or update the item";
  auto depths = [] {
    std::vector<std::string> column;
    for (int row = 0; row < PointList().GetItemCount(); ++row) column.push_back(Cell(row, 1));
    return column;
  };
  auto altKey = [](char key) { return [key] { PressKey(key, wxMOD_ALT); }; };
  ProgramRun run;
  run.Answer(wxID_OK)   // the refused point
      .Answer(wxID_NO);  // do not save the changes at the end
  AgreeToTheDisclaimer(run)
      .Then("the main window on the screen", MainWindowOnScreen, [] { Click(IDC_OPEN_CIRCUIT); })
      .Then("open circuit chosen", [] { return !Page().FindWindow(IDC_SET_POINT_EDIT)->IsShown(); }, [] {
        TypeInto(IDC_DEPTH_EDIT, "30");
        TypeInto(IDC_DURATION_EDIT, "20");
      })
      .Then("Duration being typed in", [] { return FocusWithin(*Page().FindWindow(IDC_DURATION_EDIT)); }, altKey('a'))
      .Then("Alt+A added the point", [] { return PointList().GetItemCount() == 2; }, [&] {
        EXPECT_EQ(depths(), (std::vector<std::string>{"0     ", "30     "}));
        EXPECT_EQ(Dive().GetUserPlanPointDuration(1), 20 * 60);
        EXPECT_TRUE(FocusWithin(*Page().FindWindow(IDC_POINT_ADD))) << "the button pressed has the keys, as after a click";
        TypeInto(IDC_DEPTH_EDIT, "20");
      })
      .Then("Depth being typed in", [] { return FocusWithin(*Page().FindWindow(IDC_DEPTH_EDIT)); }, altKey('i'))
      .Then("Alt+I inserted a point before the one selected", [] { return PointList().GetItemCount() == 3; }, [&] {
        EXPECT_EQ(depths(), (std::vector<std::string>{"0     ", "20     ", "30     "}));
        EXPECT_TRUE(run.NativeDialogs().empty());
        // Air at 50 m is past the 35 m Max EAD.
        TypeInto(IDC_DEPTH_EDIT, "50");
      })
      .Then("Depth being typed in again", [] { return FocusWithin(*Page().FindWindow(IDC_DEPTH_EDIT)); }, altKey('a'))
      .Then("Alt+A refused the point", [&] { return run.NativeDialogs().size() == 1; }, [&] {
        EXPECT_EQ(run.NativeDialogs()[0], std::string("EAD of 50 m for this gas exceeds the 35 m Max EAD limit") + kRefused);
        EXPECT_EQ(depths(), (std::vector<std::string>{"0     ", "20     ", "30     "}));
        SaveScreenshot(Page(), "dive-page-mnemonics.png");
        // A closed-circuit point at 30 m brings the bailout settings; the bailout uses the gas list.
        ASSERT_EQ(Dive().AddUserPlanPoint(3, 600, 3000, true, 21, 0, 1.3, false), 3);
        Dive().SetUseBailoutGasList(true);
        MainWindow()->PlanGroup().CalculateDivePlan(0, true);
      })
      .Then("the Bailout Gas List tab", [] { return Page().SettingsSheet()->Sheet().GetPageCount() == 3; },
            [] { Page().SettingsSheet()->ShowPage(DiveSettingsSheet::kBailoutGasListPage); })
      .Then("the gas list drawn", Drawn([] { return Page().FindWindow(IDC_GL_LIST); }), [] {
        EXPECT_EQ(Dive().GetBailoutGasList(), "");
        Page().FindWindow(IDC_GL_GAS)->SetFocus();
      })
      .Then("the gas box has the keys", [] { return FocusWithin(*Page().FindWindow(IDC_GL_GAS)); },
            [] { wxUIActionSimulator().Text("32%"); })
      .Then("32% typed", [] { return dynamic_cast<wxComboBox&>(*Page().FindWindow(IDC_GL_GAS)).GetValue() == "32%"; },
            [] { Click(IDC_GL_LIST); })
      .Then("the gas list has the keys", [] { return FocusWithin(*Page().FindWindow(IDC_GL_LIST)); }, altKey('a'))
      .Then("Alt+A added the gas to the list", [] { return Dive().GetBailoutGasList() == "32/0"; }, [&] {
        EXPECT_EQ(PointList().GetItemCount(), 4) << "Alt+A in the gas list added a point";
        EXPECT_TRUE(FocusWithin(*Page().FindWindow(IDC_GL_ADD)));
        TypeInto(IDC_DEPTH_EDIT, "15");
      })
      .Then("Depth being typed in beside the gas list", [] { return FocusWithin(*Page().FindWindow(IDC_DEPTH_EDIT)); },
            altKey('a'))
      .Then("Alt+A added the point", [] { return PointList().GetItemCount() == 5; }, [&] {
        // After the point inserted by Alt+I, which is still the one selected.
        EXPECT_EQ(depths(), (std::vector<std::string>{"0     ", "20     ", "15     ", "30     ", "30     "}));
        EXPECT_EQ(Dive().GetBailoutGasList(), "32/0");
      })
      .Then("the points drawn", Drawn([] { return &PointList(); }), [] {
        SaveScreenshot(*MainWindow(), "dive-page-mnemonics-beside-the-gas-list.png");
        MainWindow()->Close();
      });
  EXPECT_EQ(run.Run({"--no-splash"}), 0);
}
