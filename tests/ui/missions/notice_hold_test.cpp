// The holds on the mission notices: what each kind does to the notice on screen and to those that wait, worked out by
// hand, and the same rule played through the banner itself, in the order in which the notices then show.
#include "ui/missions/notice_hold.h"

#include <optional>
#include <vector>

#include <gmock/gmock.h>

#include "data/mission/user_mission_one.h"
#include "tests/support/ui/shell_test.h"
#include "ui/missions/sel_mission_progress_ctrl.h"

namespace {

using enum NoticeHoldKind;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr NoticeHoldKind kPresentations[] = {PlayingGachaAuth, PresentReceiveAuth, PhotoGrow, WildRelease, MiracleUp};

TEST(NoticeHoldRules, WhatEachHoldDoesToTheNotices) {
  struct Case {
    NoticeHolds holds;
    NoticeTurn turn;
  };
  const Case cases[] = {
      {{}, {.nextStarts = true, .shownGivesWay = false, .endDropsWaiting = false}},
      {{Scene}, {.nextStarts = false, .shownGivesWay = false, .endDropsWaiting = true}},
      {{PlayingGachaAuth}, {.nextStarts = false, .shownGivesWay = false, .endDropsWaiting = true}},
      {{PresentReceiveAuth}, {.nextStarts = false, .shownGivesWay = false, .endDropsWaiting = true}},
      {{PhotoGrow}, {.nextStarts = false, .shownGivesWay = false, .endDropsWaiting = true}},
      {{WildRelease}, {.nextStarts = false, .shownGivesWay = false, .endDropsWaiting = true}},
      {{MiracleUp}, {.nextStarts = false, .shownGivesWay = false, .endDropsWaiting = true}},
      {{Window}, {.nextStarts = false, .shownGivesWay = true, .endDropsWaiting = false}},
      // A window over a presentation: the notice goes at once, and those that wait go with it.
      {{Window, PlayingGachaAuth}, {.nextStarts = false, .shownGivesWay = true, .endDropsWaiting = true}},
      {{Scene, MiracleUp}, {.nextStarts = false, .shownGivesWay = false, .endDropsWaiting = true}},
  };
  for (const Case& c : cases) {
    const NoticeTurn turn = TurnUnder(c.holds);
    EXPECT_EQ(turn.nextStarts, c.turn.nextStarts);
    EXPECT_EQ(turn.shownGivesWay, c.turn.shownGivesWay);
    EXPECT_EQ(turn.endDropsWaiting, c.turn.endDropsWaiting);
  }
}

TEST(NoticeHoldRules, ABattleItsResultAndAStoryHoldTheNotices) {
  using enum SceneName;
  for (const SceneName scene : {SceneBattle, SceneBattleResult, SceneScenario}) {
    EXPECT_TRUE(SceneHoldsNotices(scene)) << EnumName(scene);
  }
  for (const SceneName scene : {None, SceneHome, SceneGacha, SceneQuest, SceneMission, SceneCharaEdit, ScenePresent}) {
    EXPECT_FALSE(SceneHoldsNotices(scene)) << EnumName(scene);
  }
}

class NoticeHolding : public ShellTest {
 protected:
  void Push(int id, int steps) {
    UserMissionOne mission;
    mission.missionId = id;
    mission.missionContents = "通關3次關卡";
    mission.numerator = steps;
    mission.denominator = 10;
    banner.PushProgress(Share(mission));
  }
  Node& Root() { return banner.GetNode().Child(0); }
  // The counts that show within fifteen seconds, in their order, the one on screen first; a notice that comes again
  // counts again.
  std::vector<std::string> Watch() {
    std::vector<std::string> seen;
    bool was = false;
    for (int frame = 0; frame < 450; ++frame) {
      RunFrames();
      const bool shows = Root().IsActive();
      if (shows && !was) seen.push_back(TextAt(Root(), "MissionInfo/Num_Mission"));
      was = shows;
    }
    return seen;
  }
  // A scene's hold is its scene on screen; every other kind is taken as a room takes it.
  void Take(NoticeHoldKind kind) {
    if (kind == Scene) {
      Enter(SceneName::SceneBattle);
    } else {
      taken.emplace_back(kind);
    }
  }
  void GiveBack(NoticeHoldKind kind) {
    if (kind == Scene) {
      Enter(SceneName::SceneHome);
      return;
    }
    const auto held = std::ranges::find_if(taken, [kind](const Taken& hold) { return hold.kind == kind; });
    ASSERT_NE(held, taken.end());
    taken.erase(held);
  }

