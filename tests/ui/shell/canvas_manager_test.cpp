/*
 * Exercises the static CanvasManager in a running frame loop: its shared windows, fades,
 * backgrounds, touch effects and touch mask. The shell is one shared state, so a test asks for a
 * change, lets RunFrames or RunUntil carry the routines forward, and then reads the node tree or
 * the manager's flags. Templates that a window or a background needs are mounted as bundles before
 * it is asked for. Whether something covers the screen is judged by the topmost hit at chosen
 * points.
 */
#include "ui/shell/canvas_manager.h"

#include <gmock/gmock.h>

#include "engine/base/waits.h"
#include "engine/platform/screen.h"
#include "engine/scene/engine_path.h"
#include "engine/templates/bundle.h"
#include "engine/templates/resources.h"
#include "engine/templates/zip_archive.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/hit_test.h"
#include "tests/support/ui/shell_test.h"
#include "ui/flow/ask.h"
#include "ui/flow/touch_block.h"
#include "ui/shell/out_frame.h"
#include "ui/shell/screen_adjuster.h"
#include "ui/shell/shared_windows.h"

namespace {

using testing::ElementsAre;

// Without "(Clone)".
std::vector<std::string> ChildrenOf(const Node& node) {
  // A name with no parenthesis makes find return npos, and substr then keeps all of it: "A(Clone)"
  // gives "A", and "PanelBg_Simple" stays as it is.
  return Select(node.Children(),
                [](const Ref<Node>& child) { return child->Name().substr(0, child->Name().find('(')); });
}

// Adds empty templates to the built-in resources.
void MountTemplates(const std::string& folder, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    // The doubled braces are fmt's escapes, so the name A gives {"name":"A","rect":{}}. The
    // entry's path is folder, name and extension joined as they are, and so the folder must end in
    // a slash.
    Resources::Mount(MakeShared<Bundle>(
        ZipArchive::Write({{folder + name + ".template", fmt::format(R"({{"name":"{}","rect":{{}}}})", name)}})));
  }
}

using Shell = ShellTest;

TEST_F(Shell, IsBuiltOnceAndAnewAfterItsDestruction) {
  // Kept as a Ref because it is tested again after CanvasDestroy, when it must read as empty. A
  // plain reference would dangle there.
  const Ref<CguiOpenWindowCtrl> basic = CanvasManager::HdlOpenWindowBasic();
  CanvasManager::Initialize();
  EXPECT_EQ(&CanvasManager::HdlOpenWindowBasic(), basic.Get());
  // The loading screen is moved to the overlay and back. It must return to its old place, fourth
  // in the system panel, and not to the end: the ordered check below would show that.
  CanvasManager::SwitchLayerHdlLoadAndTipsCtrl(SceneManager::CanvasType::OVERLAY);
  EXPECT_TRUE(CanvasManager::MainCanvasOverlay().GetNode().Find("LoadingPanel/LoadAndTips"_path));
  CanvasManager::SwitchLayerHdlLoadAndTipsCtrl(SceneManager::CanvasType::SYSTEM);
  EXPECT_THAT(ChildrenOf(CanvasManager::SystemPanel()), testing::IsSupersetOf({"MissonProgress", "Server_Connect"}));
  auto panels = ChildrenOf(CanvasManager::SystemPanel());
  // Only the first seven places are compared. With fewer children, resize adds empty names and the
  // comparison fails.
  panels.resize(7);
  EXPECT_THAT(panels, ElementsAre("GUI_CmnMenu", "CmnTouchMask", "MiddleArea", "LoadAndTips", "CommonWindow",
                                  "FadeMask", "GUI_CharaDeck_Window"));

  // The shell goes while a fade has just been requested and a TouchBlock is alive. The block is
  // destroyed at the end of the test, when the shell it was made under has already been replaced.
  CanvasManager::RequestFade(FadeType::NORMAL);
  const TouchBlock outlivesTheShell;
  CanvasManager::CanvasDestroy();
  EXPECT_FALSE(basic);
  // Between the two shells, a background request and the frames after it must pass without a
  // failure.
  CanvasManager::SetBgObj("Ignored");
  RunFrames();
  CanvasManager::Initialize();
  // The fade asked of the first shell never ran to its end. The new shell must not inherit it, or
  // everyone waiting for a fade would wait for one that is gone.
  EXPECT_TRUE(CanvasManager::IsFinishFadeAction());
  EXPECT_TRUE(CanvasManager::HdlOpenWindowBasic().IsIdle());
}

