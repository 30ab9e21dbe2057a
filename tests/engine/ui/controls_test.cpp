/*
 * Drives toggles, sliders, scroll views, input fields and dropdowns with simulated touches, keys
 * and wheel turns, then checks their state and the events they sent. Places are given as left,
 * bottom, width and height, with y growing upwards. Record is the link to the events: it gathers
 * each value that an event sends, so a test can compare the whole sequence and notice a missing or
 * repeated one. AddList and AddField set up the two controls that need more than one node.
 */
#include "engine/platform/device.h"
#include "engine/platform/service.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui/ui_test.h"

namespace {

using platform::Key;
using testing::ElementsAre;

class Controls : public UiTest {
 protected:
  // The listener holds a share of the list, so the list lives as long as either the listener or
  // the test needs it. The decay lets events that pass references be stored as values.
  template <class T>
  static Shared<std::vector<std::decay_t<T>>> Record(Event<T>& event) {
    const auto values = MakeShared<std::vector<std::decay_t<T>>>();
    event.Add(Unowned([values](T value) { values->push_back(value); }));
    return values;
  }

  // 200 high, over a content of 1000 that starts at its top.
  ui::ScrollView& AddList() {
    auto& view = Add<ui::ScrollView>({100, 100, 100, 200});
    view.content = Node::Create("Content", view.GetNode());
    // Anchored and pivoted at the top edge, so the anchored y is 0 at the top of the list and 1000
    // - 200 = 800 at its end.
    view.content->AddRect().SetLayout(
        {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5F, 1}, .sizeDelta = {0, 1000}});
    return view;
  }
  static float Scrolled(const ui::ScrollView& view) { return view.content->GetRect().AnchoredPosition().y; }

  ui::InputField& AddField() {
    auto& field = Add<ui::InputField>({100, 100, 100, 40});
    field.label = AddLabel(Node::CreatePanel("Text", field.GetNode()), "");
    field.label->SetAlign(ui::Align::kLeft);
    // The tap starts the editing, so what a test types next goes to this field.
    Tap(field.GetNode());
    return field;
  }
  void Type(std::string text) {
    GetInput().Type(std::move(text));
    RunFrames();
  }
};

TEST_F(Controls, AGroupKeepsOneToggleOnAndCanSwitchThemAllOff) {
  Node& group = Add<ui::ToggleGroup>({0, 0, 200, 50}).GetNode();
  auto& left = AddBox(group, {0, 0, 100, 50}).Add<ui::Toggle>();
  auto& right = AddBox(group, {100, 0, 100, 50}).Add<ui::Toggle>();
  left.mark = Node::CreatePanel("Mark", left.GetNode());
  const auto changes = Record(left.onChange);
  // The second tap on left changes nothing, as the group keeps one toggle on; the tap on right
  // then switches left off. Left thus reports true and false, once each.
  for (const ui::Toggle* tapped : {&left, &left, &right}) Tap(tapped->GetNode());
  EXPECT_THAT(*changes, ElementsAre(true, false));
  EXPECT_FALSE(left.mark->IsActive());
  // A group that is not interactable stops the toggles below it, so right keeps its state.
  group.Add<ui::CanvasGroup>().interactable = false;
  Tap(left.GetNode());
  EXPECT_TRUE(right.IsOn());
}

TEST_F(Controls, ASliderTellsOfEveryChangeAndSurvivesAnEmptyRange) {
  auto& slider = Add<ui::Slider>({100, 100, 200, 20});
  slider.fill = Node::CreatePanel("Fill", slider.GetNode());
  slider.SetWhole(true);
  slider.SetMax(10);
  const auto changes = Record(slider.onChange);
  // The press lies 43 along a track of 200, which is 2.15 of 10 and rounds to 2; the far end is
  // held at 10.
  Pull({143, 110}, {900, 400}, 1);
  Release({900, 400});
  slider.SetValue(5);
  slider.SetValue(5);
  EXPECT_FLOAT_EQ(slider.fill->GetRect().Size().x, 100);
  // With the ends crossed, 5 lies above the maximum of 0 and becomes 0, and then -3 lies below the
  // minimum of 1 and becomes 1.
  slider.SetRange(1, 0);
  slider.SetValue(-3);
  EXPECT_THAT(*changes, ElementsAre(2, 10, 5, 0, 1));
}

TEST_F(Controls, AFlickCoastsOnAndAPullPastTheEndSpringsBack) {
  ui::ScrollView& view = AddList();
  Pull({150, 110}, {150, 210});
  Release({150, 210});
  const float atRelease = Scrolled(view);
  EXPECT_GT(view.velocity.y, 100);
  // The velocity has to reach exactly zero, or the wait fails the test.
  ASSERT_TRUE(RunUntil([&] { return view.velocity == Vec2(0); }));
  EXPECT_GT(Scrolled(view), atRelease + 50);

  view.SetNormalizedPosition(ui::kVertical, 1);
  Pull({150, 290}, {150, 90});
  // The pointer went 200 past the top, but the list follows only part of the way.
  EXPECT_THAT(Scrolled(view), testing::AllOf(testing::Lt(-30), testing::Gt(-120)));
  Release({150, 90});
  RunFrames(60);
  EXPECT_NEAR(Scrolled(view), 0, 0.02F);
  EXPECT_EQ(view.velocity, Vec2(0));
}

