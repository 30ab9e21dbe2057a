#include <numbers>

#include "engine/platform/screen.h"
#include "engine/scene/engine_path.h"
#include "engine/templates/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "tests/support/ui/shell_test.h"
#include "tests/support/ui/window_look.h"
#include "ui/tutorial/holed_sheet.h"
#include "ui/tutorial/tutorial_mask_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"

namespace {

using enum TutorialMaskCtrl::CharaDispType;

class TutorialMaskTest : public ShellTest, public Tracked {
 protected:
  // A button in the middle of the screen, under the overlay.
  TutorialMaskTest() {
    Node& screen = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Screen");
    button = Resources::Instantiate("prefab/CmnOpenWindow").At("Base/Window/ButtonC"_path).Clone(screen);
    button->GetRect().SetLayout({.sizeDelta = {200, 60}});
    button->Require<CguiButtonCtrl>().AddOnClickListener(Callback<>(this, [this] { ++clicks; }));
    mask.SetEnable(true);
    RunFrames();
  }

  float DarkArea() {
    const std::vector<ui::Vertex> corners = mask.maskImage->GetMesh().TriangleList();
    float area = 0;
    for (std::size_t i = 0; i < corners.size(); i += 3) {
      const Vec3 origin = corners[i].position;
      area += glm::length(glm::cross(corners[i + 1].position - origin, corners[i + 2].position - origin)) / 2;
    }
    return area;
  }
  const std::string& Speech() { return TextAt(mask.GetNode(), "Serif/SerifWindow/Txt_Serif"); }
  void TapLater() {
    RunFrames(TimeManager::DEF_FRAME_RATE + 1);
    Tap(*button, 1);
  }

