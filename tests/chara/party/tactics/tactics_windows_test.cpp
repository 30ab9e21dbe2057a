// The tactics settings and change windows of a special PvP party, opened as the party editor opens them and touched
// as a player touches them. With QUORREL_PICTURES set to a folder, the windows are kept as pictures there.
#include <cstdlib>

#include "chara/party/tactics/sel_tactics_skill_change_window_ctrl.h"
#include "chara/party/tactics/sel_tactics_skill_info_window_ctrl.h"
#include "chara/party/tactics/tactics_rules.h"
#include "engine/render/display.h"
#include "engine/scene/engine_path.h"
#include "tests/support/data/chara_world.h"
#include "tests/support/ui/shell_test.h"

namespace {

using Type = TacticsStaticSkill::Type;
using Terms = TacticsParam::Tactics::Type;

constexpr int kOff = 0;
constexpr int kOn = 1;
// Skills 3 and 4 fire by the turn only.
constexpr int kAttack = 1;
// Skills 1 and 2 are of the same kind and may fire by any of the three conditions, so they serve
// wherever the condition must be free.
constexpr int kGuard = 2;
constexpr int kBeat = 3;
constexpr int kTry = 4;
// One more than the change window has buttons, so that the limit of ten is put to the test.
constexpr int kSkills = 11;

// Checks the rule that the windows below rely on, for damage kinds as well as others. The label
// check shows that only the [Param] mark gives way to the number: 40 yields 40%, with the percent
// sign kept from the text.
TEST(TacticsRules, OnlyTheDamageSkillsFireByTurnAlone) {
  const std::pair<Type, bool> cases[] = {
      {Type::ADD_DAMADE_HITRATE, false}, {Type::RCV_HATE, false},         {Type::BAD_STATUS, false},
      {Type::ADD_BEAT_DAMAGE, true},     {Type::ADD_ACTION_DAMAGE, true}, {Type::ADD_TRY_DAMAGE, true},
  };
  for (const auto& [type, byTurn] : cases)
    EXPECT_EQ(TacticsRules::FiresByTurnOnly(type), byTurn) << static_cast<int>(type);
  EXPECT_EQ(TacticsRules::ThresholdLabel("體力在[Param]%以下時發動", 40), "體力在40%以下時發動");
}

// Builds eleven skills and three conditions, opens the settings window with a party's three ids
// and reads the edited ids back. The change window is reached from the settings window, as a
// player would reach it. Skill, condition and threshold ids all count from 1.
class TacticsWindowsTest : public CharaWorld, public Tracked {
 protected:
  TacticsWindowsTest() {
    for (int id = 1; id <= kSkills; ++id) {
      // Only skills 3 and 4 become damage skills; the other nine share one kind.
      const Type type = id == kBeat ? Type::ADD_BEAT_DAMAGE : id == kTry ? Type::ADD_TRY_DAMAGE : Type::RCV_HATE;
      AddParameter(
          fmt::format("TacticsSkill/ParamTacticsSkill_{:02}", id),
          TacticsStaticSkill{
              .id = id, .skillName = fmt::format("作戰{}", id), .skillInfo = fmt::format("說明{}", id), .type = type});
    }
    // A condition's id is its place in this list, and a threshold's id its place among the
    // condition's values. Condition 3 with threshold 2 is thus 60 percent. The lists have five,
    // four and three values, so that changing the condition also changes how many toggles show.
    AddParameter("TacticsParam", TacticsParam{{{Terms::TURN_NUM, "回合數", "第[Param]回合", {1, 2, 3, 4, 5}},
                                               {Terms::GIVEUP_NUM, "倒下人數", "[Param]位倒下", {1, 2, 3, 4}},
                                               {Terms::HP_PER, "剩餘體力", "體力[Param]%", {80, 60, 40}}}});
    // The parameters have to be added before the tables are built and the windows made.
    BuildTables();
    InstallShell();
    if (pictures_) gfx::Display::Get().SetTarget({1280, 720});
    RunFrames();
  }

