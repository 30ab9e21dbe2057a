// The music window's lineup: the room's own tune first, then the tunes of the owned pieces, then, locked, the tunes of
// pieces not owned, each tune file once.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace treehouse {

// The room's own tune, which a music id of 0 plays.
inline constexpr std::string_view treehouseBgm = "prd_bgm0083";
inline constexpr std::string_view kRoomTuneTitle = "喧鬧樹屋";
// Tunes on one row of the music list.
inline constexpr int kTunesPerRow = 3;

// A furniture kind as the lineup sees it, in master order.
struct TuneKind {
  int id = 0;
  std::string_view bgmFilepath;  // empty for a piece without a tune
  int num = 0;                   // owned
};

// The file that a tune path names: its last part.
std::string TuneFileOf(std::string_view bgmFilepath);

// The music ids in display order: 0, the owned kinds' ids and the locked kinds' negated ids. A file that an owned kind
// carries is listed once, under the first owned kind; one that only kinds not owned carry, under the first of them.
std::vector<int> BgmLineup(std::span<const TuneKind> kinds);

// The rows of the list for so many tunes.
constexpr int LineupRows(int tunes) { return (tunes + kTunesPerRow - 1) / kTunesPerRow; }

}  // namespace treehouse
