/*
 * Loads the pool of players from a YAML file and stops at the first entry that does not fit.
 * PoolPlayers reads a content folder's file on first use and keeps the result; ParsePool goes
 * through the players and ReadPlayer builds each one, leaving friends and furniture to smaller
 * readers. A Place is handed down through all of them, so that a failure deep inside still names
 * the file and the player.
 */
#include "sandbox/rules/pool.h"

#include <map>
#include <mutex>
#include <set>

#include <yaml-cpp/yaml.h>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "sandbox/rules/tree_house_world.h"

namespace sandbox {
namespace {

// The fields that a player may have. A new field must be added here as well as read in ReadPlayer,
// or files that use it are refused; the check also catches a misspelt optional field, which would
// otherwise quietly take its default.
const std::set<std::string> kKeys{"name", "comment", "rank",   "away",  "favourite", "pockets", "sets",
                                  "pvp",  "board",   "points", "score", "lends",     "coop",    "room"};
const std::map<std::string, int> kPublicTypes{{"private", 0}, {"followers", 1}, {"everyone", 2}};

// Where a message points: the file, the player and the field.
struct Place {
  // Held by reference, so a Place must not outlive the file name it was built with. The index
  // counts from 0 and is shown from 1.
  const std::string& file;
  int index;
  std::string name;

