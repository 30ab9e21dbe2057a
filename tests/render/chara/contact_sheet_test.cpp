// Draws every figure of the sample cast side by side into shots/sample-cast.png beside the test program, and checks
// that each stands whole in its cell: on its feet, neither lost nor cut off.
#include <gtest/gtest.h>

#include "assets/ab/manager.h"
#include "engine/base/files.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/lighting.h"
#include "engine/render/renderer.h"
#include "render/chara/chara_model_handle.h"
#include "render/chara/face_pack_data.h"
#include "render/layers/game_layers.h"
#include "tests/support/assets/served_assets.h"
#include "tests/support/engine/scene/world_test.h"

namespace {

using ActKey = CharaMotionDefine::ActKey;

constexpr int kColumns = 11;
constexpr float kCellWidth = 1.5F;
constexpr float kCellHeight = 2.1F;
constexpr int kPixelsPerMetre = 100;
constexpr float kGround = 0.15F;
// Turned a little from the camera, which shows the face, the side of the hair and the tail.
constexpr float kTurn = -28;
constexpr int kFramesToSettle = 40;
constexpr Color kBackground = Color::FromBytes(0xff, 0xf9, 0xec);

std::vector<std::string> CastNames() {
  std::vector<std::string> names;
  for (const Shared<ORVFW::Ab::Data>& entry : ORVFW::Ab::Manager::DataList()) {
    const std::string& name = entry->name;
    if (!name.starts_with("ch_") || !name.ends_with("_a.prefab") || HasText(name, "_mot")) continue;
    names.push_back(name.substr(0, name.size() - std::string_view(".prefab").size()));
  }
  return names;
}

// Where the lowest and highest pixels that differ from the background lie in a cell, in pixels from its bottom.
struct Extent {
  int lowest = -1;
  int highest = -1;
  int count = 0;
};

Extent ExtentOf(const gfx::Picture& picture, Vec2Int cellOrigin, Vec2Int cellSize) {
  Extent extent;
  for (int y = 0; y < cellSize.y; ++y) {
    for (int x = 0; x < cellSize.x; ++x) {
      const Color shown = picture.At(cellOrigin.x + x, cellOrigin.y + y);
      if (glm::distance(gfx::ToVector(shown), gfx::ToVector(kBackground)) < 0.05F) continue;
      ++extent.count;
      if (extent.lowest < 0) extent.lowest = y;
      extent.highest = y;
    }
  }
  return extent;
}

// The largest enemies are drawn smaller, so that a cell holds all of each.
void FitInCell(CharaModelHandle& model) {
  constexpr float kRoom = 0.2F;
  gfx::Bounds bounds;
  for (const Ref<gfx::Renderer>& renderer : model.GetNode().GetAllInChildren<gfx::Renderer>()) {
    const gfx::Bounds part = renderer->WorldBounds();
    if (part.IsEmpty()) continue;
    bounds.Include(part.min);
    bounds.Include(part.max);
  }
  if (bounds.IsEmpty()) return;
  const float fits =
      std::min((kCellHeight - kGround - kRoom) / bounds.Size().y, (kCellWidth - kRoom) / bounds.Size().x);
  if (fits < 1) model.GetNode().SetLocalScale(Vec3(fits));
}

class SampleCastSheet : public WorldTest {
 protected:
  SampleCastSheet() { assets.Start(clock); }

  ServedAssets assets;
};

TEST_F(SampleCastSheet, EveryFigureStandsWholeInItsCell) {
  const std::vector<std::string> names = CastNames();
  ASSERT_GE(names.size(), 20U) << "the sample cast is missing";
  const int rows = (static_cast<int>(names.size()) + kColumns - 1) / kColumns;
  const Vec2 sheet{kColumns * kCellWidth, static_cast<float>(rows) * kCellHeight};
  const Vec2Int cellPixels{TruncateToInt(kCellWidth * kPixelsPerMetre), TruncateToInt(kCellHeight * kPixelsPerMetre)};
  const Vec2Int size{cellPixels.x * kColumns, cellPixels.y * rows};
  platform::Screen::Current().SetResolution(size.x, size.y);

  auto& camera = Node::Create("Camera").Add<gfx::Camera>();
  camera.orthographic = true;
  camera.orthographicSize = sheet.y / 2;
  camera.background = kBackground;
  camera.SetCullingMask(Layers::MaskOf({"FieldPlayer", "FieldPlayerAlpha"}));
  camera.GetNode().SetPosition({sheet.x / 2, sheet.y / 2, 20});
  camera.GetNode().LookAt({sheet.x / 2, sheet.y / 2, 0});
  Node& light = Node::Create("Light");
  light.SetLocalEuler({35, 160, 0});
  light.Add<gfx::Light>().SetCullingMask(Layers::MaskOf({"FieldPlayer", "FieldPlayerAlpha"}));

  std::vector<Ref<CharaModelHandle>> cast;
  for (int i = 0; i < std::ssize(names); ++i) {
    auto& model = Node::Create(names[i]).Add<CharaModelHandle>();
    const int column = i % kColumns;
    const int row = rows - 1 - i / kColumns;
    // The camera looks along -z, so +x runs to the left of the picture.
    const float x = sheet.x - (static_cast<float>(column) + 0.5F) * kCellWidth;
    model.GetNode().SetPosition({x, static_cast<float>(row) * kCellHeight + kGround, 0});
    model.GetNode().SetLocalEuler({0, kTurn, 0});
    model.Initialize(CharaModelParam(names[i], false, false));
    model.PlayAnimation(ActKey::STAND_BY, true);
    cast.emplace_back(model);
  }
  ASSERT_TRUE(
      RunUntil([&] { return std::ranges::all_of(cast, [](const auto& m) { return m->IsFinishInitialize(); }); }));
  for (const Ref<CharaModelHandle>& model : cast) FitInCell(*model);
  RunFrames(kFramesToSettle);
  // Only the last frame is drawn.
  gfx::Display::Get().SetTarget(size);
  RunFrames();

  const gfx::Picture picture = gfx::Display::Get().ReadPicture();
  const std::filesystem::path shots = ProgramFolder() / "shots";
  std::filesystem::create_directories(shots);
  WriteFile(shots / "sample-cast.png", picture.EncodePng());

  for (int i = 0; i < std::ssize(names); ++i) {
    const int column = i % kColumns;
    const int row = rows - 1 - i / kColumns;
    const Extent extent = ExtentOf(picture, {column * cellPixels.x, row * cellPixels.y}, cellPixels);
    SCOPED_TRACE(names[i]);
    EXPECT_GT(extent.count, cellPixels.x * cellPixels.y / 40) << "hardly anything shows";
    EXPECT_GT(extent.highest, cellPixels.y / 4) << "too small to see";
    EXPECT_LT(extent.highest, cellPixels.y - 2) << "cut off at the top";
    EXPECT_NEAR(extent.lowest, kGround * kPixelsPerMetre, 0.06F * kPixelsPerMetre) << "not standing on its feet";
  }
}

}  // namespace
