#include "engine/support/PerfTimer.h"

#include <gtest/gtest.h>

#include <thread>

using namespace std::chrono_literals;

namespace {

double SecondsBetween(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

}  // namespace

// A busy machine stretches every sleep, so the timer is held between what it timed at least (the
// sleeps) and what the test saw pass around each round, which leaves out the pause between them.
TEST(PerfTimer, RoundsAddUpUntilReset) {
  using Clock = std::chrono::steady_clock;
  CPerfTimer timer;
  EXPECT_FALSE(timer.IsRunning());
  EXPECT_DOUBLE_EQ(timer.Elapsed(), 0.0);
  const Clock::time_point firstRoundStart = Clock::now();
  timer.Start(false);
  std::this_thread::sleep_for(200ms);
  timer.Stop();
  const Clock::time_point firstRoundEnd = Clock::now();
  std::this_thread::sleep_for(100ms);  // not counted
  const Clock::time_point secondRoundStart = Clock::now();
  timer.Start(false);
  std::this_thread::sleep_for(200ms);
  timer.Stop();
  const Clock::time_point secondRoundEnd = Clock::now();
  EXPECT_GE(timer.Elapsed(), 0.4);
  EXPECT_LE(timer.Elapsed(),
            SecondsBetween(firstRoundStart, firstRoundEnd) + SecondsBetween(secondRoundStart, secondRoundEnd));

  const Clock::time_point resetRoundStart = Clock::now();
  timer.Start(true);
  std::this_thread::sleep_for(100ms);
  timer.Stop();
  const double resetRoundSec = SecondsBetween(resetRoundStart, Clock::now());
  EXPECT_GE(timer.Elapsed(), 0.1);
  EXPECT_LE(timer.Elapsed(), resetRoundSec);
  const double stopped = timer.Elapsed();
  timer.Stop();  // stopping a stopped timer changes nothing
  EXPECT_DOUBLE_EQ(timer.Elapsed(), stopped);
}

TEST(PerfTimer, ElapsedOfARunningTimerGrowsAndKeepsItRunning) {
  CPerfTimer timer(true);
  std::this_thread::sleep_for(20ms);
  double first = timer.Elapsed();
  std::this_thread::sleep_for(20ms);
  double second = timer.Elapsed();
  EXPECT_GT(first, 0.015);
  EXPECT_GT(second, first);
  EXPECT_TRUE(timer.IsRunning());
  timer.Init(false);
  EXPECT_FALSE(timer.IsRunning());
  EXPECT_DOUBLE_EQ(timer.Elapsed(), 0.0);
}