// The game torn down while a growth waits for its answer ends the growth's routine, which switches the mask off,
// after the mask has gone.
TEST_F(Shell, SwitchingTheTouchMaskAfterItHasGoneDoesNothing) {
  CanvasManager::Initialize();
  CanvasManager::SetEnableCmnTouchMask(true);
  const Ref<Node> mask = CanvasManager::SystemPanel().Find("CmnTouchMask(Clone)"_path);
  ASSERT_TRUE(mask);
  mask->DestroyNow();
  EXPECT_NO_THROW(CanvasManager::SetEnableCmnTouchMask(false));
}

TEST_F(Shell, PlacesWindowsTheSameInWhateverOrderTheyAreMade) {
  using enum WindowId;
  MountTemplates("SelCmn/GUI/Prefab/", {"GUI_PhotoWindow", "GUI_CharaInfo", "DressUp_AllWipe"});
  MountTemplates("SceneFriend/GUI/Prefab/", {"GUI_Friend_Window_FollowData"});
  MountTemplates("Cmn/GUI/Prefab/", {"GUI_Cmn_Window_LockInfo"});
  // Each list gives the sibling order that must result. Its windows are made in that order and
  // then in reverse, in a new shell each time. Chara comes first in two lists, which leaves
  // DressUpWipe and ReleaseCondition unordered between themselves.
  const std::vector<std::vector<WindowId>> stacks = {
      {Follow, Photo, FadeMask}, {Chara, DressUpWipe}, {Chara, ReleaseCondition}};
  for (const std::vector<WindowId>& stack : stacks) {
    for (const auto& order : {stack, std::vector(stack.rbegin(), stack.rend())}) {
      CanvasManager::CanvasDestroy();
      CanvasManager::Initialize();
      for (const WindowId id : order) CanvasManager::Windows().GetNode(id);
      // Read in the list's order, not in the order of making, so that both runs must give rising
      // indices.
      const auto indices =
          Select(stack, [](WindowId id) { return CanvasManager::Windows().GetNode(id).SiblingIndex(); });
      EXPECT_TRUE(std::ranges::is_sorted(indices)) << EnumName(order.front());
    }
  }
}

// A window that starts out open and closes only when ResetWindow reaches it, so IsOpen shows
// whether Tell got through.
struct Remembering : Component, SharedWindow {
  bool IsWindowOpen() const override { return remembers; }
  void ResetWindow() override { remembers = false; }
  bool remembers = true;
};

TEST_F(Shell, AsksOnlyWindowsThatExistAndRetriesOneThatFailed) {
  SharedWindows& windows = CanvasManager::Windows();
  // MonthlyPack has not been asked for yet, so Tell has no window to reach and IsOpen answers
  // false.
  windows.Tell(WindowId::MonthlyPack, &SharedWindow::ResetWindow);
  EXPECT_FALSE(windows.IsOpen(WindowId::MonthlyPack));
  for (const WindowId id : {WindowId::MonthlyPack, WindowId::CmnItem}) {
    // The callback throws while the window is being made. The half-made window must not be kept:
    // Find gives nothing, and the next Get succeeds with a window that is open again.
    EXPECT_ANY_THROW(windows.Get<Remembering>(id, [](Remembering&) { Fail("broken"); }));
    EXPECT_FALSE(windows.Find<Remembering>(id));
    windows.Get<Remembering>(id);
    EXPECT_TRUE(windows.IsOpen(id));
    windows.Tell(id, &SharedWindow::ResetWindow);
    EXPECT_FALSE(windows.IsOpen(id));
  }
  // A failed and a successful Get leave a single MonthlyPackWindow, so the failed one left no node
  // behind.
  EXPECT_THAT(ChildrenOf(CanvasManager::SystemMiddleArea()), ElementsAre("MonthlyPackWindow"));
}

