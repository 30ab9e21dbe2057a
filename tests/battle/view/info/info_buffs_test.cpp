// The information window's list of a member's effects and the wording of each row, on small battles built by hand.
#include "battle/view/info/info_buffs.h"

#include <gmock/gmock.h>

#include "tests/support/battle/rules/battle_test.h"

namespace battle {
namespace {

using enum CharaDef::ActionBuffType;
using Target = CharaDef::ActionTargetType;
using Attribute = CharaDef::AttributeMask;
using testing::ElementsAre;
using testing::IsEmpty;

// Reduces a list to its kinds, in order, so that one matcher can check both which rows appear and
// how they are sorted.
std::vector<BuffType> Kinds(const std::vector<InfoBuff>& list) {
  std::vector<BuffType> kinds;
  for (const InfoBuff& entry : list) kinds.push_back(entry.typ);
  return kinds;
}

// Every test starts from a fresh battle with two friends and an enemy. The tests read the list of
// `member`, while `other` mostly serves as the owner of abilities that reach `member` from
// outside.
class InfoBuffs : public BattleTest {
 protected:
  // Adds an ability to the battle's list and its key to the owner. The returned reference is the
  // stored entry itself, so a test can go on to set fields that have no parameter here, such as
  // spAttributeMask.
  CharaBuffParamAbility& Learn(Chara& owner, BuffType typ, Target targets, float coefficient = 1, int increment = 0) {
    // The key is the size before the append, which is the new ability's position: 0 for the first,
    // 1 for the second. Swapping this with the next line would make each key point one past its
    // ability.
    owner.abilityBuffKey.push_back(static_cast<int>(b.abilityBuffList.size()));
    CharaBuffParamAbility& ability = b.abilityBuffList.emplace_back();
    ability.buffType = typ;
    ability.targetType = targets;
    ability.coefficient = coefficient;
    ability.increment = increment;
    return ability;
  }
  // The list is built anew on each call, so a test that changes the battle must call this again; a
  // list kept from before does not follow the change.
  std::vector<InfoBuff> List() { return InfoBuffsOf(b, member); }

