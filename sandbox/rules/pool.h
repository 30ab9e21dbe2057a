// The other players of the sample world, as its table has them (content/sample/world/pool.yaml): who they are, what
// they lend, the party that they fight and defend with, their board, their season's points and the dojo's scores.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sandbox {

inline constexpr int kPoolSets = 7;
inline constexpr int kPoolPockets = 4;
inline constexpr int kBoardAreas = 6;

// A friend and the photos in her pockets, by item id (0 for an empty pocket).
struct PoolFriend {
  int chara_id = 0;
  std::array<int, kPoolPockets> photos{};
};

// A piece of furniture in a room of the pool: where its owner put it, in thousandths of a unit as a layout stores it
// (x, y, z, and the angle in degrees; a rug's y is its place in the stack), or, without a place, where the sample
// rooms seat it.
struct PoolRoomPiece {
  int id = 0;
  std::optional<std::array<int, 4>> place;
  bool on = false;
};

struct PoolRoomLook {
  std::string name;
  std::string comment;
  int public_type = 0;
  // The furniture that the owner has put in it; none for the common room.
  std::vector<PoolRoomPiece> pieces;
};

struct PoolPlayer {
  std::string name;
  std::string comment;
  int rank = 1;
  // How long before the pool was stored the player last came.
  int minutes_away = 0;
  // The friend shown as the player's picture; the first set's when the table names none.
  int favourite = 0;
  // The friend of each set (all, then red, green, blue, pink, lime, aqua) with her photos.
  std::array<PoolFriend, kPoolSets> sets;
  // The pockets that the characters have opened.
  int pockets = 1;
  // The PvP party, with its own photos.
  std::vector<PoolFriend> pvp;
  // How many panels of each attribute's board are open: the first n, whose parents come before them.
  std::array<int, kBoardAreas> board{};
  // The season's PvP points: the most stand as champions.
  int pvp_points = 0;
  // What a run of the dojo scores, before the day's luck.
  int dojo_score = 0;
  // Lends her characters to others; one who does not is met elsewhere only.
  bool lends = true;
  // Plays the co-op events.
  bool coop = false;
  // A room that others may come across; none for a tree house not yet opened.
  std::optional<PoolRoomLook> room;
};

// Reads the table; throws an Error that names the player and the field of what does not fit.
std::vector<PoolPlayer> ParsePool(const std::string& text, const std::string& file);

// The table of the packed content, read at its first use.
const std::vector<PoolPlayer>& PoolPlayers(const std::filesystem::path& contentFolder);

}  // namespace sandbox