TEST_F(Shell, EveryFadeCoversHoldsAndUncovers) {
  using enum FadeType;
  Node& mask = CanvasManager::SystemPanel().At("FadeMask"_path);
  // The six types run in one shell, so each fade also has to start from what the one before left.
  for (const FadeType type : {NORMAL, SCENARIO, TIPS, BATTLE_END, BATTLE_LOSE, SCENARIO2}) {
    SCOPED_TRACE(EnumName(type));
    const double start = FrameTime::Real();
    CanvasManager::RequestFade(type);
    ASSERT_TRUE(RunUntil(CanvasManager::IsFinishFadeAction, 90));
    // The fade may not jump to its end: SCENARIO2 takes at least 1.65 and the others 0.2. The 90
    // frames above are the limit on the other side.
    EXPECT_GE(FrameTime::Real() - start, type == SCENARIO2 ? 1.65 : 0.2);
    // The cover must hold by itself until RestartFade, however long that takes. Of the six, only
    // BATTLE_LOSE reports that it waits for a touch.
    RunFrames(60);
    EXPECT_TRUE(CanvasManager::IsFadeOut() && mask.IsActive());
    EXPECT_EQ(CanvasManager::IsTouchWaitFadeAction(), type == BATTLE_LOSE);
    CanvasManager::RestartFade();
    // After three frames the uncovering must be under way, not already reported as finished. At
    // its end the mask has to be inactive and without children.
    RunFrames(3);
    EXPECT_FALSE(CanvasManager::IsFinishFadeAction());
    ASSERT_TRUE(RunUntil(CanvasManager::IsFinishFadeAction, 60));
    EXPECT_FALSE(CanvasManager::IsFadeOut() || mask.IsActive() || mask.ChildCount() > 0);
  }
  // No fade covers the screen now. RestartFade must still come to a finish, or a caller that waits
  // for it would hang.
  CanvasManager::RestartFade();
  EXPECT_TRUE(RunUntil(CanvasManager::IsFinishFadeAction, 3));
}

TEST_F(Shell, ATapCutsTheLostBattlesFadeShort) {
  Node& mask = CanvasManager::SystemPanel().At("FadeMask"_path);
  CanvasManager::RequestFade(FadeType::BATTLE_LOSE);
  // The tap comes only four frames into the fade, and it must end both the fade and the wait for a
  // touch.
  RunFrames(4);
  Tap(mask, 4);
  EXPECT_TRUE(CanvasManager::IsFinishFadeAction());
  EXPECT_FALSE(CanvasManager::IsTouchWaitFadeAction());
  EXPECT_FALSE(mask.FindDescendant("Txt_Touch"_path)->IsActive());
  // CloseFade uncovers at once: no frame runs before the check.
  CanvasManager::CloseFade();
  EXPECT_FALSE(CanvasManager::IsFadeOut() || mask.IsActive());
}

TEST_F(Shell, KeepsTheTwoLatestBackgrounds) {
  MountTemplates("GuiBg/Bg/", {"A", "B", "C"});
  Node& box = CanvasManager::MainCanvasBack().GetNode().At("BG_BOX"_path);
  // Showing A a second time makes it newer than B, so C pushes out B. If the order of making
  // decided, B and C would be left. PanelBg_Simple does not count towards the two.
  for (const char* name : {"A", "B", "A", "C"}) {
    CanvasManager::SetBgObj(name);
    RunFrames(2);
  }
  EXPECT_THAT(ChildrenOf(box), ElementsAre("PanelBg_Simple", "A", "C"));
  EXPECT_TRUE(box.At("C"_path).IsActive() && !box.At("A"_path).IsActive());
  // This switches off the whole box, not just a panel in it. The check on the panel further down
  // therefore asks for its activity in the hierarchy, which its own flag would not tell.
  CanvasManager::SetBgTexture(std::nullopt);
  EXPECT_FALSE(box.IsActive());
  CanvasManager::SetBgTexture("");
  EXPECT_TRUE(box.At("PanelBg_Simple"_path).IsActiveInHierarchy());
  CanvasManager::DestoryBgTexture();
  EXPECT_THAT(ChildrenOf(box), ElementsAre("PanelBg_Simple"));
}

// The stories' two backgrounds are the content's templates of those names.
TEST_F(Shell, TheStoriesBackgroundsShowTheirOwnTemplates) {
  MountTemplates("GuiBg/Bg/", {"PanelBg_ScenarioBgInQuestBg", "PanelBg_ScenarioBgInSideStoryBg"});
  Node& box = CanvasManager::MainCanvasBack().GetNode().At("BG_BOX"_path);
  struct Case {
    void (*show)(const CanvasManager::BgName&);
    const char* shown;
  };
  for (const Case& c : {Case{&CanvasManager::SetScenarioBgInQuestBgTexture, "PanelBg_ScenarioBgInQuestBg"},
                        Case{&CanvasManager::SetScenarioBgInSideStoryBgTexture, "PanelBg_ScenarioBgInSideStoryBg"}}) {
    c.show("");
    RunFrames(2);
    // Find gives an empty Ref for a missing panel, and the expectation tests that before it reads
    // the node, so a failure names the case.
    const Ref<Node> panel = box.Find(EnginePath(c.shown));
    EXPECT_TRUE(panel && panel->IsActiveInHierarchy()) << c.shown;
  }
}

