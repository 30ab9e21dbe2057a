/*
 * Holds benchmark results back until the run ends, so that the CSV header can draw on the counters
 * of all of them, and gathers the errors of stopped benchmarks while passing their reports on. The
 * library drives both reporters: context first, then batches of runs, then the finish. A separate
 * helper looks a flag up on the command line, then in the environment.
 */
#include "benchmarks/whole_csv_reporter.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>

#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"

void WholeCsvReporter::ReportRuns(const std::vector<Run>& runs) { runs_.insert(runs_.end(), runs.begin(), runs.end()); }

void WholeCsvReporter::Finalize() {
  // The first report writes the header, from the counters of all the runs that it is given.
  if (!runs_.empty()) CSVReporter::ReportRuns(runs_);
  runs_.clear();
  CSVReporter::Finalize();
}

#pragma clang diagnostic pop

bool StoppedRuns::ReportContext(const Context& context) {
  // The library sets streams on the reporter it was handed, so they are passed on before the
  // wrapped one prints its context.
  shown_.SetOutputStream(&GetOutputStream());
  shown_.SetErrorStream(&GetErrorStream());
  return shown_.ReportContext(context);
}

void StoppedRuns::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    if (!run.error_occurred) continue;
    std::pair<std::string, std::string> stopped(run.benchmark_name(), run.error_message);
    // Name and message are compared together: one benchmark that stops with two different messages
    // is kept twice, in the order seen.
    if (std::ranges::find(stopped_, stopped) == stopped_.end()) stopped_.push_back(std::move(stopped));
  }
  shown_.ReportRuns(runs);
}

std::string FlagValue(std::span<char* const> arguments, std::string_view flag, std::string_view fallback) {
  const std::string prefix = "--" + std::string(flag) + "=";
  std::optional<std::string> asked;
  for (const char* argument : arguments) {
    // An empty value, as in `--benchmark_format=`, still counts as asked and hides the
    // environment's BENCHMARK_FORMAT; the flag without `=` is passed over.
    if (argument && std::string_view(argument).starts_with(prefix)) asked = argument + prefix.size();
  }
  if (asked) return *asked;
  std::string variable(flag);
  for (char& letter : variable) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  if (const char* value = std::getenv(variable.c_str())) return value;
  return std::string(fallback);
}
