// A problem that the engine reports fails the running test, unless the test expects it.
#pragma once

#include <string>
#include <vector>

// While it lives, reported problems are collected here instead of failing the test.
class ExpectedProblems {
 public:
  ExpectedProblems();
  ~ExpectedProblems();

  std::vector<std::string> texts;
};
