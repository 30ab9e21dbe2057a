/*
 * Assembles a character's static data. The constructor indexes the promotion tables once; Build
 * then reads the parameter assets for each row and appends the promotion stages. Parameters and
 * model are numbered separately, so a row can borrow one and keep its own id for the other.
 */
#include "data/chara/chara_static_builder.h"

#include "core/prj_util.h"
#include "data/chara/chara_parameter_path.h"
#include "engine/base/numbers.h"

namespace {

// Bounds the walk over the stages: steps 0 to 99 are looked up at most.
constexpr int kMostPromoteStages = 100;

// A row may borrow the model or the parameters of another number.
int FileNumber(const std::string& fileName, int charaId) {
  // Only an empty name falls back to the character's id; a name that doesn't parse as a number
  // gives 0.
  return fileName.empty() ? charaId : ParseInt(fileName).value_or(0);
}

// Of the row's use items, only the pair numbered 00 is carried over.
CharaPromoteOne SlotOf(const MstCharaPromoteData& row) {
  return {.promoteId = row.promoteId,
          .promoteHp = row.promoteHp,
          .promoteAtk = row.promoteAtk,
          .promoteDef = row.promoteDef,
          .promoteAvoid = row.promoteAvoid,
          .promoteActionDamageRatio = row.promoteActionDamageRatio,
          .promoteTryDamageRatio = row.promoteTryDamageRatio,
          .promoteBeatDamageRatio = row.promoteBeatDamageRatio,
          .promoteUseItemId = row.promoteUseItemId00,
          .promoteUseItemNum = row.promoteUseItemNum00,
          .costGoldNum = row.promoteCostItemNum};
}

}  // namespace

CharaStaticBuilder::CharaStaticBuilder(const MstRows<MstCharaPromoteData>& slots,
                                       const MstRows<MstCharaPromotePresetData>& stages, DateTime now)
    : serverTime_(PrjUtil::ConvertTicksToTime(now.ticks)) {
  // try_emplace keeps the first row of a repeated promoteId and ignores later ones; the stages
  // below follow the same rule.
  for (const auto& row : slots) slots_.try_emplace(row->promoteId, SlotOf(*row));
  for (const auto& row : stages) stagesByPresetAndStep_.try_emplace({row->promotePresetId, row->promoteStep}, row);
}

Shared<CharaStaticData> CharaStaticBuilder::Build(const MstCharaData& row) const {
  const int number = FileNumber(row.paramFileName, row.id);
  const auto base = CharaParameter<CharaStaticAlphaBase>("AlphaBase/ParamAlphaBase_{:04}", number);
  // Nothing can be built without the base, which also supplies the order cards; the other assets
  // may be missing.
  if (!base) return nullptr;

  const auto chara = MakeShared<CharaStaticData>();
  chara->baseData = CharaStaticBase(*base, row, FileNumber(row.modelFileName, row.id));
  chara->artsData = CharaParameter<CharaStaticAction>("Arts/ParamArts_{:04}", number);
  chara->normalAttackData = CharaParameter<CharaStaticAction>("NormalAttack/ParamNormalAttack_{:04}", number);
  chara->specialAttackData = CharaParameter<CharaStaticAction>("SpecialAttack/ParamSpecialAttack_{:04}", number);
  chara->waitActionData = CharaParameter<CharaStaticWaitSkill>("WaitAction/ParamWaitAction_{:04}", number);
  chara->abilityData = {CharaParameter<CharaStaticAbility>("Ability/ParamAbility_{:04}", number)};
  chara->spAbilityData = CharaParameter<CharaStaticAbility>("Ability/ParamAbility_{:04}_1", number);
  chara->orderCardList = {{base->orderCardType00, base->orderCardValue00},
                          {base->orderCardType01, base->orderCardValue01},
                          {base->orderCardType02, base->orderCardValue02},
                          {base->orderCardType03, base->orderCardValue03},
                          {base->orderCardType04, base->orderCardValue04}};
  // Must follow the assignment of baseData, whose promotePresetId selects the stages.
  AddPromotions(*chara);
  return chara;
}

void CharaStaticBuilder::AddPromotions(CharaStaticData& chara) const {
  for (int step = 0; step < kMostPromoteStages; ++step) {
    const auto row = ValueOr(stagesByPresetAndStep_, {chara.baseData.promotePresetId, step});
    // The first missing step ends the list, which keeps each stage's position equal to its step.
    if (!row) return;
    const int slotIds[] = {row->promoteId00, row->promoteId01, row->promoteId02,
                           row->promoteId03, row->promoteId04, row->promoteId05};
    // A slot id without a row still yields an entry with that id and zero gains, so the six slots
    // keep their places.
    chara.promoteList.push_back(
        {step, Select(slotIds, [this](int id) { return ValueOr(slots_, id, {.promoteId = id}); })});
    // A stage opening exactly at serverTime_ counts as open. That time is fixed at construction,
    // so later openings need a new builder.
    if (row->promoteStepDatetime <= serverTime_) ++chara.maxPromoteNum;
  }
}
