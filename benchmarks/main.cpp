#include <memory>

#include "benchmarks/whole_csv_reporter.h"

int main(int argc, char** argv) {
  // Read before the library takes its flags out of the arguments; the fallbacks are the library's own.
  const std::span<char* const> arguments(argv, static_cast<std::size_t>(argc));
  const bool showsCsv = FlagValue(arguments, "benchmark_format", "console") == "csv";
  const bool writesCsv = !FlagValue(arguments, "benchmark_out", "").empty() &&
                         FlagValue(arguments, "benchmark_out_format", "json") == "csv";
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Where there is none of ours, the library makes the report that the flags ask for.
  const std::unique_ptr<WholeCsvReporter> shown = showsCsv ? std::make_unique<WholeCsvReporter>() : nullptr;
  const std::unique_ptr<WholeCsvReporter> written = writesCsv ? std::make_unique<WholeCsvReporter>() : nullptr;
  benchmark::RunSpecifiedBenchmarks(shown.get(), written.get());
  benchmark::Shutdown();
}