  TutorialMaskCtrl& mask = CanvasManager::HdlTutorialMaskCtrl();
  Ref<Node> button;
  int clicks = 0;
};

TEST_F(TutorialMaskTest, OnlyAHoleThatLetsThroughReachesTheButton) {
  Tap(*button);
  mask.SetFrame(0, *button, false);
  Tap(*button);
  mask.SetFrame(0, *button, true, -1, 1);
  EXPECT_NEAR(ui::ScreenRect(mask.GetNode().At("Frame0"_path)).x, 540 - 200, 0.1);
  Tap(*button);
  EXPECT_EQ(clicks, 0);

  mask.SetFrame(1, *button, true);
  Tap(*button);
  EXPECT_EQ(clicks, 1);
  mask.SetFrame(1, false);
  Tap(*button);
  EXPECT_EQ(clicks, 1);
}

// The darkening is black, half see-through, over the 16:9 area and its continuations beside it; a clear mask is
// clear and still catches touches.
TEST_F(TutorialMaskTest, TheDarkeningIsHalfBlackEverywhereAndAClearOneStillCatchesTouches) {
  std::vector<Ref<ui::Graphic>> sheets{mask.maskImage};
  for (const Ref<Node>& child : mask.GetNode().Children()) {
    if (child->Name().starts_with("OutFrame")) sheets.emplace_back(child->Require<ui::Graphic>());
  }
  ASSERT_EQ(sheets.size(), 5U);
  for (const bool dark : {true, false}) {
    mask.SetBlackMask(dark);
    for (const Ref<ui::Graphic>& sheet : sheets) {
      EXPECT_EQ(sheet->GetColor(), Color(0, 0, 0, dark ? 0.5F : 0)) << sheet->GetNode().Name();
    }
  }
  Tap(*button);
  EXPECT_EQ(clicks, 0);
}

// The darkened corners of a rounded hole: a square of the radius's side without its quarter circle, which the mesh
// draws with a few straight edges.
float CornerArea(float radius) { return radius * radius * (1 - std::numbers::pi_v<float> / 4); }

// Only the corners that lie on the screen and in no other hole are rounded.
TEST_F(TutorialMaskTest, HolesMayOverlapAndLeaveTheScreen) {
  mask.SetFrame(0, true, Rect{-50, 0, 150, 100});
  mask.SetFrame(1, true, Rect{50, 50, 100, 100});
  mask.SetFrame(2, true, Rect{500, 500, 100, 100});
  EXPECT_NEAR(DarkArea(), 1280 * 720 - 2 * 100 * 100 + 50 * 50 + 4 * CornerArea(22), 12);
}

// No square corner of what lies behind a rounded button shows undarkened: the hole takes the kit's rounding, and a
// round button's hole is round.
TEST_F(TutorialMaskTest, RoundsTheCornersOfAHoleAsTheButtonItFramesIs) {
  constexpr float kScreen = 1280 * 720;
  mask.SetFrame(0, *button, true);
  EXPECT_NEAR(DarkArea(), kScreen - 200 * 60 + 4 * CornerArea(22), 12);
  // A bar thinner than the rounding's two corners is rounded at its ends, lying or standing.
  mask.SetFrame(0, true, Rect{100, 100, 248, 26});
  EXPECT_NEAR(DarkArea(), kScreen - 248 * 26 + 4 * CornerArea(13), 8);
  mask.SetFrame(0, true, Rect{100, 100, 26, 248});
  EXPECT_NEAR(DarkArea(), kScreen - 248 * 26 + 4 * CornerArea(13), 8);

  Node& round = Node::Create("Round", button->RawParent());
  round.AddRect().SetLayout({.sizeDelta = {96, 96}});
  round.Add<ui::Image>().SetSprite(ui::Sprite::Named("cmn_circle"));
  mask.SetFrame(0, round, true);
  EXPECT_NEAR(DarkArea(), kScreen - std::numbers::pi_v<float> * 48 * 48, 60);
  // Half as large, half as round.
  mask.SetFrame(0, round, true, 0.5F, 0.5F);
  EXPECT_NEAR(DarkArea(), kScreen - std::numbers::pi_v<float> * 24 * 24, 16);
}

TEST_F(TutorialMaskTest, TouchesAdvanceMessagesAndTheLastMayStartTheNext) {
  int finished = 0;
  const Callback<> count(this, [&] { ++finished; });
  mask.SetCharaInfo({.dispType = IN, .messageList = {"一", "二"}, .finishCallBack = {this, [&] {
                                                                                       mask.SetCharaInfo(
                                                                                           {.dispType = IN_QUICK,
                                                                                            .enableTouchNext = false,
                                                                                            .messageList = {"三", "四"},
                                                                                            .finishCallBack = count});
                                                                                     }}});
  Tap(*button, 1);
  EXPECT_EQ(Speech(), "一") << "too early";
  for (const char* next : {"二", "三"}) {
    TapLater();
    EXPECT_EQ(Speech(), next);
  }
  EXPECT_EQ(finished, 0);
  TapLater();
  EXPECT_EQ(Speech(), "四");
  TapLater();
  EXPECT_EQ(finished, 1);

  mask.SetCharaInfo({.dispType = OUT, .finishCallBack = count});
  EXPECT_TRUE(RunUntil([&] { return finished == 2; }));
  EXPECT_FALSE(mask.GetNode().At("Serif"_path).IsActive());
}

// The guide's words are as wide as they need, their portrait where it was asked to stand. Asked to stand over the
// words of a button, over a button, or over what a hole frames, they stand beside it instead, near where they were
// asked.
TEST_F(TutorialMaskTest, TheWordsStandWhereAskedOrBesideTheWordsAndHolesThatTheyWouldCover) {
  const Node& words = mask.GetNode().At("Serif"_path);
  button->GetAllInChildren<ui::Label>().front()->SetText("決定");
  RunFrames();

  mask.SetCharaInfo({.dispType = IN_QUICK, .postion = Vec2{280, 500}, .messageList = {"按這裡"}});
  RunFrames();
  const Rect free = ui::ScreenRect(words);
  EXPECT_NEAR(free.x, 280, 0.5F) << "the portrait's side stays";
  EXPECT_LT(free.width, 720) << "short words, a short panel";
  EXPECT_NEAR(free.Center().y, 572, 0.5F);

  // Over the button, in the middle of the screen.
  mask.SetCharaInfo({.dispType = IN_QUICK, .postion = Vec2{460, 288}, .messageList = {"按這裡"}});
  RunFrames();
  EXPECT_THAT(window_look::WordsUnder(words), testing::IsEmpty());
  EXPECT_LT(glm::distance(ui::ScreenRect(words).Center(), Vec2(640, 360)), 200);

  // A button without words is still there to be tapped.
  button->GetAllInChildren<ui::Label>().front()->SetText("");
  mask.SetCharaInfo({.dispType = IN_QUICK, .postion = Vec2{460, 288}, .messageList = {"按這裡"}});
  RunFrames();
  EXPECT_TRUE(window_look::Apart(words, *button));

  mask.SetFrame(0, *button, true);
  mask.SetCharaInfo({.dispType = IN_QUICK, .postion = Vec2{460, 288}, .messageList = {"按這裡"}});
  RunFrames();
  EXPECT_TRUE(window_look::Apart(words, mask.GetNode().At("Frame0"_path)));

  // A screen that comes in under the words while they show: they step aside.
  mask.SetFrame(0, false);
  button->GetAllInChildren<ui::Label>().front()->SetText("決定");
  button->SetActive(false);
  mask.SetCharaInfo({.dispType = IN_QUICK, .postion = Vec2{460, 288}, .messageList = {"按這裡"}});
  RunFrames();
  EXPECT_NEAR(ui::ScreenRect(words).Center().x, 640, 0.5F) << "nothing under them yet";
  button->SetActive(true);
  RunFrames(3);
  EXPECT_THAT(window_look::WordsUnder(words), testing::IsEmpty());
  EXPECT_TRUE(window_look::Apart(words, *button));
}

// What the words may cover: a picture that takes no taps. What they keep off: the pointer, where it leans in its own
// way at what it points at, or where it was placed by hand.
TEST_F(TutorialMaskTest, TheWordsCoverAPlainPictureButKeepOffThePointer) {
  const Node& words = mask.GetNode().At("Serif"_path);
  const auto arrow = [this] { return ui::ScreenRect(mask.GetNode().At("Stick/Arrow"_path)); };
  Node& picture = Node::Create("Picture", *button->Parent());
  picture.Add<ui::Image>();
  picture.GetRect().SetSizeDelta({120, 40});
  button->SetActive(false);
  RunFrames();
  mask.SetCharaInfo({.dispType = IN_QUICK, .postion = Vec2{460, 288}, .messageList = {"按這裡"}});
  RunFrames();
  EXPECT_NEAR(ui::ScreenRect(words).Center().x, 640, 0.5F) << "over the picture, where asked";
  EXPECT_NEAR(ui::ScreenRect(words).Center().y, 360, 0.5F);
  picture.SetActive(false);

  // The button below the middle; the words asked to stand above it at its left, where the pointer leans in.
  button->SetActive(true);
  button->GetRect().SetLayout({.anchoredPosition = {0, -200}, .sizeDelta = {200, 60}});
  RunFrames();
  mask.SetStickCursor(*button);
  mask.SetCharaInfo({.dispType = IN_QUICK, .postion = Vec2{280, 110}, .messageList = {"按這裡"}});
  RunFrames();
  EXPECT_FALSE(ui::ScreenRect(words).Overlaps(arrow()));
  EXPECT_FLOAT_EQ(mask.GetNode().At("Stick"_path).LocalEuler().z, 50) << "the pointer leans in the guide's own way";

  const Vec2 placed(640, 500);
  mask.SetStickCursor(true, placed, Vec3(0, 0, 0));
  mask.SetCharaInfo({.dispType = IN_QUICK, .postion = Vec2{280, 428}, .messageList = {"按這裡"}});
  RunFrames(3);
  EXPECT_FALSE(ui::ScreenRect(words).Overlaps(arrow()));
  EXPECT_EQ(mask.GetNode().At("Stick"_path).GetRect().AnchoredPosition(), placed) << "a pointer placed by hand stays";
}

// Where the screen leaves no room for the words beside their portrait, they stand alone, narrower, in the room that
// there is. What a window's veil lies over takes no taps there and may be covered, and so may a list's ground between
// its rows; the window's title over the veil may not.
TEST_F(TutorialMaskTest, WithNoRoomBesideThePortraitTheWordsStandAloneInTheRoomThereIs) {
  const Node& words = mask.GetNode().At("Serif"_path);
  const Node& portrait = mask.GetNode().At("Serif/Chara"_path);
  Node& screen = *button->RawParent();
  button->SetActive(false);
  const auto tapped = [&screen](const char* name, Vec2 centre, Vec2 size) -> Node& {
    Node& node = Node::Create(name, screen);
    node.Add<ui::Image>().raycast = true;
    node.GetRect().SetLayout({.anchoredPosition = centre - Vec2(640, 360), .sizeDelta = size});
    return node;
  };
  // Four buttons side by side over all but the rightmost 260 of the screen, each less than a quarter of it.
  std::vector<Ref<Node>> buttons;
  for (int i = 0; i < 4; ++i) buttons.emplace_back(tapped("Block", {127.5F + 255 * i, 360}, {255, 720}));
  RunFrames();
  const std::vector<std::string> lines = {"按下「是」，就能使用隊長技能喔！"};
  mask.SetCharaInfo({.dispType = IN_QUICK, .postion = Vec2{280, 428}, .messageList = lines});
  RunFrames();
  for (const Ref<Node>& each : buttons) EXPECT_TRUE(window_look::Apart(words, *each));
  EXPECT_FALSE(portrait.IsActive());
  EXPECT_GE(ui::ScreenRect(words).x, 1020 + 12);
  EXPECT_LE(ui::ScreenRect(words).Max().x, 1280 - 12);

  // With a column of 440 free, narrower than the natural panel, a narrower one beside the portrait stands in it.
  for (const Ref<Node>& each : buttons) each->GetRect().SetSizeDelta({210, 720});
  for (int i = 0; i < 4; ++i) buttons[i]->GetRect().SetAnchoredPosition(Vec2(105 + 210 * i, 360) - Vec2(640, 360));
  RunFrames();
  mask.SetCharaInfo({.dispType = IN_QUICK, .postion = Vec2{280, 428}, .messageList = lines});
  RunFrames();
  for (const Ref<Node>& each : buttons) EXPECT_TRUE(window_look::Apart(words, *each));
  EXPECT_TRUE(portrait.IsActive());
  EXPECT_LE(ui::ScreenRect(words).width, 440 - 24);

  // A veil over them all takes their taps: the words stand beside the portrait, where asked but for the title.
  tapped("Veil", {640, 360}, {1280, 720});
  Node& title = Node::Create("Title", screen);
  title.Add<ui::Label>().SetText("確認使用隊長技能");
  title.GetRect().SetLayout({.anchoredPosition = Vec2(440, 520) - Vec2(640, 360), .sizeDelta = {300, 40}});
  RunFrames();
  mask.SetCharaInfo({.dispType = IN_QUICK, .postion = Vec2{280, 428}, .messageList = lines});
  RunFrames();
  EXPECT_TRUE(portrait.IsActive());
  EXPECT_TRUE(window_look::Apart(words, title));
  EXPECT_THAT(window_look::WordsUnder(words), testing::IsEmpty());
  EXPECT_LT(glm::distance(ui::ScreenRect(words).Min(), Vec2(280, 428)), 100) << "near where asked";

  // A list's ground between its rows, larger than a button and smaller than a backdrop, takes no taps of its own.
  Node& list = tapped("List", {640, 360}, {1000, 200});
  list.Add<ui::ScrollView>();
  tapped("Row", {240, 360}, {160, 160});
  RunFrames();
  mask.SetCharaInfo({.dispType = IN_QUICK, .postion = Vec2{460, 288}, .messageList = {"按這裡"}});
  RunFrames();
  EXPECT_NEAR(ui::ScreenRect(words).Center().y, 360, 0.5F) << "over the ground, where asked";
}

// A pointer at a button by the screen's left edge, or under the guide's words, shows whole beside it and clear of them.
TEST_F(TutorialMaskTest, APointerShowsWholeBesideItsButtonAndClearOfTheWords) {
  const Rect overlay = ui::ScreenRect(mask.GetNode());
  const auto pointer = [this] { return ui::ScreenRect(mask.GetNode().At("Stick/Arrow"_path)); };
  const auto inside = [&overlay](const Rect& rect) {
    return rect.x >= overlay.x - 1 && rect.Max().x <= overlay.Max().x + 1 && rect.y >= overlay.y - 1 &&
           rect.Max().y <= overlay.Max().y + 1;
  };
  button->GetRect().SetLayout(
      {.anchorMin = {0, 0.5F}, .anchorMax = {0, 0.5F}, .anchoredPosition = {60, 0}, .sizeDelta = {96, 96}});
  RunFrames();
  mask.SetStickCursor(*button);
  RunFrames();
  EXPECT_TRUE(mask.IsEnableStick());
  EXPECT_TRUE(inside(pointer())) << pointer().x;

  // The words come in over the pointer's way after it was placed: it moves out from under them.
  button->GetRect().SetLayout(
      {.anchorMin = {0.5F, 0}, .anchorMax = {0.5F, 0}, .anchoredPosition = {0, 200}, .sizeDelta = {200, 60}});
  RunFrames();
  mask.SetStickCursor(*button);
  mask.SetCharaInfo({.dispType = IN_QUICK, .postion = Vec2{280, 268}, .messageList = {"按這裡"}});
  RunFrames();
  const Rect words = ui::ScreenRect(mask.GetNode().At("Serif"_path));
  EXPECT_FALSE(pointer().Overlaps(words));
  EXPECT_TRUE(inside(pointer()));
}

// A negative scale puts the tip that share of the button's width left of its corner, leaning in the guide's own way;
// a pointer placed by hand stays where it was put when the words come in.
TEST_F(TutorialMaskTest, APointerLeftOfItsButtonOrPlacedByHandKeepsItsPlace) {
  const Node& stick = mask.GetNode().At("Stick"_path);
  const Rect overlay = ui::ScreenRect(mask.GetNode());
  const Rect place = ui::ScreenRect(*button);
  mask.SetStickCursor(*button, -1);
  RunFrames();
  const Vec2 tip =
      overlay.Min() + stick.GetRect().AnchoredPosition() * overlay.Size() / mask.GetNode().GetRect().Size();
  EXPECT_NEAR(tip.x, place.x - place.width, 0.5);
  EXPECT_NEAR(tip.y, place.y + place.height / 1.5F, 0.5);
  EXPECT_NEAR(stick.LocalEuler().z, 50, 0.01);

  // A scale of 0 is not negative: the pointer comes the way that shows it whole, its tip a quarter in from the left.
  mask.SetStickCursor(*button, 0);
  RunFrames();
  const Vec2 onButton =
      overlay.Min() + stick.GetRect().AnchoredPosition() * overlay.Size() / mask.GetNode().GetRect().Size();
  EXPECT_NEAR(onButton.x, place.x + place.width / 4, 0.5);

  mask.SetStickCursor(true, Vec2{300, 200}, Vec3(0, 0, 230));
  mask.SetCharaInfo({.dispType = IN_QUICK, .postion = Vec2{200, 160}, .messageList = {"按這裡"}});
  RunFrames();
  EXPECT_EQ(stick.GetRect().AnchoredPosition(), Vec2(300, 200));
  EXPECT_NEAR(stick.LocalEuler().z, 230, 0.01);
}

// What takes the taps of a quarter of the screen or more is a backdrop, and less a button, on a screen of any size:
// the share is the overlay's, not the screen's pixels'.
class TutorialMaskOnScreens : public TutorialMaskTest, public testing::WithParamInterface<Vec2Int> {
 protected:
  void SetUp() override {
    platform::Screen::Current().SetNativeSize(GetParam());
    RunFrames();
  }
  void TearDown() override { platform::Screen::Current().SetNativeSize({1280, 720}); }
};

TEST_P(TutorialMaskOnScreens, TheWordsCoverABackdropAndKeepOffAButton) {
  const Node& words = mask.GetNode().At("Serif"_path);
  Node& screen = *button->RawParent();
  button->SetActive(false);
  Node& backdrop = Node::Create("Backdrop", screen);
  backdrop.Add<ui::Image>().raycast = true;
  backdrop.GetRect().SetSizeDelta({600, 450});
  RunFrames();
  mask.SetCharaInfo({.dispType = IN_QUICK, .postion = Vec2{460, 288}, .messageList = {"按這裡"}});
  RunFrames();
  EXPECT_LT(glm::distance(ui::ScreenRect(words).Center(), ui::ScreenRect(backdrop).Center()), 0.5F)
      << "over it, where asked";

  backdrop.GetRect().SetSizeDelta({400, 400});
  RunFrames();
  mask.SetCharaInfo({.dispType = IN_QUICK, .postion = Vec2{460, 288}, .messageList = {"按這裡"}});
  RunFrames();
  EXPECT_TRUE(window_look::Apart(words, backdrop)) << "a button now";
}

// The words stay after their last message while the step goes on to frame what they spoke of: a hole, a pointer, or
// both, that come where they stand send them aside, and the pointer leans in clear of them.
TEST_P(TutorialMaskOnScreens, AHoleOrPointerThatComesUnderTheWordsSendsThemAside) {
  const Node& words = mask.GetNode().At("Serif"_path);
  const auto arrow = [this] { return ui::ScreenRect(mask.GetNode().At("Stick/Arrow"_path)); };
  const auto speakOverTheButton = [&] {
    mask.SetFrame(0, false);
    mask.SetStickCursor(false);
    button->SetActive(false);
    RunFrames();
    bool finished = false;
    mask.SetCharaInfo({.dispType = IN_QUICK,
                       .postion = Vec2{460, 288},
                       .enableTouchNext = false,
                       .messageList = {"要點這裡！"},
                       .finishCallBack = {this, [&finished] { finished = true; }}});
    RunFrames();
    ASSERT_TRUE(finished);
    ASSERT_LT(glm::distance(ui::ScreenRect(words).Center(), ui::ScreenRect(*button).Center()), 0.5F)
        << "where asked, over the place of the button to come";
    button->SetActive(true);
    RunFrames();
  };

  const struct {
    const char* what;
    bool hole;
    bool pointer;
  } cases[] = {{"a hole", true, false}, {"a pointer", false, true}, {"both", true, true}};
  for (const auto& [what, hole, pointer] : cases) {
    SCOPED_TRACE(what);
    ASSERT_NO_FATAL_FAILURE(speakOverTheButton());
    if (hole) mask.SetFrame(0, *button, true);
    if (pointer) mask.SetStickCursor(*button);
    RunFrames();
    EXPECT_TRUE(words.IsActiveInHierarchy());
    EXPECT_EQ(Speech(), "要點這裡！");
    if (hole) EXPECT_TRUE(window_look::Apart(words, mask.GetNode().At("Frame0"_path)));
    if (pointer) EXPECT_FALSE(ui::ScreenRect(words).Overlaps(arrow()));
  }
  const int before = clicks;
  Tap(*button);
  EXPECT_EQ(clicks, before + 1) << "the hole still lets the tap through";
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialMaskOnScreens,
                         testing::Values(Vec2Int(1280, 720), Vec2Int(1024, 768), Vec2Int(2520, 1080)));

}  // namespace
