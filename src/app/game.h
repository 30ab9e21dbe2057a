// The game's entry point, for the program, the driver and the tests.
#pragma once

#include <string>
#include <vector>

// Builds the first scene in the current world.
void StartGame();

// The scenes that the table of scenes lacks, in the order of their names' declaration: the modes that a player finds
// closed. Valid once StartGame has filled the table.
std::vector<std::string> ClosedScenes();