  static SelTacticsSkillInfoWindowCtrl& Info() { return CanvasManager::HdlOpenWindowTacticsSkillInfo(); }
  static SelTacticsSkillChangeWindowCtrl& Change() { return CanvasManager::HdlOpenWindowTacticsSkillChange(); }
  static CguiOpenWindowCtrl& Window(Component& window) { return window.GetNode().Require<CguiOpenWindowCtrl>(); }
  static Node& Contents(Component& window) { return window.GetNode().At("Base/Window/Contents"_path); }
  // The number is the condition's id, padded to the two digits of the button's name: 3 finds
  // Btn03.
  static CguiToggleButtonCtrl& Condition(int number) {
    return Contents(Info()).At<CguiToggleButtonCtrl>(EnginePath(fmt::format("Contents02/Btn{:02}", number)));
  }
  // Five threshold toggles exist whatever the condition; those without a value are made inactive,
  // so a test may look up all five.
  static CguiToggleButtonCtrl& Threshold(int number) {
    return Contents(Info()).At<CguiToggleButtonCtrl>(EnginePath(fmt::format("Contents03/Btn{:02}", number)));
  }
  static const std::string& TextAt(Node& root, std::string_view path) {
    return root.At<ui::Label>(EnginePath(path)).Text();
  }
  static const std::string& Label(const Component& toggle) { return TextAt(toggle.GetNode(), "Num_Txt"); }

  // Opens the window directly, as the editor does, and waits until it can be touched. The
  // callbacks only count, which lets a test notice a missing or a repeated call.
  void Open(int type, int terms, int value) {
    Info().Open({.openEndCb = {this, [this] { ++opened; }},
                 .closeEndCb = {this, [this] { ++closed; }},
                 .pvpTacticsTypeId = type,
                 .pvpTacticsTermsTypeId = terms,
                 .pvpTacticsTermsValueId = value});
    ASSERT_TRUE(RunUntil([] { return Window(Info()).FinishedOpen(); }, 60));
  }
  void Tap(const Node& node) {
    const Vec2 point = ui::ScreenRect(node).Center();
    platform::Input::Current().PressTouch(point);
    RunFrames();
    platform::Input::Current().ReleaseTouch(point);
    RunFrames(15);
  }
  // Goes the player's whole way: open the change window, pick, close. There is no button to
  // confirm, so closing is what carries the pick over; the settings window is read only after
  // that.
  void ChooseSkill(int number) {
    Tap(Contents(Info()).At("Contents01/Btn_change"_path));
    ASSERT_TRUE(RunUntil([] { return Window(Change()).FinishedOpen(); }, 60));
    Tap(Contents(Change()).At(EnginePath(fmt::format("Contents01/Btn_SkillSelect{:02}", number))));
    Tap(*Window(Change()).m_BtnCloseObj);
    ASSERT_TRUE(RunUntil([] { return Window(Change()).FinishedClose(); }, 60));
  }
  // The ids that the editor would take back: skill, condition and threshold, in that order. They
  // can be read while the window is open and after it has closed.
  static std::tuple<int, int, int> Result() {
    const auto result = Info().GetEditResultData();
    return {result.pvpTacticsTypeId, result.pvpTacticsTermsTypeId, result.pvpTacticsTermsValueId};
  }
  void Keep(const std::string& name) {
    if (!pictures_) return;
    RunFrames(1);
    gfx::Display::Get().SavePng(fmt::format("{}/{}.png", pictures_, name));
  }

