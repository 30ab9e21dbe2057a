// Together: runs routines side by side inside one routine, so that a flow that must wait on two things at once awaits
// them instead of stepping one of them by hand.
#pragma once

#include <utility>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/routine.h"

namespace detail {

struct RunsTogether {
  static Routine All(std::vector<Routine> routines);
  static Routine While(Callback<bool()> keepOn, std::vector<Routine> routines);

 private:
  // Steps each while the condition holds, and tells whether the whole goes on.
  static bool StepEachWhile(std::vector<Routine>& routines, const Callback<bool()>& keepOn);
};

}  // namespace detail

// Ends once every one of them has ended. Each is stepped once in each step of the whole, in the order given; what one
// throws ends the whole and comes out of it, the others never stepping again, and dropping the whole drops them all.
// Stepped by the whole, an EndOfFrame inside one of them counts as the next frame, as in FinishedBefore.
//
//   co_await Together(chara.PlayToEnd(jump), FadeIn(panel));
template <class... More>
Routine Together(Routine first, Routine second, More... more) {
  std::vector<Routine> routines;
  routines.reserve(2 + sizeof...(more));
  routines.push_back(std::move(first));
  routines.push_back(std::move(second));
  (routines.push_back(Routine(std::move(more))), ...);
  return detail::RunsTogether::All(std::move(routines));
}

// As many as a list holds, as the sound sheets that a story asks for: none ends at once.
inline Routine Together(std::vector<Routine> routines) { return detail::RunsTogether::All(std::move(routines)); }

// As Together, for as long as `keepOn` holds: it is asked before each of them is stepped, and the whole ends, dropping
// them all, at the first that it does not. So a routine that the first of them ends is never stepped again in that
// frame, and none is stepped once their object has been torn down.
//
//   co_await TogetherWhile({this, [this] { return !torn && !shown; }}, Show(items), LoadAhead());
template <class... More>
Routine TogetherWhile(Callback<bool()> keepOn, Routine first, More... more) {
  std::vector<Routine> routines;
  routines.reserve(1 + sizeof...(more));
  routines.push_back(std::move(first));
  (routines.push_back(Routine(std::move(more))), ...);
  return detail::RunsTogether::While(std::move(keepOn), std::move(routines));
}
