// quorrel-sandbox: a local game server and asset host.
#include <algorithm>
#include <csignal>
#include <thread>

#include <CLI/CLI.hpp>
#include <pthread.h>
#include <sys/resource.h>
#include <yaml-cpp/yaml.h>

#include "engine/base/diagnostics.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "sandbox/frame/listener.h"
#include "sandbox/rules/new_player.h"

namespace {

using sandbox::PlayerKind;

// Takes over the secrets that the file's "net" section names.
void ReadSecrets(const std::filesystem::path& file, sandbox::Secrets& secrets) {
  const std::optional<std::string> text = ReadFile(file);
  if (!text) Fail("cannot read {}", file.string());
  YAML::Node net = YAML::Load(*text)["net"];
  secrets.defaultKey = net["default_key"].as<std::string>(secrets.defaultKey);
  secrets.padding = net["digest_padding"].as<std::string>(secrets.padding);
  secrets.loginSalt = net["login_salt"].as<std::string>(secrets.loginSalt);
}

// Asks the sandbox to stop at SIGTERM or SIGINT, and at SIGHUP (its terminal closed) and SIGQUIT alike, so that it
// ends its requests and stores its accounts away. Made before any other thread, which then all leave the signals to
// this one.
class StopOnSignals {
 public:
  StopOnSignals() {
    sigemptyset(&signals_);
    for (const int stopping : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) sigaddset(&signals_, stopping);
    pthread_sigmask(SIG_BLOCK, &signals_, nullptr);
    waiter_ = std::thread([this] {
      int signal = 0;
      sigwait(&signals_, &signal);
      if (!isEnding_) stops_.request_stop();
    });
  }
  StopOnSignals(const StopOnSignals&) = delete;
  StopOnSignals& operator=(const StopOnSignals&) = delete;
  // A sandbox that ends by itself wakes the waiter.
  ~StopOnSignals() {
    isEnding_ = true;
    if (!stops_.stop_requested()) pthread_kill(waiter_.native_handle(), SIGINT);
    waiter_.join();
  }

  std::stop_token Token() const { return stops_.get_token(); }

 private:
  sigset_t signals_{};
  std::stop_source stops_;
  std::atomic<bool> isEnding_ = false;
  std::thread waiter_;
};

}  // namespace

int main(int argc, char** argv) try {
  const std::map<std::string, PlayerKind> playerKinds{
      {"starter", PlayerKind::Starter}, {"veteran", PlayerKind::Veteran}, {"new", PlayerKind::New}};
  sandbox::Options options{.stateFolder = ProgramFolder() / "sandbox-state",
                           .contentFolder = ProgramFolder() / "content"};
  int port = 0;
  std::string player = "starter";
  std::string settings;

  CLI::App app("A local game server and asset host. It prints its root address and listens on loopback only.");
  app.add_option("--port", port, "The port; any free one by default")->check(CLI::Range(0, 65535));
  app.add_option("--state", options.stateFolder, "The folder that keeps the accounts")->capture_default_str();
  app.add_option("--player", player, "What a new account starts as")->check(CLI::IsMember(playerKinds));
  app.add_option("--tutorial-step", options.tutorialStep, "The tutorial step at which a new account starts")
      ->check(CLI::Range(sandbox::kFirstTutorialStep, sandbox::kLastTutorialStep));
  app.add_option("--content", options.contentFolder, "The packed content")->capture_default_str();
  app.add_option("--settings", settings, "A file to lay over the build's settings, as for the client");
  app.add_option("--seed", options.seed, "Makes ids and draws repeat from run to run");
  app.add_option("--clock", options.clockFile, "A file that holds the time, in milliseconds since 1970");
  app.add_flag("--log-requests", options.logRequests, "Log the path of every request");
  app.add_flag("--faults", options.takesFaults, "Spoil answers when control/fault orders it, for a test");
  CLI11_PARSE(app, argc, argv);

  options.player = playerKinds.at(player);
  ReadSecrets(ProgramFolder() / "settings.yaml", options.secrets);
  if (!settings.empty()) ReadSecrets(settings, options.secrets);
  SetLogEnabled(true);
  // As many connections as the system lets one process keep: when they run out, the idlest is closed for a new one.
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
  }
  const StopOnSignals stop;
  sandbox::Listen(std::move(options), port, stop.Token());
} catch (const std::exception& failure) {
  // One line, whatever the failure quotes.
  std::string line = failure.what();
  std::ranges::replace_if(line, [](char character) { return character == '\n' || character == '\r'; }, ' ');
  fmt::print(stderr, "quorrel-sandbox: {}\n", line);
  return 1;
}
