/*
 * Draws interface elements offscreen and compares single pixels, counted from the lower left, with
 * the expected colours. Shoot runs frames and reads the picture back, so each change needs another
 * Shoot before At can see it. Elsewhere the tests ask for what no pixel shows: mesh bounds, the
 * number of draw calls and the generation of the atlas.
 */
#include <imgui/imgui.h>

#include "engine/base/utf16.h"
#include "engine/render/display.h"
#include "engine/ui/atlas.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dev_gui.h"
#include "engine/ui/mask.h"
#include "engine/ui/painter.h"
#include "engine/ui/raw_image.h"
#include "tests/engine/ui/picture_test.h"

namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};

using Drawing = PictureTest;

TEST_F(Drawing, FillsShowTheirShare) {
  using From = ui::Image::FillFrom;
  ui::Image& image = AddImage(AddBox(root, {0, 0, 100, 100}), kRed, RoundedSprite(8));
  // The straight edges fall at 62.5 of 100, between the two pixels of each case. Round fills start
  // at the top and cover 225 degrees, so they end on a lower diagonal, with one pixel on either
  // side of it.
  image.SetFill(0.625F);
  const std::tuple<From, Vec2Int, Vec2Int> cases[] = {
      {From::kLeft, {60, 50}, {65, 50}},      {From::kRight, {40, 50}, {35, 50}},
      {From::kBottom, {50, 60}, {50, 65}},    {From::kTop, {50, 40}, {50, 35}},
      {From::kClockwise, {25, 15}, {15, 25}}, {From::kCounterClockwise, {75, 15}, {85, 25}}};
  for (const auto& [from, shown, hidden] : cases) {
    image.SetFillFrom(from);
    Shoot();
    EXPECT_THAT(At(shown), Looks(kRed)) << EnumName(from);
    EXPECT_THAT(At(hidden), Looks(Color::Black())) << EnumName(from);
  }
}

TEST_F(Drawing, MasksNestAndTakeTheShapeOfTheirPicture) {
  Node& outer = Add<ui::Mask>({0, 0, 150, 100}).GetNode();
  Node& round = AddBox(outer, {0, 0, 200, 100});
  AddImage(round, kBlue, RoundedSprite(50));
  // The picture still gives the mask its shape, but its blue is not drawn.
  round.Add<ui::Mask>().showGraphic = false;
  AddImage(AddBox(round, {0, 0, 300, 80}), kRed);
  Shoot();
  EXPECT_THAT(At({5, 50}), Looks(kRed));
  EXPECT_THAT(At({140, 3}), Looks(kRed));
  // The first pixel lies outside the rounded corner, the second past the outer mask's edge at 150,
  // and the third above the red box, where blue would show if the mask drew its picture.
  for (const Vec2Int& hidden : {Vec2Int(8, 8), Vec2Int(155, 50), Vec2Int(100, 90)})
    EXPECT_THAT(At(hidden), Looks(Color::Black()));
}

TEST_F(Drawing, GroupsMaterialsAndPressesTint) {
  ui::Image& image = AddImage(AddBox(root, {0, 0, 100, 100}), kRed);
  auto& group = root.Add<ui::CanvasGroup>();
  group.alpha = 0.5F;
  Shoot();
  EXPECT_THAT(At({50, 50}), Looks(Color{0.5F, 0, 0}));
  group.alpha = 1;
  image.material = MakeShared<gfx::Material>(ui::kGrayscaleShader);
  Shoot();
  EXPECT_THAT(At({50, 50}), Looks(Color{0.3F, 0.3F, 0.3F}));
  image.material = MakeShared<gfx::Material>("Hidden/UI/Default");
  // Only the texture's alpha counts: red is drawn at a quarter, and none of the blue appears.
  image.material->SetTexture("_AlphaTex",
                             MakeShared<gfx::Texture>(gfx::Picture::Filled({1, 1}, kBlue.WithAlpha(0.25F))));
  Shoot();
  EXPECT_THAT(At({50, 50}), Looks(Color{0.25F, 0, 0}));

  image.material = nullptr;
  image.GetNode().Add<ui::Button>();
  // The pointer stays down, so the picture is taken in the pressed state: darker, and shrunk
  // enough to leave the pixel at the edge black.
  Press({50, 50});
  Shoot();
  EXPECT_THAT(At({50, 50}), Looks(Color{0.9F, 0, 0}));
  EXPECT_THAT(At({1, 50}), Looks(Color::Black()));
}

