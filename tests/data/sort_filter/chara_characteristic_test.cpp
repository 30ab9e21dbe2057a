/*
 * Checks the character filters that read a miracle's hits and effects and an ability's conditions,
 * resistances and effects. Chara() builds a pack by hand, Entry() builds a filter choice from
 * names, and Kept() runs the miracle filter and then the characteristic filter over a copy of the
 * list. A filter without a choice lets the characters pass, so a test can look at one kind at a
 * time. The condition filter also keeps a memo of its results in the saved state, which one test
 * follows across changes.
 */
#include "net/login/login_manager.h"
#include "tests/data/sort_filter/sort_records.h"
#include "tests/support/data/chara_world.h"

namespace {

using CharaDef::ActionBuffType;
using CharaDef::ActionTargetType;
using CharaDef::ConditionType;
using SortFilterDefine::AndOrState;
using SortFilterDefine::RegisterType;
using SortFilterDefine::SortType;
using testing::ElementsAre;
using testing::IsEmpty;

class CharaCharacteristic : public CharaWorld {
 protected:
  // The first name makes the entry and the others are added to it as further elements, so one
  // entry can stand for several values. An empty list of names throws at at(0).
  static Shared<CharaFilterData> Entry(int category, std::vector<std::string> names) {
    auto entry = MakeShared<CharaFilterData>(MstCharaFilterData{.category = category, .filterName = names.at(0)});
    for (std::size_t k = 1; k < names.size(); ++k)
      entry->AdditionalElement({.category = category, .filterName = names[k]});
    return entry;
  }
  static CharaBuffParam MiracleBuff(ActionBuffType kind, ActionTargetType target) {
    CharaBuffParam buff;
    buff.buffType = kind;
    buff.targetType = target;
    return buff;
  }
  // A character whose miracle deals `hits` blows and has these effects, and whose one ability has those.
  static Shared<CharaPackData> Chara(int id, int hits, std::vector<CharaBuffParam> miracle,
                                     std::vector<CharaBuffParamAbility> ability = {}) {
    auto chara = MakeChara({.id = id});
    auto arts = MakeShared<CharaStaticAction>();
    arts->damageList.resize(hits);
    // The target filter reads the hits as well as the effects, so each hit needs a target; with no
    // hits the miracle deals no blow.
    for (CharaDamageParam& hit : arts->damageList) hit.targetType = ActionTargetType::ENEMY_FRONT_ALL;
    arts->buffList = std::move(miracle);
    chara->staticData->artsData = arts;
    auto abilities = MakeShared<CharaStaticAbility>();
    abilities->buffList = std::move(ability);
    chara->staticData->abilityData = {abilities};
    return chara;
  }
  static std::vector<int> Kept(RegisterSaveData& state, const std::vector<Shared<CharaPackData>>& charas) {
    // The filters shorten the list in place, so a copy keeps the caller's characters for the next
    // check.
    auto list = charas;
    state.FriendsFileterMiracle(list);
    state.FriendsFitlerCharacteristic(list);
    return IdsOf(list);
  }
  static CharaBuffParamAbility Effect(ActionBuffType kind, ConditionType condition = {}, int rate = 0) {
    CharaBuffParamAbility effect;
    effect.buffType = kind;
    effect.condition = condition;
    effect.conditionHpRate = rate;
    return effect;
  }
};

TEST_F(CharaCharacteristic, TheAttackEntryIsMetByAMiracleThatDealsBlows) {
  // Character 1 strikes and heals, 2 strikes alone, 3 heals alone.
  const std::vector charas{Chara(1, 2, {MiracleBuff(ActionBuffType::HEAL, ActionTargetType::MY_SIDE_ALL)}),
                           Chara(2, 3, {}),
                           Chara(3, 0, {MiracleBuff(ActionBuffType::HEAL, ActionTargetType::MY_SIDE_ALL)})};
  RegisterSaveData state = SavedState(RegisterType::CHARA_ALL, SortType::LEVEL, false);
  // ATTACK is met by the hits, not by an effect: character 2 has no effect at all and still passes
  // for it. With And, 3 falls for want of hits and 2 for want of HEAL.
  state.miracleEffectList = {Entry(3, {"ATTACK"}), Entry(3, {"HEAL"})};
  state.miracleEffectAndOrStatus = AndOrState::And;
  EXPECT_THAT(Kept(state, charas), ElementsAre(1));
  state.miracleEffectAndOrStatus = AndOrState::Or;
  EXPECT_THAT(Kept(state, charas), ElementsAre(1, 2, 3));
  state.miracleEffectList = {Entry(3, {"ATTACK"})};
  EXPECT_THAT(Kept(state, charas), ElementsAre(1, 2));

  RegisterSaveData targets = SavedState(RegisterType::CHARA_ALL, SortType::LEVEL, false);
  // ENEMY_FRONT_ALL comes from the hits of 1 and 2, MY_SIDE_ALL from the heal of 1 and 3, and one
  // match is enough.
  targets.miracleTargetList = {Entry(2, {"ENEMY_FRONT_ALL"}), Entry(2, {"MY_SIDE_ALL"})};
  EXPECT_THAT(Kept(targets, charas), ElementsAre(1, 2, 3));
  targets.miracleTargetList = {Entry(2, {"MY_SIDE_ALL"})};
  EXPECT_THAT(Kept(targets, charas), ElementsAre(1, 3));
}

TEST_F(CharaCharacteristic, AConditionResultIsRememberedForItsListUntilANewChoice) {
  BuildTables();
  // The player owns them, with these abilities.
  const auto own = [&](int id, CharaBuffParamAbility effect) {
    const Shared<CharaPackData> owned = Own({.chara_id = id});
    owned->staticData = Chara(id, 1, {}, {effect})->staticData;
    return owned;
  };
  const auto upper = own(kPartner, Effect(ActionBuffType::AVOID, ConditionType::UPPER, 50));
  const auto lower = own(kHero, Effect(ActionBuffType::AVOID, ConditionType::LOWER, 40));
  const auto lowerFull = own(kPartnerVariant, Effect(ActionBuffType::AVOID, ConditionType::LOWER, 100));
  const std::vector charas{upper, lower, lowerFull};

  RegisterSaveData state = SavedState(RegisterType::CHARA_ALL, SortType::LEVEL, false);
  // An element UPPER also keeps a character whose ability is only LOWER.
  state.characteristicConditionList =
      MakeShared<RegisterSaveData::FilterList>(RegisterSaveData::FilterList{Entry(1, {"UPPER"})});
  // UPPER 50 matches outright and LOWER 40 passes with it, while LOWER at 100 is dropped.
  EXPECT_THAT(Kept(state, charas), ElementsAre(1, 2));
  ASSERT_EQ(state.conditionRegistMemoData.size(), 1);

  // The memo answers for the same list, even for a character that no longer qualifies.
  lower->staticData->abilityData.clear();
  state.charaAbilityMemoData.clear();
  EXPECT_THAT(Kept(state, charas), ElementsAre(1, 2));
  // A new list object counts as a new choice even with the same content, so the old memo no longer
  // answers. Worked out afresh, 2 does not pass.
  state.characteristicConditionList =
      MakeShared<RegisterSaveData::FilterList>(RegisterSaveData::FilterList{Entry(1, {"UPPER"})});
  EXPECT_THAT(Kept(state, charas), ElementsAre(1));
  state.characteristicConditionList =
      MakeShared<RegisterSaveData::FilterList>(RegisterSaveData::FilterList{Entry(1, {"EQUAL"})});
  EXPECT_THAT(Kept(state, charas), IsEmpty());
}

TEST_F(CharaCharacteristic, ResistancesAndEffectsCombineAsChosen) {
  CharaBuffParamAbility poison = Effect(ActionBuffType::RESIST);
  poison.abnormalType = CharaDef::ActionAbnormalMask::POISON;
  // The stun bit sits on a HEAL effect. The resistance filter still counts it, since it goes by
  // the ailment bits and not by the kind of effect.
  CharaBuffParamAbility stun = Effect(ActionBuffType::HEAL);
  stun.abnormalType = CharaDef::ActionAbnormalMask::STUN;
  const std::vector charas{Chara(1, 0, {}, {poison, stun}), Chara(2, 0, {}, {poison}), Chara(3, 0, {}, {})};
  const auto kept = [&](auto choose) {
    RegisterSaveData state = SavedState(RegisterType::CHARA_ALL, SortType::LEVEL, false);
    choose(state);
    return Kept(state, charas);
  };
  EXPECT_THAT(kept([&](auto& s) {
                // Both ailments sit in one entry: And asks for both bits, which 1 has, while the
                // default in the next check takes either and adds 2.
                s.characteristicResistList = {Entry(4, {"POISON", "STUN"})};
                s.characteristicResistAndOrStatus = AndOrState::And;
              }),
              ElementsAre(1));
  EXPECT_THAT(kept([&](auto& s) { s.characteristicResistList = {Entry(4, {"POISON", "STUN"})}; }), ElementsAre(1, 2));
  // Entries without ailment bits: all of nothing is held by everybody, and nobody shares a bit with it.
  EXPECT_THAT(kept([&](auto& s) {
                s.characteristicResistList = {Entry(4, {"NONE"})};
                s.characteristicResistAndOrStatus = AndOrState::And;
              }),
              ElementsAre(1, 2, 3));
  EXPECT_THAT(kept([&](auto& s) { s.characteristicResistList = {Entry(4, {"NONE"})}; }), IsEmpty());
  EXPECT_THAT(kept([&](auto& s) {
                s.characteristicEffectList = {Entry(3, {"RESIST"}), Entry(3, {"HEAL"})};
                s.characteristicEffectAndOrStatus = AndOrState::And;
              }),
              ElementsAre(1));
  EXPECT_THAT(kept([&](auto& s) { s.characteristicEffectList = {Entry(3, {"RESIST"}), Entry(3, {"HEAL"})}; }),
              ElementsAre(1, 2));
  EXPECT_THAT(kept([&](auto& s) {
                s.characteristicEffectList = {Entry(3, {"RESIST"})};
                // Invalid switches the effect filter off, so even 3, which has no effects, stays.
                s.characteristicEffectAndOrStatus = AndOrState::Invalid;
              }),
              ElementsAre(1, 2, 3));
}

}  // namespace
