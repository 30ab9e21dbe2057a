// WholeCsvReporter: a CSV report of every benchmark that runs, whichever counters each one adds. StoppedRuns: the
// benchmarks that stopped with an error, beside another report.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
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

// Hands every report on to `shown` and keeps the name and message of each benchmark that stopped with an error
// (`State::SkipWithError`), once however many times it ran.
class StoppedRuns final : public benchmark::BenchmarkReporter {
 public:
  explicit StoppedRuns(benchmark::BenchmarkReporter& shown) : shown_(shown) {}
  bool ReportContext(const Context& context) override;
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override { shown_.Finalize(); }
  const std::vector<std::pair<std::string, std::string>>& Stopped() const { return stopped_; }

 private:
  benchmark::BenchmarkReporter& shown_;
  std::vector<std::pair<std::string, std::string>> stopped_;
};

// A flag of the library's as it reads it: the value of the last `--FLAG=VALUE` of the command line, else of the
// environment's FLAG in capitals, else the fallback.
std::string FlagValue(std::span<char* const> arguments, std::string_view flag, std::string_view fallback);