TEST_F(Drawing, ModifiersApplyInOrderWhileEnabled) {
  struct Affine : ui::MeshModifier {
    void ModifyMesh(ui::Mesh& mesh) override {
      // Scales first and shifts after, so two of these give different results in different orders.
      for (ui::Vertex& vertex : mesh.vertices) vertex.position.x = vertex.position.x * factor + shift;
    }
    float factor = 1;
    float shift = 0;
  };
  auto& image = Add<ui::RawImage>({0, 0, 10, 10});
  auto& first = image.GetNode().Add<Affine>();
  first.shift = 5;
  image.GetNode().Add<Affine>().factor = 2;
  // The mesh runs from -5 to 5. Shifted by 5 and then doubled, it starts at 0; doubled first, it
  // would start at -5.
  EXPECT_EQ(image.GetMesh().Bounds().x, 0);
  first.SetEnabled(false);
  // Without the shift, -5 is doubled.
  EXPECT_EQ(image.GetMesh().Bounds().x, -10);
}

TEST_F(Drawing, SpritesAndLettersShareOneCallAndSurviveAFullAtlas) {
  // Ten masks, ten different sprites and the letters would be many calls if a mask or a change of
  // picture broke the batch.
  for (int i = 0; i < 10; ++i) {
    Node& cell = Add<ui::Mask>({static_cast<float>(i) * 100, 0, 100, 100}).GetNode();
    AddImage(AddBox(cell, {1, 1, 98, 98}), kBlue, RoundedSprite(4 + i));
    AddLabel(AddBox(cell, {0, 0, 100, 100}), "■", 60).SetColor(kRed);
  }
  Shoot();
  EXPECT_EQ(World::System<ui::Painter>().DrawCalls(), 1);
  EXPECT_EQ(World::System<ui::Atlas>().GetTexture()->HeldBytes(), 0U) << "the device alone holds the page";

  std::u32string many;
  // Sixty different large letters need more room than the atlas has left. They stand far above the
  // screen, yet are still put into it.
  for (char32_t code = U'一' + 500; many.size() < 60; ++code) many += code;
  AddLabel(AddBox(root, {0, 5000, 1280, 100}), FromCodePoints(many), 200);
  const int generation = World::System<ui::Atlas>().Generation();
  Shoot();
  // A new generation means that the atlas was made anew, so the sprites and letters of the last
  // cell must have been placed again to look right.
  EXPECT_GT(World::System<ui::Atlas>().Generation(), generation);
  EXPECT_THAT(At({950, 50}), Looks(kRed));
  EXPECT_THAT(At({950, 5}), Looks(kBlue));
}

TEST_F(Drawing, LettersAreRasterisedForTheWindowNotMagnified) {
  AddLabel(AddBox(root, {0.3F, 0.4F, 100, 100}), "■", 40);
  // Three times the design size each way, so the letter of 40 has to be rasterised at 120.
  gfx::Display::Get().SetTarget({3840, 2160});
  Shoot();
  int blurred = 0;
  // Counts the pixels of one row that are neither black nor white. A sharp square has at most one
  // at each side, while a magnified one has wider ramps.
  for (int x = 0; x < 300; ++x) blurred += At({x, 150}).r > 0.02F && At({x, 150}).r < 0.98F;
  EXPECT_THAT(At({150, 150}), Looks(Color::White()));
  EXPECT_LE(blurred, 2);
}

TEST_F(Drawing, TheDeveloperGuiShowsAndAnswersTaps) {
  struct Tool : ui::DevGui {
    void OnGui() override {
      ImGui::SetNextWindowPos({0, 0});
      ImGui::Begin("工具", nullptr, ImGuiWindowFlags_NoDecoration);
      // Button answers true only in the frame of the click, so the sum counts clicks.
      presses += ImGui::Button("按鈕", {200, 100});
      ImGui::End();
    }
    int presses = 0;
  };
  auto& tool = root.Add<Tool>();
  // ImGui finds what the pointer is over from windows it has already laid out, so the tool must
  // have run before the tap.
  RunFrames(2);
  // ImGui counts from the top, so this is 30 below the upper edge of a screen 720 high, on the
  // button.
  Tap({30, 690});
  Shoot();
  EXPECT_EQ(tool.presses, 1);
  EXPECT_GT(At({30, 690}).b, 0.3F);
  tool.SetEnabled(false);
  Shoot();
  EXPECT_THAT(At({30, 690}), Looks(Color::Black()));
}

}  // namespace