  int opened = 0;
  int closed = 0;
  const char* pictures_ = std::getenv("QUORREL_PICTURES");
};

TEST_F(TacticsWindowsTest, TheWindowShowsThePartysSkillConditionAndThreshold) {
  Open(kGuard, 3, 2);
  Keep("tactics-info");
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(TextAt(Contents(Info()), "Contents01/TacticsName"), "作戰2");
  EXPECT_EQ(TextAt(Contents(Info()), "Contents01/Txt"), "說明2");
  EXPECT_EQ(Label(Condition(3)), "剩餘體力");
  EXPECT_EQ(Condition(3).GetToggleIndex(), kOn);
  EXPECT_EQ(Condition(1).GetToggleIndex(), kOff);
  // A skill that is not a damage skill leaves the conditions not chosen open to a touch.
  EXPECT_TRUE(Condition(2).ActEnable());
  // Three thresholds: the other two toggles are hidden.
  EXPECT_EQ(Label(Threshold(2)), "體力60%");
  EXPECT_EQ(Threshold(2).GetToggleIndex(), kOn);
  EXPECT_FALSE(Threshold(4).GetNode().IsActive());
  EXPECT_FALSE(Threshold(5).GetNode().IsActive());
  EXPECT_EQ(Result(), std::make_tuple(kGuard, 3, 2));
}

// The turn stays available while the other two conditions are disabled. Threshold 4 is the fourth
// turn.
TEST_F(TacticsWindowsTest, ADamageSkillCanOnlyBeTriggeredByTheTurn) {
  Open(kBeat, 1, 4);
  EXPECT_TRUE(Condition(1).ActEnable());
  EXPECT_FALSE(Condition(2).ActEnable());
  EXPECT_FALSE(Condition(3).ActEnable());
  EXPECT_EQ(Label(Threshold(4)), "第4回合");
  EXPECT_EQ(Threshold(4).GetToggleIndex(), kOn);
}

// A party's skill that the tables lack is answered with a skill drawn at random: the window shows that one and rules
// its conditions by it, however often it is opened.
TEST_F(TacticsWindowsTest, AnUnknownSkillIsShownAndRuledAsTheOneSkillDrawnForIt) {
  // No skill has this id, as the tables end at 11.
  constexpr int kUnknown = 99;
  int damageSkillsShown = 0;
  // Repeated openings let the draw fall on both kinds of skill.
  for (int opening = 0; opening < 20; ++opening) {
    Open(kUnknown, 2, 1);
    const std::string& name = TextAt(Contents(Info()), "Contents01/TacticsName");
    // The window does not tell which id it drew, so the shown name has to reveal it.
    const bool damage = name == fmt::format("作戰{}", kBeat) || name == fmt::format("作戰{}", kTry);
    damageSkillsShown += damage ? 1 : 0;
    // Name and rule have to come from the same draw. If the window drew once for the text and
    // again for the conditions, the two would disagree sooner or later.
    EXPECT_EQ(Condition(2).ActEnable(), !damage) << name;
    EXPECT_EQ(Condition(3).ActEnable(), !damage) << name;
    EXPECT_TRUE(Condition(1).ActEnable()) << name;
    Tap(*Window(Info()).m_BtnCloseObj);
    ASSERT_TRUE(RunUntil([] { return Window(Info()).FinishedClose(); }, 60));
  }
  // Requires a damage skill among the draws; otherwise the disabled conditions would not have been
  // seen at all.
  EXPECT_GT(damageSkillsShown, 0);
  // The drawn skill is for show only: the party's own unknown id comes back, and its condition and
  // threshold are not changed.
  EXPECT_EQ(Result(), std::make_tuple(kUnknown, 2, 1));
}

TEST_F(TacticsWindowsTest, ChoosingADamageSkillForcesTheTurnWithItsFirstThreshold) {
  Open(kAttack, 2, 3);
  ChooseSkill(kTry);
  Keep("tactics-forced");
  // The old threshold 3 belonged to the fallen members and means nothing for turns, so the turn
  // starts at its first value instead of taking the 3 over.
  EXPECT_EQ(Result(), std::make_tuple(kTry, 1, 1));
  EXPECT_EQ(Condition(1).GetToggleIndex(), kOn);
  EXPECT_EQ(Condition(2).GetToggleIndex(), kOff);
  EXPECT_FALSE(Condition(2).ActEnable());
  EXPECT_EQ(Threshold(1).GetToggleIndex(), kOn);
  // The fallen members have four thresholds and turns have five, so the fifth toggle has to appear
  // when the condition is forced.
  EXPECT_TRUE(Threshold(5).GetNode().IsActive());
  EXPECT_EQ(TextAt(Contents(Info()), "Contents01/TacticsName"), "作戰4");

  // Another kind of skill frees the conditions again and keeps the turn.
  ChooseSkill(kGuard);
  EXPECT_EQ(Result(), std::make_tuple(kGuard, 1, 1));
  EXPECT_TRUE(Condition(2).ActEnable());
  EXPECT_TRUE(Condition(3).ActEnable());
}

// The counterpart of the forced change: the condition is already the turn, so nothing has to be
// reset and the third turn stays chosen.
TEST_F(TacticsWindowsTest, ADamageSkillKeepsAThresholdOfTheTurnAlreadyChosen) {
  Open(kAttack, 1, 3);
  ChooseSkill(kBeat);
  EXPECT_EQ(Result(), std::make_tuple(kBeat, 1, 3));
  EXPECT_EQ(Threshold(3).GetToggleIndex(), kOn);
}

TEST_F(TacticsWindowsTest, AnotherConditionStartsAtItsFirstThresholdAndAChosenToggleStaysAsItIs) {
  // Starts at threshold 5, which the next condition lacks, so keeping the number would point past
  // its four values.
  Open(kAttack, 1, 5);
  Tap(Condition(2).GetNode());
  EXPECT_EQ(Result(), std::make_tuple(kAttack, 2, 1));
  EXPECT_EQ(Condition(1).GetToggleIndex(), kOff);
  EXPECT_EQ(Condition(2).GetToggleIndex(), kOn);
  EXPECT_EQ(Threshold(1).GetToggleIndex(), kOn);
  EXPECT_EQ(Label(Threshold(4)), "4位倒下");
  EXPECT_FALSE(Threshold(5).GetNode().IsActive());

  // Tapping the chosen condition or threshold again must not switch it off, since a party needs
  // exactly one of both. The second tap leaves the result at condition 2 and threshold 3.
  Tap(Condition(2).GetNode());
  EXPECT_EQ(Condition(2).GetToggleIndex(), kOn);
  Tap(Threshold(3).GetNode());
  Tap(Threshold(3).GetNode());
  EXPECT_EQ(Result(), std::make_tuple(kAttack, 2, 3));
  EXPECT_EQ(Threshold(3).GetToggleIndex(), kOn);
  EXPECT_EQ(Threshold(1).GetToggleIndex(), kOff);
}

TEST_F(TacticsWindowsTest, TheChangeWindowOffersTheFirstTenSkillsWithTheChosenOneMarked) {
  Open(kGuard, 1, 1);
  // ChooseSkill would close the change window again, and here it has to stay open to be looked at.
  Tap(Contents(Info()).At("Contents01/Btn_change"_path));
  ASSERT_TRUE(RunUntil([] { return Window(Change()).FinishedOpen(); }, 60));
  Keep("tactics-change");
  Node& list = Contents(Change()).At("Contents01"_path);
  for (int number = 1; number <= 10; ++number) {
    Node& button = list.At(EnginePath(fmt::format("Btn_SkillSelect{:02}", number)));
    EXPECT_TRUE(button.IsActive()) << number;
    EXPECT_EQ(TextAt(button, "BaseImage/Txt_Skill"), fmt::format("作戰{}", number));
    // The mark has to be on the chosen skill and on no other of the ten.
    EXPECT_EQ(button.At("BaseImage/Current"_path).IsActive(), number == kGuard) << number;
  }
  EXPECT_EQ(TextAt(list, "Txt"), "說明2");
  // A pick moves the mark and changes the description at once, and the change window's own result
  // already holds skill 7 before it closes.
  Tap(list.At("Btn_SkillSelect07"_path));
  EXPECT_EQ(TextAt(list, "Txt"), "說明7");
  EXPECT_FALSE(list.At("Btn_SkillSelect02/BaseImage/Current"_path).IsActive());
  EXPECT_TRUE(list.At("Btn_SkillSelect07/BaseImage/Current"_path).IsActive());
  EXPECT_EQ(Change().GetEditResultData().pvpTacticsTypeId, 7);
}

TEST_F(TacticsWindowsTest, OnlyTheCloseButtonClosesAndTellsTheEditorOnce) {
  Open(kGuard, 1, 2);
  Tap(*Window(Info()).m_BtnCloseObj);
  ASSERT_TRUE(RunUntil([] { return Window(Info()).FinishedClose(); }, 60));
  // Exactly one call, made by the time the closing has finished.
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(Result(), std::make_tuple(kGuard, 1, 2));

  // The next opening brings its own values and callbacks.
  Open(kAttack, 3, 1);
  // The count is 2 only if the new callbacks replace the old ones. Had both been kept, this
  // opening would have counted twice and given 3; the same holds for closed below.
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(Result(), std::make_tuple(kAttack, 3, 1));
  Tap(*Window(Info()).m_BtnCloseObj);
  ASSERT_TRUE(RunUntil([] { return Window(Info()).FinishedClose(); }, 60));
  EXPECT_EQ(closed, 2);
}

}  // namespace
