/*
 * Checks that CZhl16Coefficients holds Buhlmann's ZH-L16A and ZH-L16C tables and a custom variant
 * copied from ZH-L16C, that out-of-range lookups fail without writing, and that SetCompartment
 * accepts or refuses values and changes only the custom rows. It then checks that
 * CDivePlan::InitConstants turns half-times into per-second and per-minute saturation factors. It
 * also checks that the plan group's algorithm picks the coefficient set, falling back to ZH-L16C
 * for an unknown one, as read from the debug log.
 */
#include "engine/Zhl16Coefficients.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/DivePlan.h"
#include "tests/engine/DiveTestSupport.h"

namespace {

// Compares every field exactly rather than within a tolerance, because untouched custom rows start
// as ZH-L16C and should stay bit-for-bit equal.
void ExpectSame(const Zhl16Compartment& a, const Zhl16Compartment& b) {
  EXPECT_EQ(a.nitrogenHalfTimeMin, b.nitrogenHalfTimeMin);
  EXPECT_EQ(a.heliumHalfTimeMin, b.heliumHalfTimeMin);
  EXPECT_EQ(a.nitrogenAMbar, b.nitrogenAMbar);
  EXPECT_EQ(a.nitrogenB, b.nitrogenB);
  EXPECT_EQ(a.heliumAMbar, b.heliumAMbar);
  EXPECT_EQ(a.heliumB, b.heliumB);
}

}  // namespace

namespace {

// Buhlmann's ZH-L16 tables as published, a in bar: nitrogen half-time (min), ZH-L16A nitrogen a,
// ZH-L16C nitrogen a, nitrogen b, helium half-time (min), helium a, helium b. ZH-L16C differs
// from ZH-L16A only in nitrogen a of compartments 5 to 15.
struct PublishedCompartment {
  double nitrogenHalfTimeMin;
  double nitrogenABarA;
  double nitrogenABarC;
  double nitrogenB;
  double heliumHalfTimeMin;
  double heliumABar;
  double heliumB;
};

// Row c is compartment c + 1. Row 4 (compartment 5) is the first where the A and C nitrogen a
// differ: 0.6667 against 0.6200 bar, which the log tests see as 666.7 and 620.0 mbar.
constexpr PublishedCompartment kPublishedZhl16[16] = {
    {4.0, 1.2599, 1.2599, 0.5050, 1.51, 1.7424, 0.4245},
    {8.0, 1.0000, 1.0000, 0.6514, 3.02, 1.3830, 0.5747},
    {12.5, 0.8618, 0.8618, 0.7222, 4.72, 1.1919, 0.6527},
    {18.5, 0.7562, 0.7562, 0.7825, 6.99, 1.0458, 0.7223},
    {27.0, 0.6667, 0.6200, 0.8126, 10.21, 0.9220, 0.7582},
    {38.3, 0.5933, 0.5043, 0.8434, 14.48, 0.8205, 0.7957},
    {54.3, 0.5282, 0.4410, 0.8693, 20.53, 0.7305, 0.8279},
    {77.0, 0.4701, 0.4000, 0.8910, 29.11, 0.6502, 0.8553},
    {109.0, 0.4187, 0.3750, 0.9092, 41.20, 0.5950, 0.8757},
    {146.0, 0.3798, 0.3500, 0.9222, 55.19, 0.5545, 0.8903},
    {187.0, 0.3497, 0.3295, 0.9319, 70.69, 0.5333, 0.8997},
    {239.0, 0.3223, 0.3065, 0.9403, 90.34, 0.5189, 0.9073},
    {305.0, 0.2971, 0.2835, 0.9477, 115.29, 0.5181, 0.9122},
    {390.0, 0.2737, 0.2610, 0.9544, 147.42, 0.5176, 0.9171},
    {498.0, 0.2523, 0.2480, 0.9602, 188.24, 0.5172, 0.9217},
    {635.0, 0.2327, 0.2327, 0.9653, 240.03, 0.5119, 0.9267},
};

}  // namespace

