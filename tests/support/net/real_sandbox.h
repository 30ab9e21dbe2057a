// RealSandbox: quorrel-sandbox on the test's clock and a fixed seed, with the client pointed at it. Declare it after
// the World.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "sandbox/process.h"
#include "tests/support/net/client_setup.h"
#include "tests/support/temporary_folder.h"

class RealSandbox : public Tracked {
 public:
  // Takes the sandbox's own options, such as {"--player", "veteran"}.
  explicit RealSandbox(std::vector<std::string> arguments = {}, LeftToTheGame left = LeftToTheGame::kNothing);

  // Ends with a slash.
  const std::string& RootUrl() const { return process_->RootUrl(); }
  // Spoils one answer: Fault("Login drop"), Fault("QuestStart error 8").
  void Fault(const std::string& order) const;
  // What the status check tells every client from now on: Notice("moved"), Notice("maintenance"), Notice("none").
  void Notice(const std::string& notice) const;
  // A new process on the same state.
  void Restart();

 private:
  void Control(const std::string& path, const std::string& order) const;

  TemporaryFolder state_;
  std::vector<std::string> arguments_;
  LeftToTheGame left_;
  std::optional<sandbox::Process> process_;
};
