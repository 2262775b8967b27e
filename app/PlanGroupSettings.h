#pragma once
// The Dive Plan Settings dialog: the settings of the whole plan rather than of one dive: how the
// tissues off-gas over the surface intervals, the decompression algorithm, and the cylinder
// working pressure and gas reserve of the gas-consumption tables. Load reads a custom
// compartment values file into the coefficients at once (whether or not the dialog is then
// confirmed). The algorithm is ZH-L16C or Custom, which shows Load; the dialog opens on the
// plan's own. A number the user leaves alone comes back exactly as it was given, also when the
// field shows it rounded (in psi) or outside the field's range.
#include "app/core/PlanGroupSettingsValues.h"
#include "controls/HelpDlg.h"
#include "engine/Gas.h"

namespace controls {
class CNumSpinCtrl;
}

namespace app {

struct PlanSettingsSpinField;

class CPlanGroupSettings : public controls::CHelpDlg {
 public:
  explicit CPlanGroupSettings(wxWindow* parent = nullptr);

  // Set by the caller before the dialog runs and read after OK.
  PlanGroupSettingsValues m_values;

  // The Load button: asks for a custom values file and reads it into the coefficients.
  void LoadCustomValues();

 protected:
  wxWindow* CreateControl(wxWindow* parent, const platform::DialogControl& control, const wxPoint& position,
                          const wxSize& size) override;
  bool OnInitDialog() override;
  void DoDataExchange(bool save) override;
  bool TransferDataFromWindow() override;

 private:
  controls::CNumSpinCtrl* Spin(int id) const;
  void SetUpSpins();
  // Shows the value (in the engine's unit) in the field; what the field then reads.
  double SetUpSpin(const PlanSettingsSpinField& field, double value, UnitSystem units);
  // What the field of the arrows reads; 0 without them.
  double Reading(int spinId) const;
  void ShowLoadForCustom();

  PlanGroupSettingsNumbers shown_;
};

}  // namespace app