// As between a restart's teardown of the asset layer and the next start-up, when every picture that a change waits
// for is abandoned.
TEST_F(Shell, APictureThatHasNotComeChangesNoBackgroundAndHoldsNoScene) {
  MountTemplates("GuiBg/Bg/", {"A"});
  Node& box = CanvasManager::MainCanvasBack().GetNode().At("BG_BOX"_path);
  CanvasManager::SetBgObj("A");
  RunFrames(2);
  // No template of this name is mounted. The change may not touch the background before its
  // picture is there, so A stays, and after three frames the scene is no longer held.
  CanvasManager::SetBgTexture("selbg_abandoned");
  RunFrames(3);
  EXPECT_FALSE(SceneManager::Instance()->LockByEnableSceneWaitFromEnableScene);
  EXPECT_TRUE(box.At("A"_path).IsActive() && !box.At("PanelBg_Simple"_path).IsActive());
}

TEST_F(Shell, ShowsAtMostFiveTouchEffectsAndHidesThemAgain) {
  Node& holder = CanvasManager::OverlayWindowPanel().At("TouchEffect"_path);
  // Counts the active children, so an effect that is hidden but still in the tree is left out.
  const auto shown = [&] {
    return std::ranges::count_if(holder.Children(), [](const auto& node) { return node->IsActive(); });
  };
  // The taps follow closely enough that the earlier effects still show at the sixth, which must
  // not add one to the five.
  for (int i = 0; i < 6; ++i) Tap(holder, 1);
  EXPECT_EQ(shown(), 5);
  RunFrames(30);
  EXPECT_EQ(shown(), 0);
  CanvasManager::TouchEffectRemove();
  Tap(holder, 1);
  EXPECT_EQ(shown(), 0);
}

TEST_F(Shell, FollowsTheScreen) {
  EXPECT_EQ(ui::EventSystem::Current().dragThreshold, 11);
  // The new size reaches the event system as frames run, so the threshold is read only after two
  // of them.
  platform::Screen::Current().SetNativeSize({1920, 1080});
  RunFrames(2);
  EXPECT_EQ(ui::EventSystem::Current().dragThreshold, 24);
  // The second argument first fills the whole size, which gives 99. It then falls 80 short in the
  // width of a wide screen, which gives 3, and 80 short in the height of a tall one, which gives
  // 0.
  EXPECT_EQ(OutFrame::Limit({1280, 960}, {0, 0, 1280, 960}), 99);
  EXPECT_EQ(OutFrame::Limit({1280, 960}, {0, 0, 1200, 960}), 3);
  EXPECT_EQ(OutFrame::Limit({720, 1280}, {0, 0, 720, 1200}), 0);

  Node& layout = Node::CreatePanel("Layout", CanvasManager::SystemPanel());
  // The adjuster multiplies x and y by one factor, here 2, and leaves z alone: 0.75 and 1 become
  // 1.5 and 2, and 3 stays 3.
  layout.SetLocalScale({0.75F, 1, 3});
  layout.Add<ORVFW::uGUI::ScreenAdjuster>();
  // This one has no parent and so no canvas above it. Its component must be gone after the three
  // frames, which empties the Ref.
  const Ref<Component> stray = Node::Create("Stray").Add<ORVFW::uGUI::ScreenAdjuster>();
  RunFrames(3);
  EXPECT_EQ(layout.LocalScale(), Vec3(1.5F, 2, 3));
  EXPECT_FALSE(stray);
}

// Climbs from the topmost hit towards the tree's top until it meets the root. The answer is true
// for the root itself and for what lies under it, and false where nothing is hit, since the Ref is
// then empty.
bool TopmostIsIn(const Node& root, Vec2 point) {
  Ref<Node> hit = ui::TopHitAt(point);
  while (hit && hit.Get() != &root) hit = hit->Parent();
  return static_cast<bool>(hit);
}

