// QuestBoard over the result of a quest won against the sandbox, tapped through as a player does: the rank gained and
// its window, which holds the board until it is closed; the mission stamps, with the complete mark only when every
// mission stands achieved; the coins that count up to what the player holds; the drops' list, which opens on its first
// row however long; and the skip offer, which opens the skip.
#include "battle/result/quest_board.h"

#include <gmock/gmock.h>

#include "engine/base/collections.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/scroll_view.h"
#include "tests/support/battle/result_world.h"
#include "ui/text/amount_text.h"

namespace battle {
namespace {

class QuestBoardTest : public ResultWorld {
 protected:
  static Node& Windows() { return SceneManager::Instance()->GetBaseCanvas(SceneManager::CanvasType::SYSTEM); }
  static Node& RankWindow() { return *Windows().FindDescendant("Window_PlayerRankUp"_path); }
  static std::string RankWindowText(std::string_view path) {
    return RankWindow().At("Base/Window"_path).At<ui::Label>(EnginePath(path)).Text();
  }
  bool Stamped(int mission) {
    return Board().At(EnginePath(fmt::format("Page01/MissionInfo/AEImage_Stamp0{}", mission))).IsActive();
  }
  bool Complete() { return Board().At("Page01/MissionInfo/AEImage_Stamp_Comp"_path).IsActive(); }
  Node& Front() { return SceneManager::Instance()->GetBaseCanvas(SceneManager::CanvasType::FRONT); }
  static bool RankWindowOpen() { return !RankWindow().Require<CguiOpenWindowCtrl>().IsIdle(); }
  // Taps on as a player who goes on, until the drops' page stands with its offers.
  void ToOffers() {
    ASSERT_TRUE(RunUntil([this] {
      rankWindowSeen = rankWindowSeen || RankWindowOpen();
      const Ref<Node> again = Front().FindDescendant("Btn_Again"_path);
      if (State().page == 2 && again && again->IsActiveInHierarchy()) return true;
      if (State().page < 2) GoOn();
      return false;
    }));
    RunFrames(30);
  }

