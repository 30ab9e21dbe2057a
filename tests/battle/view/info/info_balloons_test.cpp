// The balloons of a long press on the battle's built-in HUD: what each area opens, what a release closes, and where a
// fighter's effects stand.
#include "battle/view/info/info_balloons.h"

#include <gmock/gmock.h>

#include "battle/flow/battle_setup.h"
#include "battle/view/deck/command_deck.h"
#include "battle/view/deck/field_gauges.h"
#include "battle/view/field/battle_camera.h"
#include "battle/view/hud/battle_hud.h"
#include "engine/base/random.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/hit_test.h"
#include "tests/support/ui/shell_test.h"
#include "ui/widgets/cgui_touch_trigger.h"

namespace battle {
namespace {

using enum CharaDef::ActionBuffType;

// Checks where the balloons of a long press stand and what the press opens. The place functions
// are tested on plain numbers; the rest runs on a HUD with a two-member battle, where
// OnClickArtsInfo receives the touched node, or null for a release, and the tests read the balloon
// nodes under the front panel. Which fighter has a status page is decided by the fixture's hook.
TEST(BalloonPlaces, AMembersStandsAboveItsSlotAndTheLastTwoOpenTheOtherWay) {
  for (int number = 1; number <= 5; ++number) {
    // The second argument has no influence on y for the five slots: 7 here and 0 below give the
    // same height.
    const BalloonPlace place = MemberBalloonPlace(number, 7);
    EXPECT_EQ(place.flag, number > 3) << number;
    EXPECT_FLOAT_EQ(place.y, MemberBalloonPlace(1, 0).y) << number;
    EXPECT_GT(place.y, 0) << number;
  }
  // Places are compared only between neighbours that open the same way; nothing is required of the
  // step from 3 to 4, where the flag turns.
  EXPECT_LT(MemberBalloonPlace(1, 0).x, MemberBalloonPlace(2, 0).x);
  EXPECT_LT(MemberBalloonPlace(4, 0).x, MemberBalloonPlace(5, 0).x);
  // A number past the five slots takes the second argument as its x.
  EXPECT_FLOAT_EQ(MemberBalloonPlace(6, 7).x, 7);
}

TEST(BalloonPlaces, AnEnemysStandsBesideItsGaugeOnTheSideAwayFromTheTouch) {
  // Both sides fit a shift by half of the third argument towards the middle: -300 + 300 = 0 here,
  // and 400 - 300 = 100 on the right.
  const BalloonPlace left = EnemyBalloonPlace(-2, -300, 600, false);
  EXPECT_FLOAT_EQ(left.x, 0);
  EXPECT_FALSE(left.flag);
  EXPECT_LT(left.y, 0);
  const BalloonPlace right = EnemyBalloonPlace(2, 400, 600, true);
  EXPECT_FLOAT_EQ(right.x, 100);
  EXPECT_TRUE(right.flag);
  // One in the middle of the field has its balloon at one place, opening as from the left.
  const BalloonPlace middle = EnemyBalloonPlace(0.05F, 400, 600, true);
  EXPECT_FALSE(middle.flag);
  // Within the middle band neither the gauge's x (400 or -100) nor the touch side changes the
  // balloon's x.
  EXPECT_FLOAT_EQ(middle.x, EnemyBalloonPlace(0, -100, 600, false).x);
}

class BalloonsTest : public ShellTest {
 protected:
  // The battle is created before the HUD, and the HUD before the balloons, which take a reference
  // to it. The status hook reads shownChara and page at each call, so a test may set them after
  // construction.
  BalloonsTest() {
    state.battle = std::make_unique<Battle>(random, state.view);
    hud.emplace(state, setup, director);
    balloons.emplace(state, *hud, gauges);
    balloons->Setup();
    balloons->statusOf = {&*balloons, [this](const Chara& chr) { return &chr == shownChara ? page : StatusPage{}; }};
    for (int number = 1; number <= 2; ++number) {
      Friends& ply = state.b().NewChara<Friends>();
      ply.type = CharaDef::Type::FRIENDS;
      ply.number = number;
      ply.arts = Share(CharaStaticAction{.actionName = "旋風" + std::to_string(number)});
      ply.waitAction = Share(CharaStaticWaitSkill{.skillName = "鼓舞", .skillEffect = "全體ＭＰ增加5"});
      state.b().player.push_back(&ply);
    }
    hud->guiData().deck.DeckAll->SetActive(true);
  }

  // Numbers count from 1, the vector from 0; at() throws for a number without a member, so only 1
  // and 2 are valid here.
  Friends& Member(int number) { return *state.b().player.at(static_cast<std::size_t>(number - 1)); }
  Node& Card(int number) { return *hud->guiData().deck.Chara.at(static_cast<std::size_t>(number - 1)).TouchCollision; }
  Node& Wait(int number) { return *hud->guiData().deck.Chara.at(static_cast<std::size_t>(number - 1)).StaySkill.root; }
  Node& Balloon(std::string_view path) { return hud->frontPanel()->At(EnginePath(path)); }
  std::string Text(std::string_view path) { return Balloon(path).Require<CguiTextCtrl>().Text(); }

