// The cast check: the pixels that one thing covers of its own, on a table worked out by hand; and in the game's fixed
// battle, where the check passes at the command selection and fails once its cameras no longer draw the fighters, or
// the cards no longer show their portraits, as a camera inside the ground or a low shape would leave them.
#include "tools/drive/cast_check.h"

#include <gmock/gmock.h>

#include "app/game.h"
#include "engine/base/diagnostics.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "render/layers/game_layers.h"
#include "tests/support/temporary_folder.h"
#include "tools/drive/journey.h"
#include "tools/drive/lit_share.h"
#include "tools/drive/script.h"
#include "tools/drive/sight.h"

namespace drive {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// A grey picture of 4 by 2 pixels whose top row, as a shot shows it (the picture's last), is `changed` in its left
// half in the red channel by `step`.
gfx::Picture Grey(int step) {
  gfx::Picture picture = gfx::Picture::Blank({4, 2});
  std::ranges::fill(picture.bytes, 100);
  for (int x = 0; x < 2; ++x) picture.bytes[(4 + x) * gfx::Picture::kRgba] = static_cast<std::uint8_t>(100 + step);
  return picture;
}

TEST(OwnPixels, CountsThePixelsThatDifferByMoreThanTheDarkestShadeInTheAreaFromTheTopLeft) {
  const struct {
    std::string_view name;
    int step;
    gfx::PixelRect area;
    int own;
  } kCases[] = {
      {"the whole picture", 100, {{0, 0}, {4, 2}}, 2},
      {"the top row", 100, {{0, 0}, {4, 1}}, 2},
      {"the bottom row, the same in both", 100, {{0, 1}, {4, 1}}, 0},
      {"one changed pixel", 100, {{1, 0}, {1, 1}}, 1},
      {"an area cut to the picture", 100, {{1, 0}, {10, 10}}, 1},
      {"an area outside it", 100, {{5, 5}, {2, 2}}, 0},
      {"darker, by more than the darkest lit", -kDarkestLit - 1, {{0, 0}, {4, 2}}, 2},
      {"a step that the eye does not see", kDarkestLit, {{0, 0}, {4, 2}}, 0},
  };
  for (const auto& [name, step, area, own] : kCases) EXPECT_EQ(OwnPixels(Grey(step), Grey(0), area), own) << name;
  EXPECT_EQ(OwnPixels(Grey(100), gfx::Picture::Blank({2, 2}), {{0, 0}, {4, 2}}), 0) << "pictures of two sizes";
}

// Each frame, after the game's own updates and before the cameras draw: what a real fault could leave.
class Spoiler final : public Component {
 public:
  enum class Kind : std::uint8_t { kNothing, kFightersHidden, kPortraitsMissing };

  void LateUpdate() override {
    constexpr LayerMask kFighters = MaskOfLayer(GameLayer::kFieldPlayer) | MaskOfLayer(GameLayer::kFieldPlayerAlpha) |
                                    MaskOfLayer(GameLayer::kFieldEnemy) | MaskOfLayer(GameLayer::kFieldEnemyAlpha);
    for (const Ref<gfx::Camera>& camera : gfx::Display::Get().Cameras()) {
      const LayerMask mask = camera->CullingMask();
      // The field camera sees the stage too; a card's camera sees its member alone.
      const bool card = (mask & kFighters) != 0 && (mask & MaskOfLayer(GameLayer::kFieldStage)) == 0;
      if (kind == Kind::kFightersHidden || (kind == Kind::kPortraitsMissing && card))
        camera->SetCullingMask(mask & ~kFighters);
    }
    if (kind != Kind::kPortraitsMissing) return;
    for (int slot = 1; slot <= 5; ++slot) {
      for (const Ref<Node>& portrait : ActiveNodesAt(fmt::format("DeckAll/Chara0{}/Card/Waiting", slot)))
        if (const Ref<ui::Graphic> graphic = portrait->Get<ui::Graphic>()) graphic->SetAlpha(0);
    }
  }

  Kind kind = Kind::kNothing;
};

class CastCheck : public testing::Test {
 protected:
  // What went wrong; empty when nothing did.
  std::string Play(Spoiler::Kind kind) {
    const auto start = [kind] {
      StartGame();
      Node::Create("Spoiler").Add<Spoiler>().kind = kind;
    };
    testing::internal::CaptureStdout();
    try {
      // Run from the project's folder, as CTest runs it.
      const std::string script = fmt::format(
          "include {}/tests/journeys/to-home.steps\nopen SceneBattle\nwait scene SceneBattle\nwait text 剩餘3\n"
          "wait idle\nexpect cast\nframes 1\nexpect cast",
          std::filesystem::current_path().string());
      PlayJourney(ParseScript(script, folder / "cast"),
                  {.client = {.dataFolder = folder / std::to_string(ToInt(kind))}, .startGame = start});
      printed = testing::internal::GetCapturedStdout();
      return "";
    } catch (const Error& failure) {
      printed = testing::internal::GetCapturedStdout();
      return failure.what();
    }
  }

  TemporaryFolder folder;
  std::string printed;
};

TEST_F(CastCheck, PassesOnTheCommandSelectionAndFailsWhereTheCastIsNotDrawn) {
  // Twice: a check leaves the frame as it found it.
  EXPECT_EQ(Play(Spoiler::Kind::kNothing), "");
  EXPECT_THAT(printed, AllOf(HasSubstr("cast: Player1-0001 "), HasSubstr("Enemy11-20001 "), HasSubstr("card 5 ")));

  EXPECT_THAT(Play(Spoiler::Kind::kFightersHidden), AllOf(HasSubstr("not drawn"), HasSubstr("Player1-0001"),
                                                          HasSubstr("Enemy13-20003"), HasSubstr("card 1")));
  EXPECT_THAT(printed, HasSubstr("Enemy11-20001 0"));

  const std::string missing = Play(Spoiler::Kind::kPortraitsMissing);
  EXPECT_THAT(missing, AllOf(HasSubstr("not drawn"), HasSubstr("card 1"), HasSubstr("card 5")));
  EXPECT_THAT(missing, Not(HasSubstr("Enemy11-20001")));
}

}  // namespace
}  // namespace drive
