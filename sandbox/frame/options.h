// Options: how one sandbox is set up.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/base/enums.h"

namespace sandbox {

// What a new account starts as.
NAMED_ENUM(PlayerKind, Starter, Veteran, New);

// The values that a client must share with its server.
struct Secrets {
  std::string defaultKey;
  std::string padding;
  std::string loginSalt;
};

struct Options {
  std::filesystem::path stateFolder;
  // The packer's output.
  std::filesystem::path contentFolder;
  PlayerKind player = PlayerKind::Starter;
  // The tutorial step at which a new account starts, in place of its kind's own.
  std::optional<int> tutorialStep;
  Secrets secrets;
  // With a seed and a clock file, the same requests get the same answers.
  std::optional<std::uint64_t> seed;
  // A file that holds the time as decimal milliseconds since 1970, read at each call in place of the machine's clock.
  std::filesystem::path clockFile;
  // Logs the path of every request, so that a tool can tell which commands and downloads a run asked for.
  bool logRequests = false;
  // Answers control/fault, which spoils answers on order: for a sandbox that a test starts, never for players.
  bool takesFaults = false;
};

}  // namespace sandbox
