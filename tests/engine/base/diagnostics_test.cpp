/*
 * Checks that a name is reported as unbuilt only once, by collecting the reported texts through a
 * listener that is a plain function.
 */
#include "engine/base/diagnostics.h"

#include <gmock/gmock.h>

namespace {

std::vector<std::string>& Reported() {
  // Static because Record, a free function, has nowhere else to keep what it hears.
  static std::vector<std::string> reported;
  return reported;
}

void Record(const Problem& problem) {
  if (problem.kind == Problem::Kind::kUnbuilt) Reported().push_back(problem.text);
}

// The names are the test's own: what a run has reported stays reported.
TEST(Unbuilt, EachNameIsReportedOnceAndALineOfNamesSilencesTheirLaterMarkers) {
  ProblemReported().Add(&Record);
  Unbuilt(std::vector<std::string>{"ClosedAtStartA", "ClosedAtStartB"});
  Unbuilt("ClosedAtStartA");
  // ClosedAtStartB was in the first list, so this one reports ReachedLaterC alone.
  Unbuilt(std::vector<std::string>{"ClosedAtStartB", "ReachedLaterC"});
  Unbuilt("ReachedLaterD");
  Unbuilt("ReachedLaterD");
  Unbuilt(std::vector<std::string>{"ReachedLaterD"});
  ProblemReported().Remove(&Record);
  EXPECT_THAT(Reported(), testing::ElementsAre("ClosedAtStartA, ClosedAtStartB", "ReachedLaterC", "ReachedLaterD"));
}

}  // namespace
