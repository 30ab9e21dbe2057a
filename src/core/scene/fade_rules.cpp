#include "core/scene/fade_rules.h"

#include "core/scene/base_scene.h"
#include "core/scene/scene_facts.h"
#include "core/upcall.h"
#include "engine/base/collections.h"

namespace {

using enum FadeType;
using enum SceneName;

constexpr SceneName kAny = None;
constexpr FadeChoice kCut{false, NORMAL};
constexpr int kLastTutorialSequence = 22;

struct FadeDispPattern {
  SceneName preScene;
  SceneName nextScene;
  FadeChoice choice;
};

// The first rule that matches wins.
constexpr FadeDispPattern fadeDispPatternList[] = {
    {SceneBoot, kAny, kCut},
    {SceneAdvertise, kAny, kCut},
    {kAny, SceneDataInitialize, kCut},
    {SceneDataInitialize, kAny, kCut},
    {kAny, SceneTitle, kCut},
    {SceneQuest, SceneBattleSelector, kCut},
    {SceneBattleSelector, SceneQuest, kCut},
    {SceneOtherMenuTop, SceneProfile, kCut},
    {SceneProfile, SceneOtherMenuTop, kCut},
    {SceneOtherMenuTop, SceneOption, kCut},
    {SceneOption, SceneOtherMenuTop, kCut},
    {SceneOtherMenuTop, SceneItemView, kCut},
    {SceneItemView, SceneOtherMenuTop, kCut},
    {SceneOtherMenuTop, SceneStoryView, kCut},
    {SceneStoryView, SceneOtherMenuTop, kCut},
    {SceneBattleSelector, SceneScenario, {true, SCENARIO}},
    {SceneBattleResult, SceneScenario, {true, BATTLE_END}},
    {SceneScenario, SceneScenario, {true, SCENARIO2}},
    {SceneBattle, SceneBattleResult, kCut},
    {SceneBattle, kAny, {true, BATTLE_LOSE}},
    {kAny, SceneBattle, {true, TIPS}},
    {SceneOtherMenuTop, SceneAccountTransfer, kCut},
    {SceneAccountTransfer, SceneOtherMenuTop, kCut},
    {SceneOtherMenuTop, SceneRanking, kCut},
    {SceneRanking, SceneOtherMenuTop, kCut},
    {SceneOtherMenuTop, SceneBind, kCut},
    {SceneBind, SceneOtherMenuTop, kCut},
};

const TellsStory* StoryBeforeQuest(const SceneRequest& request) {
  const auto* story = dynamic_cast<const TellsStory*>(request.args.Get());
  return story && story->GetStoryType() == TellsStory::kBeforeQuest ? story : nullptr;
}

bool ReturnsToStartOfQuest(const BaseScene* previousScene, const SceneRequest& next) {
  const auto* ended = dynamic_cast<const TellsStory*>(previousScene);
  const TellsStory* coming = StoryBeforeQuest(next);
  return ended && coming && ended->GetStoryType() == TellsStory::kAfterQuest &&
         ended->GetQuestId() == coming->GetQuestId();
}

FadeType FadeOfLeavingBattle(const BaseScene* battleScene) {
  const int sequence = Upcall<ScenePlayerData>::Get().TutorialSequence();
  if (sequence >= 1 && sequence <= kLastTutorialSequence) return BATTLE_END;
  const auto* battle = dynamic_cast<const TellsBattleKind*>(battleScene);
  return battle && battle->IsPvpOrFriendWild() ? TIPS : BATTLE_LOSE;
}

}  // namespace

FadeChoice ChooseFade(SceneName previous, const BaseScene* previousScene, const SceneRequest& next) {
  const FadeDispPattern* rule = FindWhere(fadeDispPatternList, [&](const FadeDispPattern& pattern) {
    return (pattern.preScene == kAny || pattern.preScene == previous) &&
           (pattern.nextScene == kAny || pattern.nextScene == next.name);
  });
  if (!rule || previous == SceneTitle) return {previous != None, TIPS};
  switch (rule->choice.fadeType) {
    case BATTLE_END:
      return {true, StoryBeforeQuest(next) ? SCENARIO : BATTLE_END};
    case SCENARIO2:
      return {true, ReturnsToStartOfQuest(previousScene, next) ? SCENARIO : SCENARIO2};
    case BATTLE_LOSE:
      return {true, FadeOfLeavingBattle(previousScene)};
    default:
      return rule->choice == kCut && next.name == SceneQuest && !next.args ? FadeChoice{true, TIPS} : rule->choice;
  }
}
