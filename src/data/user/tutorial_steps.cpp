/*
 * Maps a tutorial step to the scene that opens it and to the local data it shows. Story and battle
 * steps come from two tables, and the remaining ones from a switch. Nothing here changes game
 * state: the facts come in as arguments, and the caller applies the results. Steps are compared by
 * their place in the enum as well as by name, so the order of the sequence matters.
 */
#include "data/user/tutorial_steps.h"

#include "data/scene_args/scene_battle_args.h"
#include "data/scene_args/scene_battle_selector_args.h"
#include "data/scene_args/scene_chara_edit_args.h"
#include "data/scene_args/scene_gacha_args.h"
#include "data/scene_args/scene_home_args.h"
#include "data/scene_args/scene_scenario_args.h"
#include "data/scene_args/scene_tutorial_first_args.h"
#include "engine/base/collections.h"

namespace TutorialUtil {
namespace {

using enum Sequence;

constexpr int kBeforeStory = 1;
constexpr int kAfterStory = 2;

struct Story {
  Sequence step;
  int questId;
  int storyType;
};
// Each quest has a story before its battle and one after it: quest 11 runs SCENARIO_00, BATTLE_00,
// SCENARIO_01. The quest ids must agree with kBattles and with kTutorialQuests, from which the
// story names are gathered.
constexpr Story kStories[] = {{SCENARIO_00, 11, kBeforeStory}, {SCENARIO_01, 11, kAfterStory},
                              {SCENARIO_02, 12, kBeforeStory}, {SCENARIO_03, 12, kAfterStory},
                              {SCENARIO_04, 13, kBeforeStory}, {SCENARIO_05, 13, kAfterStory},
                              {SCENARIO_06, 14, kBeforeStory}, {SCENARIO_07, 14, kAfterStory}};

struct Battle {
  Sequence step;
  std::int64_t hashId;
  int questId;
  bool withHelper;
  bool withDrop;
};
constexpr Battle kBattles[] = {{BATTLE_00, 1, 11, false, false},
                               {BATTLE_01, 2, 12, false, false},
                               {BATTLE_02, 3, 13, true, true},
                               {BATTLE_03, 4, 14, true, false}};

Shared<SceneArgs> StoryArgs(const Story& story, const StepFacts& facts) {
  auto args = MakeShared<SceneScenarioArgs>();
  args->tutorialSequence = story.step;
  args->questId = story.questId;
  args->storyType = story.storyType;
  // A quest without an entry in the facts still opens its scene, with scenarioName left at its
  // default.
  if (const auto names = facts.stories.find(story.questId); names != facts.stories.end()) {
    args->scenarioName = story.storyType == kBeforeStory ? names->second.first : names->second.second;
  }
  return args;
}

Shared<SceneArgs> BattleArgs(const Battle& battle, const StepFacts& facts) {
  auto args = MakeShared<SceneBattleArgs>();
  args->hash_id = battle.hashId;
  args->tutorialSequence = battle.step;
  args->questOneId = battle.questId;
  args->selectDeckId = kTutorialDeckId;
  // A tutorial helper is identified by the character it lends, so the character id goes in as
  // friend_id.
  if (battle.withHelper) args->helper = Share(SceneBattleArgs::Helper{.friend_id = facts.selectHelperCharaId});
  // Both conditions are needed: the table marks the battle that drops something, and the item is 0
  // when the master data has no promotion to take it from.
  if (battle.withDrop && facts.dropItemId != 0) {
    args->dropItemList.push_back({.item_id = facts.dropItemId, .item_num = 1});
  }
  return args;
}

template <class Args>
Shared<SceneArgs> StepArgs(Sequence step) {
  auto args = MakeShared<Args>();
  args->tutorialSequence = step;
  return args;
}

Shared<SceneArgs> SelectorArgs(Sequence step, int questId) {
  auto args = MakeShared<SceneBattleSelectorArgs>();
  args->tutorialSequence = step;
  args->selectQuestOneId = questId;
  return args;
}

}  // namespace

// The tables are searched first, so a step listed in one never reaches the switch.
SceneRequest SceneOfStep(Sequence next, const StepFacts& facts) {
  if (const Story* story = FindWhere(kStories, [&](const Story& s) { return s.step == next; })) {
    return {SceneName::SceneScenario, StoryArgs(*story, facts)};
  }
  if (const Battle* battle = FindWhere(kBattles, [&](const Battle& b) { return b.step == next; })) {
    return {SceneName::SceneBattle, BattleArgs(*battle, facts)};
  }
  switch (next) {
    case USER_SETTING:
      return {SceneName::SceneTutorialFirst, StepArgs<SceneTutorialFirstArgs>(next)};
    case GACHA_PLAY:
      return {SceneName::SceneGacha, StepArgs<GachaOpenParam>(next)};
    case PARTY_EDIT:
      return {SceneName::SceneCharaEdit, StepArgs<SceneCharaEditArgs>(next)};
    case HELPER_SELECT_00:
      // The selector is given the quest of the battle that follows: 13 for BATTLE_02 here, and 14
      // for BATTLE_03 at the second helper step.
      return {SceneName::SceneBattleSelector, SelectorArgs(next, 13)};
    case CHARA_GROW:
      return {SceneName::SceneCharaEdit, StepArgs<SceneCharaEditArgs>(next)};
    case HELPER_SELECT_01:
      return {SceneName::SceneBattleSelector, SelectorArgs(next, 14)};
    case DATA_RESET:
      return {SceneName::SceneTutorialEnd};
    case OPENING_MOVIE:
      return {SceneName::SceneOpening};
    case QUEST_GUIDE:
      return {SceneName::SceneHome, StepArgs<SceneHomeArgs>(next)};
    // INVALID, FIRST and END land here.
    default:
      return {};
  }
}

// Each entry describes the whole state of its step rather than a difference from the step before,
// so a resumed step can be rebuilt alone. kHelperSlot (-1) stands for a helper who is not yet
// known here.
std::optional<StepData> LocalDataOf(Sequence step) {
  const int guest = TutorialGuestCharaId;
  const int helper = kHelperSlot;
  switch (step) {
    case BATTLE_00:
      return StepData{.charas = {4, 322, 3}, .deck = {{0, 4, 322, 3, 0}}, .masterSkills = true};
    case BATTLE_01:
      return StepData{.charas = {22, 1, 21}, .deck = {{0, 22, 1, 21, 0}}, .masterSkills = true};
    case GACHA_PLAY:
      // The 0 is a real value and sets the free stones to none, whereas an empty optional would
      // leave their number alone.
      return StepData{.charas = {22, 1, guest}, .masterSkills = true, .freeStones = 0, .gacha = true};
    case PARTY_EDIT:
      // The guest is among the characters, but the fourth place of the deck is still empty. From
      // the helper step on, the guest stands there.
      return StepData{
          .charas = {22, 1, guest}, .deck = {{0, 22, 1, 0, helper}}, .masterSkills = true, .photos = {TutorialPhotoId}};
    // Selection and battle share one entry, so that a resume at the battle offers the same pair, 4
    // and 3, and can find the earlier choice in it.
    case HELPER_SELECT_00:
    case BATTLE_02:
      return StepData{.charas = {helper, 22, 1, guest},
                      .deck = {{0, 22, 1, guest, helper}},
                      .deckPhoto = true,
                      .masterSkills = true,
                      .photos = {TutorialPhotoId},
                      .helpers = {{4, 3}}};
    case CHARA_GROW:
    case HELPER_SELECT_01:
    case BATTLE_03:
      return StepData{.charas = {helper, 22, 1, guest},
                      .deck = {{0, 22, 1, guest, helper}},
                      .deckPhoto = true,
                      .masterSkills = true,
                      .photos = {TutorialPhotoId},
                      .helpers = {{6, 7}},
                      .freeStones = 5};
    default:
      return std::nullopt;
  }
}

// The check against the offer matters because a choice from the first pair may still be held when
// the second comes. With 6 and 7 on offer, a chosen 4 and a stored 7 give 7; with 4 stored as
// well, the result is 6. A chosen helper who is on offer wins over the stored one.
int ChooseHelper(std::pair<int, int> offered, int chosen, std::optional<int> stored) {
  const auto isOffered = [&](int id) { return id == offered.first || id == offered.second; };
  if (!isOffered(chosen) && stored) chosen = *stored;
  return isOffered(chosen) ? chosen : offered.first;
}

// Relies on the enum order: a step inserted between these two also keeps requests off.
bool KeepsRequestsOff(Sequence step) { return step >= USER_SETTING && step <= DATA_RESET; }

}  // namespace TutorialUtil
