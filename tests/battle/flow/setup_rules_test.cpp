// The choices that start a battle, on cases worked out by hand.
#include "battle/flow/setup_rules.h"

#include <gmock/gmock.h>

#include "battle/flow/effect_list.h"

namespace battle {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using TutorialUtil::Sequence;

// These tests pin the choices made before a battle's first turn: its kind, parties, stage,
// switches, productions, captions and effect requests. Most of them walk a table of inputs through
// free functions and compare the results with values written out by hand, and a field that a row
// leaves out keeps its struct's default. The effect tests instead drive one stateful EffectList
// through a fixture whose callback records each name asked for. Nothing is shared between tests,
// so their order does not matter, but within an effect test each call builds on those before it.
TEST(StartKind, TakesTheFirstRowThatMatches) {
  struct Case {
    std::int64_t hashId;
    int trainingTurn;
    bool opponent;
    StartKind kind;
  };
  // A hash id of 0 decides first: the last case has both a training turn and an opponent and is
  // still kFixed. With a nonzero id and no training turn, the opponent flag alone separates
  // kVersus from kQuest.
  for (const Case& c : {Case{7, 0, true, StartKind::kVersus}, Case{7, 0, false, StartKind::kQuest},
                        // A training turn count beats an opponent.
                        Case{7, 1, true, StartKind::kTraining}, Case{7, 3, false, StartKind::kTraining},
                        Case{0, 0, false, StartKind::kFixed}, Case{0, 1, true, StartKind::kFixed}}) {
    // All rows fail on the same line, so the trace adds the inputs that tell which one it was.
    SCOPED_TRACE(testing::Message() << c.hashId << " " << c.trainingTurn << " " << c.opponent);
    EXPECT_EQ(KindOf(c.hashId, c.trainingTurn, c.opponent), c.kind);
  }
}

TEST(FixedParties, AreFoundByTheirPaths) {
  EXPECT_EQ(FixedPartyPath(false), "Charas/Parameter/DebugParty/DebugParty_normal");
  EXPECT_EQ(FixedPartyPath(true), "Charas/Parameter/DebugParty/DebugParty_pvp");
  // An opponent without characters stands in by its friend id modulo 3.
  EXPECT_EQ(FixedOpponentPath(7), "Charas/Parameter/DebugParty/PvpData/DebugParty_pvp_enemy_1_1");
  // 9 modulo 3 is 0 and 7 modulo 3 is 1, which changes the first number of the name; the closing
  // _1 stays the same for both.
  EXPECT_EQ(FixedOpponentPath(9), "Charas/Parameter/DebugParty/PvpData/DebugParty_pvp_enemy_0_1");
  // The wave id is padded with zeros to five digits, so 1 becomes 00001. The training wave goes
  // through the same function and must end in 99999.
  EXPECT_EQ(FixedWavePath(1), "Charas/Parameter/DebugQuestWave/ParamQuestWave_00001");
  EXPECT_EQ(FixedWavePath(kFixedTrainingWaveId), "Charas/Parameter/DebugQuestWave/ParamQuestWave_99999");
}

TEST(TutorialStep, StartsEachTutorialBattleAtItsOwnStep) {
  // Steps count from 1 and battles from 0, so BATTLE_00 begins at START1. A sequence that is no
  // battle, whether INVALID or a scenario, gives NONE.
  const std::pair<Sequence, TutorialStep> cases[] = {
      {Sequence::BATTLE_00, TutorialStep::START1}, {Sequence::BATTLE_01, TutorialStep::START2},
      {Sequence::BATTLE_02, TutorialStep::START3}, {Sequence::BATTLE_03, TutorialStep::START4},
      {Sequence::INVALID, TutorialStep::NONE},     {Sequence::SCENARIO_00, TutorialStep::NONE}};
  for (const auto& [sequence, step] : cases) EXPECT_EQ(TutorialStepOf(sequence), step) << static_cast<int>(sequence);
}

TEST(PvpTraining, LetsTheWeakerPartyWaitOnlyWhenItIsBelow) {
  struct Case {
    bool pvp;
    int asked;
    int player;
    int opponent;
    int expected;
  };
  // The count asked for is reduced to a sign: 3 gives 1, or -1 when the player is strictly below
  // the opponent, so 49 against 50 is -1 while 50 against 50 is 1. Outside pvp, or with 0 asked,
  // the result is 0 however weak the player is.
  for (const Case& c : {Case{true, 3, 50, 50, 1}, Case{true, 3, 49, 50, -1}, Case{true, 3, 51, 50, 1},
                        Case{true, 0, 10, 50, 0}, Case{false, 3, 10, 50, 0}}) {
    SCOPED_TRACE(testing::Message() << c.pvp << " " << c.asked << " " << c.player << " " << c.opponent);
    EXPECT_EQ(PvpTrainingOf(c.pvp, c.asked, c.player, c.opponent), c.expected);
  }
}

TEST(Stage, FollowsTheKindOfBattleThenTheQuest) {
  struct Case {
    StageChoice choice;
    std::string stage;
  };
  // Training and pvp battles take the quest's stage unless debug is set or none is given, and then
  // fall back to their own. Elsewhere, with debug set, the enemy ids come before the quest's
  // stage: 21240 to 21259 pick the plaza and 21280 to 21289 the waterside port, with 21239, 21260,
  // 21279 and 21290 just outside. One matching id among several is enough, and the plaza wins over
  // the port even when the port's id is listed first, as in 21289, 21250.
  const Case cases[] = {
      {{.trainingBattle = true, .questStage = "SD_forest"}, "SD_forest"},
      {{.trainingBattle = true, .debug = true, .questStage = "SD_forest"}, "SD_dojo_noon_a"},
      {{.trainingBattle = true}, "SD_dojo_noon_a"},
      {{.pvpBattle = true, .questStage = "SD_forest"}, "SD_forest"},
      {{.pvpBattle = true, .debug = true, .questStage = "SD_forest"}, "SD_pvpstadium_noon_a"},
      {{.pvpBattle = true}, "SD_pvpstadium_noon_a"},
      {{.debug = true, .questStage = "SD_forest", .enemyIds = {100, 21240}}, "SD_city_plaza_boss_noon_a"},
      {{.debug = true, .questStage = "SD_forest", .enemyIds = {21259}}, "SD_city_plaza_boss_noon_a"},
      {{.debug = true, .questStage = "SD_forest", .enemyIds = {21289, 21250}}, "SD_city_plaza_boss_noon_a"},
      {{.debug = true, .questStage = "SD_forest", .enemyIds = {21280}}, "SD_watersideport_boss_noon_a"},
      {{.debug = true, .questStage = "SD_forest", .enemyIds = {21239, 21260, 21279, 21290}}, "SD_forest"},
      // The boss stages are the authored parties' only, and never a friends battle's.
      {{.questStage = "SD_forest", .enemyIds = {21240}}, "SD_forest"},
      {{.friendsBattle = true, .debug = true, .questStage = "SD_forest", .enemyIds = {21240}}, "SD_forest"},
      {{.debug = true}, "SD_grassland_noon_a"},
      {{}, "SD_grassland_noon_a"},
  };
  for (const Case& c : cases) EXPECT_EQ(StageNameOf(c.choice), c.stage) << c.stage;
}

TEST(Switches, AreLockedInTheFirstTutorialsAndWhereAutoIsNotAllowed) {
  struct Case {
    SwitchChoice choice;
    int autoOrder;
    int timeScale;
  };
  // For both results -1 means locked, 0 off and 1 on. An autoModeEnable of 0 locks auto only while
  // clearNum is 0; one clear hands it back to the stored option. The pvp row names neither field
  // and still follows the stored option, while debug ignores what is stored and gives 0 for both.
  const Case cases[] = {
      {{.tutorialSequence = Sequence::BATTLE_00, .autoModeEnable = 1, .storedAuto = true}, -1, -1},
      {{.tutorialSequence = Sequence::BATTLE_01, .autoModeEnable = 1}, -1, -1},
      {{.tutorialSequence = Sequence::BATTLE_02, .autoModeEnable = 1}, -1, -1},
      // The last tutorial leaves both to the stored options.
      {{.tutorialSequence = Sequence::BATTLE_03, .autoModeEnable = 1, .storedAuto = true, .storedSpeed = true}, 1, 1},
      {{.autoModeEnable = 0, .clearNum = 0, .storedAuto = true, .storedSpeed = true}, -1, 1},
      {{.autoModeEnable = 0, .clearNum = 1, .storedAuto = true}, 1, 0},
      {{.pvpBattle = true, .storedAuto = true}, 1, 0},
      {{.debug = true, .autoModeEnable = 1, .storedAuto = true, .storedSpeed = true}, 0, 0},
      {{.autoModeEnable = 1}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.choice.tutorialSequence) << " " << c.choice.autoModeEnable
                                    << " " << c.choice.clearNum);
    // Both functions get the same choice because the locks differ: a quest that forbids auto
    // expects -1 here and still 1 for the speed.
    EXPECT_EQ(AutoOrderOf(c.choice), c.autoOrder);
    EXPECT_EQ(TimeScaleOf(c.choice), c.timeScale);
  }
}

