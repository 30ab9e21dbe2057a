/*
 * Maps a logical path to its catalogue entry by two constant tables, one of prefixes with their
 * file endings and one of folders that share an entry. The code keeps no state, so equal paths
 * give equal names wherever it runs.
 */
#include "assets/asset_paths.h"

#include "engine/base/collections.h"
#include "engine/base/text.h"

namespace AssetPaths {
namespace {

// With `keepsOwnEnding`, a path that already contains a dot gets no ending added.
struct Rule {
  std::string_view prefix;
  std::string_view ending;
  bool keepsOwnEnding = false;
};

// The first rule whose prefix begins the path holds.
constexpr Rule kRules[] = {
    {"Charas/Model/", ".prefab"},
    {"Charas/MotionAssign/", ".prefab"},
    {"Texture2D/", ".png"},
    {"Sounds/", ""},
    {"Movie/", ".enc"},
    {"Stage/PackData/", ".prefab"},
    {"Stage/Stage/", ".prefab"},
    {"Effects/EffectSeParam", ".asset"},
    {"Effects/", ".prefab"},
    {"Scenario/", ".prefab", true},
    {"Charas/Parameter/", ".asset", true},
    {"Charas/FacePackData/", ".prefab", true},
    {"Gui/Parameter/", ".asset", true},
    {"Quest/Parameter/", ".asset", true},
    {"Light/", ".prefab"},
    {"Stage/Furniture/", ".prefab"},
    {"Stage/Captain_furniture/", ".prefab"},
    {"GuiBg/", ".prefab"},
    {"Gui/", ".prefab"},
    {"Auth/Parameter/", ".asset"},
    {"Auth/", ".prefab"},
};

constexpr SharedEntry kSharedEntries[] = {
    {"Charas/Parameter/", "parameter.asset", "parameter"},
    {"Charas/FacePackData/", "facepack.prefab", "facepack"},
    {"Quest/Parameter/", "questparam.asset", "questparam"},
};

}  // namespace

// "Effects/EffectSeParam" gives "effectseparam.asset"; were the "Effects/" rule listed first, it
// would end in ".prefab". A path that ends in a slash has no file name and gives an empty result.
std::string CatalogueName(std::string_view path) {
  const Rule* rule = FindWhere(kRules, [path](const Rule& candidate) { return path.starts_with(candidate.prefix); });
  const std::string_view fileName = path.substr(path.rfind('/') + 1);
  if (!rule || fileName.empty()) return {};
  return ToLower(fileName).append(rule->keepsOwnEnding && HasText(path, ".") ? "" : rule->ending);
}

// "Charas/Parameter/BattleParam" gives the entry "parameter.asset".
const SharedEntry* SharedEntryOf(std::string_view path) {
  return FindWhere(kSharedEntries, [path](const SharedEntry& entry) { return HasText(path, entry.folder); });
}

}  // namespace AssetPaths
