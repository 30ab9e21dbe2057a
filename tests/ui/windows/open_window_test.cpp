/*
 * Plays the common dialog from set-up to closing by taps and the back key, and checks what its
 * callbacks receive. A test sets the window up, opens it and waits, then chooses buttons; each
 * choice hands an index to the callback, whose return value decides whether the window closes. The
 * chosen indices gather in one list, which the tests compare as a whole, so a missing, doubled or
 * misplaced call shows. Further cases cover a second set-up, interrupted closings and two windows
 * at once.
 */
#include <gmock/gmock.h>

#include "engine/base/frame_time.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "tests/support/ui/widget_test.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace {

using testing::ElementsAre;

class OpenWindow : public WidgetTest {
 protected:
  // The index is recorded before the answer is given, so a refusal to close leaves its trace as
  // well. Returning true lets the window close.
  CguiOpenWindowCtrl::Callback Recording(bool closes) {
    return Unowned([this, closes](int index) {
      chosen.push_back(index);
      return closes;
    });
  }
  void Open() {
    window->Open();
    ASSERT_TRUE(RunUntil([this] { return window->FinishedOpen(); }));
  }
  // The frames after the tap give a closing time to finish, so tests may ask for FinishedClose
  // straight afterwards.
  void Choose(const std::string& button) {
    Tap(window->GetNode().At(EnginePath("Base/Window/" + button)));
    RunFrames(10);
  }

  // Each test gets a window of its own. Open and Choose act on whatever this refers to, and some
  // tests point it at another prefab.
  Ref<CguiOpenWindowCtrl> window = Show("prefab/CmnOpenWindow").Require<CguiOpenWindowCtrl>();
  std::vector<int> chosen;
};

TEST_F(OpenWindow, ReportsEachButtonAndStaysOpenUntilItsCallbackAgrees) {
  int closings = 0;
  window->Setup("確認", "好嗎？", PresetType::NO_YES, true, Recording(false), Unowned([&] { ++closings; }));
  // With game time stopped, the opening, the taps and the closing below must all still advance.
  FrameTime::SetScale(0);
  Open();
  for (const char* button : {"ButtonL", "ButtonR", "BtnClose"}) Choose(button);
  // The left button reports 0, the right 1 and the close button -1.
  EXPECT_THAT(chosen, ElementsAre(0, 1, -1));
  EXPECT_TRUE(window->FinishedOpen());

  // Only the callback is exchanged, on a window that is open. The closing callback from Setup
  // stays and is counted once below.
  window->RegistCallback(Recording(true));
  Stroke(platform::Key::Back);
  RunFrames(10);
  EXPECT_TRUE(window->FinishedClose());
  EXPECT_EQ(closings, 1);
  // A closed window must leave nothing behind that would catch touches.
  EXPECT_FALSE(ui::TopHitAt(CentreOf(canvas)));
  // In order: the opening, No, Yes, the close button, the back key and the closing. The back key
  // sounds like the close button.
  EXPECT_THAT(TakeCues(), ElementsAre("prd_se_dialog_disp", "prd_se_cancel", "prd_se_decide", "prd_se_cancel",
                                      "prd_se_cancel", "prd_se_dialog_close"));
}

// A positive button is drawn strong and a negative one plain, whichever side the list puts it on, also when a window
// set up before is set up again the other way round.
TEST_F(OpenWindow, EachButtonIsDrawnAsItsKindWhereverItStands) {
  const Shared<ui::Sprite> strong = ui::Sprite::Named("cmn_btn_strong");
  const Shared<ui::Sprite> plain = ui::Sprite::Named("cmn_btn_all");
  // Were the sprites missing or identical, the comparisons below would hold for either drawing and
  // prove nothing.
  ASSERT_TRUE(strong && plain && strong != plain);
  const auto spriteOf = [this](const char* button) {
    return window->GetNode()
        .At("Base/Window"_path)
        .At(EnginePath(button))
        .Require<CguiButtonCtrl>()
        .m_BaseImage->GetSprite();
  };
  using enum CguiOpenWindowCtrl::BTN_TYPE;
  for (const bool positiveFirst : {true, false}) {
    SCOPED_TRACE(positiveFirst ? "positive on the left" : "positive on the right");
    const CguiOpenWindowCtrl::ButtonList buttons =
        positiveFirst ? CguiOpenWindowCtrl::ButtonList{{POSITIVE, "決定"}, {NEGATIVE, "取消"}}
                      : CguiOpenWindowCtrl::ButtonList{{NEGATIVE, "取消"}, {POSITIVE, "決定"}};
    // Both rounds use the same window, so the second must replace the sprites that the first has
    // set.
    window->Setup("", "", buttons, false);
    EXPECT_EQ(spriteOf("ButtonL"), positiveFirst ? strong : plain);
    EXPECT_EQ(spriteOf("ButtonR"), positiveFirst ? plain : strong);
  }
}