// While a request runs, nothing but the server's error window can be touched, and so no button is pressed twice.
TEST_F(Shell, TheConnectingIndicatorCoversAllButTheErrorWindow) {
  const auto topmostIsIn = TopmostIsIn;
  Node& indicator = CanvasManager::HdlServerConnectObj();
  Node& screen = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Screen");
  screen.Add<ui::HitArea>();
  CguiOpenWindowCtrl& basic = CanvasManager::HdlOpenWindowBasic();
  basic.Setup("確認", "要領取嗎？", CguiOpenWindowCtrl::PresetType::NO_YES, true);
  basic.Open();
  ASSERT_TRUE(RunUntil([&] { return basic.FinishedOpen(); }));
  const Vec2 centre = Vec2(platform::Screen::Current().Size()) / 2.0F;
  // Taken while the window is on top, so the same point can be asked again under the indicator and
  // once the error window is open.
  const Vec2 yes = ui::ScreenRect(basic.GetNode().At("Base/Window/ButtonR"_path)).Center();
  EXPECT_TRUE(topmostIsIn(basic.GetNode(), yes));

  indicator.SetActive(true);
  RunFrames();
  for (const Vec2& point : {Vec2(1, 1), centre, yes}) EXPECT_TRUE(topmostIsIn(indicator, point)) << point.x;

  CguiOpenWindowCtrl& error = CanvasManager::HdlOpenWindowServerError();
  error.Setup("錯誤", "連線中斷了。", CguiOpenWindowCtrl::PresetType::OK, false);
  error.Open();
  ASSERT_TRUE(RunUntil([&] { return error.FinishedOpen(); }));
  EXPECT_TRUE(topmostIsIn(error.GetNode(), ui::ScreenRect(error.GetNode().At("Base/Window/ButtonC"_path)).Center()));
  EXPECT_FALSE(topmostIsIn(basic.GetNode(), yes));
}

// The touch mask and a TouchBlock keep every touch from the screen and the bar, at its edges as at its middle.
TEST_F(Shell, TheTouchMaskCoversTheWholeScreen) {
  Node& screen = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Screen");
  screen.Add<ui::HitArea>();
  const Node& mask = CanvasManager::Windows().GetNode(WindowId::TouchMask);
  const Vec2 size = Vec2(platform::Screen::Current().Size());
  // The middle and the four corners, each corner two units inside the screen.
  const std::vector<Vec2> points = {Vec2(2, 2), size / 2.0F, Vec2(size.x - 2, 2), Vec2(2, size.y - 2), size - Vec2(2)};
  const auto covered = [&] {
    RunFrames();
    return std::ranges::all_of(points, [&](Vec2 point) { return TopmostIsIn(mask, point); });
  };
  // None of the points may be covered yet. The negation of covered() would be weaker: it would
  // pass with one point free and four covered.
  EXPECT_FALSE(std::ranges::any_of(points, [&](Vec2 point) { return TopmostIsIn(mask, point); }));
  {
    // The block's scope ends before the mask is switched on by its flag, so each of the two ways
    // has to cover the screen without the other's help.
    const TouchBlock block;
    EXPECT_TRUE(covered());
  }
  CanvasManager::SetEnableCmnTouchMask(true);
  EXPECT_TRUE(covered());
  CanvasManager::SetEnableCmnTouchMask(false);
  RunFrames();
  EXPECT_TRUE(TopmostIsIn(screen, size / 2.0F));
}

// Asks three questions, each only after the one before is answered, then waits for a tap. The
// TouchBlock lives in the coroutine's frame and so lasts through every wait. The vector must
// outlive the routine, which writes through the pointer.
Routine Converse(std::vector<int>* answers) {
  const TouchBlock block;
  for (int i = 0; i < 3; ++i) answers->push_back(co_await Ask("問題", std::to_string(i)));
  co_await WaitForTap();
}

TEST_F(Shell, QuestionsFollowOneAnotherAboveATouchBlock) {
  std::vector<int> answers;
  const Node& mask = CanvasManager::Windows().GetNode(WindowId::TouchMask);
  const RoutineHandle talk = routines.Start(Converse(&answers));
  // Switching the flag off must not lift a mask that a living TouchBlock still needs: it is found
  // active after the three answers.
  CanvasManager::SetEnableCmnTouchMask(false);
  for (const char* button : {"ButtonR", "ButtonL", "BtnClose"}) Choose(button);
  EXPECT_THAT(answers, ElementsAre(kYes, kNo, kClosed));
  EXPECT_TRUE(talk && mask.IsActive());
  // This tap ends the last wait. The routine finishes, its block is destroyed, and the mask goes
  // off with it.
  Tap(mask);
  EXPECT_FALSE(talk || mask.IsActive());
}

}  // namespace
