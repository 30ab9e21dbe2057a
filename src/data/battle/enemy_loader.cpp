/*
 * Finds enemy ids in bundles and assembles an enemy from its base asset, numbered parts and
 * actions. A missing base ends the load, whereas a missing action only leaves an empty handle.
 */
#include "data/battle/enemy_loader.h"

#include <filesystem>

#include "data/chara/chara_parameter_path.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"

namespace {

Shared<EnemyStaticBase> LoadBase(int enemyId, const std::string& partSuffix) {
  const auto base = CharaParameter<EnemyStaticBase>("EnemyBase/ParamEnemyBase_{:05}{}", enemyId, partSuffix);
  if (!base) return nullptr;
  // A part gets the id of its enemy, not its part number.
  base->id = enemyId;
  if (!base->abilityFileName.empty())
    base->abilityData = CharaParameter<CharaStaticAbility>("Ability/{}", base->abilityFileName);
  return base;
}

}  // namespace

std::vector<int> EnemyLoader::FindEnemyIds(const std::vector<std::string>& bundleNames) {
  std::vector<int> ids;
  for (const std::string& bundle : bundleNames) {
    for (const std::string& name : ParameterAssets::Current().GetAllAssetNames(bundle)) {
      // The name of a part has a third piece.
      const auto pieces = Split(std::filesystem::path(name).stem().string(), "_");
      // The comparison ignores case, so ParamEnemyBase_00012 yields 12 however its letters are
      // written.
      if (pieces.size() != 2 || !EqualsIgnoringCase(pieces[0], "paramenemybase")) continue;
      if (const auto id = ParseInt(pieces[1])) ids.push_back(*id);
    }
  }
  return ids;
}

std::vector<int> EnemyLoader::GetPartsList(std::string_view text) {
  std::vector<int> parts;
  for (const char digit : text) {
    // Other characters are skipped, 0 included: "1,3" gives parts 1 and 3, and "12" gives parts 1
    // and 2.
    if (digit >= '1' && digit <= '9') parts.push_back(digit - '0');
  }
  return parts;
}

Shared<EnemyStaticData> EnemyLoader::Load(int enemyId) {
  const auto base = LoadBase(enemyId, "");
  if (!base) return nullptr;

  const auto enemy = MakeShared<EnemyStaticData>();
  enemy->baseData = base;
  // Stops at the first missing number, which keeps part n at position n - 1. With parts 1, 2 and
  // 4, only 1 and 2 are loaded.
  while (const auto part = LoadBase(enemyId, fmt::format("_{}", enemy->partsData.size() + 1)))
    enemy->partsData.push_back(part);
  if (!base->artsParamId.empty()) enemy->artsData = Action("EnemyArts/" + base->artsParamId);
  enemy->normalAttackData.actionPattern = base->actionPattern;
  for (const EnemyStaticBase::ActionParam& attack : base->actionParamList) {
    enemy->normalAttackData.attackList.push_back({attack.actionPoint, Action("EnemyAttack/" + attack.attackParamId),
                                                  GetPartsList(attack.death), GetPartsList(attack.alive)});
  }
  return enemy;
}

Shared<CharaStaticAction> EnemyLoader::Action(const std::string& name) {
  const auto [entry, isNew] = actions_.try_emplace(name);
  // A failed load stays in the map as an empty handle, so this loader does not try that name
  // again.
  if (isNew) entry->second = CharaParameter<CharaStaticAction>("{}", name);
  return entry->second;
}
