// quorrel-drive: plays the real client by a script, without a window unless it is asked for one.
#include <CLI/CLI.hpp>

#include "app/game.h"
#include "tools/drive/journey.h"

// Two seconds at thirty frames a second, within the shortest time-out of a request, five seconds.
constexpr int kMostFramesToHoldAnAnswer = 60;
// The tutorial's first and last stored steps.
constexpr int kFirstTutorialStep = 1;
constexpr int kLastTutorialStep = 23;

// Four weeks: the events of the sample world take turns by the week.
constexpr int kMostHoursLater = 4 * 7 * 24;

// The try block spans the whole of main, so a bad option, an unreadable script and a failed step
// all end in the one handler below, with a message and a failing exit code. Running off the end
// returns 0, which tells the caller that the journey passed.
int main(int argc, char** argv) try {
  // The parser keeps references to these variables and writes to them in parse, so they have to
  // outlive it. An option that isn't given leaves its variable as it was set here.
  drive::SessionOptions options{.startGame = &StartGame};
  std::filesystem::path script;
  std::string size = "1280x720";
  bool verbose = false;

  CLI::App app("Plays the game by a script, on a stepped clock. docs/journeys.md lists the steps.", "quorrel-drive");
  app.add_option("script", script, "The steps; - is the standard input")->required()->type_name("FILE");
  // A value outside the listed ones is refused while parsing, before a session exists.
  app.add_option("--player", options.player, "What a new account of the sandbox starts as")
      ->check(CLI::IsMember({"starter", "veteran", "new"}));
  app.add_option("--tutorial-step", options.tutorialStep, "The tutorial step at which that account starts")
      ->check(CLI::Range(kFirstTutorialStep, kLastTutorialStep))
      ->type_name("STEP");
  app.add_option("--state", options.stateFolder, "The sandbox's folder; a temporary one by default")->type_name("DIR");
  app.add_option("--server", options.client.server, "Use this server and start no sandbox")->type_name("URL");
  app.add_option("--data-dir", options.client.dataFolder, "The game's folder; a temporary one by default")
      ->type_name("DIR");
  app.add_option("--settings", options.client.settingsFile, "A file to lay over the settings")->type_name("FILE");
  // The upper bound is 4 * 7 * 24 = 672 hours.
  app.add_option("--hours-later", options.hoursLater, "Start the clocks so many hours after noon")
      ->check(CLI::Range(0, kMostHoursLater));
  app.add_option("--seed", options.seed, "The same seed gives the same run")->capture_default_str();
  app.add_option("--answer-after", options.answerAfterFrames,
                 "Show every answer this many frames later, so that requests are seen in flight")
      ->check(CLI::Range(0, kMostFramesToHoldAnAnswer))
      ->type_name("FRAMES");
  app.add_option("--size", size, "The size of the screen")->type_name("WxH")->capture_default_str();
  // The option is kept so that --records can name it as a requirement below.
  CLI::Option* approved =
      app.add_option("--approved", options.approvedRecords, "Compare them with the approved ones in this folder")
          ->type_name("DIR");
  // Given without --approved, this is a parsing error.
  app.add_option("--records", options.records, "Keep the records of the shots in this folder")
      ->type_name("DIR")
      ->needs(approved);
  app.add_flag("--last-rows", options.lastRows,
               "Have each record tell the last row of every list whose last row is out of sight");
  app.add_flag("--window", options.inWindow, "Draw every frame into a window on the desktop, as the game does");
  app.add_flag("--verbose", verbose, "Show the game's log");
  app.add_flag("--log-requests", options.logRequests, "Have the sandbox log each request's path");
  // Only the request for help is handled here, since it is no failure: exit prints the text and
  // returns 0. Other parsing errors are exceptions too and pass on to the outer handler.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    return app.exit(help);
  }

  SetLogEnabled(verbose);
  // The size stays text until parsing is done, so that the help can show its default as it would
  // be typed.
  options.client.size = runtime::ParseSize(size);
  // The script is read in full before the journey begins, and its steps are all looked up before a
  // session starts, so a misspelt last step fails at once. The options are moved from and must not
  // be used after this.
  drive::PlayJourney(drive::ReadScript(script), std::move(options));
} catch (const std::exception& failure) {
  // Goes to the error stream, apart from the counts and dumps that the steps print to standard
  // output.
  fmt::print(stderr, "quorrel-drive: {}\n", failure.what());
  return EXIT_FAILURE;
}