TEST(Productions, AreThoseOfTheKindOfBattle) {
  EXPECT_THAT(ProductionPaths(true, false, false, false),
              ElementsAre("Auth/AT@AT_PVP_ET_0001_", "Auth/AT@AT_PVP_WI_0001_", "Auth/AT@AT_PVP_LO_0001_"));
  // The second flag gives the full list only together with the third; alone, as in the next check,
  // it gives just the first path.
  EXPECT_EQ(ProductionPaths(false, true, true, false), ProductionPaths(true, false, false, false));
  EXPECT_THAT(ProductionPaths(false, true, false, false), ElementsAre("Auth/AT@AT_PVP_ET_0001_"));
  EXPECT_THAT(ProductionPaths(false, false, false, true),
              ElementsAre("Auth/AT@AT_TBR_ET_0001_", "Auth/AT@AT_TBR_WI_0001_"));
  EXPECT_THAT(ProductionPaths(false, false, false, false), IsEmpty());
  // Either sign picks the same track and only 0 picks the other, so the test is for nonzero, not
  // for positive. These are also the three values PvpTrainingOf can give in the cases above.
  EXPECT_EQ(PvpBgmOf(1), "prd_bgm0082");
  EXPECT_EQ(PvpBgmOf(-1), "prd_bgm0082");
  EXPECT_EQ(PvpBgmOf(0), "prd_bgm0005");
}

