// quorrel: the game.
#include <CLI/CLI.hpp>

#include "app/game.h"
#ifdef QUORREL_DEVELOPER_TOOLS
#include "debug/developer_tool.h"
#endif
#include "engine/base/diagnostics.h"
#include "engine/runtime/windowed.h"

namespace {

// Says at once, in one line, which modes are closed because they are not written yet, and not again when the game
// reaches them.
void StartAndTellClosedModes() {
  StartGame();
  Unbuilt(ClosedScenes());
}

#ifdef QUORREL_DEVELOPER_TOOLS
// The class of the tool that --tool names.
std::string chosenTool;

void OpenChosenTool() { OpenDeveloperTool(chosenTool); }
#endif

}  // namespace

int main(int argc, char** argv) try {
  runtime::Options options;
  std::string size = "1280x720";

  CLI::App app("Quorrel: collect companions, and take them into card battles and stories.", "quorrel");
  app.add_option("--server", options.server, "The root address of the server")->type_name("URL");
  app.add_option("--settings", options.settingsFile, "A file to lay over the build's settings")->type_name("FILE");
  app.add_option("--data-dir", options.dataFolder, "Keep every file of the game in this folder")->type_name("DIR");
  app.add_option("--size", size, "The size of the window at the start")->type_name("WxH")->capture_default_str();
  app.add_option("arguments", options.launchArguments, "What a launcher hands over");
#ifdef QUORREL_DEVELOPER_TOOLS
  app.add_option("--tool", chosenTool, "Open this developers' tool in place of the game")->type_name("CLASS");
#endif
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    return app.exit(help);
  }

  options.size = runtime::ParseSize(size);
#ifdef QUORREL_DEVELOPER_TOOLS
  if (!chosenTool.empty()) {
    runtime::RunInWindow(options, &OpenChosenTool);
    return EXIT_SUCCESS;
  }
#endif
  runtime::RunInWindow(options, &StartAndTellClosedModes);
} catch (const std::exception& failure) {
  fmt::print(stderr, "quorrel: {}\n", failure.what());
  return EXIT_FAILURE;
}