  struct Taken {
    explicit Taken(NoticeHoldKind taken) : hold(taken), kind(taken) {}
    MissionNoticeHold hold;
    NoticeHoldKind kind;
  };
  SelMissionProgressCtrl& banner = CanvasManager::HdlMissionProgressCtrl();
  std::vector<Taken> taken;
};

// Notice 1 shows, or not yet, when the holds are taken; then 2 and 3 come, and a newer count of 2 (4/10) takes the
// place of the one that waits. The holds are given back in their order.
TEST_F(NoticeHolding, WhatWaitsUnderEachHoldAndInWhichOrderItShows) {
  struct Case {
    std::vector<NoticeHoldKind> holds;
    bool whileOneShows;
    std::vector<std::string> held;
    std::vector<std::string> after;
  };
  std::vector<Case> cases;
  for (const NoticeHoldKind kind : {Scene, PlayingGachaAuth, PresentReceiveAuth, PhotoGrow, WildRelease, MiracleUp}) {
    // Held from before any came, every notice waits and shows after, in the order of its coming.
    cases.push_back({{kind}, false, {}, {"1/10", "3/10", "4/10"}});
    // The one on screen ends, and takes those behind it.
    cases.push_back({{kind}, true, {"1/10"}, {}});
    // Behind a window too, which outlasts the presentation.
    cases.push_back({{kind, Window}, false, {}, {"1/10", "3/10", "4/10"}});
  }
  // A window: the notice on screen goes at once and comes first after it.
  cases.push_back({{Window}, false, {}, {"1/10", "3/10", "4/10"}});
  cases.push_back({{Window}, true, {}, {"1/10", "3/10", "4/10"}});
  // A window over a presentation's notice: it goes at once, and the presentation's rule drops it with the rest.
  cases.push_back({{PlayingGachaAuth, Window}, true, {}, {}});
  // A presentation under the window, given back first, holds nothing of its own after.
  cases.push_back({{Window, PhotoGrow}, false, {}, {"1/10", "3/10", "4/10"}});
  // Two rooms holding one kind: the first to give it back leaves the notices held by the other.
  cases.push_back({{MiracleUp, MiracleUp}, false, {}, {"1/10", "3/10", "4/10"}});

  for (const Case& c : cases) {
    std::string name;
    for (const NoticeHoldKind kind : c.holds) name += EnumName(kind) + " ";
    SCOPED_TRACE(name + (c.whileOneShows ? "while one shows" : "before"));
    if (!c.whileOneShows) {
      for (const NoticeHoldKind kind : c.holds) Take(kind);
    }
    Push(1, 1);
    if (c.whileOneShows) {
      ASSERT_TRUE(RunUntil([this] { return Root().IsActive(); }, 60));
      for (const NoticeHoldKind kind : c.holds) Take(kind);
    }
    Push(2, 2);
    Push(3, 3);
    Push(2, 4);
    EXPECT_THAT(Watch(), ElementsAreArray(c.held)) << "while held";
    for (std::size_t given = 0; given < c.holds.size(); ++given) {
      GiveBack(c.holds[given]);
      if (given + 1 < c.holds.size()) EXPECT_THAT(Watch(), IsEmpty()) << "while one of the holds is kept";
    }
    EXPECT_THAT(Watch(), ElementsAreArray(c.after)) << "after";
    banner.ClaerProgress();
  }
}

TEST_F(NoticeHolding, EachPresentationTellsOfItsHoldByItsFlag) {
  const auto flags = [this] {
    return std::vector<bool>{banner.IsPlayingGachaAuth(), banner.IsPresentReceiveAuth(), banner.IsPhotoGrow(),
                             banner.IsWildRelease(), banner.IsMiracleUp()};
  };
  for (std::size_t k = 0; k < std::size(kPresentations); ++k) {
    std::vector<bool> expected(std::size(kPresentations), false);
    expected[k] = true;
    const MissionNoticeHold hold(kPresentations[k]);
    EXPECT_EQ(flags(), expected) << EnumName(kPresentations[k]);
  }
  EXPECT_EQ(flags(), std::vector<bool>(std::size(kPresentations), false));
}

// A hold lives as long as its value: moved, it goes on holding in its new place; dropped or replaced, it is given
// back; one made empty holds nothing.
TEST_F(NoticeHolding, AHoldIsGivenBackWithItsValue) {
  MissionNoticeHold empty;
  EXPECT_FALSE(empty);
  EXPECT_FALSE(MissionNoticeHold::Taken().Any());

  MissionNoticeHold first(WildRelease);
  EXPECT_TRUE(first);
  MissionNoticeHold moved = std::move(first);
  EXPECT_FALSE(first);  // NOLINT(bugprone-use-after-move): what a moved hold keeps is part of the rule.
  EXPECT_EQ(MissionNoticeHold::Taken(), NoticeHolds{WildRelease});
  moved = MissionNoticeHold(PhotoGrow);
  EXPECT_EQ(MissionNoticeHold::Taken(), NoticeHolds{PhotoGrow});
  {
    const MissionNoticeHold inner(PhotoGrow);
  }
  EXPECT_EQ(MissionNoticeHold::Taken(), NoticeHolds{PhotoGrow}) << "a second hold of a kind given back";
  moved = {};
  EXPECT_FALSE(MissionNoticeHold::Taken().Any());
}

}  // namespace