TEST(TrainingMissions, ListTheHeadingAndOneRedLinePerKnownBonus) {
  using Bonus = DebugParty::TrainingMission;
  // Two of the four entries must drop out: INVALID although it has a value of 5, and MP because
  // its value is 0. The remaining two keep their order.
  const auto bonuses = ActiveMissionBonuses({{TrainingMissionType::HP, 20},
                                             {TrainingMissionType::INVALID, 5},
                                             {TrainingMissionType::MP, 0},
                                             {TrainingMissionType::OKAWARI, 2}});
  // An ASSERT stops the test here, so a wrong filter is not reported a second time as wrong lines.
  ASSERT_EQ(bonuses.size(), 2U);
  EXPECT_THAT(TrainingMissionLines(3, bonuses),
              ElementsAre("每打倒強敵3名將發動以下獎勵效果！", "<color=#ff0000>　我方全體體力20％回復</color>",
                          "<color=#ff0000>　再來一碗次數＋2</color>"));
  // This list is passed without the filter and covers the texts the first one does not reach. The
  // first argument appears only in the heading, each bonus's value in its own line.
  EXPECT_THAT(TrainingMissionLines(1, {Bonus{TrainingMissionType::MASTER_SKILL, 1},
                                       Bonus{TrainingMissionType::WAIT_SKILL, 2}, Bonus{TrainingMissionType::MP, 30}}),
              ElementsAre("每打倒強敵1名將發動以下獎勵效果！", "<color=#ff0000>　隊長技能使用次數1回復</color>",
                          "<color=#ff0000>　我方全體待機技能使用次數2回復</color>",
                          "<color=#ff0000>　我方全體ＭＰ＋30</color>"));
  // Without bonuses the heading is left out too, so the caller gets no lines at all.
  EXPECT_THAT(TrainingMissionLines(3, {}), IsEmpty());
}

