// The four tutorial battles of the sample world, started as the first-play tutorial starts them and played with the
// rules while a walk of the tutorial's script stands in for its guide: the player touches only what each step allows,
// and the enemies fall exactly where the guide's lines expect them to.
#include <gmock/gmock.h>

#include "assets/asset_manager.h"
#include "battle/flow/battle_setup.h"
#include "battle/flow/tutorial/tutorial_script.h"
#include "battle/rules/damage/folds.h"
#include "battle/rules/master/master_skill.h"
#include "battle/rules/snapshot/restart_args.h"
#include "data/user/tutorial_steps.h"
#include "data/user/tutorial_util.h"
#include "engine/base/random.h"
#include "engine/base/routine_host.h"
#include "engine/templates/record_asset.h"
#include "engine/templates/resources.h"
#include "tests/support/battle/rules/battle_driver.h"
#include "tests/support/data/sample_world.h"

namespace battle {
namespace {

using ::testing::ElementsAre;
using enum TutorialStep;
using Sequence = TutorialUtil::Sequence;

// Where an enemy fell: the turn and the party's command of that turn, from 1.
struct Fall {
  int turn = 0;
  int command = 0;
  bool operator==(const Fall&) const = default;
};
void PrintTo(const Fall& fall, std::ostream* out) { *out << "turn " << fall.turn << " command " << fall.command; }

// The guide of a tutorial battle at the rules' level: it raises the step at the events that raise it in the scene,
// skips through panels and messages as a player who touches on, does what each step without one does, and makes the
// choices that each step allows.
class TutorialWalk : public BattleScript {
 public:
  void GameStarted(Battle& b) override { Init(b); }
  void Dealt(Battle& b) override {
    // The command phase writes the snapshot at every turn's opening.
    if (snapshot) SaveRestart(b, *snapshot);
    commandOfTurn_ = 0;
    if (b.tutorialStep != TutorialStep::NONE) Init(b);
  }

  bool Choose(Battle& b) override {
    if (b.tutorialStep == TutorialStep::NONE) return false;
    while (!SelectionComplete(b)) {
      SCOPED_TRACE(EnumName(b.tutorialStep));
      if (skill_) {
        ChooseMasterSkill(b);
      } else if (card_ > 0 || arts_ > 0) {
        const int card = std::exchange(card_, 0);
        const int arts = std::exchange(arts_, 0);
        EXPECT_TRUE(ChooseCard(b, arts, card)) << "the step allows a card that cannot be touched";
        if (arts > 0) EXPECT_GE(b.plyCmd.back()->arts, 1) << "the allowed arts did not come";
        Init(b);
      } else if (add_) {
        add_ = false;
        EXPECT_TRUE(AddExtraAction(b));
        Init(b);
      } else {
        ADD_FAILURE() << "the step allows nothing, but the turn wants more commands";
        return true;
      }
    }
    return true;
  }

  void CommandLanded(Battle& b, const FriendsCommand& /*cmd*/) override {
    if (b.tutorialStep == BATTLE1_3_1 || b.tutorialStep == BATTLE1_3_2 || b.tutorialStep == BATTLE1_3_3) Init(b);
  }
  void CommandFinished(Battle& b, const FriendsCommand& /*cmd*/) override {
    ++commandOfTurn_;
    NoteFalls(b);
    if (InterruptsAttack(b.tutorialStep)) b.tutorialStep = static_cast<TutorialStep>(ToInt(b.tutorialStep) + 1);
  }
  void PlayerTurnEnded(Battle& b) override {
    NoteFalls(b);
    if (b.tutorialStep == BATTLE4_3_1) Init(b);
  }
  void WaveCleared(Battle& b) override {
    NoteFalls(b);
    // The clear hands every following step to the guide until it ends.
    while (b.tutorialStep != TutorialStep::NONE && !handedOn_) Init(b);
  }

  SceneBattleRestartArgs* snapshot = nullptr;
  std::vector<Fall> falls;
  // Battles 1 and 2 leave for the tutorial's next step at their end.
  bool handedOn_ = false;
  // A party member fell while the guide still had steps to show.
  bool memberFellInTheScript = false;
  std::vector<TutorialStep> messages;

