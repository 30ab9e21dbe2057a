// Another player's details, as the follow list opens them on the sandbox's answer, keep their frame on the screen and
// their texts in their boxes on a usual, a square and a wide screen, in each of their three views: the characters
// lent, their photos and their accessories. With QUORREL_PICTURES set to a folder, each view is kept as a picture
// there.
#include "data/helper/data_manager_helper.h"
#include "social/follow/follow_window_ctrl.h"
#include "tests/support/ui/window_look.h"

namespace {

using SocialWindowGallery = window_look::Gallery;
using Mode = FollowWindowCtrl::Mode;

TEST_P(SocialWindowGallery, AnotherPlayersDetailsFitInEveryView) {
  DataManagerHelper& helpers = DataManager::DmHelper();
  helpers.RequestGetFollowsList();
  ASSERT_TRUE(Answered());
  const DataManagerHelper::HelperList& follows = helpers.GetSendFollowHelperList();
  ASSERT_FALSE(follows.empty()) << "the veteran follows someone";
  helpers.RequestSearchHelper(follows.front()->friendId);
  ASSERT_TRUE(Answered());
  const Shared<HelperPackData> found = helpers.GetSearchHelperResult();
  ASSERT_TRUE(found);

  FollowWindowCtrl& details = CanvasManager::HdlFollowWindowCtrl();
  details.Window().Setup("詳細", "", CguiOpenWindowCtrl::PresetType::CLOSE, true);
  details.SetUserProfile(found);
  details.Window().Open();
  Look(details.Window(), "follow-characters");
  const FollowWindowCtrl::CharaDeck& deck = details.Deck();
  for (const auto& [toggle, mode, name] : {std::tuple{deck.Btn_Photo, Mode::PHOTO_TOP, "follow-photos"},
                                           {deck.Btn_Accessory, Mode::ACCESSORY_TOP, "follow-accessories"}}) {
    Tap(toggle->GetNode());
    RunFrames(45);
    EXPECT_EQ(details.CurrentMode(), mode);
    Look(*details.Window().m_WindowRectTransform, name);
  }
  Tap(deck.Btn_Chara->GetNode());
  RunFrames(45);
  Close(details.Window());
}

INSTANTIATE_TEST_SUITE_P(Screens, SocialWindowGallery, testing::ValuesIn(window_look::kScreens),
                         window_look::ScreenName);

}  // namespace
