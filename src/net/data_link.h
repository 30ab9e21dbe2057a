// DataLink: what the server client asks of the data root, which fills these in when it wakes.
#pragma once

#include <cstdint>

#include "net/command.h"

namespace ORVFW::HttpRequest::Protocol {
struct Assets;
}

namespace ORVFW::Http {

struct DataLink {
  static DataLink& Get();

  // True while the tutorial or a debug switch keeps new commands out of the queue.
  Callback<bool()> requestsDisabled;
  // True while a command that the server refused waits for the player's retry: what was queued after it waits too, or
  // its number would come behind theirs and the server would take it for a request played again.
  Callback<bool()> queueHeld;
  // The request gate: joins a new command to the shared error and retry handling.
  Callback<void(const Shared<Command>&, Command::Handler)> serverRequest;
  Callback<void(const Protocol::Assets&)> updateUserAssetByAssets;
  // Takes a server time.
  Callback<void(std::int64_t)> updateLastTrainingTime;
};

}  // namespace ORVFW::Http