// Every value of ZH-L16A, ZH-L16C and the custom variant, which starts as ZH-L16C. The table
// holds a in millibar. A printed value has at most four decimals, so any change of one digit
// moves it by far more than the tolerance.
TEST(Zhl16CoefficientsTest, EveryVariantHoldsThePublishedTable) {
  const CZhl16Coefficients table;
  // The custom variant is compared with the C column because it starts as a copy of ZH-L16C.
  for (const int variant : {kZhl16A, kZhl16C, kZhl16Custom}) {
    for (int c = 0; c < 16; ++c) {
      SCOPED_TRACE(testing::Message() << "variant " << variant << ", compartment " << c + 1);
      const PublishedCompartment& published = kPublishedZhl16[c];
      Zhl16Compartment values;
      ASSERT_TRUE(table.GetCompartment(variant, c, values));
      const double nitrogenABar = variant == kZhl16A ? published.nitrogenABarA : published.nitrogenABarC;
      constexpr double kTolerance = 1e-9;
      EXPECT_NEAR(values.nitrogenHalfTimeMin, published.nitrogenHalfTimeMin, kTolerance);
      // The table holds a in millibar, so 1.2599 bar is expected as 1259.9 mbar.
      EXPECT_NEAR(values.nitrogenAMbar, nitrogenABar * 1000, kTolerance);
      EXPECT_NEAR(values.nitrogenB, published.nitrogenB, kTolerance);
      EXPECT_NEAR(values.heliumHalfTimeMin, published.heliumHalfTimeMin, kTolerance);
      EXPECT_NEAR(values.heliumAMbar, published.heliumABar * 1000, kTolerance);
      EXPECT_NEAR(values.heliumB, published.heliumB, kTolerance);
    }
  }
}

TEST(Zhl16CoefficientsTest, LookupsOutsideTheTableWriteNothing) {
  const CZhl16Coefficients table;
  Zhl16Compartment values;
  // A sentinel value: if any failing lookup below wrote into values, it would no longer be 42.
  values.nitrogenB = 42;
  // Variant 3 is outside the three defined variants, and compartment 16 is one past the last
  // index, 15.
  EXPECT_FALSE(table.GetCompartment(3, 0, values));
  EXPECT_FALSE(table.GetCompartment(-1, 0, values));
  EXPECT_FALSE(table.GetCompartment(kZhl16C, 16, values));
  EXPECT_FALSE(table.GetCompartment(kZhl16C, -1, values));
  EXPECT_EQ(values.nitrogenB, 42);
}

TEST(Zhl16CoefficientsTest, SettingACustomRowChangesOnlyThatRow) {
  CZhl16Coefficients table;
  // Sets custom compartment index 4 (the fifth) with a nitrogen half-time of 30 and a helium b of
  // 1.0, as read back below.
  ASSERT_TRUE(table.SetCompartment(4, 30, 11, 600, 0.8, 900, 1.0));
  Zhl16Compartment custom;
  Zhl16Compartment c;
  for (int compartment = 0; compartment < 16; ++compartment) {
    ASSERT_TRUE(table.GetCompartment(kZhl16Custom, compartment, custom));
    ASSERT_TRUE(table.GetCompartment(kZhl16C, compartment, c));
    if (compartment != 4) ExpectSame(custom, c);
  }
  ASSERT_TRUE(table.GetCompartment(kZhl16Custom, 4, custom));
  EXPECT_EQ(custom.nitrogenHalfTimeMin, 30);
  EXPECT_EQ(custom.heliumB, 1.0);
  ASSERT_TRUE(table.GetCompartment(kZhl16C, 4, c));
  // ZH-L16C keeps its published 27-minute half-time, so the custom row is a separate copy.
  EXPECT_EQ(c.nitrogenHalfTimeMin, 27.0);
  ASSERT_TRUE(table.GetCompartment(kZhl16A, 4, c));
  // ZH-L16A is also untouched. Exact equality holds because 666.7 is expected to be stored as that
  // literal.
  EXPECT_EQ(c.nitrogenAMbar, 666.7);
}

