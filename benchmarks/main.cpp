#include <memory>

#include <fmt/format.h>

#include "benchmarks/whole_csv_reporter.h"
#include "engine/runtime/application.h"

int main(int argc, char** argv) {
  // The frames measured here allocate as the game's do.
  runtime::SetUpAllocator();
  // Read before the library takes its flags out of the arguments; the fallbacks are the library's own.
  const std::span<char* const> arguments(argv, static_cast<std::size_t>(argc));
  const bool showsCsv = FlagValue(arguments, "benchmark_format", "console") == "csv";
  const bool writesCsv = !FlagValue(arguments, "benchmark_out", "").empty() &&
                         FlagValue(arguments, "benchmark_out_format", "json") == "csv";
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Where there is none of ours, the library makes the report that the flags ask for; it keeps that one itself.
  const std::unique_ptr<WholeCsvReporter> shownCsv = showsCsv ? std::make_unique<WholeCsvReporter>() : nullptr;
  const std::unique_ptr<WholeCsvReporter> written = writesCsv ? std::make_unique<WholeCsvReporter>() : nullptr;
  StoppedRuns shown(shownCsv ? *shownCsv : *benchmark::CreateDefaultDisplayReporter());
  benchmark::RunSpecifiedBenchmarks(&shown, written.get());
  benchmark::Shutdown();
  // A benchmark that stops with an error is reported as a run of no time, which reads as a quick one: it fails.
  for (const auto& [name, message] : shown.Stopped()) fmt::print(stderr, "{} stopped: {}\n", name, message);
  return shown.Stopped().empty() ? 0 : 1;
}