  Friends& member = AddFriend();
  Friends& other = AddFriend();
  Enemy& foe = AddEnemy();
};

// Given in the order ADD_DAMAGE, POISON, HATE, the buffs are listed in reverse. The ability
// belongs to `other` but targets the whole side, so it reaches `member` too and follows the buffs.
// In updw, 1 is a rise, 0 a fall and -1 no direction: the coefficient 1.2 gives 1 and the
// increment -10 gives 0.
TEST_F(InfoBuffs, TheMembersOwnBuffsComeLastFirstAndAbilitiesAfterThem) {
  Give(member, {.buffType = ADD_DAMAGE, .coefficient = 1.2});
  Give(member, {.buffType = POISON});
  Give(member, {.buffType = HATE, .increment = -10});
  Learn(other, AVOID, Target::MY_SIDE_ALL, 1, 30);
  const std::vector<InfoBuff> list = List();
  EXPECT_THAT(Kinds(list), ElementsAre(HATE, POISON, ADD_DAMAGE, AVOID));
  EXPECT_EQ(list.at(0).updw, 0);
  EXPECT_EQ(list.at(1).updw, -1);
  EXPECT_EQ(list.at(2).updw, 1);
  EXPECT_EQ(list.at(3).updw, 1);
  // An ability has no duration. Its -1 lies below the range that InfoBuffLook prints, so such a
  // row gets no count text.
  EXPECT_EQ(list.at(3).turn, -1);
}

// The buff counts phases and the row shows rounds. The expected values fit (phases + 1) / 2 with
// the remainder dropped: 5 gives 6 / 2 = 3, 4 gives 5 / 2 = 2, 1 gives 1. An odd phase left over
// therefore still counts as a round.
TEST_F(InfoBuffs, TurnsShowInRoundsRoundedDown) {
  for (const auto [phases, rounds] : {std::pair{5, 3}, {1, 1}, {-1, 0}, {4, 2}}) {
    // Without the clear, the buffs of earlier passes would stay in the list beside the new one,
    // and at(0) would no longer be sure to read the row under test.
    member.buff.clear();
    member.buff.push_back(Share(Buff{.buffType = STUN, .turn = phases}));
    EXPECT_EQ(List().at(0).turn, rounds) << phases;
  }
  // Zero phases show 0 just as -1 does, and the row stays in the list in both cases.
  member.buff.clear();
  member.buff.push_back(Share(Buff{.buffType = STUN, .turn = 0}));
  EXPECT_EQ(List().at(0).turn, 0);
}

// One buff whose mask covers two ailments becomes two rows, each with a single ailment in msk. The
// reversal applies to these split rows as well, so SLEEP comes before POISON.
TEST_F(InfoBuffs, AResistanceShowsEachAilmentItCoversLaterRowsFirst) {
  Give(member, {.buffType = RESIST,
                .abnormalType = CharaDef::AbnormalMask(CharaDef::ActionAbnormalMask::POISON) |
                                CharaDef::AbnormalMask(CharaDef::ActionAbnormalMask::SLEEP),
                .increment = 20});
  const std::vector<InfoBuff> list = List();
  // Stops the test here on a wrong size, since at() would otherwise throw on a missing row.
  ASSERT_EQ(list.size(), 2U);
  EXPECT_EQ(list.at(0).msk, CharaDef::AbnormalMask(CharaDef::ActionAbnormalMask::SLEEP));
  EXPECT_EQ(list.at(1).msk, CharaDef::AbnormalMask(CharaDef::ActionAbnormalMask::POISON));
  EXPECT_EQ(list.at(0).updw, 1);
}

// Two sources with two attributes each make four rows. The buff's pair comes first and reversed,
// BLUE then RED; the ability's pair follows in plain order, RED then BLUE.
TEST_F(InfoBuffs, ALimitedKindSplitsByAttackerReversedForBuffsInOrderForAbilities) {
  Give(member, {.buffType = SP_ADD_DAMAGE, .spAttributeMask = Attribute::RED | Attribute::BLUE, .coefficient = 1.3});
  Learn(other, SP_ADD_DAMAGE, Target::MY_SIDE_ALL, 1.3F).spAttributeMask = Attribute::RED | Attribute::BLUE;
  const std::vector<InfoBuff> list = List();
  ASSERT_EQ(list.size(), 4U);
  EXPECT_EQ(list.at(0).atr, Attribute::BLUE);
  EXPECT_EQ(list.at(1).atr, Attribute::RED);
  EXPECT_EQ(list.at(2).atr, Attribute::RED);
  EXPECT_EQ(list.at(3).atr, Attribute::BLUE);
  // A limited kind with an empty mask has nothing to split into, so it yields no row at all, even
  // with a coefficient of 1.3.
  member.buff.clear();
  member.buff.push_back(Share(Buff{.buffType = SP_ADD_DAMAGE, .coefficient = 1.3}));
  // The keys are positions in this list, so both are cleared together; a key left behind would
  // name an entry that is gone.
  b.abilityBuffList.clear();
  other.abilityBuffKey.clear();
  EXPECT_THAT(List(), IsEmpty());
}

// A buff with giveupNum set is listed only while giveupCnt is below it: 2 of 2 hides the row, 1 of
// 2 shows it with the giveup flag.
TEST_F(InfoBuffs, AGivenUpBuffShowsUntilItsPartnersHaveUsedItUp) {
  Give(member, {.buffType = AVOID, .increment = 10, .giveupNum = 2, .giveupCnt = 2});
  EXPECT_THAT(List(), IsEmpty());
  member.buff.at(0)->giveupCnt = 1;
  ASSERT_EQ(List().size(), 1U);
  EXPECT_TRUE(List().at(0).giveup);
  member.buff.clear();
  // ICE normally shows its count, here 2, in place of rounds. Once giveupNum is set, the row falls
  // back to the rounds of its turn: (5 + 1) / 2 = 3.
  member.buff.push_back(Share(Buff{.buffType = ICE, .turn = 5, .count = 2}));
  EXPECT_EQ(List().at(0).turn, 2);
  member.buff.at(0)->giveupNum = 1;
  EXPECT_EQ(List().at(0).turn, 3);
}

// The card bonuses are rows of their own after the buffs. BUFF_INVALID removes all three of them
// and the raised damage, but leaves the lowered damage and its own row, which comes first as the
// newest.
TEST_F(InfoBuffs, BuffInvalidHidesTheGoodEffectsAndTheCardBonuses) {
  member.beatDamageRatio = member.actionDamageRatio = member.tryDamageRatio = 10;
  Give(member, {.buffType = ADD_DAMAGE, .coefficient = 1.2});
  Give(member, {.buffType = ADD_DAMAGE, .coefficient = 0.8});
  EXPECT_THAT(Kinds(List()), ElementsAre(ADD_DAMAGE, ADD_DAMAGE, BEAT_DAMAGE, ACTION_DAMAGE, TRY_DAMAGE));
  Give(member, {.buffType = BUFF_INVALID});
  const std::vector<InfoBuff> list = List();
  EXPECT_THAT(Kinds(list), ElementsAre(BUFF_INVALID, ADD_DAMAGE));
  // Both damage buffs have the same kind, so only the direction proves that the 0.8 one is left
  // and not the 1.2 one.
  EXPECT_EQ(list.at(1).updw, 0);
}

TEST_F(InfoBuffs, AnAbilityThatActsTwiceShowsTwice) {
  Learn(other, RCV_DAMAGE, Target::MY_SIDE_ALL, 0.9F);
  // The count stored under the ability's key says how often it acts, and the list repeats the row
  // that many times.
  other.abilityBuff[other.abilityBuffKey.at(0)] = 2;
  EXPECT_THAT(Kinds(List()), ElementsAre(RCV_DAMAGE, RCV_DAMAGE));
}

// With a wildPower of 15 the member has one use, and a command chosen for it takes that use away,
// which removes the row. A buff of 2 then leaves 1 + 2 - 1 = 2.
TEST_F(InfoBuffs, PlasmUsesAreLeftAfterTheCommandsChosenForTheMember) {
  EXPECT_THAT(List(), IsEmpty());
  member.wildPower = 15;
  const std::vector<InfoBuff> list = List();
  ASSERT_EQ(list.size(), 1U);
  EXPECT_EQ(list.at(0).typ, PLASM_DURATION);
  EXPECT_EQ(list.at(0).turn, 1);
  auto command = Share(FriendsCommand{});
  // The command counts against the member it points to, so this must be set before the list is
  // read.
  command->chara = &member;
  b.plyCmd.push_back(command);
  EXPECT_THAT(List(), IsEmpty());
  Give(member, {.buffType = PLASM_DURATION, .increment = 2});
  EXPECT_EQ(List().at(0).turn, 2);
}

// How rows read.
std::string Description(const InfoBuff& entry) { return InfoBuffLook(entry).description; }

// Only 0 to 9999 are printed. Outside that range the text is empty: 10000 is neither cut to four
// digits nor capped.
TEST(InfoBuffLooks, TheRemainingCountShowsFromZeroToTheLastFourDigits) {
  struct Case {
    int turn;
    std::string_view text;
  };
  for (const Case c :
       {Case{-1, ""}, {0, "剩餘\n<size=28>0</size>\n回合"}, {9999, "剩餘\n<size=28>9999</size>\n回合"}, {10000, ""}}) {
    EXPECT_EQ(InfoBuffLook({.typ = POISON, .turn = c.turn}).turnText, c.text) << c.turn;
  }
}

// Giving up changes the description, the icon and the arrow, which is -1 (none) although updw is
// 1. The title and the remaining rounds stay as they would be for the plain effect.
TEST(InfoBuffLooks, AGivenUpEffectNamesItselfInBracketsWithTheGiveUpIcon) {
  const BuffRowLook look = InfoBuffLook({.typ = AVOID, .updw = 1, .turn = 2, .giveup = true});
  EXPECT_EQ(look.title, "迴避提升");
  EXPECT_EQ(look.description, "夥伴為投降狀態時將消耗【迴避提升】");
  EXPECT_EQ(look.icon, 39);
  EXPECT_EQ(look.arrow, -1);
  EXPECT_TRUE(look.giveup);
  EXPECT_EQ(look.turnText, "剩餘\n<size=28>2</size>\n回合");
}

// For REFLECT, updw can hold a number of uses instead of a direction. With 3 the row counts uses
// and ignores the turn of 0; with -1 it counts rounds from turn. No arrow may be drawn from such a
// value.
TEST(InfoBuffLooks, ACountedReflectionShowsItsUses) {
  const BuffRowLook counted = InfoBuffLook({.typ = REFLECT, .updw = 3, .turn = 0});
  EXPECT_EQ(counted.turnText, "剩餘\n<size=28>3</size>\n次");
  EXPECT_EQ(counted.arrow, -1);
  EXPECT_EQ(counted.iconCount, 3);
  EXPECT_EQ(InfoBuffLook({.typ = REFLECT, .updw = -1, .turn = 2}).turnText, "剩餘\n<size=28>2</size>\n回合");
}

// The limit may sit in the health, attribute or enemy mask, and each has its own wording. An updw
// of 1 means better for the member, not a larger number: for SP_RCV_DAMAGE it reads as damage
// reduced.
TEST(InfoBuffLooks, ALimitedKindNamesItsOpponents) {
  EXPECT_EQ(Description({.typ = SP_HIT_RATE, .hel = CharaDef::HealthMask::SLEEP, .updw = 1}),
            "對睡眠狀態的對手攻擊命中率提升");
  // With no mask set, the row keeps a general text that names no opponent.
  EXPECT_EQ(Description({.typ = SP_AVOID, .updw = 1}), "迴避率攻擊時更容易迴避");
  EXPECT_EQ(Description({.typ = SP_ADD_DAMAGE, .atr = Attribute::GREEN, .updw = 0}), "對友善屬性對手造成的傷害減少");
  EXPECT_EQ(Description({.typ = SP_RCV_DAMAGE, .emy = CharaDef::EnemyMask::BOSS, .updw = 1}), "強敵傷害減輕");
}

// The texts mirror each other: the first cancels raised values and reduced damage taken, the
// second lowered values and increased damage taken.
TEST(InfoBuffLooks, TheTwoInvalidationsTellOppositeEffects) {
  EXPECT_EQ(Description({.typ = BUFF_INVALID}),
            "使給予傷害、攻擊命中率、迴避、體力回復量、ＭＰ增量等效果上升，所受傷害減少的效果無效化");
  EXPECT_EQ(Description({.typ = DEBUFF_INVALID, .updw = 1}),
            "使給予傷害、攻擊命中率、迴避、體力回復量、ＭＰ增量等效果下降，所受傷害增加的效果無效化");
}

TEST(InfoBuffLooks, ADescriptionLongerThanFortyUtf16UnitsTakesTheSmallSize) {
  // "1回合結束將發動「" and "」狀態" are twelve units.
  const auto scheduled = [](std::string message) {
    // The turn is part of the measured text, so it stays at one digit; a longer number would shift
    // the limit for the message.
    return InfoBuffLook({.typ = SCHEDULED, .turn = 1, .additionalInfo = std::move(message)});
  };
  // Forty is still normal size: 12 + 28 = 40, and one letter more tips it over. The length is not
  // counted in UTF-8 bytes, of which this text has 62.
  EXPECT_FALSE(scheduled(std::string(28, 'a')).smallText);
  EXPECT_TRUE(scheduled(std::string(29, 'a')).smallText);
  // A character beyond the basic plane is one code point but two units: 27 letters and one such make 41 units.
  EXPECT_TRUE(scheduled(std::string(27, 'a') + "𠀋").smallText);
  // 12 + 26 + 2 = 40, again exactly on the limit.
  EXPECT_FALSE(scheduled(std::string(26, 'a') + "𠀋").smallText);
}

// Here msk holds the effect that is cancelled, and its name is put before the fixed ending. With
// an empty mask only the ending remains.
TEST(InfoBuffLooks, ACancellationNamesWhatItTakesAway) {
  const std::int64_t avoid = CharaDef::AbnormalMask(CharaDef::ActionAbnormalMask::AVOID);
  const BuffRowLook look = InfoBuffLook({.typ = RECOVER, .msk = avoid, .updw = 1});
  EXPECT_EQ(look.title, "迴避率提升解除");
  EXPECT_EQ(look.description, "迴避率提升被解除");
  const BuffRowLook none = InfoBuffLook({.typ = RECOVER});
  EXPECT_EQ(none.title, "解除");
  EXPECT_EQ(none.description, "被解除");
}

// The kinds' words: the direction chooses the word, the count and the kind's own text fill in the rest, and a few
// kinds count uses, count on their icon or show no arrow.
TEST(InfoBuffLooks, EachKindSaysTheWordsOfItsDirection) {
  // The arrow repeats the direction except where a kind shows none (-1). An iconCount of 0 means
  // no number on the icon.
  const struct {
    BuffType typ;
    int updw;
    const char* title;
    const char* description;
    int arrow;
    int iconCount;
    const char* unit;
  } cases[] = {
      {HATE, 1, "威嚇", "容易被攻擊", 1, 0, "回合"},
      {HATE, 0, "隱匿", "不容易被攻擊", 0, 0, "回合"},
      {ADD_DAMAGE, 1, "傷害提升", "給予傷害為上升", 1, 0, "回合"},
      {ADD_DAMAGE, 0, "傷害下降", "給予傷害為減少", 0, 0, "回合"},
      {MP, 0, "ＭＰ減少", "ＭＰ減少", 0, 0, "回合"},
      {SEAL, 1, "疲憊", "無法使用奇蹟", 1, 0, "回合"},
      {ICE, 1, "寒冷", "所受傷害降低&迴避攻擊機率下降&無法使用奇蹟與待機技能", 1, 2, "次"},
      {HATE_HALF, 1, "威嚇、隱匿效果半減", "威嚇、隱匿的效果減半", -1, 0, "回合"},
      {SCHEDULED, 1, "", "2回合結束將發動「反擊」狀態", 1, 2, "回合"},
  };
  for (const auto& c : cases) {
    // Every kind gets the same turn and the same extra text, so the table also proves which kinds
    // ignore them: only SCHEDULED uses the extra text, and only it and ICE put the 2 on their
    // icon.
    const BuffRowLook look = InfoBuffLook({.typ = c.typ, .updw = c.updw, .turn = 2, .additionalInfo = "反擊"});
    const std::string kind = fmt::format("{} {}", EnumName(c.typ), c.updw);
    EXPECT_EQ(look.title, c.title) << kind;
    EXPECT_EQ(look.description, c.description) << kind;
    EXPECT_EQ(look.arrow, c.arrow) << kind;
    EXPECT_EQ(look.iconCount, c.iconCount) << kind;
    EXPECT_EQ(look.turnText, fmt::format("剩餘\n<size=28>2</size>\n{}", c.unit)) << kind;
  }
}

// The blank entry must give empty texts and an icon of -1, so that an unused row draws nothing.
TEST(InfoBuffLooks, ABlankRowShowsNothing) {
  const BuffRowLook look = InfoBuffLook(EmptyInfoBuff());
  EXPECT_EQ(look.title, "");
  EXPECT_EQ(look.description, "");
  EXPECT_EQ(look.icon, -1);
  EXPECT_EQ(look.turnText, "");
}

// Six names make one group of four, and the last two go unnamed. Fourteen names would hold three
// full groups, yet a list as long as the second argument yields none.
TEST(ResistGroups, OnlyFullGroupsOfFourAreNamed) {
  const std::vector<std::string> names = {"暈眩", "中毒", "睡眠", "疲憊", "寒冷", "疼痛"};
  std::vector<std::string> groups;
  ResistReName(names, 14, groups);
  EXPECT_THAT(groups, ElementsAre("暈眩、中毒、睡眠、疲憊"));
  // Emptied so that the next check sees only what the following call adds.
  groups.clear();
  ResistReName(std::vector<std::string>(14, "x"), 14, groups);
  EXPECT_THAT(groups, IsEmpty());
  ResistReName({"暈眩", "中毒", "睡眠"}, 14, groups);
  EXPECT_THAT(groups, IsEmpty());
}

// The rows of one balloon, as it shows a fighter's status entries from `first`.
std::vector<std::string> BalloonRows(const std::vector<InfoBuff>& stat, const ResistGroups& groups, std::size_t first) {
  std::vector<std::string> rows;
  for (std::size_t i = first; i < stat.size(); ++i) {
    // The rank is worked out on the whole list, not on the part from `first`, so a row keeps its
    // group name on whichever page it appears.
    rows.push_back(InfoBuffLook(stat.at(i), groups, GroupRankOf(stat, i)).description);
  }
  return rows;
}

// The sign of updw picks the raised or lowered names, and the rank counts entries of the same
// sign. Entry 0 takes up[0], entry 1 takes down[0] and entry 2 takes up[1].
TEST(ResistGroups, EveryBalloonNamesTheGroupsInTheirOrderWhicheverPageItShows) {
  const ResistGroups groups{.up = {"暈眩、中毒、睡眠、疲憊", "寒冷、疼痛、逞強、呆滯"}, .down = {"A、B、C、D"}};
  const std::vector<InfoBuff> stat = {
      {.typ = RESIST, .updw = 2}, {.typ = RESIST, .updw = -2}, {.typ = RESIST, .updw = 2}};
  const std::vector<std::string> first = BalloonRows(stat, groups, 0);
  EXPECT_THAT(first,
              ElementsAre("暈眩、中毒、睡眠、疲憊耐性上升", "A、B、C、D耐性減少", "寒冷、疼痛、逞強、呆滯耐性上升"));
  // A second long press on the same fighter, and one on the page that starts at the second raised group.
  EXPECT_EQ(BalloonRows(stat, groups, 0), first);
  // A rank that started again with each page would wrongly name the first raised group here.
  EXPECT_THAT(BalloonRows(stat, groups, 2), ElementsAre("寒冷、疼痛、逞強、呆滯耐性上升"));
}

}  // namespace
}  // namespace battle
