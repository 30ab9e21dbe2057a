/*
 * Runs the shop's age check as a player meets it, from the first window through the typed month to
 * the server's answer. The fixture steps the check as a routine, once in each frame's input phase,
 * and the tests run frames until the window or scene they wait for is there. A check that has
 * ended leaves its routine empty, which is how the tests tell that it is over.
 */
#include "shop/age_check.h"

#include <gmock/gmock.h>

#include "core/scene/scene_manager.h"
#include "data/purchase/data_manager_purchase.h"
#include "engine/scene/engine_path.h"
#include "net/protocol/player.h"
#include "tests/support/engine/base/steps_routines.h"
#include "tests/support/ui/shell_test.h"
#include "ui/windows/birthday_window_ctrl.h"

namespace {

TEST(BirthMonth, LiesBetween1900AndThePresentMonth) {
  const DateTime now = DateTime::Of(2026, 6, 1);
  EXPECT_EQ(ParseBirthMonth("1900", "1", now), DateTime::Of(1900, 1, 1));
  // The present month is still allowed, and its result equals now because now is itself the first
  // of the month at midnight. A leading zero in the month does no harm.
  EXPECT_EQ(ParseBirthMonth("2026", "06", now), now);
  // 1899/12 and 2026/7 each lie one month outside the range, and 13 and 0 just outside the year. A
  // numeral such as 五 is not read as a number.
  for (const auto& [year, month] :
       {std::pair{"1899", "12"}, {"2026", "7"}, {"2011", "13"}, {"2011", "0"}, {"", "5"}, {"2000", "五"}})
    EXPECT_FALSE(ParseBirthMonth(year, month, now)) << year << "/" << month;
}

class AgeCheck : public ShellTest {
 protected:
  // Starts the check, goes on from its first window with ButtonR, fills in both fields and taps
  // the named button of the birthday window. On return that window is gone, but the check may
  // still be running.
  void Type(const std::string& year, const std::string& month, std::string_view button) {
    check = RequestSolutionAgeAuthentic();
    World::Current().On(FramePhase::kInput).Add(&life, [this] { StepsRoutines::Step(check); });
    Choose("ButtonR");
    // The birthday window needs some frames to appear, and its node is looked up by path right
    // after.
    RunFrames(15);
    const BirthdayWindowCtrl::GUI gui(CanvasManager::SystemMiddleArea().At("GUI_Cmn_Window_Age(Clone)"_path));
    gui.inputFiledYear->SetText(year);
    gui.inputFiledMonth->SetText(month);
    Tap(gui.baseObj->At("Base/Window"_path).At(EnginePath(button)));
    EXPECT_FALSE(gui.baseObj);
  }

  static bool CloseMarkShown() { return CanvasManager::HdlOpenWindowBasic().m_BtnCloseObj->IsActiveInHierarchy(); }

  Tracked life;
  Routine check;
};

TEST_F(AgeCheck, SendsTheMonthAndThenFetchesTheAllowance) {
  // Both answers are laid ready before the check starts, since its requests go out while the
  // frames run.
  server.Answer<PlayerInfoChangeCmd>();
  server.Answer<PurchaseInfoCmd>();
  Type("1999", "4", "ButtonC");
  ASSERT_TRUE(RunUntil([] { return CanvasManager::HdlOpenWindowBasic().FinishedOpen(); }));
  EXPECT_EQ(Message(), "已完成您的年齡確認");
  EXPECT_FALSE(CloseMarkShown()) << "the confirmation closes by its 關閉 alone";
  Choose("ButtonC");
  // Only a month is typed, so the birthday goes out as its first day: 1999 and 4 become 1 April
  // 1999, in the server's time.
  EXPECT_EQ(server.Requests<PlayerInfoChangeCmd>().at(0).playerInfo.birthday, ServerTime(DateTime::Of(1999, 4, 1)));
  EXPECT_EQ(server.All().size(), 2U);
  EXPECT_FALSE(check);
}

// Asked on the shop, entered through the scene manager: a refused month is told by the gate's window, whose button
// enters the shop anew; the check ends there, with no confirmation shown and no allowance fetched.
TEST_F(AgeCheck, ARefusedMonthIsNotReportedAsConfirmed) {
  ASSERT_NO_FATAL_FAILURE(Enter(SceneName::SceneShop));
  server.Refuse<PlayerInfoChangeCmd>(ORVFW::Http::ActionTypeMask::REFRESH);
  Type("1999", "4", "ButtonC");
  ASSERT_TRUE(RunUntil([this] { return shell.window.has_value(); }));
  shell.Press(0);
  EXPECT_EQ(shell.requested, SceneName::SceneShop);
  // The shop is already the current scene, so the wait below would be met at once if the change
  // had not been seen to begin first.
  ASSERT_TRUE(RunUntil([] { return SceneManager::Instance()->IsSceneChange(); }));
  ASSERT_TRUE(RunUntil([] {
    return !SceneManager::Instance()->IsSceneChange() &&
           SceneManager::Instance()->CurrentSceneName() == SceneName::SceneShop;
  }));
  EXPECT_TRUE(RunUntil([this] { return !check; }));
  // Gives a late confirmation or request time to show itself before the checks that there is none.
  RunFrames(30);
  EXPECT_TRUE(CanvasManager::HdlOpenWindowBasic().IsIdle());
  EXPECT_THAT(server.Requests<PurchaseInfoCmd>(), testing::IsEmpty());
}

TEST_F(AgeCheck, ClosingTheWindowReadsNothing) {
  Type("", "", "BtnClose");
  EXPECT_FALSE(check);
}

TEST_F(AgeCheck, AnEmptyFieldIsAnInvalidDate) {
  Type("1999", "", "ButtonC");
  ASSERT_TRUE(RunUntil([] { return CanvasManager::HdlOpenWindowBasic().FinishedOpen(); }));
  EXPECT_EQ(Message(), "無效的日期\n請輸入正確的日期");
  EXPECT_TRUE(CloseMarkShown()) << "the invalid date offers the close mark beside 關閉";
  Choose("ButtonC");
  EXPECT_FALSE(check);
}

}  // namespace
