// The Dive Plan Settings dialog of the real program: what it shows in imperial units, the
// custom compartment values it loads, and what its OK does to the plan: a plan on Custom stays on
// it, and OK on an untouched dialog changes nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "app/DivePlannerDlg.h"
#include "app/PlanGroupSettings.h"
#include "bench/BenchmarkDives.h"
#include "engine/Zhl16Coefficients.h"
#include "framework/TemplateWindows.h"
#include "platform/Registry.h"
#include "resources/resource.h"
#include "tests/app/ProgramRun.h"
#include "tests/gui/GuiTestSupport.h"
#include "tests/support/TempFolders.h"

namespace {

CPlanGroup& Plan() { return MainWindow()->PlanGroup(); }

wxString Text(wxWindow& dialog, int id) { return dynamic_cast<wxTextCtrl*>(dialog.FindWindow(id))->GetValue(); }
bool Chosen(wxWindow& dialog, int id) { return dynamic_cast<wxRadioButton*>(dialog.FindWindow(id))->GetValue(); }
bool Shown(wxWindow& dialog, int id) { return dialog.FindWindow(id)->IsShown(); }

Zhl16Compartment Custom(int compartment) {
  Zhl16Compartment values;
  EXPECT_TRUE(Zhl16Coefficients().GetCompartment(kZhl16Custom, compartment, values));
  return values;
}

// Custom values more conservative than ZH-L16C: its a coefficients four fifths as large.
void LoadConservativeCustomValues() {
  for (int compartment = 0; compartment < CZhl16Coefficients::kCompartments; ++compartment) {
    Zhl16Compartment c;
    ASSERT_TRUE(Zhl16Coefficients().GetCompartment(kZhl16C, compartment, c));
    ASSERT_TRUE(Zhl16Coefficients().SetCompartment(compartment, c.nitrogenHalfTimeMin, c.heliumHalfTimeMin,
                                                   0.8 * c.nitrogenAMbar, c.nitrogenB, 0.8 * c.heliumAMbar, c.heliumB));
  }
}

int EndTimeSec(const CDivePlan& dive) { return dive.GetStepTime(dive.GetStepCount() - 1); }

// The end time of the plan file's first dive calculated with the algorithm, away from the program.
int EndTimeSec(const std::filesystem::path& plan, int algorithm) {
  CPlanGroup group;
  EXPECT_TRUE(group.LoadPlanGroup(plan.string()));
  group.SetAlgorithm(algorithm);
  EXPECT_TRUE(group.CalculateDivePlan(0, true));
  return EndTimeSec(*group.GetDivePlan(0));
}

}  // namespace