 private:
  // The guide's INIT, and every step that follows at once: panels and messages are touched through, except those
  // that interrupt an attack, which leave the guide idle until the attack raises the step.
  void Init(Battle& b) {
    while (true) {
      card_ = arts_ = 0;
      add_ = skill_ = false;
      b.tutorialOrder.clear();
      b.tutorialStep = static_cast<TutorialStep>(ToInt(b.tutorialStep) + 1);
      if (const auto info = TutorialInfoOf(b.tutorialStep, {})) {
        if (!info->IsPanel()) messages.push_back(b.tutorialStep);
        if (AfterMessage(b.tutorialStep) == Tutorial::NONE) return;
        continue;
      }
      const TutorialAction action = TutorialActionOf(b.tutorialStep);
      const bool slotOne = FirstWhere(b.player, [](const Friends* member) { return member->number == 1; }) != nullptr;
      b.tutorialOrder = ScriptedOrder(action, slotOne);
      card_ = action.card;
      arts_ = action.arts;
      add_ = action.add;
      skill_ = action.skill;
      if (action.addAction == TutorialAddAction::kHalf) b.addAction = addActionUse / 2;
      if (action.addAction == TutorialAddAction::kFull) b.addAction = addActionUse;
      if (action.fullMpSlot3) {
        Friends* third = FirstWhere(b.player, [](const Friends* member) { return member->number == 3; });
        EXPECT_TRUE(third);
        if (third) third->nowKp = third->newKp = MaxMP(b, *third, true);
      }
      if (action.next == Tutorial::TERM) {
        if (HandsOnAtEnd(b.tutorialStep)) {
          handedOn_ = true;
        } else {
          b.tutorialStep = TutorialStep::NONE;
        }
        return;
      }
      if (action.next == Tutorial::NONE) {
        if (card_ > 0 || arts_ > 0) CheckPartyStands(b);
        return;
      }
    }
  }

  void CheckPartyStands(const Battle& b) {
    for (const Friends* member : b.player) {
      if (!member->Stands(true)) memberFellInTheScript = true;
    }
  }

  // The master skill's button, its window answered YES, the framed card changed, then its information button.
  void ChooseMasterSkill(Battle& b) {
    skill_ = false;
    ASSERT_TRUE(AskPlayerSkill(b).has_value()) << "the master skill's button asks nothing";
    Init(b);  // the window has opened: the guide points at its answer
    ASSERT_TRUE(skill_);
    skill_ = false;
    ASSERT_TRUE(AcceptsPlayerSkill(b, 1));
    ASSERT_EQ(ExecPlayerSkill(b), SkillStage::kCardChoice);
    Init(b);  // the window has closed with the skill's notice up: the guide frames the card to change
    ASSERT_EQ(card_, 3);
    EXPECT_TRUE(ChangeOrderCard(b, std::exchange(card_, 0)));
    Init(b);  // the card has changed: the guide points at the information button
    ASSERT_TRUE(skill_);
    skill_ = false;
    EndPlayerSkill(b, true);
    Init(b);
  }

  void NoteFalls(const Battle& b) {
    for (const Enemy* enemy : b.emyWave) {
      if (!enemy->hasModel || enemy->Stands(false) || Contains(fallen_, enemy)) continue;
      fallen_.push_back(enemy);
      falls.push_back({b.turnCount, commandOfTurn_});
    }
  }

  int card_ = 0;
  int arts_ = 0;
  bool add_ = false;
  bool skill_ = false;
  int commandOfTurn_ = 0;
  std::vector<const Enemy*> fallen_;
};

class TutorialBattles : public SampleWorld {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Enter());
    EXPECT_TRUE(setup.CreateScene().empty());
    RoutineHost loads;
    const RoutineHandle parameters = loads.Start(setup.LoadParameters());
    ASSERT_TRUE(RunUntil([&] { return !parameters && setup.SceneEffectsLoaded(); }));
  }

  // The battle of `step`, with the local data and the start record that the tutorial gives it.
  Battle& Start(Sequence step) {
    TutorialUtil::UpdateDataManagerByDirect(step);
    const SceneRequest request = TutorialUtil::SceneOfStep(step, FactsOfTheSampleWorld());
    EXPECT_EQ(request.name, SceneName::SceneBattle);
    battle.emplace(random, presenter);
    setup.ChooseArgs(request.args);
    setup.Build(*battle);
    EXPECT_TRUE(RunUntil([this] { return setup.Loaded(); }));
    return *battle;
  }

  static TutorialUtil::StepFacts FactsOfTheSampleWorld() {
    return {.selectHelperCharaId = TutorialUtil::SelectHelperCharaId(), .dropItemId = 0};
  }

  // Plays the battle of `step` with the walk, on `seed`.
  BattleEnd Play(Sequence step, std::uint64_t seed, TutorialWalk& walk) {
    random = SeededRandom(seed);
    Battle& b = Start(step);
    BattleDriver driver(b);
    walk.snapshot = &setup.battleRestartArgs;
    driver.Follow(walk);
    const BattleEnd end = driver.PlayOut(kTurns);
    EXPECT_EQ(driver.Disagreements(), 0);
    return end;
  }

  static constexpr int kTurns = 30;
  static constexpr std::uint64_t kSeeds[] = {1, 2, 3, 17, 99, 2024};
  SeededRandom random{1};
  Presenter presenter;
  BattleSetup setup;
  std::optional<Battle> battle;
};

