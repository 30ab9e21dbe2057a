// What start-up does for the server client, for a test that has a World but no start-up.
#pragma once

#include <chrono>
#include <string>

inline constexpr std::chrono::seconds kTestPatience{20};

// What of the server client a test leaves to the game that it starts: nothing, the queue of commands (which the game
// adds with its resident managers, before any start-up), or everything that start-up sets before the title as well
// (the queue, the keys, the user agents, the server roots and the data root's way to the queue). What the game is left
// it must do itself, so that a test notices when it does not.
enum class LeftToTheGame { kNothing, kQueue, kStartUp };

// Adds the queue if there is none, sets the build's keys and points both server roots at `rootUrl`. From here on a
// frame waits for the transfers in flight, so a command takes the same frames on any machine. Without a data root,
// the login manager's commands are wired to their success callbacks alone.
void SetUpServerClient(const std::string& rootUrl, LeftToTheGame left = LeftToTheGame::kNothing);
