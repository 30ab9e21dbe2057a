#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "tools/pack/packer.h"

int main(int argc, char** argv) {
  PackOptions options;
  CLI::App app(
      "Turns Quorrel's authored content into built-in resources, asset bundles, a catalogue and master tables.");
  app.add_option("content", options.contentFolder, "The authored content")->required()->check(CLI::ExistingDirectory);
  app.add_option("output", options.outputFolder, "Where the packed files go")->required();
  app.add_option("--code", options.codeFiles, "The packer's object files, which tell when a cached result is stale");
  CLI11_PARSE(app, argc, argv);

  const std::vector<std::string> faults = Pack(options);
  for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
  return faults.empty() ? 0 : 1;
}