TEST(MenuAndCounters, StartAsTheBattleAsks) {
  // From four members down to two, each member fewer widens the gap by 34: 22, 56, 90. Five and
  // six share 10, and with one or none there is no gap to fill.
  const std::pair<int, int> spacing[] = {{6, 10}, {5, 10}, {4, 22}, {3, 56}, {2, 90}, {1, 0}, {0, 0}};
  for (const auto& [members, gap] : spacing) EXPECT_EQ(MenuIconSpacing(members), gap) << members;
  // A second argument of 0 means no turn limit, and the slash and the limit are then left out.
  EXPECT_EQ(TurnCaption(1, 0), "回合 1");
  EXPECT_EQ(TurnCaption(1, 15), "回合 1/15");
}

// Recording the requests apart from the levels lets a test tell a name that was merely listed from
// one that was really asked for.
class EffectRequests : public ::testing::Test {
 protected:
  // Declared before effects, because members are built in this order and destroyed in reverse: the
  // vector outlives the callback that writes to it.
  std::vector<std::string> requested;
  EffectList effects{[this](const std::string& eff) { requested.push_back(eff); }};
};

TEST_F(EffectRequests, AskForEachNameOncePerLevel) {
  effects.LoadEffect("Ef_buff_heal", 0);
  effects.LoadEffect("Ef_buff_heal", 0);
  effects.LoadEffect("", 0);
  effects.LoadEffect("Ef_buff_heal", 1);
  effects.LoadEffect("Ef_buff_sleep", 1);
  // Five calls make three requests: the repeat at level 0 and the empty name are dropped, but
  // Ef_buff_heal is asked for again at level 1, since each level keeps its own list.
  EXPECT_THAT(requested, ElementsAre("Ef_buff_heal", "Ef_buff_heal", "Ef_buff_sleep"));
  EXPECT_THAT(effects.Level(0), ElementsAre("Ef_buff_heal"));
  EXPECT_THAT(effects.Level(1), ElementsAre("Ef_buff_heal", "Ef_buff_sleep"));
  EXPECT_THAT(effects.Level(2), IsEmpty());

  // A released level is asked for anew.
  EXPECT_THAT(effects.Release(1), ElementsAre("Ef_buff_heal", "Ef_buff_sleep"));
  EXPECT_THAT(effects.Level(1), IsEmpty());
  effects.LoadEffect("Ef_buff_sleep", 1);
  EXPECT_EQ(requested.back(), "Ef_buff_sleep");
  // The last request was Ef_buff_sleep even before the release, so it is the count, three plus
  // one, that proves a new request.
  EXPECT_EQ(requested.size(), 4U);
}

TEST_F(EffectRequests, TakeAnActionsCharacterEffectThenItsEntries) {
  CharaStaticAction bare;
  bare.motionParam.charaEffectName = "Ef_act_swing";
  effects.LoadEffect(&bare, 1);
  EXPECT_THAT(requested, ElementsAre("Ef_act_swing"));

  CharaStaticAction full;
  full.motionParam.charaEffectName = "Ef_act_swing";
  full.damageList.resize(1);
  full.damageList[0].actionEffect = {.effectName = "Ef_act_slash", .hitEffectName = "Ef_act_hit"};
  full.buffList.resize(1);
  // No hit effect is set here, and the expected list accordingly has a single name from the buff.
  full.buffList[0].actionEffect.effectName = "Ef_buff_status_up";
  effects.LoadEffect(&full, 2);
  // The cast picks the overload for actions, since a bare nullptr could also convert to a string.
  // A null action adds nothing to the level.
  effects.LoadEffect(static_cast<const CharaStaticAction*>(nullptr), 2);
  EXPECT_THAT(effects.Level(2), ElementsAre("Ef_act_swing", "Ef_act_slash", "Ef_act_hit", "Ef_buff_status_up"));
}

TEST_F(EffectRequests, AreLoadedWhenEveryNameOfTheLevelIs) {
  effects.LoadEffect("Ef_a", 0);
  effects.LoadEffect("Ef_b", 0);
  EXPECT_FALSE(effects.Loaded(0, [](const std::string& eff) { return eff == "Ef_a"; }));
  EXPECT_TRUE(effects.Loaded(0, [](const std::string& eff) { return eff == "Ef_a" || eff == "Ef_b"; }));
  // Nothing was loaded at level 3, so it counts as loaded although the predicate refuses every
  // name; waiting for an empty level ends at once.
  EXPECT_TRUE(effects.Loaded(3, [](const std::string&) { return false; }));
}

}  // namespace
}  // namespace battle