  template <class... Args>
  [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) const {
    ::Fail("{}: player {} ({}): {}", file, index + 1, name, fmt::format(format, std::forward<Args>(args)...));
  }
};

// Turns the library's conversion error into a failure that names the player and the field.
template <class T>
T Read(const Place& place, const YAML::Node& node, const char* field) {
  try {
    return node.as<T>();
  } catch (const YAML::Exception&) {
    place.Fail("{} does not read as {}", field, std::is_same_v<T, std::string> ? "a text" : "a number");
  }
}

// `absent` stands in only for a field that is left out; one that is present but of the wrong type
// still fails.
template <class T>
T ReadOr(const Place& place, const YAML::Node& player, const char* field, T absent) {
  const YAML::Node node = player[field];
  return node ? Read<T>(place, node, field) : absent;
}

// A furniture id, seated where the sample rooms seat it, or [id, x, y, z, angle] and a last 1 for a piece switched on.
PoolRoomPiece ReadPiece(const Place& place, const YAML::Node& node) {
  if (!node.IsSequence()) {
    const int id = Read<int>(place, node, "pieces");
    // A bare id carries no position of its own, so it is accepted only if the sample rooms seat
    // that piece; its `place` then stays unset.
    if (!IsSeatedPiece(id)) place.Fail("the sample rooms have no place for the furniture {}", id);
    return {.id = id};
  }
  if (node.size() != 5 && node.size() != 6) place.Fail("a placed piece is [id, x, y, z, angle] and 1 when it is on");
  // `place` is given a value here because the loop below writes through it. [12, 3, 4, 0, 90, 1]
  // becomes id 12 at {3, 4, 0, 90}, switched on.
  PoolRoomPiece piece{.id = Read<int>(place, node[0], "pieces"), .place = std::array<int, 4>{}};
  for (std::size_t k = 0; k < 4; ++k) piece.place->at(k) = Read<int>(place, node[k + 1], "pieces");
  piece.on = node.size() == 6 && Read<int>(place, node[5], "pieces") == 1;
  return piece;
}

// [chara, photo, ...]: a friend and up to four photos, pocket by pocket.
PoolFriend ReadFriend(const Place& place, const YAML::Node& node, const char* field) {
  if (!node.IsSequence() || node.size() < 1 || node.size() > 1 + kPoolPockets) {
    place.Fail("each of {} is [friend, photo, ...] with up to {} photos", field, kPoolPockets);
  }
  PoolFriend friendOf{.chara_id = Read<int>(place, node[0], field)};
  // Entry 0 is the friend, so entry k fills pocket k - 1. The size check above keeps this within
  // the pockets, and pockets not listed keep their default.
  for (std::size_t k = 1; k < node.size(); ++k) friendOf.photos.at(k - 1) = Read<int>(place, node[k], field);
  if (friendOf.chara_id <= 0) place.Fail("{} names no friend", field);
  return friendOf;
}

PoolPlayer ReadPlayer(const Place& place, const YAML::Node& node) {
  if (!node.IsMap()) place.Fail("a player is a map of fields");
  for (const auto& entry : node) {
    if (!kKeys.contains(entry.first.as<std::string>()))
      place.Fail("no field is called {}", entry.first.as<std::string>());
  }
  PoolPlayer player{.name = place.name,
                    .comment = ReadOr<std::string>(place, node, "comment", ""),
                    .rank = ReadOr(place, node, "rank", 1),
                    .minutes_away = ReadOr(place, node, "away", 0),
                    .pockets = ReadOr(place, node, "pockets", 1),
                    .pvp_points = ReadOr(place, node, "points", 0),
                    .dojo_score = ReadOr(place, node, "score", 0),
                    .lends = ReadOr(place, node, "lends", true),
                    .coop = ReadOr(place, node, "coop", false)};
  const YAML::Node sets = node["sets"];
  if (!sets.IsSequence() || sets.size() != kPoolSets)
    place.Fail("sets holds one friend for each of {} sets", kPoolSets);
  for (int set = 0; set < kPoolSets; ++set) player.sets.at(set) = ReadFriend(place, sets[set], "sets");
  // Read after the sets, because a player without a favourite takes the friend of the first set.
  player.favourite = ReadOr(place, node, "favourite", player.sets.front().chara_id);
  const YAML::Node pvp = node["pvp"];
  if (!pvp.IsSequence() || pvp.size() < 1) place.Fail("pvp lists the party");
  for (const YAML::Node& member : pvp) player.pvp.push_back(ReadFriend(place, member, "pvp"));
  if (const YAML::Node board = node["board"]) {
    if (!board.IsSequence() || board.size() > kBoardAreas) place.Fail("board counts the panels of up to six boards");
    // A shorter list is allowed: the areas it leaves out keep the default of PoolPlayer.
    for (std::size_t area = 0; area < board.size(); ++area)
      player.board.at(area) = Read<int>(place, board[area], "board");
  }
  if (const YAML::Node room = node["room"]) {
    const std::string type = ReadOr<std::string>(place, room, "public", "private");
    // Checked before the lookup below, whose at() would throw without naming the player. A room
    // that does not say is private.
    if (!kPublicTypes.contains(type)) place.Fail("a room is public to everyone, followers or private, not {}", type);
    player.room = PoolRoomLook{.name = ReadOr<std::string>(place, room, "name", ""),
                               .comment = ReadOr<std::string>(place, room, "comment", ""),
                               .public_type = kPublicTypes.at(type)};
    if (const YAML::Node pieces = room["pieces"]) {
      if (!pieces.IsSequence()) place.Fail("a room's pieces are a list of furniture ids");
      for (const YAML::Node& piece : pieces) player.room->pieces.push_back(ReadPiece(place, piece));
    }
  }
  return player;
}

}  // namespace

std::vector<PoolPlayer> ParsePool(const std::string& text, const std::string& file) {
  YAML::Node root;
  try {
    root = YAML::Load(text);
  } catch (const YAML::Exception& failure) {
    Fail("{}: {}", file, failure.what());
  }
  const YAML::Node players = root["players"];
  if (!players.IsSequence()) Fail("{}: players lists the pool", file);
  std::vector<PoolPlayer> pool;
  for (std::size_t index = 0; index < players.size(); ++index) {
    // The name is not known until it has been read, so an error in reading it is reported under
    // "?". An entry that is no map, or has no name, gets an empty name and fails below.
    const Place unnamed{file, static_cast<int>(index), "?"};
    const YAML::Node node = players[index];
    const Place place{file, static_cast<int>(index),
                      node.IsMap() && node["name"] ? Read<std::string>(unnamed, node["name"], "name") : ""};
    if (place.name.empty()) place.Fail("a player has a name");
    pool.push_back(ReadPlayer(place, node));
  }
  return pool;
}

const std::vector<PoolPlayer>& PoolPlayers(const std::filesystem::path& contentFolder) {
  // Servers of one process (the tests') may share content; each table is read once.
  static std::mutex mutex;
  // Entries are never removed, and a map does not move its elements when others are added, so the
  // returned references stay valid after the lock is released.
  static std::map<std::filesystem::path, std::vector<PoolPlayer>> tables;
  const std::scoped_lock lock(mutex);
  const std::filesystem::path file = contentFolder / "server/world/pool.yaml";
  auto found = tables.find(file);
  if (found == tables.end()) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) Fail("cannot read {}", file.string());
    // Parsing comes before the insertion, so a file that fails leaves no entry behind. The lock is
    // held throughout, which keeps two callers from reading the same file at once.
    found = tables.emplace(file, ParsePool(*text, file.filename().string())).first;
  }
  return found->second;
}

}  // namespace sandbox
