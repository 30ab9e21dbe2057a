// Plays a script's steps (docs/journeys.md).
#pragma once

#include <vector>

#include "tools/drive/script.h"
#include "tools/drive/session.h"

namespace drive {

// Throws for the first step that fails, naming it and what is on the screen. An unknown step fails before any has run.
void PlayJourney(const std::vector<Step>& steps, SessionOptions options);

}  // namespace drive
