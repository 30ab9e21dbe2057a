/*
 * Runs the tests with a listener that turns each reported problem into a failure, or hands it to
 * the living ExpectedProblems. Just one of those may live at a time; kUnbuilt problems are
 * ignored.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/diagnostics.h"
#include "tests/support/problems.h"

namespace {

ExpectedProblems* expecting = nullptr;

void OnProblem(const Problem& problem) {
  if (problem.kind == Problem::Kind::kUnbuilt) return;
  if (expecting) {
    expecting->texts.push_back(problem.text);
  } else {
    ADD_FAILURE() << "reported: " << problem.text;
  }
}

}  // namespace

ExpectedProblems::ExpectedProblems() { expecting = this; }

ExpectedProblems::~ExpectedProblems() { expecting = nullptr; }

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  ProblemReported().Add(&OnProblem);
  return RUN_ALL_TESTS();
}
