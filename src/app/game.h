// The game's entry point, for the program, the driver and the tests.
#pragma once

// Builds the first scene in the current world.
void StartGame();
