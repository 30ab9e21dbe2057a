// The asset checker's rules: which paths each check takes from the quests, the catalogue, the content folder and the
// costume table, and the texts it writes.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/enums.h"

namespace AssetCheckRules {

// The story kinds, with the folder and the name prefix of their scripts.
NAMED_ENUM(EpisodeType, MAIN, CHAR, EVENT, ANOTHER);
inline constexpr std::string_view kLoadPath = "Scenario/ScenarioData/";
inline constexpr std::array<std::string_view, 4> kDataFolder = {"Main", "Char", "Event", "Another"};
inline constexpr std::array<std::string_view, 4> kPrefix = {"Scenario_M_", "Scenario_C_", "Scenario_E_", "Scenario_A_"};
inline constexpr std::string_view kModelPath = "Charas/Model/";

// A kind missing from the map counts as enabled.
using EnabledMap = std::map<EpisodeType, bool>;
bool IsEnabled(const EnabledMap& enabled, EpisodeType kind);

// The label of an episode switch: "メイン <color=#f00>ON</color>" and the like.
std::string SwitchLabel(EpisodeType kind, bool on);

struct QuestStories {
  std::string before;
  std::string after;
};
// Each non-empty story of each quest, duplicates kept, without the disabled kinds.
std::vector<std::string> QuestScenarioPaths(const std::vector<QuestStories>& quests, const EnabledMap& enabled);
// The scripts among names of files or catalogue entries: a name whose stem starts with an enabled kind's prefix, in
// any case of the prefix, as its path with the prefix in its proper case.
std::vector<std::string> ScenarioPathsOfNames(const std::vector<std::string>& names, const EnabledMap& enabled);
// The numbers of a kind's script files in a content folder (the names after the kind's prefix), in order of name.
std::vector<std::string> ScriptNumbers(const std::filesystem::path& contentFolder, EpisodeType kind);
// The script files of the enabled kinds in a content folder holding "Scenario/ScenarioData/<kind folder>".
std::vector<std::string> LocalScenarioPaths(const std::filesystem::path& contentFolder, const EnabledMap& enabled);

// The model paths of the catalogue names "ch_<id>_..." whose id has that many characters.
std::vector<std::string> CharaModelPaths(const std::vector<std::string>& names, std::size_t idLength);
// The catalogue names that start with "ch_" and hold the enemy's id, as model paths.
std::vector<std::string> EnemyModelPaths(const std::vector<std::string>& names, int enemyCharaId);
// Bijective base 26: 0 is "a", 25 "z", 26 "aa".
std::string CostumeLetters(int imgId);
// "ch_" + the preset as four digits + "_" + the letters.
std::string CostumeModelName(int clothesPresetId, int imgId);
// The model paths of the catalogue names that start with the costume's model name.
std::vector<std::string> CostumeModelPaths(const std::vector<std::string>& names, const std::string& modelName);
// The voice sheets: "cv_*.acb" without the extension.
std::vector<std::string> VoiceSheets(const std::vector<std::string>& names);

bool IsRegisteredModel(const std::vector<std::string>& names, std::string_view modelName);
// The object that a script's cast member is loaded on: "Model" + the models made so far in the script, two digits, +
// "_" + the character's number in the model name ("ch_0001_a" gives "0001"), nothing for a name too short to hold one.
std::string CastModelObjectName(int modelsMade, std::string_view modelName);

// What the copy button puts on the clipboard.
std::string ClipboardText(const std::string& info, const std::string& warning, const std::string& error);

}  // namespace AssetCheckRules
