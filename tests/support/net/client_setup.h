// What start-up does for the server client, for a test that has a World but no start-up.
#pragma once

#include <chrono>
#include <string>

inline constexpr std::chrono::seconds kTestPatience{20};

// Adds the queue if there is none, sets the build's keys and points both server roots at `rootUrl`. From here on a
// frame waits for the transfers in flight, so a command takes the same frames on any machine. Without a data root,
// the login manager's commands are wired to their success callbacks alone.
void SetUpServerClient(const std::string& rootUrl);