TEST_F(Controls, TheWheelAndTheBarMoveAListWithinItsEnds) {
  ui::ScrollView& view = AddList();
  view.verticalBar = Add<ui::Scrollbar>({200, 100, 20, 200});
  view.verticalBar->handle = Node::CreatePanel("Handle", view.verticalBar->GetNode());
  Move({150, 150});
  // Turning up at the top does nothing, two notches down move 2 * 42 = 84, and a hundred stop at
  // the end, 800.
  for (const auto& [notches, scrolled] : {std::pair(3.0F, 0), {-2, 84}, {-100, 800}}) {
    GetInput().TurnWheel(notches);
    RunFrames();
    EXPECT_NEAR(Scrolled(view), scrolled, 0.01F);
  }
  // The view shows 200 of 1000, so the handle takes a fifth of the bar, 40, and rests at its
  // bottom.
  EXPECT_THAT(ui::ScreenRect(*view.verticalBar->handle), IsNear(Rect{200, 100, 20, 40}));
  // The handle can travel 200 - 40 = 160, so a pull of 80 brings the list to its middle.
  Pull({210, 110}, {210, 190});
  Release({210, 190});
  EXPECT_NEAR(Scrolled(view), 400, 0.01F);

  // A content shorter than the view has nothing to scroll: it returns to the top and the bar
  // hides.
  view.content->GetRect().SetSize({100, 150});
  RunFrames(90);
  EXPECT_NEAR(Scrolled(view), 0, 0.02F);
  EXPECT_FALSE(view.verticalBar->GetNode().IsActive());
}

TEST_F(Controls, AFieldEditsByCharactersAndEndsOnce) {
  ui::InputField& field = AddField();
  const auto ends = Record(field.onEndEdit);
  field.limit = 5;
  Type("a😀b");
  Stroke(Key::Left);
  // The caret stands before b, and one stroke removes the whole emoji, though it takes several
  // bytes.
  Stroke(Key::Backspace);
  // Text being composed shows in the label at the caret, but is no part of the field's text until
  // it is typed.
  GetInput().Compose("ㄇ");
  RunFrames();
  EXPECT_EQ(field.label->Text(), "aㄇb");
  EXPECT_EQ(field.Text(), "ab");
  GetInput().Compose("");
  // The line break is dropped, and the emoji finds no room: with it the text would take 6 UTF-16
  // units.
  Type("貓\n咪😀");
  EXPECT_EQ(field.Text(), "a貓咪b");
  Tap({600, 600});
  // The tap outside has ended the editing, so this letter goes nowhere and no second end is
  // reported.
  Type("x");
  EXPECT_THAT(*ends, ElementsAre("a貓咪b"));
  EXPECT_FALSE(GetInput().TextEntryArea());
}

// The caret and the selection are drawn over the label by a graphic of its own, while the field is being edited.
TEST_F(Controls, AFieldMarksItsSelectionOnlyWhileItIsEdited) {
  ui::InputField& field = AddField();
  Type("貓咪");
  Stroke(Key::SelectAll);
  // Counts four vertices as one quad, and leaves out the label itself, whose letters are quads
  // too.
  const auto marks = [&field] {
    std::size_t quads = 0;
    for (const Ref<ui::Graphic>& graphic : field.label->GetNode().GetAll<ui::Graphic>()) {
      if (graphic.Get() != field.label.Get()) quads += graphic->GetMesh().vertices.size() / 4;
    }
    return quads;
  };
  EXPECT_GE(marks(), 2) << "each selected letter is marked";
  Tap({600, 600});
  EXPECT_EQ(marks(), 0);
}

TEST_F(Controls, AFieldFiltersWhatIsPastedScrollsAndKeepsAPasswordToItself) {
  ui::InputField& field = AddField();
  auto& desktop = platform::Service<platform::Desktop>();
  field.content = ui::InputField::Content::kDigits;
  desktop.SetClipboard("0123-456-789-012");
  Stroke(Key::Paste);
  EXPECT_EQ(field.Text(), "0123456789012");
  // The field holds all 13 digits, but its label shows only the last nine, where the caret stands.
  EXPECT_EQ(field.label->Text(), "456789012");

  field.content = ui::InputField::Content::kPassword;
  Stroke(Key::SelectAll);
  Type("<b>");
  Stroke(Key::SelectAll);
  Stroke(Key::Copy);
  // The typed tag counts as three plain characters, each hidden, and copying leaves the clipboard
  // as it was.
  EXPECT_EQ(field.label->PlainText(), "***");
  EXPECT_EQ(desktop.Clipboard(), "0123-456-789-012");
}

TEST_F(Controls, ADropdownOpensAboveItsNeighboursAndClosesOnAChoiceOrATapBeside) {
  auto& dropdown = Add<ui::Dropdown>({100, 300, 100, 40});
  dropdown.list = AddBox(dropdown.GetNode(), {0, -120, 100, 120}).Add<ui::VerticalLayout>().GetNode();
  dropdown.item = AddBox(*dropdown.list, {0, 0, 100, 40}).Add<ui::Toggle>().GetNode();
  AddLabel(*dropdown.item, "");
  dropdown.list->SetActive(false);
  dropdown.SetOptions({"甲", "乙", "丙"});
  // Added after the dropdown and lying over its open list, so it would take the taps if the list
  // did not open above it.
  Add<ui::HitArea>({0, 0, 1280, 290});
  const auto changes = Record(dropdown.onChange);
  // Three rows of 40 fill the heights from 180 to 300, so 200 is the last one, index 2. Choosing
  // it again reports nothing, and the third tap, beside the list, closes it without a choice.
  for (const Vec2& point : {Vec2(150, 200), Vec2(150, 200), Vec2(900, 200)}) {
    Tap(dropdown.GetNode());
    ASSERT_TRUE(dropdown.IsOpen());
    Tap(point);
    EXPECT_FALSE(dropdown.IsOpen());
  }
  EXPECT_THAT(*changes, ElementsAre(2));
  EXPECT_EQ(dropdown.Text(), "丙");
}

}  // namespace
