/*
 * Turns a quest's wave packs into enemy records before the fight and later picks one wave's
 * records as the current ones. BuildWave gathers a wave's records, row widths and guts in a
 * WaveBuild, places the bodies and then appends the records to `b.enemy`. InitWave filters that
 * list by wave number, so BuildEnemyWaves must run first. `b.rare` and `b.boss` are positions in
 * `b.emyWave`, not in `b.enemy`, and hold for the current wave alone.
 */
#include "battle/rules/setup/enemy_waves.h"

#include "battle/rules/damage/guts.h"
#include "battle/rules/setup/registration.h"
#include "data/chara/stat_formulas.h"

namespace battle {
namespace {

using Type = CharaDef::Type;

// Below this product of HP and flee ratio, an enemy that flees still does so only at 2 HP.
constexpr int kLeastEscapeProduct = 199;
constexpr int kLeastEscapeHp = 2;
// From this width on, a fleeing enemy shows the `_m` escape effect instead of the `_s` one.
constexpr float kWideEscape = 3;

const std::vector<std::string_view> yabaEffName{"Ef_info_yaba_explosion", "Ef_info_yaba_explosion_20050",
                                                "Ef_info_yaba_explosion_20060"};

bool InRange(int id, int first, int last) { return first <= id && id <= last; }

// A huge enemy comes as pieces with ids of their own, and the last digit of the id tells which
// piece it is.
bool IsHuge(const EnemyStaticBase& base, int id) {
  return base.isHuge || InRange(id, 21240, 21259) || InRange(id, 21280, 21289) || InRange(id, 21560, 21569);
}

// What one wave gathers before it joins the battle. `widths` has an entry for each body that takes
// a place of its own in the row, so it is shorter than `enemies` when there are parts or side
// pieces.
struct WaveBuild {
  std::vector<Enemy*> enemies;
  std::vector<float> widths;
  GutsList guts;
};

// One record, of an enemy or of one of its parts; a part takes its body's entry, record and place in the wave.
Enemy& NewEnemy(Battle& b, const EnemyStaticBase& base, const EnemyDynamicData& entry, const EnemyStaticData& data,
                WaveBuild& wave, int j) {
  Enemy& enemy = b.NewChara<Enemy>();
  // Earlier waves are in `b.enemy` and this one is still in `wave.enemies`, so the sum is the
  // record's later position in `b.enemy`: 4 earlier and 2 gathered give 6. The caller must push
  // each record before it makes the next, or two would share an idx.
  enemy.idx = Count(b.enemy) + Count(wave.enemies);
  enemy.wave = b.numberWave;
  enemy.number = j;
  enemy.charaId = entry.id;
  enemy.charaName = base.charaName;
  enemy.width = base.width;
  enemy.height = base.height;
  if (base.abilityData) RegisterAbility(b, enemy, *base.abilityData, wave.guts);
  // Runs even without ability data, and after the registration, because it takes the keys from
  // what is registered by then.
  FinishAbilities(enemy);
  enemy.arts = data.artsData;
  enemy.normalAttack = data.normalAttackData.attackList;
  enemy.type = base.charaType;
  enemy.rare = base.rare;
  enemy.attribute = base.attribute;
  enemy.attributeMask = base.attributeMask();

  const PrjUtil::ParamPreset p = PrjUtil::CalcParamByEnemy(base, entry.level);
  enemy.level = entry.level;
  enemy.total = p.totalParam();
  enemy.nowHp = enemy.maxHp = enemy.newHp = p.hp;
  // Multiplied in 64 bits, since a large HP times the ratio can pass the range of an int.
  const std::int64_t product = static_cast<std::int64_t>(p.hp) * entry.hpratio;
  // 15 HP at ratio 10 give 150, which is within the limit, so the enemy flees at 2 HP. A ratio of
  // 0 gives 0, which means that it does not flee.
  enemy.escapeHp =
      product <= kLeastEscapeProduct && entry.hpratio >= 1 ? kLeastEscapeHp : static_cast<int>(product / kWhole);
  enemy.maxKp = base.maxStockMp;
  enemy.atkPwr = p.atk;
  enemy.defPwr = p.def;
  enemy.avoidRatio = p.avoid;
  enemy.beatDamageRatio = p.beatDamageRatio;
  enemy.actionDamageRatio = p.actionDamageRatio;
  enemy.tryDamageRatio = p.tryDamageRatio;
  enemy.increaseKpByAttack = base.increaseKpByAttack;
  enemy.increaseKpByDamage = base.increaseKpByDamage;
  enemy.actionNum = base.actionNum;
  enemy.actionPattern = base.actionPattern;
  enemy.artsLevel = 1;
  enemy.offZ = base.modelDispOfsset;
  enemy.actZ = base.nearAttackPosition;
  return enemy;
}

// Parts follow their body in the wave and keep a pointer to it, so the body's record must stay
// where it is in memory.
void AddParts(Battle& b, Enemy& body, const EnemyDynamicData& entry, const EnemyStaticData& data, WaveBuild& wave,
              int j) {
  for (const Shared<EnemyStaticBase>& partBase : data.partsData) {
    if (!partBase) continue;
    Enemy& part = NewEnemy(b, *partBase, entry, data, wave, j);
    // NewEnemy has filled these fields from the part's base and the body's entry, so they are
    // overwritten afterwards. With `escapeHp` at 0 a part does not flee on its own, even when its
    // body does.
    part.type = Type::PARTS;
    part.hasModel = false;
    part.normalAttack.clear();
    part.escapeHp = 0;
    part.maxKp = 0;
    part.body = &body;
    part.partsName = partBase->modelNodeName;
    part.partsModelName = partBase->breakPartsNodeName;
    part.partsType = partBase->partsType;
    // The effect named in the data wins; the defaults depend on the kind of part, not on
    // DeathEffectOf.
    part.deathEffect = !partBase->deathEffect.empty()                   ? partBase->deathEffect
                       : part.partsType == CharaDef::PartsType::SUBUNIT ? "Ef_info_monster_die_scalable"
                                                                        : "Ef_info_monster_die";
    part.deathEffectScale = partBase->deathEffectScale;
    wave.enemies.push_back(&part);
  }
}

// Works in two passes, because the side pieces of a huge enemy stand at the x of its middle piece,
// which the first pass sets.
void Place(WaveBuild& wave) {
  const std::vector<float> x = CalcPosition(wave.widths);
  int next = 0;
  for (Enemy* enemy : wave.enemies) {
    // Skips the same records for which BuildWave adds no width, so `next` stays in step with `x`.
    // If the two conditions differed, bodies would get wrong places or `at` would throw.
    if (enemy->huge > 1 || enemy->body) continue;
    enemy->basPos = enemy->pos = {x.at(next++), 0, enemyBasePos};
  }
  const Enemy* body = FirstWhere(wave.enemies, [](const Enemy* enemy) { return enemy->huge == 1; });
  for (Enemy* enemy : wave.enemies) {
    if (enemy->huge > 1) enemy->basPos = enemy->pos = {body ? body->basPos.x : 0, 0, enemyBasePos};
  }
}

void BuildWave(Battle& b, const WavePackData& pack, const EnemyLookup& lookup) {
  // Raised before the loop because NewEnemy stamps the record with it; the first wave is thus 1.
  ++b.numberWave;
  WaveBuild wave;
  for (int j = 0; const EnemyDynamicData& entry : pack.enemyList) {
    // Counted before the skip below, so that numbers and drops keep to the pack's positions: if
    // the second entry has no record, the third is still number 3 and takes drop 2 of the list,
    // counted from 0.
    ++j;
    const Shared<EnemyStaticData> data = lookup(entry.id);
    if (!data || !data->baseData) continue;
    const EnemyStaticBase& base = *data->baseData;
    Enemy& enemy = NewEnemy(b, base, entry, *data, wave, j);
    // A body is either an enemy or a boss; whatever other type its data gives becomes ENEMY.
    if (enemy.type != Type::ENEMY && enemy.type != Type::BOSS) enemy.type = Type::ENEMY;
    if (j <= Count(pack.dropItemList)) enemy.dropItem = pack.dropItemList[j - 1];
    if (IsHuge(base, entry.id)) {
      // Id 21240 is piece 0, the middle one, with `huge` 1. Id 21241 gets `huge` 2 and stands 3 to
      // the left, 21242 gets `huge` 3 and stands 3 to the right, both shifted by the base's
      // adjustment.
      const int piece = entry.id % 10;
      enemy.huge = piece + 1;
      enemy.hugeX = piece == 1 ? -3 + base.adjustPosX : piece == 2 ? 3 + base.adjustPosX : 0;
    }
    // Needs the final type and `escapeHp`. It may also draw from the battle's random source, so
    // moving this call changes later draws.
    enemy.deathEffect = DeathEffectOf(b, enemy);
    wave.enemies.push_back(&enemy);
    if (enemy.huge <= 1) wave.widths.push_back(enemy.width);
    AddParts(b, enemy, entry, *data, wave, j);
  }
  Place(wave);
  // Joined only after the loop, since NewEnemy adds the sizes of both lists and would count these
  // records twice.
  Append(b.enemy, wave.enemies);
  SetGuts(b, CharaList(wave.enemies.begin(), wave.enemies.end()), wave.guts);
}

}  // namespace

// The first match wins. Fleeing is tested before the id and the type, so a boss that can flee gets
// the escape effect.
std::string DeathEffectOf(Battle& b, const Enemy& enemy) {
  if (enemy.escapeHp >= 1) return enemy.width < kWideEscape ? "Ef_info_monster_escape_s" : "Ef_info_monster_escape_m";
  const int id = enemy.charaId;
  const bool boss = enemy.type == Type::BOSS;
  if (InRange(id, 20210, 20219)) return std::string(b.random.Pick(yabaEffName));
  if (InRange(id, 20230, 20259)) return boss ? "Ef_info_whiteboss_death" : "Ef_info_whitemonster_death";
  // Each entry covers ten ids, such as 20390 to 20399.
  const std::pair<int, std::string_view> byId[] = {{20390, "Ef_info_monster_die_a"}, {20400, "Ef_info_monster_die_b"},
                                                   {20410, "Ef_info_monster_die_c"}, {21420, "Ef_info_321_death"},
                                                   {21440, "Ef_info_boss_die_a"},    {21450, "Ef_info_boss_die_b"},
                                                   {21460, "Ef_info_boss_die_c"}};
  for (const auto& [first, name] : byId) {
    if (InRange(id, first, first + 9)) return std::string(name);
  }
  return boss ? "Ef_info_boss_die" : "Ef_info_monster_die";
}

std::vector<std::string> BuildEnemyWaves(Battle& b, const QuestInfo& quest, const EnemyLookup& lookup) {
  std::vector<std::string> bgmName;
  b.enemy.clear();
  b.emyWave.clear();
  b.rare = b.boss = -1;
  b.waveEnemy = {};
  b.numberWave = 0;
  for (const WavePackData& pack : quest.wavePackDataList) {
    // This ends the building rather than skipping one pack: waves after a friends pack are not
    // built either.
    if (b.pvpBattle || b.friendsBattle || pack.vsFriends) break;
    // The count already includes the waves built so far, so the second pack stops here.
    if (b.tutorialStep != TutorialStep::NONE && b.numberWave >= 1) break;
    BuildWave(b, pack, lookup);
    bgmName.push_back(pack.bgmName);
  }
  // Applied after the loop, as the wave numbers come from the count. RestoreRestart compares a
  // saved wave with this value, so wave 1 passes even when no enemy wave was built.
  b.numberWave = std::max(b.numberWave, 1);
  return bgmName;
}

void InitWave(Battle& b, int wav) {
  b.waveEnemy = {};
  b.rare = b.boss = -1;
  b.emyWave = Where(b.enemy, [wav](const Enemy* enemy) { return enemy->wave == wav; });
  for (int i = 0; i < Count(b.emyWave); ++i) {
    Enemy& enemy = *b.emyWave[i];
    enemy.pos = enemy.basPos;
    // An enemy at or below its flee threshold is out from the start; with a threshold of 0 that
    // means no HP left.
    enemy.death = enemy.escapeHp >= enemy.nowHp;
    // Parts stay in the wave's list but cannot be its rare enemy or boss.
    if (enemy.body) continue;
    if (b.rare < 0 && enemy.rare) b.rare = i;
    if (b.boss < 0 && enemy.type == Type::BOSS) b.boss = i;
    // The middle piece of a huge enemy replaces a boss found earlier in the wave.
    if (enemy.huge == 1) b.boss = i;
  }
  if (b.trainingBattle && b.boss < 0) b.boss = 0;
  using Mask = CharaDef::EnemyMask;
  // The classes are tried in this order, so a wave with a boss counts as BOSS even when it has
  // ordinary enemies too. FRIENDS needs an empty enemy wave and an opposing party.
  b.waveEnemy = b.boss >= 0 ? Mask::BOSS : !b.emyWave.empty() ? Mask::MOB : !b.versus.empty() ? Mask::FRIENDS : Mask{};
  if (std::ranges::any_of(b.emyWave, [](const Enemy* enemy) { return enemy->body != nullptr; }))
    b.waveEnemy = b.waveEnemy | Mask::PARTS;
}

}  // namespace battle
