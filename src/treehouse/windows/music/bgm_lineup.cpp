/*
 * Builds the music ids in one pass over the kinds, telling tunes apart by file name and not by
 * path.
 */
#include "treehouse/windows/music/bgm_lineup.h"

#include <algorithm>

#include "engine/base/collections.h"

namespace treehouse {

std::string TuneFileOf(std::string_view bgmFilepath) {
  const std::size_t slash = bgmFilepath.find_last_of('/');
  return std::string(slash == std::string_view::npos ? bgmFilepath : bgmFilepath.substr(slash + 1));
}

std::vector<int> BgmLineup(std::span<const TuneKind> kinds) {
  std::vector<int> lineup{0};
  std::vector<std::string> known{std::string(treehouseBgm)};
  // Keeps the order in which the files were first met.
  OrderedMap<std::string, int> locked;
  for (const TuneKind& kind : kinds) {
    if (kind.bgmFilepath.empty()) continue;
    std::string file = TuneFileOf(kind.bgmFilepath);
    if (kind.num < 1) {
      if (locked.count(file) == 0) locked.emplace(std::move(file), -kind.id);
    } else if (std::ranges::find(known, file) == known.end()) {
      lineup.push_back(kind.id);
      known.push_back(std::move(file));
    }
  }
  // Checked only after all kinds are read, since an owned kind may come later: with 5 not owned
  // and 9 owned on one file, the result is 0, 9, without -5.
  for (const auto& [file, id] : locked) {
    if (std::ranges::find(known, file) == known.end()) lineup.push_back(id);
  }
  return lineup;
}

}  // namespace treehouse
