#include "pvp/ranking/ranking_rules.h"

namespace ranking_menu {

std::string_view TitleOf(Entry entry) { return entry == Entry::kTraining ? "塔貝羅道場排名" : "沛卡評價總分排名"; }

bool IsSealed(Entry entry, const Protocol::Sealed* sealed) {
  if (!sealed) return false;
  return (entry == Entry::kTraining ? sealed->quest_training : sealed->pelkastatus_ranking) == 1;
}

SceneRequest ReturnOf(const Shared<RankingOpenParam>& openParam) {
  // A parameter that names no scene would leave the back button without a way out.
  if (!openParam || openParam->resultNextSceneName == SceneName::None) return {SceneName::SceneHome};
  return {openParam->resultNextSceneName, openParam->resultNextSceneArgs};
}

}  // namespace ranking_menu
