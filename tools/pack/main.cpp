/*
 * Reads the command line, then either writes the schema or packs the content. Faults go to stderr,
 * and the exit code is 1 if there were any.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "tools/pack/packer.h"
#include "tools/pack/schema.h"

int main(int argc, char** argv) {
  PackOptions options;
  std::filesystem::path schemaFile;
  CLI::App app(
      "Turns Quorrel's authored content into built-in resources, asset bundles, a catalogue and master tables.");
  // Neither folder is marked as required, because --schema works without them; the check further
  // down makes up for it.
  app.add_option("content", options.contentFolder, "The authored content")->check(CLI::ExistingDirectory);
  app.add_option("output", options.outputFolder, "Where the packed files go");
  app.add_option("--code", options.codeFiles, "The packer's object files, which tell when a cached result is stale");
  app.add_option("--schema", schemaFile, "Only writes what the packer knows of the client's code to this file");
  // This macro returns from main by itself after a parse error or --help.
  CLI11_PARSE(app, argc, argv);

  if (!schemaFile.empty()) {
    try {
      WritePackSchema(schemaFile);
      return 0;
    } catch (const std::exception& failure) {
      fmt::print(stderr, "{}\n", failure.what());
      return 1;
    }
  }
  if (options.contentFolder.empty() || options.outputFolder.empty()) {
    fmt::print(stderr, "Both the content and the output folder are needed.\n{}", app.help());
    return 1;
  }
  // Pack hands back its faults as a list, so several can be shown in one run.
  const std::vector<std::string> faults = Pack(options);
  for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
  return faults.empty() ? 0 : 1;
}