  bool rankWindowSeen = false;
};

// The battle recorded the rank one lower than the player's now: the count ends in the rank-up window, which tells
// both ranks; until its button is pressed a tap beside the boards does not turn the page.
TEST_F(QuestBoardTest, ARankGainedOpensItsWindowWhichHoldsTheBoard) {
  const Shared<SceneBattleResultArgs> args = Play();
  End();
  const int rank = DataManager::DmUserInfo().level;
  ASSERT_GE(rank, 2);
  args->userLevel = rank - 1;
  args->userExp = 0;
  ASSERT_NO_FATAL_FAILURE(Show(args));
  EXPECT_EQ(Text("Page01/UserExp/Num_Rank"), std::to_string(rank - 1)) << "the count starts at the rank before";
  ASSERT_TRUE(RunUntil([this] {
    if (State().rankup == 3 || State().page >= 2) return true;
    TapBeside();
    return false;
  }));
  ASSERT_EQ(State().rankup, 3) << "no rank-up window";
  EXPECT_TRUE(RankWindowOpen());
  EXPECT_THAT(RankWindowText("UserInfo/Txt_Rank_Before"), testing::HasSubstr(std::to_string(rank - 1)));
  EXPECT_THAT(RankWindowText("UserInfo/Txt_Rank_After"), testing::HasSubstr(std::to_string(rank)));
  EXPECT_EQ(Text("Page01/UserExp/Num_Rank"), std::to_string(rank));
  for (int tap = 0; tap < 3; ++tap) TapBeside();
  EXPECT_EQ(State().page, 1) << "the board went on under the rank-up window";
  Tap(RankWindow().At("Base/Window/ButtonC"_path));
  ASSERT_NO_FATAL_FAILURE(ToOffers());
  EXPECT_EQ(State().rankup, 0);
}

TEST_F(QuestBoardTest, ARankKeptOpensNoWindow) {
  const Shared<SceneBattleResultArgs> args = Play();
  End();
  args->RecordStanding();
  ASSERT_NO_FATAL_FAILURE(Show(args));
  ASSERT_NO_FATAL_FAILURE(ToOffers());
  EXPECT_FALSE(rankWindowSeen);
  EXPECT_EQ(Text("Page01/UserExp/Num_Rank"), std::to_string(DataManager::DmUserInfo().level));
}

// The stamps of the missions achieved before and in this battle, and the complete mark only when all three are.
TEST_F(QuestBoardTest, TheStampsShowTheMissionsAchieved) {
  struct Case {
    std::vector<bool> before;
    std::vector<bool> now;
    std::vector<bool> stamped;
    bool complete;
  };
  const Case cases[] = {
      {{false, false, false}, {true, false, true}, {true, false, true}, false},
      {{true, false, false}, {false, true, true}, {true, true, true}, true},
      {{false, false, false}, {false, false, false}, {false, false, false}, false},
      {{true, true, true}, {false, false, false}, {true, true, true}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.before) + " " + testing::PrintToString(c.now));
    const Shared<SceneBattleResultArgs> args = Play();
    End();
    auto missions = MakeShared<BattleMissionPack>(*args->quest.battleMissionPack);
    missions->clearFlag = c.before;
    args->quest.battleMissionPack = missions;
    args->battleMissionStatus = c.now;
    ASSERT_NO_FATAL_FAILURE(Show(args));
    ASSERT_NO_FATAL_FAILURE(ToOffers());
    for (int m = 1; m <= 3; ++m) EXPECT_EQ(Stamped(m), c.stamped[static_cast<std::size_t>(m - 1)]) << m;
    EXPECT_EQ(Complete(), c.complete);
    SceneManager::Instance()->SetNextScene(SceneName::SceneHome);
    ASSERT_TRUE(RunUntil([] { return SceneManager::Instance()->CurrentSceneName() == SceneName::SceneHome; }));
  }
}

// A quest without missions (a tutorial's) earns no stamps: its row says so in their place, without plates or the
// reward of all missions; a quest with missions shows its three plates. Drops that were won leave the note out.
TEST_F(QuestBoardTest, AQuestWithoutMissionsSaysSoInItsRow) {
  for (const bool withMissions : {false, true}) {
    SCOPED_TRACE(withMissions);
    const Shared<SceneBattleResultArgs> args = Play();
    End();
    if (!withMissions) {
      // As a tutorial's quest has them: three missions that its set leaves unnamed.
      auto none = MakeShared<BattleMissionPack>(*args->quest.battleMissionPack);
      none->staticData.mission.assign(BattleMissionPack::ARRAY_SIZE, {});
      args->quest.battleMissionPack = none;
    }
    ASSERT_NO_FATAL_FAILURE(Show(args));
    RunFrames(2);
    const auto shown = [](std::string_view path) { return Board().At(EnginePath(path)).IsActiveInHierarchy(); };
    for (int plate = 1; plate <= 3; ++plate) {
      EXPECT_EQ(shown(fmt::format("Page01/MissionInfo/Plate{}", plate)), withMissions) << plate;
    }
    EXPECT_EQ(shown("Page01/MissionInfo/ItemInfo"), withMissions);
    EXPECT_EQ(shown("Page01/MissionInfo/Txt_NoMission"), !withMissions);
    EXPECT_EQ(Text("Page01/MissionInfo/Txt_NoMission"), "這場戰鬥沒有任務");
    EXPECT_FALSE(Board().At("Page02/ItemInfo/Txt_NoDrop"_path).IsActive());
    SceneManager::Instance()->SetNextScene(SceneName::SceneHome);
    ASSERT_TRUE(RunUntil([] { return SceneManager::Instance()->CurrentSceneName() == SceneName::SceneHome; }));
  }
}

// On the drops' page the coins held count up from what they were to what they are now.
TEST_F(QuestBoardTest, TheCoinsHeldCountUpToTheirNewSum) {
  const int before = Coins();
  const Shared<SceneBattleResultArgs> args = Play();
  End();
  ASSERT_GT(Coins(), before);
  ASSERT_NO_FATAL_FAILURE(Show(args));
  EXPECT_EQ(Text("Page02/GoldInfo/ItemOwn/Num"), AmountText(before));
  ASSERT_NO_FATAL_FAILURE(ToOffers());
  EXPECT_EQ(Text("Page02/GoldInfo/ItemOwn/Num"), AmountText(Coins()));
}

// A tap while they count shows the sum at once.
TEST_F(QuestBoardTest, ATapWhileTheCoinsCountShowsTheirSum) {
  const int before = Coins();
  const Shared<SceneBattleResultArgs> args = Play();
  End();
  ASSERT_NO_FATAL_FAILURE(Show(args));
  ASSERT_TRUE(RunUntil([&] {
    if (State().page == 2) return Text("Page02/GoldInfo/ItemOwn/Num") != AmountText(before);
    GoOn();
    return false;
  }));
  ASSERT_NE(Text("Page02/GoldInfo/ItemOwn/Num"), AmountText(Coins())) << "counted up before the tap";
  TapBeside();
  EXPECT_EQ(Text("Page02/GoldInfo/ItemOwn/Num"), AmountText(Coins()));
}

// The veteran's pass lets a quest whose missions are all achieved be skipped: the offer comes with the drops, and its
// button opens the skip window for this quest.
TEST_F(QuestBoardTest, TheSkipOfferOpensTheSkipWindow) {
  const Shared<SceneBattleResultArgs> args = Play();
  End();
  ASSERT_NO_FATAL_FAILURE(Show(args));
  ASSERT_TRUE(State().skippableFlag);
  ASSERT_NO_FATAL_FAILURE(ToOffers());
  Node& offer = *Front().FindDescendant("SkipGroup"_path);
  ASSERT_TRUE(offer.IsActiveInHierarchy());
  Tap(offer.At("Btn_QuestSkip"_path));
  CguiOpenWindowCtrl& window = CanvasManager::HdlQuestSkipWindowsCtrl().GetNode().Require<CguiOpenWindowCtrl>();
  EXPECT_TRUE(RunUntil([&window] { return window.FinishedOpen(); }));
}

// The drops' list opens at its top, on the first drops won, however many rows the drops take: ten fill the two rows in
// view, and the eleventh to the sixteenth run below them.
TEST_F(QuestBoardTest, TheDropsListOpensAtItsTopHoweverLong) {
  constexpr int kDropsInView = 10;
  for (const int drops : {3, 10, 11, 16}) {
    SCOPED_TRACE(drops);
    const Shared<SceneBattleResultArgs> args = Play();
    End();
    const Shared<QuestEndData>& end = DataManager::DmQuest().LastQuestEndResponse;
    ASSERT_TRUE(end && !end->DropItemDataList.empty());
    std::vector<QuestDropData>& won = end->DropItemDataList;
    won.erase(won.begin() + 1, won.end());
    while (Count(won) < drops) won.push_back(won.front());
    ASSERT_NO_FATAL_FAILURE(Show(args));
    ASSERT_NO_FATAL_FAILURE(ToOffers());
    ASSERT_EQ(ShownDrops(), drops);
    Node& list = Board().At("Page02/ItemInfo/ScrollView"_path);
    if (drops > kDropsInView) EXPECT_FLOAT_EQ(list.Require<ui::ScrollView>().NormalizedPosition(ui::kVertical), 1);
    const Rect view = ui::ScreenRect(list.At("Viewport"_path));
    Node& row = Board().At("Page02/ItemInfo/ScrollView/Viewport/Content/ItemIconAll"_path);
    EXPECT_TRUE(view.Contains(ui::ScreenRect(row.At("ItemIcon01"_path)).Center())) << "the first drop is out of view";
    SceneManager::Instance()->SetNextScene(SceneName::SceneHome);
    ASSERT_TRUE(RunUntil([] { return SceneManager::Instance()->CurrentSceneName() == SceneName::SceneHome; }));
  }
}

}  // namespace
}  // namespace battle
