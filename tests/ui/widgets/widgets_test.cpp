/*
 * Drives the widgets of a shown prefab by taps, presses and frames, and checks what their
 * callbacks, colours, sprites and sound cues report. Most callbacks append to one string in the
 * fixture, so a single comparison shows which of them ran, how often and in what order. A tap that
 * must have no effect is followed by one that must have one, or by a comparison of the whole
 * string, so an extra call shows as extra text. The last test is separate: it calls a static text
 * function with plain values and needs neither the fixture nor a widget.
 */
#include <gmock/gmock.h>

#include "core/touch/touch_manager.h"
#include "engine/scene/engine_path.h"
#include "tests/support/ui/widget_test.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_fade_switch_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_tab_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/widgets/cgui_touch_trigger.h"
#include "ui/widgets/count_stepper.h"
#include "ui/widgets/input_field_duplicate_ctrl.h"

namespace {

using testing::ElementsAre;

class Widgets : public WidgetTest {
 protected:
  // The callback writes through this into the fixture's log, so it must not run after the test's
  // fixture is gone.
  Callback<> Noting(std::string text) {
    return Unowned([this, text] { log += text; });
  }

  // Declared before log and therefore initialized before it, so nothing may write to log while the
  // prefab is being shown.
  Node& panel = Show("prefab/KitSampler").At("Base"_path);
  std::string log;
};

// The second AddOnClickListener replaces the first, so "replaced" never reaches the log. Disabling
// twice must give DisableColor itself and not that colour applied twice. Of the two taps on the
// disabled button the first is swallowed and the second, after the extra true, is reported, which
// leaves one "tap " and one cue. The list passed on enabling names children that keep the disabled
// colour while the base image turns white.
TEST_F(Widgets, ADisabledButtonIsDarkerAndTakesTouchesOnlyWhenAskedTo) {
  auto& button = panel.At<CguiButtonCtrl>("Decide"_path);
  button.AddOnClickListener(Noting("replaced"));
  button.AddOnClickListener(Noting("tap "), CguiButtonCtrl::SoundType::DISIDE);
  button.SetActEnable(false);
  button.SetActEnable(false);
  Tap(button.GetNode());
  EXPECT_EQ(button.m_BaseImage->GetColor(), CguiBehaviour::DisableColor);
  EXPECT_EQ(button.GetText()->GetLabel().GetColor(), CguiBehaviour::DisableColor);

  button.SetActEnable(false, true);
  Tap(button.GetNode());
  button.SetActEnable(true, std::vector<std::string>{"Text"});
  EXPECT_EQ(button.m_BaseImage->GetColor(), Color::White());
  EXPECT_EQ(button.GetText()->GetLabel().GetColor(), CguiBehaviour::DisableColor);
  EXPECT_EQ(log, "tap ");
  EXPECT_THAT(TakeCues(), ElementsAre("prd_se_decide"));
}

TEST_F(Widgets, ATabChangesOnlyWhenTheScreenAcceptsIt) {
  auto& tabs = panel.At<CguiTabGroupCtrl>("Tabs"_path);
  tabs.Setup(1, Unowned([this](int index) {
               log += std::to_string(index);
               return index == 2;
             }));
  // Tab02 is already the current one, so its tap asks nothing. Tab01 asks with 0 and is refused,
  // Tab03 asks with 2 and is accepted, which makes the log "02".
  for (const char* tab : {"Tab02", "Tab01", "Tab03"}) Tap(tabs.GetNode().At(EnginePath(tab)));
  tabs.Tabs()[0]->SetActEnable(false);
  Tap(tabs.GetNode().At("Tab01"_path));
  EXPECT_EQ(log, "02");
  EXPECT_EQ(tabs.Tabs()[1]->m_BaseImage->GetSprite()->name, "cmn_tab_off");
  EXPECT_EQ(tabs.Tabs()[2]->m_BaseImage->GetSprite()->name, "cmn_tab_on");
  EXPECT_THAT(TakeCues(), ElementsAre("prd_se_click"));
}

// The callback gets the index held before the change. Taps one and two log 0 and 1 and are
// accepted, bringing the toggle back to 0; from the third on the log has three characters or more,
// so the callback refuses and 0 is logged twice. Index 5 does not exist here and leaves the toggle
// at 0.
TEST_F(Widgets, AToggleCyclesWhenItsCallbackAgrees) {
  auto& toggle = panel.At<CguiToggleButtonCtrl>("Check"_path);
  toggle.AddOnClickListener(
      Unowned([this](CguiToggleButtonCtrl&, int index) { return (log += std::to_string(index)).size() < 3; }));
  for (int i = 0; i < 4; ++i) Tap(toggle.GetNode());
  toggle.SetToggleIndex(5);
  EXPECT_EQ(log, "0100");
  EXPECT_EQ(toggle.GetToggleIndex(), 0);
}

TEST_F(Widgets, TheStepperStaysInItsRange) {
  auto& stepper = panel.At<CountStepper>("Stepper"_path);
  stepper.onChange.Add(Unowned([this](int count) { log += fmt::format("{} ", count); }));
  // From 1, minus changes nothing, plus gives 2, and a tap on the middle of the slider gives 5,
  // halfway between 1 and 9.
  stepper.Setup(1, 9, 0);
  for (const char* part : {"Btn_Minus", "Btn_Plus", "Slider"}) Tap(stepper.GetNode().At(EnginePath(part)));
  // The upper value 0 lies below the lower value 1: the count stays 1 and neither tap calls
  // onChange.
  stepper.Setup(1, 0, 5);
  for (const char* part : {"Btn_Plus", "Slider"}) Tap(stepper.GetNode().At(EnginePath(part)));
  EXPECT_EQ(log, "2 5 ");
  EXPECT_EQ(stepper.GetCount(), 1);
}

TEST_F(Widgets, PlaceholdersCanBeFilledAgainEvenBeforeTheLabelIsShown) {
  Node& node = Node::CreatePanel("Level", panel);
  node.SetActive(false);
  node.Add<ui::Label>().SetText("Lv.Param01/Param02");
  auto& text = node.Add<CguiTextCtrl>();
  text.SetText("anything");
  // The parameters go into the label's own text and not into "anything". The later
  // ReplaceTextByDefault starts from that same text again, which is why Param01 is back in its
  // result.
  text.SetParams(5, "80");
  node.SetActive(true);
  EXPECT_EQ(text.Text(), "Lv.5/80");
  text.ReplaceTextByDefault("Param02", "99");
  EXPECT_EQ(text.Text(), "Lv.Param01/99");
}

TEST_F(Widgets, AColourShownOnAGreyedLabelStaysGreyedAndIsWhatItLightsUpTo) {
  auto& button = panel.At<CguiButtonCtrl>("Decide"_path);
  CguiTextCtrl& text = *button.GetText();
  const Color caution{1, 0.5F, 0, 1};
  const Color event{0, 0.5F, 1, 1};
  text.SetTextColor(caution);
  EXPECT_EQ(text.GetLabel().GetColor(), caution);

  button.SetActEnable(false);
  // The new colour is shown multiplied by the disabled colour, yet remembered whole, so enabling
  // brings back event and not caution.
  text.SetTextColor(event);
  EXPECT_EQ(text.GetLabel().GetColor(), event * CguiBehaviour::DisableColor);
  button.SetActEnable(true);
  EXPECT_EQ(text.GetLabel().GetColor(), event);
}

TEST_F(Widgets, ALongOrInterruptedPressIsNoClickAndIsAlwaysReleased) {
  Node::Create("Touch").Add<ORVFW::Touch::Manager>();
  Node& area = panel.At("Cost"_path);
  area.Add<CguiTouchTrigger>().AddListener(Noting("click "), Noting("long "), Noting("/long "), Noting("press "),
                                           Noting("/press "));
  Tap(area);
  // Taking the log and emptying it in one step lets each phase be compared alone.
  EXPECT_EQ(std::exchange(log, ""), "press /press click ");

  Press(CentreOf(area));
  RunFrames(60);
  Release(CentreOf(area));
  EXPECT_EQ(std::exchange(log, ""), "press long /press /long ");

  Press(CentreOf(area));
  // Hiding the node ends the press at once, so the Release that follows finds nothing to end and
  // no click is reported.
  area.SetActive(false);
  area.SetActive(true);
  Release(CentreOf(area));
  EXPECT_EQ(std::exchange(log, ""), "press /press ");

  // The press is started by a direct call and no Release follows; the trigger must end it by
  // itself within six frames.
  area.Require<CguiTouchTrigger>().OnPointerDown({});
  RunFrames(6);
  EXPECT_EQ(log, "press /press ");
}

TEST_F(Widgets, AFadeSwitchChangesItsContentOnceInEachTurn) {
  auto& fader = panel.At("Cost"_path).Add<CguiFadeSwitchCtrl>();
  fader.onChangeInfo = Unowned([this](int index, Node&) { log += std::to_string(index); });
  fader.SetPatternNum(3);
  // In these 180 frames index 0 is reported twice, then 1 and 2, then 0 again after the wrap at
  // three patterns. A second call within a turn would lengthen the log.
  RunFrames(4 * 45);
  EXPECT_EQ(log, "00120");
}

// A mark whose table has no picture for an id (a photo pocket without a photo) showed its rectangle in white.
TEST_F(Widgets, ASwappedPictureWithoutAnEntryShowsNothingAndStillTakesTouches) {
  Node& mark = Node::CreatePanel("Mark", panel);
  auto& image = mark.Add<ui::Image>();
  image.SetColor(Color::White().WithAlpha(0.85F));
  auto& kinds = mark.Add<CguiReplaceSpriteCtrl>();
  kinds.m_SpriteList = {{1, ui::Sprite::Named("icon_mark_lock")}, {2, ui::Sprite::Named("icon_mark_empty")}};
  mark.Add<CguiTouchTrigger>().AddListener(Noting("tap "));

  kinds.Replace(-1);
  // The second miss happens while the image is already invisible; if it stored the current alpha
  // as the one to restore, 0.85 would be lost.
  kinds.Replace(-1);
  EXPECT_FALSE(image.GetSprite());
  EXPECT_EQ(image.GetColor().a, 0);
  Tap(mark);
  EXPECT_EQ(log, "tap ");

  // Cloned while the picture is hidden, so the copy must also carry the remembered alpha for its
  // own Replace to restore.
  Node& copy = mark.Clone(panel);
  for (Node* each : {&mark, &copy}) {
    each->Get<CguiReplaceSpriteCtrl>()->Replace(2);
    EXPECT_EQ(each->Get<ui::Image>()->GetSprite()->name, "icon_mark_empty");
    EXPECT_EQ(each->Get<ui::Image>()->GetColor(), Color::White().WithAlpha(0.85F)) << each->Path();
  }
  kinds.Replace(1);
  EXPECT_EQ(image.GetColor().a, 0.85F);
}

TEST(DoubledInput, IsReducedToOneCopyAtTheCaret) {
  // The fields are the text before, the caret after one copy, the text after and the result. In
  // "abxyxy" the caret 4 ends the first "xy" and the same two characters follow, so one copy goes.
  // The caret counts characters, not bytes: 3 lies behind "a森林". Text stays as it is when the
  // copies differ, when three characters were added, when the caret lies past the end, or when it
  // is 0.
  const std::tuple<const char*, int, const char*, const char*> cases[] = {
      {"ab", 4, "abxyxy", "abxy"}, {"aZ", 3, "a森林森林Z", "a森林Z"}, {"ab", 4, "abxyxz", "abxyxz"},
      {"ab", 3, "abxxx", "abxxx"}, {"abcd", 9, "ab", "ab"},           {"", 0, "xx", "xx"}};
  for (const auto& [before, anchor, after, expected] : cases) {
    EXPECT_EQ(InputFieldDuplicateCtrl::WithoutDoubledInput(before, anchor, after), expected);
  }
}

}  // namespace