TEST_F(OpenWindow, ClosesWhenTheScreenThatSetItUpIsGone) {
  auto screen = std::make_unique<Tracked>();
  // The callback would refuse to close. That the window closes after its owner has gone shows that
  // this answer was not used.
  window->Setup("", "", PresetType::CLOSE, false, {screen.get(), [](int) { return false; }});
  Open();
  screen.reset();
  Choose("ButtonC");
  EXPECT_TRUE(window->FinishedClose());
}

TEST_F(OpenWindow, ACallbackMaySetItsOwnWindowUpAnew) {
  window->Setup("", "first", PresetType::NO_YES, false, Unowned([this, second = std::string("second")](int) {
                  window->Setup(std::nullopt, second, PresetType::OK, false, Recording(true));
                  // The callback has just replaced itself, yet still reads its captured string.
                  // The running function must therefore outlive the replacement. The string is not
                  // empty, so it returns false and the window stays open with its new contents.
                  return second.empty();
                }));
  Open();
  Choose("ButtonR");
  EXPECT_EQ(window->m_MassageText->Text(), "second");
  Choose("ButtonC");
  // The single 0 comes from the second set-up's centre button; the first callback does not record.
  EXPECT_THAT(chosen, ElementsAre(0));
  EXPECT_TRUE(window->FinishedClose());
}

TEST_F(OpenWindow, OpenIsDroppedWhileClosingButForceOpenIsNot) {
  for (const bool forced : {false, true}) {
    int closings = 0;
    window->Setup("", "", PresetType::CLOSE, false, nullptr, Unowned([&] { ++closings; }));
    Open();
    window->ForceClose();
    // Two frames leave the closing unfinished, which is the state that both calls must meet.
    RunFrames(2);
    forced ? window->ForceOpen() : window->Open();
    RunFrames(20);
    EXPECT_EQ(window->FinishedOpen(), forced);
    // A dropped Open lets the closing end and call back once; ForceOpen cancels it, so the closing
    // callback does not run.
    EXPECT_EQ(closings, forced ? 0 : 1);
  }
}

TEST_F(OpenWindow, TheTermsLinkLeavesTheSharedWindowAsItWas) {
  Node& centre = window->GetNode().At("Base/Window/ButtonC"_path);
  // The position is noted before SetupTerms, since the centre button must be back there once the
  // terms are closed.
  const Vec3 place = centre.LocalPosition();
  window->SetupTerms(Recording(false));
  Open();
  for (const char* button : {"ButtonL", "ButtonR", "ButtonC"}) Choose(button);
  EXPECT_THAT(chosen, ElementsAre(0, 1, 2));
  window->CloseTerms();
  EXPECT_EQ(centre.LocalPosition(), place);
}

TEST_F(OpenWindow, TheBackKeyReachesOnlyTheTopmostWindowAndAnErrorsFirstButton) {
  window->Setup("", "", PresetType::CLOSE, true, Recording(true));
  Open();
  // The first window stays open under the name below, while window now means the one shown later
  // and therefore on top.
  const Ref<CguiOpenWindowCtrl> below =
      std::exchange(window, Show("prefab/CmnOpenWindow_ServerError").Get<CguiOpenWindowCtrl>());
  window->Setup("", "", PresetType::NO_YES, false, Recording(true));
  Open();
  Stroke(platform::Key::Back);
  RunFrames(10);
  // Both windows record into the same list, so a key that also reached the lower one would add a
  // second entry.
  EXPECT_THAT(chosen, ElementsAre(0));
  EXPECT_TRUE(below->FinishedOpen());
}

// The use-item window reads the counts that it is given with thousands separators, as the menu bar shows the stones.
TEST_F(OpenWindow, TheUseItemWindowGroupsTheThousandsOfItsCounts) {
  window = Show("prefab/CmnOpenWindow_Use").Require<CguiOpenWindowCtrl>();
  window->SetupByUseItem("確認本次招待", "確定進行嗎？", Recording(true), 250, 5555);
  Open();
  EXPECT_EQ(window->GetNode().At<CguiTextCtrl>("Base/Window/ItemUse/Num"_path).Text(), "250");
  // 250 stays as it is, and 5555 gains its first separator.
  EXPECT_EQ(window->GetNode().At<CguiTextCtrl>("Base/Window/ItemOwn/Num"_path).Text(), "5,555");
}

}  // namespace
