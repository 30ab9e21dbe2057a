// The engine's log, and reports of things that went wrong without stopping the game.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"

// Writes a line to standard error while the log is on. Any thread may call it.
void LogLine(std::string_view line);
void SetLogEnabled(bool enabled);

struct Problem {
  enum class Kind { kException, kMissingAsset, kUnbuilt };
  Kind kind = Kind::kException;
  std::string text;
};

// Hands a problem to the listeners of ProblemReported, or prints it when there are none. Main thread only.
void Report(Problem::Kind kind, std::string text);
Event<const Problem&>& ProblemReported();

// Marks a call into something that is not written yet. Each name is reported once.
void Unbuilt(std::string_view className);
// Reports in one line what is known from the start not to be written yet; later markers of these names stay silent.
void Unbuilt(const std::vector<std::string>& classNames);

// Runs `work` and reports what it throws, with the place that `where()` names. False when it threw.
template <class Work, class Where>
bool Guarded(Work&& work, Where&& where) {
  try {
    work();
    return true;
  } catch (const std::exception& failure) {
    Report(Problem::Kind::kException, fmt::format("{}: {}", where(), failure.what()));
    return false;
  }
}
