/*
 * Works out which asset paths to check, from quest stories, catalogue names and folder listings.
 * The functions keep no state, and apart from ScriptNumbers, which reads a folder, their results
 * depend on the arguments alone. EpisodeType serves as the index into the folder, prefix and label
 * arrays, so the order of those arrays must follow the enum. Script paths are joined from load
 * path, kind folder, prefix and the rest of the name, while model paths go through ModelPathOf.
 */
#include "debug/assets/asset_check_rules.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

namespace AssetCheckRules {

namespace {

constexpr std::string_view kModelPrefix = "ch_";
constexpr std::string_view kPrefabEnding = ".prefab";
// The story scripts of the content folder.
constexpr std::string_view kScriptEnding = ".story.yaml";

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The parameter is an unsigned char because std::tolower is undefined for negative values, which
  // a plain char can hold.
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

std::string WithoutEnding(std::string_view name, std::string_view ending) {
  return std::string(name.ends_with(ending) ? name.substr(0, name.size() - ending.size()) : name);
}

// A name without the ending is kept whole, so "ch_0001_a.prefab" and "ch_0001_a" both give
// "Charas/Model/ch_0001_a".
std::string ModelPathOf(std::string_view name) { return std::string(kModelPath) + WithoutEnding(name, kPrefabEnding); }

// The stem of a file or catalogue name: without its folder and everything from its first dot.
std::string StemOf(std::string_view name) {
  const std::size_t slash = name.rfind('/');
  std::string_view stem = slash == std::string_view::npos ? name : name.substr(slash + 1);
  // Cutting at the first dot removes double extensions too: "Main/Scenario_M_0001.story.yaml"
  // gives "Scenario_M_0001". Without a dot the whole name stays.
  return std::string(stem.substr(0, stem.find('.')));
}

}  // namespace

bool IsEnabled(const EnabledMap& enabled, EpisodeType kind) {
  const auto found = enabled.find(kind);
  return found == enabled.end() || found->second;
}

std::string SwitchLabel(EpisodeType kind, bool on) {
  constexpr std::array<std::string_view, 4> kLabels = {"メイン ", "キャラ ", "イベント ", "その他 "};
  return std::string(kLabels.at(ToInt(kind))) + (on ? "<color=#f00>ON</color>" : "<color=#000>OFF</color>");
}

std::vector<std::string> QuestScenarioPaths(const std::vector<QuestStories>& quests, const EnabledMap& enabled) {
  std::vector<std::string> paths;
  for (const QuestStories& quest : quests) {
    for (const std::string& story : {quest.before, quest.after}) {
      if (!story.empty()) paths.push_back(std::string(kLoadPath) + story);
    }
  }
  // Quest stories are judged by the prefix found in their path. With EVENT off, a path holding
  // "Scenario_E_" goes; a path that holds none of the four prefixes stays whatever the switches
  // say.
  std::erase_if(paths, [&enabled](const std::string& path) {
    return std::ranges::any_of(EnumValues<EpisodeType>(), [&](EpisodeType kind) {
      return !IsEnabled(enabled, kind) && path.find(kPrefix.at(ToInt(kind))) != std::string::npos;
    });
  });
  return paths;
}

std::vector<std::string> ScenarioPathsOfNames(const std::vector<std::string>& names, const EnabledMap& enabled) {
  std::vector<std::string> paths;
  // The outer loop runs over the kinds, so the result is grouped by kind and keeps the order of
  // the names within each group.
  for (const EpisodeType kind : EnumValues<EpisodeType>()) {
    if (!IsEnabled(enabled, kind)) continue;
    const std::string_view prefix = kPrefix.at(ToInt(kind));
    for (const std::string& name : names) {
      const std::string stem = StemOf(name);
      // The prefix is accepted as spelt in kPrefix or all in lower case. Both have the same
      // length, so cutting by prefix.size() fits either: "scenario_m_0001" becomes
      // "Scenario/ScenarioData/Main/Scenario_M_0001".
      if (!stem.starts_with(prefix) && !stem.starts_with(Lower(prefix))) continue;
      paths.push_back(
          fmt::format("{}{}/{}{}", kLoadPath, kDataFolder.at(ToInt(kind)), prefix, stem.substr(prefix.size())));
    }
  }
  return paths;
}

std::vector<std::string> ScriptNumbers(const std::filesystem::path& contentFolder, EpisodeType kind) {
  const std::string_view prefix = kPrefix.at(ToInt(kind));
  std::vector<std::string> numbers;
  // With an error code the iterator does not throw when the folder cannot be opened but starts at
  // its end, so a kind without a folder gives an empty list.
  std::error_code missing;
  for (const auto& entry :
       std::filesystem::directory_iterator(contentFolder / kLoadPath / kDataFolder.at(ToInt(kind)), missing)) {
    const std::string file = entry.path().filename().string();
    if (file.ends_with(kScriptEnding) && file.starts_with(prefix)) {
      // For "Scenario_M_0001.story.yaml" this takes 26 - 11 - 11 = 4 characters from position 11,
      // "0001". The length cannot go below zero, because no prefix contains a dot and so prefix
      // and ending cannot overlap.
      numbers.push_back(file.substr(prefix.size(), file.size() - prefix.size() - kScriptEnding.size()));
    }
  }
  // Listing orders differ between file systems; by name they read the same everywhere.
  std::ranges::sort(numbers);
  return numbers;
}

std::vector<std::string> LocalScenarioPaths(const std::filesystem::path& contentFolder, const EnabledMap& enabled) {
  std::vector<std::string> paths;
  for (const EpisodeType kind : EnumValues<EpisodeType>()) {
    if (!IsEnabled(enabled, kind)) continue;
    for (const std::string& number : ScriptNumbers(contentFolder, kind)) {
      paths.push_back(
          fmt::format("{}{}/{}{}", kLoadPath, kDataFolder.at(ToInt(kind)), kPrefix.at(ToInt(kind)), number));
    }
  }
  return paths;
}

std::vector<std::string> CharaModelPaths(const std::vector<std::string>& names, std::size_t idLength) {
  std::vector<std::string> paths;
  for (const std::string& name : names) {
    if (!name.starts_with(kModelPrefix)) continue;
    const std::string_view rest = std::string_view(name).substr(kModelPrefix.size());
    // The second test is needed because without an underscore the first part is the whole rest:
    // "ch_0001" would pass for length 4 although no "_" follows its id.
    if (rest.substr(0, rest.find('_')).size() == idLength && rest.find('_') != std::string_view::npos) {
      paths.push_back(ModelPathOf(name));
    }
  }
  return paths;
}

std::vector<std::string> EnemyModelPaths(const std::vector<std::string>& names, int enemyCharaId) {
  std::vector<std::string> paths;
  const std::string digits = std::to_string(enemyCharaId);
  for (const std::string& name : names) {
    if (name.starts_with(kModelPrefix) && name.find(digits) != std::string::npos) paths.push_back(ModelPathOf(name));
  }
  return paths;
}

std::string CostumeLetters(int imgId) {
  std::string letters;
  // Letters are produced from the last to the first, hence the insertion at the front. The - 1
  // makes up for there being no zero digit: 27 gives "b", then 27 / 26 - 1 = 0 gives "a", so "ab".
  // A negative id gives an empty string.
  for (int n = imgId; n >= 0; n = (n / 26) - 1) letters.insert(letters.begin(), static_cast<char>('a' + (n % 26)));
  return letters;
}

std::string CostumeModelName(int clothesPresetId, int imgId) {
  // Preset 12 with image 1 gives "ch_0012_b"; a preset of more than four digits is not cut.
  return fmt::format("ch_{:04}_{}", clothesPresetId, CostumeLetters(imgId));
}

std::vector<std::string> CostumeModelPaths(const std::vector<std::string>& names, const std::string& modelName) {
  std::vector<std::string> paths;
  for (const std::string& name : names) {
    if (name.starts_with(modelName)) paths.push_back(ModelPathOf(name));
  }
  return paths;
}

std::vector<std::string> VoiceSheets(const std::vector<std::string>& names) {
  std::vector<std::string> sheets;
  for (const std::string& name : names) {
    if (name.starts_with("cv_") && name.ends_with(".acb")) sheets.push_back(WithoutEnding(name, ".acb"));
  }
  return sheets;
}

bool IsRegisteredModel(const std::vector<std::string>& names, std::string_view modelName) {
  // The model name may stand anywhere in the catalogue name, so folders or endings around it do
  // not matter as long as the entry itself starts with "ch_".
  return std::ranges::any_of(names, [modelName](const std::string& name) {
    return name.starts_with(kModelPrefix) && name.find(modelName) != std::string::npos;
  });
}

std::string CastModelObjectName(int modelsMade, std::string_view modelName) {
  // Seven characters are three for "ch_" and four for the number, so the substr below that check
  // stays inside the name.
  const std::string_view number = modelName.size() >= 7 ? modelName.substr(3, 4) : std::string_view();
  return fmt::format("Model{:02}_{}", modelsMade, number);
}

std::string ClipboardText(const std::string& info, const std::string& warning, const std::string& error) {
  return "-------------------- Info    --------------------\n" + info +
         "-------------------- warning --------------------\n" + warning +
         "-------------------- error   --------------------\n" + error;
}

}  // namespace AssetCheckRules