// Refused in turn: index 16 and -1, a zero half-time, a negative half-time, a negative a, a zero
// b, b above 1, NaN and infinity.
TEST(Zhl16CoefficientsTest, ImpossibleCustomRowsAreRefused) {
  CZhl16Coefficients table;
  EXPECT_FALSE(table.SetCompartment(16, 30, 11, 600, 0.8, 900, 0.8));
  EXPECT_FALSE(table.SetCompartment(-1, 30, 11, 600, 0.8, 900, 0.8));
  EXPECT_FALSE(table.SetCompartment(0, 0, 11, 600, 0.8, 900, 0.8));
  EXPECT_FALSE(table.SetCompartment(0, 30, -1, 600, 0.8, 900, 0.8));
  EXPECT_FALSE(table.SetCompartment(0, 30, 11, -0.1, 0.8, 900, 0.8));
  EXPECT_FALSE(table.SetCompartment(0, 30, 11, 600, 0, 900, 0.8));
  EXPECT_FALSE(table.SetCompartment(0, 30, 11, 600, 0.8, 900, 1.01));
  EXPECT_FALSE(table.SetCompartment(0, NAN, 11, 600, 0.8, 900, 0.8));
  EXPECT_FALSE(table.SetCompartment(0, 30, 11, INFINITY, 0.8, 900, 0.8));
  Zhl16Compartment values;
  ASSERT_TRUE(table.GetCompartment(kZhl16Custom, 0, values));
  // After every refusal, custom compartment 0 still has its ZH-L16C half-time of 4 minutes.
  EXPECT_EQ(values.nitrogenHalfTimeMin, 4.0);
  EXPECT_TRUE(table.SetCompartment(0, 30, 11, 0, 0.8, 0, 1.0));  // a = 0 and b = 1 are possible
}

using EngineConstantsTest = DiveTest;

// Rate factor k = 1 - 2^(-dt / halfTime). For the 4-minute compartment this gives dt/halfTime =
// 1/240 per second and 1/4 per minute.
TEST_F(EngineConstantsTest, RateFactorsPerSecondAndPerMinute) {
  CDivePlan dive;
  dive.InitConstants();
  // 1 - 2^(-1/240) and 1 - 2^(-1/4) for the 4-minute compartment.
  EXPECT_NEAR(dive.GetNitrogenRatePerSecond()[0], 0.0028839467, 1e-9);
  EXPECT_NEAR(dive.GetNitrogenRatePerMinute()[0], 0.1591035847, 1e-9);
  // The 635-minute compartment halves in 635 minutes: (1 - k)^(635*60) = 1/2.
  EXPECT_NEAR(std::pow(1 - dive.GetNitrogenRatePerSecond()[15], 635 * 60), 0.5, 1e-10);
  // The same halving rule for the helium half-time of 240.03 minutes, using the per-minute factor.
  EXPECT_NEAR(std::pow(1 - dive.GetHeliumRatePerMinute()[15], 240.03), 0.5, 1e-10);
  // Index 8 is compartment 9, whose published helium half-time is 41.20 minutes.
  EXPECT_EQ(dive.GetHeliumHalfTimes()[8], 41.2);
}

TEST_F(EngineConstantsTest, TheGroupsAlgorithmChoosesTheCoefficients) {
  // Level 4 makes InitConstants write the algorithm name and the coefficient arrays into the log
  // that LogText returns.
  TheDebugLog().SetDebugLevel(4);
  CDivePlan dive;
  // A group with algorithm 0 selects ZH-L16A, so the fifth m_AN entry below is 666.7 rather than
  // 620.0.
  TestGroup zhl16a(0);
  dive.SetPlanGroup(&zhl16a);
  dive.InitConstants();
  const std::string log = LogText();
  EXPECT_NE(log.find("Dive plan Init Constants\nUsing ZH-L16A Algorithm\n"), std::string::npos);
  EXPECT_NE(log.find("ZHL16 Nitrogen [0..15] 4.00 8.00 12.50 18.50 27.00 "), std::string::npos);
  EXPECT_NE(log.find("m_AN [0..15] 1259.900000 1000.000000 861.800000 756.200000 666.700000 "), std::string::npos);
  EXPECT_NE(log.find("m_BH [0..15] 0.424500 "), std::string::npos);
}

TEST_F(EngineConstantsTest, AnUnknownAlgorithmFallsBackToZhl16c) {
  TheDebugLog().SetDebugLevel(4);
  CDivePlan dive;
  // Algorithm 3 is undefined, so the ZH-L16C values are used: the fifth m_AN entry is 620.000000,
  // and the half-times are still filled in.
  TestGroup unknown(3);
  dive.SetPlanGroup(&unknown);
  dive.InitConstants();
  const std::string log = LogText();
  EXPECT_NE(log.find("Using UNDEFINED Algorithm\n"), std::string::npos);
  EXPECT_NE(log.find("Algorithm 3 is not defined - using the ZH-L16C coefficients\n"), std::string::npos);
  EXPECT_NE(log.find("m_AN [0..15] 1259.900000 1000.000000 861.800000 756.200000 620.000000 "), std::string::npos);
  EXPECT_EQ(dive.GetNitrogenHalfTimes()[15], 635.0);
}