TEST(PlanSettings, ImperialValuesCustomValuesFromAFileAndOkSettingTheAlgorithmAndTheChange) {
  TempFolders folders;
  platform::Registry().WriteDword("Software\\Velmar\\VelmarTessaline\\Settings\\General", "Units", 1);
  // Twenty lines: n-th nitrogen half-time 10n, a 1000 + n, b 0.5; helium half-time 2n, a 1500,
  // b 0.4. The last four lines could be no compartment.
  std::string values;
  for (int n = 1; n <= 16; ++n) {
    values += std::to_string(10 * n) + "," + std::to_string(1000 + n) + ",0.5," + std::to_string(2 * n) + ",1500,0.4\n";
  }
  values += "0,0,0,0,0,0\nfour\nmore\nlines\n";
  const std::filesystem::path good = folders.Root() / "twenty.csv";
  const std::filesystem::path bad = folders.Root() / "bad.csv";
  WriteFileText(good, values);
  WriteFileText(bad, "5,1100,0.55,2,1600,0.45\n5,1100,1.55,2,1600,0.45\n");
  ProgramRun run;
  run.AnswerFile(good.string())  // Load
      .Answer(wxID_OK)           // told that four lines were not read
      .AnswerFile(bad.string())  // Load again: line 2 is wrong
      .Answer(wxID_OK);          // its message
  app::CPlanGroupSettings* dialog = nullptr;
  AgreeToTheDisclaimer(run)
      .Then("the main window on the screen", [] { return MainWindow() != nullptr && MainWindow()->IsShownOnScreen(); },
            [] {
              Plan().SetAlgorithm(2);
              Plan().SetSurfaceIntervalMethod(1);
              Plan().SetCylinderWorkingPressure(200);
              Plan().SetGasReserve(20.5);
              Plan().ClearModified();
              RunCommandLater(ID_DIVE_PLAN_SETTINGS);
            })
      .Then("the Dive Plan Settings dialog", [&] { return (dialog = FindShown<app::CPlanGroupSettings>()) != nullptr; },
            [] {})
      .Then("the dialog drawn", Drawn([&] { return dialog; }), [&] {
        // 200 bar is 2900.754 psi, shown without decimals.
        EXPECT_EQ(dialog->FindWindow(IDC_SETTINGS_CYLINDER_LABEL)->GetLabel(), "Cylinder Working Pressure (psi)");
        EXPECT_EQ(Text(*dialog, IDC_SETTINGS_CYLINDER_PRESSURE), "2901");
        EXPECT_EQ(Text(*dialog, IDC_SETTINGS_GAS_RESERVE), "20.5");
        EXPECT_TRUE(Chosen(*dialog, IDC_SETTINGS_SI_BUHLMANN));
        // Opened on the plan's Custom, which offers Load; ZH-L16A is no choice.
        EXPECT_TRUE(Chosen(*dialog, IDC_SETTINGS_CUSTOM));
        EXPECT_TRUE(Shown(*dialog, IDC_SETTINGS_ZHL16C));
        EXPECT_FALSE(Chosen(*dialog, IDC_SETTINGS_ZHL16C));
        for (int hidden : {IDC_SETTINGS_ZHL16A, IDC_SETTINGS_OEM, IDC_SETTINGS_MAXPIGT}) {
          EXPECT_FALSE(Shown(*dialog, hidden)) << hidden;
        }
      })
      .Then("Load offered", Drawn([&] { return dialog->FindWindow(IDC_SETTINGS_LOAD); }), [&] {
        SaveScreenshot(*dialog, "plan-settings");
        ClickOn(dialog->FindWindow(IDC_SETTINGS_LOAD));
      })
      .Then("the values loaded", [&] { return run.NativeDialogs().size() == 2; }, [&] {
        EXPECT_EQ(run.NativeDialogs()[0], "Select custom settings file to open");
        EXPECT_EQ(run.NativeDialogs()[1].rfind("The custom values file twenty.csv holds 20 lines of values", 0), 0u);
        for (int n = 1; n <= 16; ++n) {
          const Zhl16Compartment c = Custom(n - 1);
          EXPECT_DOUBLE_EQ(c.nitrogenHalfTimeMin, 10.0 * n);
          EXPECT_DOUBLE_EQ(c.nitrogenAMbar, 1000.0 + n);
          EXPECT_DOUBLE_EQ(c.heliumHalfTimeMin, 2.0 * n);
          EXPECT_DOUBLE_EQ(c.heliumB, 0.4);
        }
        ClickOn(dialog->FindWindow(IDC_SETTINGS_LOAD));
      })
      .Then("the damaged file refused", [&] { return run.NativeDialogs().size() == 4; }, [&] {
        EXPECT_EQ(run.NativeDialogs()[3].rfind("Line 2 of the custom values file bad.csv is not a compartment", 0), 0u);
        EXPECT_DOUBLE_EQ(Custom(0).nitrogenHalfTimeMin, 10.0);  // nothing of the damaged file taken
        // A reserve beyond its range is brought back to 50 % when the field is left for OK.
        dynamic_cast<wxTextCtrl*>(dialog->FindWindow(IDC_SETTINGS_GAS_RESERVE))->SetValue("75");
        dialog->FindWindow(IDC_SETTINGS_GAS_RESERVE)->SetFocus();
      })
      .Then("the reserve typed", [&] { return FocusWithin(*dialog->FindWindow(IDC_SETTINGS_GAS_RESERVE)); }, [&] { ClickOn(dialog->FindWindow(framework::kIdOk)); })
      .Then("the dialog closed", DialogEnded<app::CPlanGroupSettings>, [] {
        EXPECT_EQ(Plan().GetAlgorithm(), 2);
        EXPECT_EQ(Plan().GetSurfaceIntervalMethod(), 1);
        // Left alone, the pressure shown as 2901 psi stays 200 bar, not 2901 psi's 200.019 bar.
        EXPECT_EQ(Plan().GetCylinderWorkingPressure(), 200);
        EXPECT_DOUBLE_EQ(Plan().GetGasReserve(), 50);
        EXPECT_TRUE(Plan().m_modified);
        Plan().ClearModified();
        RunCommandLater(ID_DIVE_PLAN_SETTINGS);
      })
      .Then("the dialog again", [&] { return (dialog = FindShown<app::CPlanGroupSettings>()) != nullptr; }, [] {})
      .Then("drawn again", Drawn([&] { return dialog; }), [&] {
        EXPECT_TRUE(Chosen(*dialog, IDC_SETTINGS_CUSTOM));
        EXPECT_TRUE(Shown(*dialog, IDC_SETTINGS_LOAD));
        EXPECT_EQ(Text(*dialog, IDC_SETTINGS_GAS_RESERVE), "50");
        ClickOn(dialog->FindWindow(framework::kIdOk));  // nothing touched
      })
      .Then("closed again", DialogEnded<app::CPlanGroupSettings>, [] {
        EXPECT_EQ(Plan().GetAlgorithm(), 2);
        EXPECT_EQ(Plan().GetCylinderWorkingPressure(), 200);
        EXPECT_FALSE(Plan().m_modified);
        Pump();
        EXPECT_EQ(MainWindow()->GetTitle(), "Velmar Tessaline v1.0.0.1");
        MainWindow()->Close();
      });
  EXPECT_EQ(run.Run({"--no-splash"}), 0);
  EXPECT_FALSE(platform::Registry()
                   .ReadString("Software\\Velmar\\VelmarTessaline\\Settings\\Dive Plan", "Custom Compartment Values")
                   .value_or("")
                   .empty());
}

