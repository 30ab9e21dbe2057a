// Two players who need no script: one who wants to get on, and one who touches everything.
#pragma once

#include <functional>

namespace drive {

class Session;

// Taps through splashes, notices and guides until the condition holds. An error window is left unanswered.
void Settle(Session& session, const std::function<bool()>& condition);

// Taps, drags and backs out at random, by the session's seed. A game that quits is started again.
void Monkey(Session& session, int taps);

}  // namespace drive
