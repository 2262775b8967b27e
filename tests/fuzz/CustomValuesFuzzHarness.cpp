/*
 * Reads the input as custom compartment values into a copy of a default coefficient table and
 * checks what the reader promises. A failed reading must name a line from 1 to kCompartments and
 * leave the table as it was. A successful one must put every custom value within its range. The
 * table written as text with ';' and read back into a fresh table must then come out equal.
 */
#include "tests/fuzz/CustomValuesFuzzHarness.h"

#include <string_view>

#include "app/core/CustomCompartmentValues.h"
#include "engine/Zhl16Coefficients.h"
#include "tests/fuzz/FuzzSupport.h"

namespace valuesfuzz {
namespace {

using fuzzsupport::Require;

// Compares all six values of the custom set exactly, compartment by compartment; a compartment
// that either table cannot give stops the process.
bool Same(const CZhl16Coefficients& a, const CZhl16Coefficients& b) {
  for (int c = 0; c < CZhl16Coefficients::kCompartments; ++c) {
    Zhl16Compartment x;
    Zhl16Compartment y;
    Require(a.GetCompartment(kZhl16Custom, c, x) && b.GetCompartment(kZhl16Custom, c, y));
    if (x.nitrogenHalfTimeMin != y.nitrogenHalfTimeMin || x.heliumHalfTimeMin != y.heliumHalfTimeMin ||
        x.nitrogenAMbar != y.nitrogenAMbar || x.nitrogenB != y.nitrogenB || x.heliumAMbar != y.heliumAMbar ||
        x.heliumB != y.heliumB) {
      return false;
    }
  }
  return true;
}

void RequireSoundValues(const CZhl16Coefficients& table) {
  for (int c = 0; c < CZhl16Coefficients::kCompartments; ++c) {
    Zhl16Compartment v;
    Require(table.GetCompartment(kZhl16Custom, c, v));
    Require(app::kCustomHalfTimeMin.Holds(v.nitrogenHalfTimeMin) && app::kCustomHalfTimeMin.Holds(v.heliumHalfTimeMin));
    Require(app::kCustomAMbar.Holds(v.nitrogenAMbar) && app::kCustomAMbar.Holds(v.heliumAMbar));
    Require(app::kCustomB.Holds(v.nitrogenB) && app::kCustomB.Holds(v.heliumB));
  }
}

}  // namespace

void RunCustomValues(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const CZhl16Coefficients before;
  // before stays untouched, so that after a failed reading the table can be compared with the
  // default one.
  CZhl16Coefficients table = before;
  const app::CustomValuesReading reading = app::ReadCustomCompartmentValues(text, table);
  if (reading.result != app::CustomValuesReading::Result::kRead) {
    Require(reading.wrongLine >= 1 && reading.wrongLine <= CZhl16Coefficients::kCompartments);
    Require(Same(table, before));
    return;
  }
  RequireSoundValues(table);
  CZhl16Coefficients reread;
  // Writer and reader both use ';', and reread starts as a default table, so equality shows that
  // every value came back from the text.
  Require(app::ReadCustomCompartmentValues(app::CustomCompartmentValuesText(table, ';'), reread, ';').result ==
          app::CustomValuesReading::Result::kRead);
  Require(Same(reread, table));
}

void PrepareProcess() {}

}  // namespace valuesfuzz
