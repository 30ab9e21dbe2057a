// Players who need no script: one who wants to get on, one who reads what she taps, and one who touches everything.
#pragma once

#include <functional>

namespace drive {

class Session;

// Taps through splashes, notices and guides until the condition holds. An error window is left unanswered.
void Settle(Session& session, const std::function<bool()>& condition);

// Taps on as Settle does, but as one who reads the screen: before each tap on what a guide points at she taps
// something beside it (the guide's words, a card, the field), and she never takes the battle guide's way out.
void Careful(Session& session, const std::function<bool()>& condition);

// Taps, drags and backs out at random, by the session's seed. A game that quits is started again.
void Monkey(Session& session, int taps);

}  // namespace drive