  SeededRandom random{3};
  BattleSceneState state;
  BattleSetup setup;
  BattleCamera director{state};
  // Optional, because it is built in the constructor's body, after the battle has been put into
  // the state.
  std::optional<BattleHud> hud;
  CommandDeck deck{state};
  FieldGauges gauges{state, deck};
  std::optional<InfoBalloons> balloons;
  // While this is null, the hook answers with an empty page for every fighter.
  const Chara* shownChara = nullptr;
  StatusPage page;
  // The page keeps a pointer to this list, so it lives in the fixture beside it.
  std::vector<InfoBuff> stat;
};

TEST_F(BalloonsTest, ACardShowsItsMembersMiracleAndAWaitingMarkItsWaitingSkill) {
  balloons->OnClickArtsInfo(&Card(2));
  EXPECT_TRUE(Balloon("TapInfo_PelkanoMiracle").IsActive());
  EXPECT_TRUE(Balloon("TapInfo_PelkanoMiracle/Info_PelkanoMiracle").IsActive());
  EXPECT_FALSE(Balloon("TapInfo_PelkanoMiracle/Info_StaySkill").IsActive());
  EXPECT_EQ(Text("TapInfo_PelkanoMiracle/Info_PelkanoMiracle/Txt_Name"), "旋風2");
  // No release comes between the two presses: the second one has to switch the inner panels of the
  // same balloon itself.
  balloons->OnClickArtsInfo(&Wait(1));
  EXPECT_FALSE(Balloon("TapInfo_PelkanoMiracle/Info_PelkanoMiracle").IsActive());
  EXPECT_TRUE(Balloon("TapInfo_PelkanoMiracle/Info_StaySkill").IsActive());
  EXPECT_EQ(Text("TapInfo_PelkanoMiracle/Info_StaySkill/Txt_Name"), "鼓舞");
  EXPECT_EQ(Text("TapInfo_PelkanoMiracle/Info_StaySkill/Txt_Info"), "全體ＭＰ增加5");
}

TEST_F(BalloonsTest, AMemberWithoutAMiracleShowsTheNoteAndItsPanelGrowsWithALongText) {
  // The miracle is taken away after Setup, so the balloon has to look at the member when it is
  // pressed.
  Member(1).arts = nullptr;
  balloons->OnClickArtsInfo(&Card(1));
  EXPECT_EQ(Text("TapInfo_PelkanoMiracle/Info_PelkanoMiracle/Txt_Name"), "-");
  EXPECT_EQ(Text("TapInfo_PelkanoMiracle/Info_PelkanoMiracle/Txt_Info"), "※無法獲得奇蹟點數");
  EXPECT_FLOAT_EQ(Balloon("TapInfo_PelkanoMiracle/Info_PelkanoMiracle").GetRect().SizeDelta().y, 190);
}

TEST_F(BalloonsTest, ReleasingClosesWhatIsOpenAndTheTutorialOpensNothing) {
  balloons->OnClickArtsInfo(&Card(1));
  // Puts the opening clip at its last frame, so that the release meets a balloon that is fully
  // open.
  hud->guiData().notices.ArtsInfo->ExPauseAnimationLastFrame("START");
  balloons->OnClickArtsInfo(nullptr);
  EXPECT_TRUE(hud->guiData().notices.ArtsInfo->ExIsCurrent("END"));
  state.b().tutorialStep = TutorialStep::START1;
  balloons->OnClickArtsInfo(&Card(2));
  // END is still the current clip, which shows that the press did not start the opening again.
  EXPECT_TRUE(hud->guiData().notices.ArtsInfo->ExIsCurrent("END"));
}

TEST_F(BalloonsTest, AHeldStatusRowListsThePageThatTheRowShows) {
  stat = {{.typ = POISON, .turn = 2}, {.typ = STUN, .turn = 1}, {.typ = AVOID, .updw = 1, .turn = 3}};
  Node& row = *hud->guiData().deck.Chara.at(0).Card.StatusAll;
  for (int i = 0; i < 2; ++i) Node::Create("Stat" + std::to_string(i), row);
  shownChara = &Member(1);
  // With statIdx 1 the page starts at the second effect: the poison at index 0 is left out, and
  // the stun and the avoidance fill rows 0 and 1.
  page = {.stat = &stat, .statIdx = 1, .statIcon = row};
  // A touch above the card's bottom and below the top of its status row.
  const Rect area = ui::ScreenRect(Card(1));
  const Rect icons = ui::ScreenRect(row);
  // Halfway between the card's bottom and the top edge of the icons; y grows upwards, so the top
  // is y + height.
  Card(1).GetOrAdd<CguiTouchTrigger>().CurrentPosition = {area.Center().x, (area.y + icons.y + icons.height) / 2};
  balloons->OnClickArtsInfo(&Card(1));
  EXPECT_TRUE(Balloon("TapInfo_BattleStatus").IsActive());
  EXPECT_FALSE(Balloon("TapInfo_PelkanoMiracle").IsActive());
  const std::vector<Ref<Node>>& rows = InfoBalloonsView(*hud->frontPanel()).Grid;
  // The grid has four rows whatever the page holds, and the unused ones are switched off.
  ASSERT_EQ(rows.size(), 4U);
  EXPECT_EQ(rows.at(0)->At<ui::Label>("Txt_BattleStatus"_path).Text(), "暈眩");
  EXPECT_EQ(rows.at(1)->At<ui::Label>("Txt_BattleStatus"_path).Text(), "迴避提升");
  EXPECT_FALSE(rows.at(2)->IsActive());
  EXPECT_FALSE(rows.at(3)->IsActive());
  // The balloon holds its two rows and no more.
  EXPECT_FLOAT_EQ(Balloon("TapInfo_BattleStatus").GetRect().SizeDelta().y, 12 + 76 + 6 + 76 + 12);
  // The touch above the row is the card's: the miracle.
  Card(1).GetOrAdd<CguiTouchTrigger>().CurrentPosition = {area.Center().x, icons.y + icons.height + 4};
  // The pressed node is the same as before; only the touch position, 4 above the icons, makes it a
  // press on the card.
  balloons->OnClickArtsInfo(&Card(1));
  EXPECT_TRUE(Balloon("TapInfo_PelkanoMiracle/Info_PelkanoMiracle").IsActive());
}

}  // namespace
}  // namespace battle
