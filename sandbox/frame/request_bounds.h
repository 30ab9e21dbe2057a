// What a request of the game's holds at most, told in one pass over its JSON before it is read into records, and the
// budget of those being read at once: a request beyond the game's costs the sandbox little more than its own length,
// however many small parts it has.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string_view>

#include "sandbox/state/master_data.h"

namespace sandbox {

// The categories of the flags of what is new, 1 to this, and the flags of the game's own ids that each may hold.
inline constexpr int kLastFlagCategory = 14;
inline constexpr std::size_t kFixedFlagsOfACategory = 256;

// The flags that a player can hold: one for each row of the master tables, which name the items, goods, chapters and
// furniture that are new, and a few hundred of each category for the ids of the game's own (screens, notices, places).
// The game's longest list is the flags that it sends at once.
std::size_t MostFlags(MasterData& master);

struct RequestBounds {
  // The items of any one list.
  std::size_t items = 0;
  // The values in all: texts, numbers, lists and objects, the request's own included.
  std::size_t values = 0;
};

// The longest list that the game sends, of its largest items (the flags, an object of three numbers each), and what a
// request holds beside it.
RequestBounds BoundsOf(MasterData& master);

// The longest text of the game's, a store's receipt, is a few kilobytes; all of a request's texts together, twice this.
inline constexpr std::size_t kLongestText = std::size_t{256} << 10;
inline constexpr std::size_t kMostTextInAll = 2 * kLongestText;
// No field's name of the game's is half as long, nor any number that it sends.
inline constexpr std::size_t kLongestName = 64;
inline constexpr std::size_t kLongestNumber = 64;
inline constexpr std::size_t kDeepest = 64;

// Whether the JSON holds more than any request of the game's: a list of more items or more values in all than the
// bounds, a text, name or number longer than any of the game's, more text in all, or lists and objects nested deeper.
bool HoldsMoreThanTheGame(std::string_view json, const RequestBounds& bounds);

// The requests being read into records at once hold at most this much JSON between them; a longer one is read alone.
// Reading takes some fourteen times the JSON for a while, so that the bodies themselves stay the largest part of what
// a crowd of requests costs.
class ReadingBudget {
 public:
  static constexpr std::size_t kBytes = std::size_t{4} << 20;

  // Held while a request is read; takes no other lock meanwhile, so that it waits for nothing but other readings.
  class Share {
   public:
    Share(ReadingBudget& budget, std::size_t bytes);
    Share(const Share&) = delete;
    Share& operator=(const Share&) = delete;
    ~Share();

   private:
    ReadingBudget& budget_;
    std::size_t bytes_;
  };

 private:
  std::mutex mutex_;
  std::condition_variable freed_;
  std::size_t inUse_ = 0;
};

}  // namespace sandbox
