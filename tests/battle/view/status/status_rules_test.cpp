/*
 * Gives buffs to fighters in a battle and checks the status row that StatusEntries builds from
 * them: which entries appear, in which order and with which direction. The fixture's tests add
 * buffs with Give, read the row back through Entries or the shorter Kinds, and pass entries on to
 * StatSlotLookOf to check icon, arrow and number. Buffs stay on a fighter between two reads, so
 * later expectations in a test build on what was given before. Page turning and the icons of
 * hand-made entries are tested without a battle. The last test follows the hate that comes with
 * the row into AggroOf and TargetMarkClip.
 */
#include "battle/view/status/status_rules.h"

#include "battle/rules/buffs/recovery.h"
#include "battle/rules/info/vocabulary.h"
#include "tests/support/battle/rules/battle_test.h"

namespace battle {
namespace {

using enum CharaDef::ActionBuffType;
using Low = CharaDef::ActionAbnormalMask;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

class Statuses : public BattleTest {
 protected:
  // Drops the hate that StatusEntries returns beside the row; tests that need it call
  // StatusEntries themselves.
  std::vector<InfoBuff> Entries(const Chara& chr) { return StatusEntries(b, chr).stat; }
  // Each entry as (type, updw).
  std::vector<std::pair<BuffType, int>> Kinds(const Chara& chr) {
    std::vector<std::pair<BuffType, int>> kinds;
    for (const InfoBuff& e : Entries(chr)) kinds.emplace_back(e.typ, e.updw);
    return kinds;
  }
  // The resistance kinds of the recovery table, in its order.
  static std::vector<const Recover*> ResistKinds() {
    // The pointers are kept after the loop, so recoverList() has to give a list that outlives this
    // call.
    std::vector<const Recover*> kinds;
    for (const Recover& kind : recoverList())
      if (kind.IsAilment()) kinds.push_back(&kind);
    return kinds;
  }
  // The buff covers just this kind's mask, and the sign of increment decides whether the kind
  // counts as raised or lowered.
  static void Resist(Chara& chr, const Recover& kind, int increment) {
    Give(chr, {.buffType = RESIST, .abnormalType = kind.msk, .increment = increment});
  }