TEST(PlanSettings, APlanOnCustomStaysOnItThroughAnUntouchedOkAndZhl16cTakesItBackToTheTable) {
  TempFolders folders;
  const std::filesystem::path path = folders.Root() / "Custom.ccp";
  {
    CPlanGroup plan;
    PlanOpenCircuitTrimix(*plan.GetDivePlan(0));
    plan.SetAlgorithm(2);
    ASSERT_TRUE(plan.SavePlanGroup(path.string()));
  }
  ASSERT_NE(ReadFileText(path).find("\r\n002~2\r\n"), std::string::npos);
  // The values the diver loaded; the same dive calculated with each algorithm set directly.
  LoadConservativeCustomValues();
  const int customEndSec = EndTimeSec(path, 2);
  const int zhl16cEndSec = EndTimeSec(path, 1);
  ASSERT_GT(customEndSec, zhl16cEndSec + 60);  // the conservative values hold the diver longer
  ProgramRun run;
  app::CPlanGroupSettings* dialog = nullptr;
  auto opened = [&] { return (dialog = FindShown<app::CPlanGroupSettings>()) != nullptr; };
  AgreeToTheDisclaimer(run)
      // Past its 25 minutes at the bottom: the dive of the file calculated, not a part of it.
      .Then("the plan opened and calculated",
            [] { return MainWindowOnScreen() && EndTimeSec(*Plan().GetDivePlan(0)) > 25 * 60; },
            [&] {
              EXPECT_EQ(Plan().GetAlgorithm(), 2);
              EXPECT_EQ(EndTimeSec(*Plan().GetDivePlan(0)), customEndSec);
              RunCommandLater(ID_DIVE_PLAN_SETTINGS);
            })
      .Then("the dialog", opened, [] {})
      .Then("the dialog drawn", Drawn([&] { return dialog; }), [&] {
        EXPECT_TRUE(Chosen(*dialog, IDC_SETTINGS_CUSTOM));
        EXPECT_TRUE(Shown(*dialog, IDC_SETTINGS_LOAD));
        SaveScreenshot(*dialog, "plan-settings-custom");
        ClickOn(dialog->FindWindow(framework::kIdOk));
      })
      .Then("closed untouched", DialogEnded<app::CPlanGroupSettings>, [&] {
        EXPECT_EQ(Plan().GetAlgorithm(), 2);
        EXPECT_EQ(EndTimeSec(*Plan().GetDivePlan(0)), customEndSec);
        EXPECT_FALSE(Plan().m_modified);
        RunCommandLater(ID_DIVE_PLAN_SETTINGS);
      })
      .Then("the dialog again", opened, [] {})
      .Then("drawn again", Drawn([&] { return dialog; }), [&] { ClickOn(dialog->FindWindow(IDC_SETTINGS_ZHL16C)); })
      .Then("ZH-L16C chosen, Load gone",
            [&] { return Chosen(*dialog, IDC_SETTINGS_ZHL16C) && !Shown(*dialog, IDC_SETTINGS_LOAD); },
            [&] { ClickOn(dialog->FindWindow(framework::kIdOk)); })
      .Then("closed on ZH-L16C", DialogEnded<app::CPlanGroupSettings>, [&] {
        EXPECT_EQ(Plan().GetAlgorithm(), 1);
        EXPECT_EQ(EndTimeSec(*Plan().GetDivePlan(0)), zhl16cEndSec);
        EXPECT_TRUE(Plan().m_modified);
        Plan().ClearModified();
        MainWindow()->Close();
      });
  EXPECT_EQ(run.Run({"--no-splash", path.string()}), 0);
}
