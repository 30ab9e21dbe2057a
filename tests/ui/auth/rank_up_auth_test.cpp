// The rank-up presentation: the banner by the figure's size, each star's look, and its play over the veteran's friend.
#include "ui/auth/rank_up_auth.h"

#include <optional>

#include <gtest/gtest.h>

#include "data/chara/data_manager_chara.h"
#include "engine/base/routine_host.h"
#include "engine/platform/input.h"
#include "engine/scene/engine_path.h"
#include "engine/templates/resources.h"
#include "render/render_texture/render_texture_chara.h"
#include "tests/support/ui/icon_test.h"

namespace {

// The comparison with 1 has no tolerance: a figure larger by only a millionth already takes the
// large banner.
TEST(RankUpAuthRules, TheBannerIsSizedByTheFigureAndExactlyOneIsTheMiddle) {
  EXPECT_EQ(RankUpSizeOf(1.0F), RankUpSize::SIZE_M);
  EXPECT_EQ(RankUpSizeOf(1.1F), RankUpSize::SIZE_L);
  EXPECT_EQ(RankUpSizeOf(0.9F), RankUpSize::SIZE_S);
  EXPECT_EQ(RankUpSizeOf(1.0F + 1e-6F), RankUpSize::SIZE_L);
}

TEST(RankUpAuthRules, TheStarJustGainedStandsAfterThoseHeldBefore) {
  // Now at ★4: three held before, the fourth just gained, two still to reach.
  const char* expected[] = {"NORMAL", "NORMAL", "NORMAL", "ADD", "BLANK", "BLANK"};
  for (int star = 0; star < 6; ++star) EXPECT_EQ(RankUpStarVariant(star, 4), expected[star]) << star;
  // At the first rank no star was held before, so the very first one is the gained one.
  EXPECT_EQ(RankUpStarVariant(0, 1), "ADD");
}

}  // namespace

namespace {

constexpr int kKaede = 1;  // ★3 of 6.

class RankUpAuthTest : public IconTest {
 protected:
  void SetUp() override {
    // A failed base setup must stop here, because the lines below need its panel.
    ASSERT_NO_FATAL_FAILURE(IconTest::SetUp());
    Node& windows = Resources::Instantiate("SceneCharaEdit/GUI/Prefab/GUI_CharaEdit_Window_Rank", panel);
    stage_ = windows.At("CharaRankUpAuth"_path);
    auth_.emplace(*stage_);
    stage_->SetActive(true);
  }
  void TearDown() override { auth_.reset(); }
  static Shared<CharaPackData> Kaede() { return DataManager::DmChara().GetUserCharaData(kKaede); }

  // The presentation is built on a node that exists only once SetUp has instantiated the prefab,
  // hence the optional.
  Ref<Node> stage_;
  std::optional<RankUpAuth> auth_;
  RoutineHost host_;
};

TEST_F(RankUpAuthTest, HerStarsStandForHerTopRankAndTheBackKeyEndsItLikeATap) {
  // The rank must be changed before Setup, which decides from it how many of the six stars are
  // active.
  Kaede()->staticData->baseData.rankHigh = 5;
  auth_->Setup(kKaede, RankUpSize::SIZE_M, 0);
  const auto& stars = auth_->Gui().AEImage_StarAll;
  ASSERT_EQ(stars.size(), 6U);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(stars.at(i).root->IsActive(), i < 5) << i;
  ASSERT_TRUE(auth_->rtc);
  bool shown = false;
  // Stays false throughout, so the play can only be ended by the key.
  const auto touched = MakeShared<bool>(false);
  const RoutineHandle play = host_.Start(auth_->PlayUntilTouched(Unowned([&shown] { shown = true; }), touched));
  ASSERT_TRUE(RunUntil([&] { return shown; }, 600));
  // A second without input must not end the play: the handle stays true for as long as the routine
  // runs.
  RunFrames(60);
  EXPECT_TRUE(play);
  EXPECT_TRUE(auth_->Gui().AEImage_Back->GetNode().IsActive());
  platform::Input::Current().PressKey(platform::Key::Back);
  // The key is held for a frame so that the waiting routine gets to see it.
  RunFrames();
  platform::Input::Current().ReleaseKey(platform::Key::Back);
  ASSERT_TRUE(RunUntil([&] { return !play; }, 300));
  EXPECT_FALSE(auth_->Gui().AEImage_Back->GetNode().IsActive());
  EXPECT_FALSE(auth_->Gui().AEImage_RankUp->GetNode().IsActive());
  // The end of the play only hides the images; the render texture is let go by Teardown.
  auth_->Teardown();
  EXPECT_FALSE(auth_->rtc);
}

}  // namespace
