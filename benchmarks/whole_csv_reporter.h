// WholeCsvReporter: a CSV report of every benchmark that runs, whichever counters each one adds.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

// The library's CSV report takes its columns from the first benchmark and stops the program at a later one that adds
// a counter of its own, so this one keeps the runs and hands them over together at the end, under every counter's
// column. The library means to drop its CSV report, and says so on every use; until then, this is the report that
// spreadsheets read.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
class WholeCsvReporter final : public benchmark::CSVReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  std::vector<Run> runs_;
};
#pragma clang diagnostic pop

// A flag of the library's as it reads it: the value of the last `--FLAG=VALUE` of the command line, else of the
// environment's FLAG in capitals, else the fallback.
std::string FlagValue(std::span<char* const> arguments, std::string_view flag, std::string_view fallback);
