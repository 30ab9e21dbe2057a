// The tutorial's steps as plain rules: the scene and arguments that open each one, and the local data it shows.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/scene/scene_name.h"
#include "data/user/tutorial_sequence.h"

namespace TutorialUtil {

// In a character list and in a deck, the place of the chosen helper; in a deck 0 is an empty slot.
inline constexpr int kHelperSlot = -1;
inline constexpr int kTutorialDeckId = 1;
inline constexpr int kTutorialMasterSkillId = 80001;
inline constexpr int TutorialPhotoId = 7001;
inline constexpr int TutorialGuestCharaId = 29;
inline constexpr int kTutorialGachaId = 9999;

// What the scene of a step needs to know of the master data and of the player's choice.
struct StepFacts {
  // The before-story and after-story of each tutorial quest.
  std::map<int, std::pair<std::string, std::string>> stories;
  int selectHelperCharaId = -1;
  // The item that the third battle drops; 0 drops nothing.
  int dropItemId = 0;
};

// The scene that opens `next`, with its arguments; None for a step that opens none.
SceneRequest SceneOfStep(Sequence next, const StepFacts& facts);

// The local data that a step shows instead of the server's. Fields left empty change nothing.
struct StepData {
  std::vector<int> charas;
  std::optional<std::vector<int>> deck;
  bool deckPhoto = false;
  bool masterSkills = false;
  std::vector<int> photos;
  // The two tutorial helpers on offer; the first is the one taken when nothing else was chosen.
  std::optional<std::pair<int, int>> helpers;
  std::optional<int> freeStones;
  bool gacha = false;
};

// None for a step that makes no data.
std::optional<StepData> LocalDataOf(Sequence step);

// The helper that a helper step takes: the chosen one when it is on offer, else the stored one, else the first.
int ChooseHelper(std::pair<int, int> offered, int chosen, std::optional<int> stored);

// Requests stay off from the first tutorial screen until the data reset.
bool KeepsRequestsOff(Sequence step);

// Out of the tutorial quests, by their number.
inline constexpr int kTutorialQuests[] = {11, 12, 13, 14};

}  // namespace TutorialUtil