  // Made anew for each test along with the fixture, so a test may leave its buffs on them.
  Friends& ally = AddFriend();
  Enemy& foe = AddEnemy();
};

TEST_F(Statuses, NothingActiveGivesAnEmptyList) {
  EXPECT_THAT(Entries(ally), IsEmpty());
  EXPECT_EQ(StatusEntries(b, ally).hate, 0);
}

TEST_F(Statuses, EntriesFollowTheDisplayOrder) {
  // Given in an order unlike the row's.
  Give(foe, {.buffType = HEAL_AMOUNT, .coefficient = 0.5});
  Give(foe, {.buffType = AVOID, .coefficient = 1, .increment = -10});
  Give(foe, {.buffType = ADD_DAMAGE, .coefficient = 1.2});
  Give(foe, {.buffType = POISON, .coefficient = 1});
  Give(foe, {.buffType = STUN, .coefficient = 1});
  Give(foe, {.buffType = RCV_DAMAGE, .coefficient = 0.8});
  Give(foe, {.buffType = TURN_HEAL, .coefficient = 1, .increment = 50});
  Give(foe, {.buffType = HIT_RATE, .coefficient = 1, .increment = 20});
  // The two ailments lead, though given fourth and fifth, and have no direction (-1). Receiving
  // 0.8 of the damage is good for the bearer and gives 1; healing by 0.5 is bad and gives 0.
  EXPECT_THAT(Kinds(foe), ElementsAre(std::pair{STUN, -1}, std::pair{POISON, -1}, std::pair{ADD_DAMAGE, 1},
                                      std::pair{RCV_DAMAGE, 1}, std::pair{AVOID, 0}, std::pair{TURN_HEAL, -1},
                                      std::pair{HIT_RATE, 1}, std::pair{HEAL_AMOUNT, 0}));
}

TEST_F(Statuses, FactorsAndValuesDecideTheDirection) {
  // Factors are measured against 1 and values against 0. Damage received turns the comparison
  // round: 0.8 gives 1, 1.2 gives 0. A zero is not neutral everywhere: AVOID with increment 0
  // leaves no entry, while TURN_MP with 0 still shows as raised. COVER_RANDOM comes out under the
  // type COVER_LOWER, and MP_DOUBLE has no direction.
  const struct {
    Buff buff;
    std::vector<std::pair<BuffType, int>> kinds;
  } cases[] = {
      {{.buffType = RCV_DAMAGE, .coefficient = 0.8}, {{RCV_DAMAGE, 1}}},
      {{.buffType = RCV_DAMAGE, .coefficient = 1.2}, {{RCV_DAMAGE, 0}}},
      {{.buffType = RCV_ALLDAMAGE, .coefficient = 1.5}, {{RCV_ALLDAMAGE, 0}}},
      {{.buffType = ADD_DAMAGE, .coefficient = 0.7}, {{ADD_DAMAGE, 0}}},
      // Neutral: no entry.
      {{.buffType = ADD_DAMAGE, .coefficient = 1}, {}},
      {{.buffType = AVOID, .coefficient = 1, .increment = 0}, {}},
      {{.buffType = TRY_DAMAGE, .coefficient = 1.1}, {{TRY_DAMAGE, 1}}},
      {{.buffType = HATE, .coefficient = 1, .increment = -40}, {{HATE, 0}}},
      {{.buffType = TURN_MP, .coefficient = 1, .increment = 0}, {{TURN_MP, 1}}},
      {{.buffType = TURN_MP, .coefficient = 1, .increment = -5}, {{TURN_MP, 0}}},
      {{.buffType = ABSORB, .coefficient = 0.1}, {{ABSORB, 1}}},
      {{.buffType = COVER_RANDOM, .coefficient = 1}, {{COVER_LOWER, 1}}},
      {{.buffType = PER_DAMAGE, .coefficient = 0.1}, {{PER_DAMAGE, 1}}},
      {{.buffType = MP_DOUBLE, .coefficient = 1}, {{MP_DOUBLE, -1}}},
      {{.buffType = MP_AMOUNT, .coefficient = 1.5}, {{MP_AMOUNT, 1}}},
      {{.buffType = ADD_PLASM, .coefficient = 1, .increment = -1}, {{ADD_PLASM, 0}}},
  };
  for (const auto& c : cases) {
    // Both lists are emptied, so that no case sees the buff of the one before it, whichever list
    // holds it.
    foe.buff.clear();
    foe.newBuff.clear();
    Give(foe, c.buff);
    EXPECT_THAT(Kinds(foe), ElementsAreArray(c.kinds)) << EnumName(c.buff.buffType);
  }
}

TEST_F(Statuses, SpecialFactorsMakeOneEntryForEachMask) {
  // A single buff with two attribute bits: it splits into two entries with one bit each, RED
  // before BLUE.
  Give(foe, {.buffType = SP_ADD_DAMAGE,
             .spAttributeMask = CharaDef::AttributeMask::RED | CharaDef::AttributeMask::BLUE,
             .coefficient = 1.3});
  Give(foe, {.buffType = SP_RCV_DAMAGE, .spHealthMask = CharaDef::HealthMask::POISON, .coefficient = 0.5});
  const std::vector<InfoBuff> stat = Entries(foe);
  // Three entries from two buffs. It is an ASSERT because the lines below index into the row.
  ASSERT_EQ(stat.size(), 3U);
  EXPECT_EQ(stat[0].atr, CharaDef::AttributeMask::RED);
  EXPECT_EQ(stat[1].atr, CharaDef::AttributeMask::BLUE);
  EXPECT_EQ(stat[2].typ, SP_RCV_DAMAGE);
  EXPECT_EQ(stat[2].hel, CharaDef::HealthMask::POISON);
  EXPECT_EQ(stat[2].updw, 1);
  // The icon depends on the entry's own mask, so the two halves of one buff look different.
  EXPECT_EQ(StatSlotLookOf(stat[0]).icon, 41);
  EXPECT_EQ(StatSlotLookOf(stat[1]).icon, 43);
  // The third block, at the offset of the states of health; poison is the second state.
  EXPECT_EQ(StatSlotLookOf(stat[2]).icon, 100 + 10 + 2);
}

// FOCUS is given first but ICE comes first in the row. The count of ICE goes into turn and is
// drawn as the number 2; FOCUS has a count of 3, yet its slot draws 0.
TEST_F(Statuses, AilmentsShowTheirCounts) {
  Give(foe, {.buffType = FOCUS, .coefficient = 1, .count = 3});
  Give(foe, {.buffType = ICE, .coefficient = 1, .count = 2});
  const std::vector<InfoBuff> stat = Entries(foe);
  ASSERT_EQ(stat.size(), 2U);
  EXPECT_EQ(stat[0].typ, ICE);
  EXPECT_EQ(stat[0].turn, 2);
  EXPECT_EQ(StatSlotLookOf(stat[0]).number, 2);
  EXPECT_EQ(stat[1].typ, FOCUS);
  EXPECT_EQ(StatSlotLookOf(stat[1]).number, 0);
}

TEST_F(Statuses, ScheduledBuffsTellWhatTheyWillBe) {
  Give(ally, {.buffType = SCHEDULED, .coefficient = 1.2, .scheduledTurn = 2, .scheduledBuffType = ADD_DAMAGE});
  const std::vector<InfoBuff> stat = Entries(ally);
  ASSERT_EQ(stat.size(), 1U);
  // The entry keeps the type SCHEDULED and no direction, although the coming factor of 1.2 would
  // be a raise. What is coming is told by the text alone, and the slot's number is the
  // scheduledTurn of 2.
  EXPECT_EQ(stat[0].typ, SCHEDULED);
  EXPECT_EQ(stat[0].updw, -1);
  EXPECT_EQ(stat[0].additionalInfo, "傷害提升");
  EXPECT_EQ(StatSlotLookOf(stat[0]).number, 2);
}

TEST_F(Statuses, ResistancesGatherIntoGroups) {
  const std::vector<const Recover*> kinds = ResistKinds();
  ASSERT_GE(kinds.size(), 9U);
  // Picks the resistance entries as (msk, updw). Here updw also tells the size of the entry: 1 or
  // 0 for a single kind raised or lowered, 2 or -2 for a group of four, 3 or -3 for the whole set.
  const auto resists = [this](const Chara& chr) {
    std::vector<std::pair<std::int64_t, int>> shown;
    for (const InfoBuff& e : Entries(chr))
      if (e.typ == RESIST) shown.emplace_back(e.msk, e.updw);
    return shown;
  };
  // Six raised: a group of four named by the first, then the two others alone.
  for (std::size_t i = 0; i < 6; ++i) Resist(foe, *kinds[i], 20);
  // 6 = 4 + 1 + 1: kinds 0 to 3 share the entry that carries the mask of kind 0, and kinds 4 and 5
  // keep their own.
  EXPECT_THAT(resists(foe),
              ElementsAre(std::pair{kinds[0]->msk, 2}, std::pair{kinds[4]->msk, 1}, std::pair{kinds[5]->msk, 1}));
  // Five lowered after them: a lowered group and one lowered alone.
  for (std::size_t i = 6; i < 11; ++i) Resist(foe, *kinds[i], -20);
  // Raised and lowered kinds are grouped apart, the raised ones first, so the earlier entries stay
  // as they were.
  EXPECT_THAT(resists(foe),
              ElementsAre(std::pair{kinds[0]->msk, 2}, std::pair{kinds[4]->msk, 1}, std::pair{kinds[5]->msk, 1},
                          std::pair{kinds[6]->msk, -2}, std::pair{kinds[10]->msk, 0}));
  // Every kind raised: one entry.
  for (const Recover* kind : kinds) Resist(ally, *kind, 10);
  // The entry for the whole set names no kind: its mask is 0.
  EXPECT_THAT(resists(ally), ElementsAre(std::pair{std::int64_t{0}, 3}));
  // Every kind lowered.
  for (const Recover* kind : kinds) Resist(foe, *kind, -100);
  // The foe still has its earlier buffs. The -100 outweighs the 20 given to the first six, so
  // these count as lowered too and one entry replaces the groups.
  EXPECT_THAT(resists(foe), ElementsAre(std::pair{std::int64_t{0}, -3}));
}

TEST_F(Statuses, CountedReflectionsFollowThePlainOne) {
  Give(foe, {.buffType = REFLECT, .coefficient = 0.5});
  // Kept apart from the plain reflection instead of being folded into it, because it has a count.
  Give(foe, {.buffType = REFLECT, .coefficient = 1, .increment = 1, .count = 3});
  const std::vector<InfoBuff> stat = Entries(foe);
  ASSERT_EQ(stat.size(), 2U);
  EXPECT_EQ(stat[0].updw, -1);
  // For a counted reflection updw holds the count of 3, not a direction. The slot draws it as its
  // number and sets the arrow to -1.
  EXPECT_EQ(stat[1].updw, 3);
  EXPECT_EQ(stat[1].turn, 0);
  EXPECT_EQ(StatSlotLookOf(stat[1]), (StatSlotLook{.icon = GetBuffIcon(REFLECT, {}, {}), .arrow = -1, .number = 3}));
}

TEST_F(Statuses, HeldBuffsShowTheGiveUpMark) {
  // A giveupNum of 2 with giveupCnt left at its default makes a buff that is still held.
  const auto held = [](BuffType typ, double coefficient, int increment) {
    return Buff{.buffType = typ, .coefficient = coefficient, .increment = increment, .giveupNum = 2};
  };
  Give(ally, held(ADD_DAMAGE, 1.5, 0));
  Give(ally, held(RCV_DAMAGE, 1.5, 0));
  Give(ally, held(HATE, 1, -30));
  Give(ally, held(MP, 1, 20));
  Give(ally, held(REFLECT, 1, 0));
  Give(ally, held(HEAL, 1, 100));
  // Leaves no entry: this type is missing from the expected row.
  Give(ally, held(PLASM_DURATION, 1, 1));
  Buff fired = held(ADD_DAMAGE, 2, 0);
  // The count has reached giveupNum, so this one is no longer held and adds no second ADD_DAMAGE
  // entry.
  fired.giveupCnt = 2;
  Give(ally, fired);
  Buff cure = held(RECOVER, 1, 0);
  cure.abnormalType = CharaDef::AbnormalMask(Low::STUN) | CharaDef::AbnormalMask(Low::ADD_DAMAGE);
  Give(ally, cure);
  Buff guard = held(RESIST, 1, 30);
  guard.abnormalType = CharaDef::AbnormalMask(Low::POISON) | CharaDef::AbnormalMask(Low::ADD_DAMAGE);
  Give(ally, guard);

  const std::vector<InfoBuff> stat = Entries(ally);
  std::vector<std::tuple<BuffType, int, std::int64_t>> shown;
  for (const InfoBuff& e : stat) {
    EXPECT_TRUE(e.giveup) << EnumName(e.typ);
    // The look is the same for each held entry; its type and direction can be read from the entry
    // but not from the slot.
    EXPECT_EQ(StatSlotLookOf(e), (StatSlotLook{.icon = giveupIcon, .giveup = true}));
    shown.emplace_back(e.typ, e.updw, e.msk);
  }
  // The directions follow the factors and values, except that a held REFLECT gives 1 where the
  // plain one gives -1. RECOVER splits into one entry for each mask bit. RESIST has the same
  // two-bit form but shows just POISON, not ADD_DAMAGE.
  EXPECT_THAT(shown, ElementsAre(std::tuple{ADD_DAMAGE, 1, 0}, std::tuple{RCV_DAMAGE, 0, 0}, std::tuple{HATE, 0, 0},
                                 std::tuple{MP, 1, 0}, std::tuple{REFLECT, 1, 0}, std::tuple{HEAL, -1, 0},
                                 std::tuple{RECOVER, 0, CharaDef::AbnormalMask(Low::STUN)},
                                 std::tuple{RECOVER, 0, CharaDef::AbnormalMask(Low::ADD_DAMAGE)},
                                 std::tuple{RESIST, 1, CharaDef::AbnormalMask(Low::POISON)}));
}

TEST(StatusPages, TurnEveryThreeSeconds) {
  // The page is statTim over 3, rounded down, counted round the number of pages. 9 entries in 4
  // slots make 3 pages: at 6.5 that is page 2, which starts at entry 8, and at 9 it is page 0
  // again. A row that fits its slots stays at 0, as does one with no entries or no slots.
  const struct {
    int entries;
    int slots;
    float statTim;
    int first;
  } cases[] = {{6, 4, 0, 0},    {6, 4, 2.9F, 0}, {6, 4, 3, 4},    {6, 4, 5.9F, 4}, {6, 4, 6, 0},
               {9, 4, 6.5F, 8}, {9, 4, 9, 0},    {4, 4, 3.5F, 0}, {0, 4, 7, 0},    {3, 0, 4, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(StatusPageFirst(c.entries, c.slots, c.statTim), c.first) << c.entries << " " << c.statTim;
}

TEST(StatusSlots, ResistanceEntriesPickTheirIcons) {
  const std::int64_t stun = CharaDef::AbnormalMask(Low::STUN);
  const std::int64_t poison = CharaDef::AbnormalMask(Low::POISON);
  // A group (2 or -2) and the whole set (3 or -3) have an icon each, whatever the mask; a single
  // kind has its own icon and sets resist. The last case has a turn of 4 but no number, since a
  // plain factor does not draw its turns.
  const struct {
    InfoBuff entry;
    StatSlotLook look;
  } cases[] = {
      {{.typ = RESIST, .msk = stun, .updw = 2}, {.icon = 178, .arrow = 1}},
      {{.typ = RESIST, .updw = 3}, {.icon = 179, .arrow = 1}},
      {{.typ = RESIST, .msk = stun, .updw = -2}, {.icon = 178, .arrow = 0}},
      {{.typ = RESIST, .updw = -3}, {.icon = 179, .arrow = 0}},
      {{.typ = RESIST, .msk = stun, .updw = 1}, {.icon = 161, .arrow = 1, .resist = true}},
      {{.typ = RESIST, .msk = poison, .updw = 0}, {.icon = 162, .arrow = 0, .resist = true}},
      {{.typ = SCHEDULED, .updw = -1, .turn = 2}, {.icon = 177, .arrow = -1, .number = 2}},
      {{.typ = ADD_DAMAGE, .updw = 1, .turn = 4}, {.icon = 0, .arrow = 1}},
  };
  for (const auto& c : cases) EXPECT_EQ(StatSlotLookOf(c.entry), c.look) << c.entry.updw;
}

TEST_F(Statuses, TheTargetMarkFollowsAggro) {
  Give(ally, {.buffType = HATE, .coefficient = 1, .increment = 50});
  Give(ally, {.buffType = HATE_HALF, .coefficient = 1});
  const int hate = StatusEntries(b, ally).hate;
  // HATE_HALF halves the sum: 50 / 2 = 25.
  EXPECT_EQ(hate, 25);
  Friends& waiting = AddFriend();
  waiting.inBack = 1;
  Enemy& part = AddPart(foe);
  // Hate is added to a base of 100 for a fighter in front and 30 for one in the back: 100 + 25 =
  // 125, 30 - 10 = 20. A part has an aggro of 0 even with a hate of 50. The clip changes between
  // 1000, still "4", and 1001, which is "5".
  const struct {
    const Chara* chr;
    int hate;
    int aggro;
    const char* clip;
  } cases[] = {{&waiting, 0, 30, "2"}, {&ally, 0, 100, "3"},   {&ally, hate, 125, "4"}, {&waiting, -10, 20, "1"},
               {&foe, 901, 1001, "5"}, {&foe, 900, 1000, "4"}, {&part, 50, 0, "1"}};
  for (const auto& c : cases) {
    EXPECT_EQ(AggroOf(*c.chr, c.hate), c.aggro);
    EXPECT_EQ(TargetMarkClip(c.aggro, 1), c.clip) << c.aggro;
    // With 0 as the second argument the aggro does not matter.
    EXPECT_EQ(TargetMarkClip(c.aggro, 0), "3");
  }
}

}  // namespace
}  // namespace battle
