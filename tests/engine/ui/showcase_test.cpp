// One scene with every kind of thing that the engine draws, worked by touches.
#include "tests/support/engine/ui/showcase.h"

#include "tests/engine/ui/picture_test.h"

namespace {

constexpr Color kLeaf = Color::FromBytes(0x6C, 0xBF, 0x43);

class ShowcaseTest : public PictureTest {
 protected:
  // The base class sets the target first and scene is built next, so this first frame already has
  // the scene in it.
  ShowcaseTest() { RunFrames(); }

  Showcase scene;
};

TEST_F(ShowcaseTest, LooksRightAndAnswersThePointer) {
  // The touches are played without the offscreen target; it is set again just before the picture
  // is taken.
  gfx::Display::Get().ClearTarget();
  Tap(scene.button->GetNode());
  Tap(scene.toggle->GetNode());
  Tap(scene.slider->GetNode());
  Pull({1000, 300}, {1000, 400});
  // The pointer rests before it lets go, so the list is not flicked onwards.
  RunFrames(30);
  Release({1000, 400});
  Tap(scene.field->GetNode());
  GetInput().Type("小熊貓 <b>");
  gfx::Display::Get().SetTarget({1280, 720});
  Shoot();

  EXPECT_TRUE(scene.toggle->IsOn());
  EXPECT_NEAR(scene.slider->Value(), 0.5F, 0.01F);
  // Markup typed by the user stays as plain letters in the field.
  EXPECT_EQ(scene.field->Text(), "小熊貓 <b>");
  ASSERT_FALSE(scene.sparks->Particles().empty());
  Showcase::ExpectDrawn(Picture());
  EXPECT_THAT(At({940, 676}), Looks(kLeaf)) << "a row, dragged to the top of the list";
}

}  // namespace
