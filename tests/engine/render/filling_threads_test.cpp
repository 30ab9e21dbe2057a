/*
 * Checks how many threads are chosen for a number of cores, and that the choice reaches the
 * environment only where no number is set yet.
 */
#include "engine/render/filling_threads.h"

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace gfx {
namespace {

TEST(FillingThreadsTest, AllCoresFillUpToSixAndBeyondThatTwoAreLeftToTheCallingThread) {
  const struct {
    // Seven cores still get six threads, as 7 - 2 = 5 would be fewer than six cores get; from nine
    // on the subtraction decides, 9 - 2 = 7.
    int cores;
    int threads;
  } cases[] = {{1, 1}, {4, 4}, {6, 6}, {7, 6}, {8, 6}, {9, 7}, {15, 13}, {64, 62}};
  for (const auto& [cores, threads] : cases) EXPECT_EQ(FillingThreadsFor(cores), threads) << cores << " cores";
}

// The device reads the number as its context is made; the test's context has been made, so only the variable changes.
TEST(FillingThreadsTest, TheNumberIsChosenForTheCoresOfTheProcessUnlessThePlayerHasSetIt) {
  constexpr const char* kVariable = "LP_NUM_THREADS";
  const char* before = std::getenv(kVariable);
  // Copied, because changing the environment may invalidate the pointer that getenv returned.
  const std::optional<std::string> kept = before ? std::optional<std::string>(before) : std::nullopt;

  unsetenv(kVariable);
  ChooseFillingThreads();
  ASSERT_NE(std::getenv(kVariable), nullptr);
  EXPECT_EQ(std::string(std::getenv(kVariable)), std::to_string(FillingThreadsFor(UsableCores())));
  EXPECT_GE(UsableCores(), 1);

  setenv(kVariable, "3", 1);
  ChooseFillingThreads();
  EXPECT_EQ(std::string(std::getenv(kVariable)), "3") << "the player's own number";

  // A variable that was unset is removed again, which differs from setting it to an empty text.
  if (kept) {
    setenv(kVariable, kept->c_str(), 1);
  } else {
    unsetenv(kVariable);
  }
}

}  // namespace
}  // namespace gfx
