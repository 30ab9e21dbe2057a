// Which of the server's closures stands in the way of which scene.
#include "core/scene/scene_facts.h"
#include "core/scene/scene_manager.h"
#include "core/upcall.h"

namespace {

// A key without an entry counts as open, and the player's data is not asked about it; the
// `contains` test must come first, since `at` throws for a missing key.
template <class Key>
bool IsSealed(const std::map<Key, Seal>& seals, Key key) {
  return seals.contains(key) && Upcall<ScenePlayerData>::Get().IsSealed(seals.at(key));
}

}  // namespace

// True when a closure bars the way. The arguments count only if they tell a quest target in
// `nextScene` itself; otherwise the scene's own menu seal decides.
bool SceneManager::CheckSeal(SceneName nextScene, const Shared<SceneArgs>& args) {
  static const std::map<SceneName, Seal> menus = {{SceneName::SceneGacha, Seal::menu_gacha},
                                                  {SceneName::ScenePvp, Seal::menu_pvp},
                                                  {SceneName::SceneShop, Seal::menu_shop},
                                                  {SceneName::ScenePicnic, Seal::menu_picnic}};
  const auto* teller = dynamic_cast<const TellsQuestTarget*>(args.Get());
  if (!teller || teller->GetQuestTarget().scene != nextScene) return IsSealed(menus, nextScene);

  const TellsQuestTarget::QuestTarget target = teller->GetQuestTarget();
  ScenePlayerData& player = Upcall<ScenePlayerData>::Get();
  // A named quest goes first, whatever the scene or event. An unknown quest has category 0, which
  // has no seal, so it is open.
  if (target.selectQuestOneId != 0) return CheckSealByQuestCategory(player.QuestCategory(target.selectQuestOneId));
  if (nextScene != SceneName::SceneQuest) return false;
  // An event is judged by the event seal alone, even if the target also carries a category.
  return target.selectEventId != 0 ? player.IsSealed(Seal::quest_event) : CheckSealByQuestCategory(target.category);
}

bool SceneManager::CheckSealByQuestCategory(int category) {
  // By the numbers of the chapter categories, which data/ names.
  static const std::map<int, Seal> quests = {{1, Seal::quest_main},  {2, Seal::quest_grow}, {3, Seal::quest_friends},
                                             {5, Seal::quest_event}, {6, Seal::quest_side}, {11, Seal::quest_special}};
  // Category 4, for example, is not in the table and so is never sealed.
  return IsSealed(quests, category);
}