TEST_F(TutorialBattles, ShipsEveryPanelAndSpeakerThatTheScriptShowsAndTheNamesItsLinesSpeakOf) {
  const auto names = Resources::Load<RecordAsset<TutorialBattleNames>>(std::string(kTutorialNamesPath));
  ASSERT_TRUE(names);
  for (const std::string* name :
       {&names->data.teacher, &names->data.guide, &names->data.partner, &names->data.specialMove, &names->data.chain}) {
    EXPECT_FALSE(name->empty());
  }
  for (int value = ToInt(START1); value <= ToInt(END4); ++value) {
    const auto step = static_cast<TutorialStep>(value);
    const std::optional<TutorialInfo> info = TutorialInfoOf(step, names->data);
    if (!info) continue;
    const std::string path = info->IsPanel() ? TutorialPanelPath(info->panel) : TutorialIconPath(info->icon);
    EXPECT_TRUE(AssetManager::IsExsistAssetData(path)) << EnumName(step) << ": " << path;
  }
}

TEST_F(TutorialBattles, StoreNoSnapshotAtTheirStartNorAtAnyTurn) {
  DeleteRestart();
  for (const Sequence step : {Sequence::BATTLE_00, Sequence::BATTLE_01, Sequence::BATTLE_02, Sequence::BATTLE_03}) {
    SCOPED_TRACE(ToInt(step));
    TutorialWalk walk;
    Play(step, 5, walk);
    EXPECT_FALSE(IsRestart());
    // The snapshot is still kept in memory, for the turn's own use.
    EXPECT_EQ(setup.battleRestartArgs.battleArgs.tutorialSequence, step);
  }
}

TEST_F(TutorialBattles, TheFirstFellsItsOneEnemyWithTheThirdCommandAndHandsOn) {
  for (const std::uint64_t seed : kSeeds) {
    SCOPED_TRACE(seed);
    TutorialWalk walk;
    EXPECT_EQ(Play(Sequence::BATTLE_00, seed, walk), BattleEnd::kWon);
    EXPECT_THAT(walk.falls, ElementsAre(Fall{1, 3}));
    EXPECT_TRUE(walk.handedOn_);
    EXPECT_FALSE(walk.memberFellInTheScript);
    EXPECT_THAT(walk.messages,
                ElementsAre(INFO1_1_1, INFO1_1_2, INFO1_1_3, INFO1_3_1, INFO1_3_2, INFO1_3_3, RESULT1_4_1));
  }
}

TEST_F(TutorialBattles, TheSecondFellsItsTwoEnemiesInTheChainsOfItsSecondTurn) {
  for (const std::uint64_t seed : kSeeds) {
    SCOPED_TRACE(seed);
    TutorialWalk walk;
    EXPECT_EQ(Play(Sequence::BATTLE_01, seed, walk), BattleEnd::kWon);
    EXPECT_THAT(walk.falls, ElementsAre(Fall{2, 2}, Fall{2, 4}));
    EXPECT_TRUE(walk.handedOn_);
    EXPECT_FALSE(walk.memberFellInTheScript);
    EXPECT_THAT(walk.messages, ElementsAre(INFO2_1_1, INFO2_4_1, INFO2_6_1, RESULT2_9_1));
  }
}

TEST_F(TutorialBattles, TheThirdLeavesOneEnemyForThePartnersSpecialMove) {
  for (const std::uint64_t seed : kSeeds) {
    SCOPED_TRACE(seed);
    TutorialWalk walk;
    EXPECT_EQ(Play(Sequence::BATTLE_02, seed, walk), BattleEnd::kWon);
    EXPECT_THAT(walk.falls, ElementsAre(Fall{1, 2}, Fall{1, 3}, Fall{2, 1}));
    EXPECT_FALSE(walk.handedOn_);
    EXPECT_FALSE(walk.memberFellInTheScript);
    EXPECT_THAT(walk.messages, ElementsAre(INFO3_1_1, INFO3_1_2, INFO3_1_3, INFO3_1_4, INFO3_3_1, INFO3_3_2, INFO3_6_1,
                                           INFO3_6_2, INFO3_6_3, RESULT3_9_1, RESULT3_9_2));
    EXPECT_EQ(battle->tutorialStep, TutorialStep::NONE);
  }
}

TEST_F(TutorialBattles, TheFourthKeepsItsEnemiesForTheFinalTest) {
  for (const std::uint64_t seed : kSeeds) {
    SCOPED_TRACE(seed);
    TutorialWalk walk;
    EXPECT_EQ(Play(Sequence::BATTLE_03, seed, walk), BattleEnd::kWon);
    ASSERT_FALSE(walk.falls.empty());
    // Nothing falls in the scripted turn; the test that follows is the player's own.
    EXPECT_GE(walk.falls.front().turn, 2);
    EXPECT_EQ(walk.falls.size(), 3U);
    EXPECT_FALSE(walk.memberFellInTheScript);
    EXPECT_THAT(walk.messages, ElementsAre(INFO4_1_1, INFO4_4_1));
    EXPECT_EQ(battle->tutorialStep, TutorialStep::NONE);
  }
}

}  // namespace
}  // namespace battle
