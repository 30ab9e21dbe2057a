/*
 * Fills the banner list with banners that are due, over, too early or for another platform, then
 * taps through what the control shows and compares the addresses that were opened. Clearing must
 * remove the control together with its popups.
 */
#include "data/server_mst/data_manager_server_mst.h"
#include "engine/platform/device.h"
#include "engine/render/texture.h"
#include "engine/scene/engine_path.h"
#include "engine/templates/resources.h"
#include "tests/support/ui/shell_test.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/windows/advertise_banner_ctrl.h"

namespace {

class AdvertiseBannerTest : public ShellTest {
 protected:
  // The days count from now and may be negative.
  static void Add(const std::string& link, int fromDay, int toDay, int platform = 0) {
    const DateTime now = TimeManager::Now();
    DataManager::DmServerMst().advertiseBannerDataList.push_back(
        {0, platform, "", link, now.AddDays(fromDay), now.AddDays(toDay)});
  }
  // Gives null when the control is gone or no popup is active, so a caller that goes on to tap
  // must know that a banner is up.
  Ref<Node> Shown() const {
    const auto popups = ctrl ? ctrl->GetNode().Children() : std::vector<Ref<Node>>();
    const auto active = std::ranges::find_if(popups, [](const Ref<Node>& popup) { return popup->IsActive(); });
    return active == popups.end() ? nullptr : (*active)->Find("Banner"_path);
  }

  Ref<AdvertiseBannerCtrl> ctrl = CanvasManager::HdlAdevertiseBannerCtrl();
};

TEST_F(AdvertiseBannerTest, ShowsTheDueOnesInTurnUntilCleared) {
  Add("https://a.test/over", -2, -1);
  Add("https://a.test/early", 1, 2);
  Add("https://a.test/elsewhere", -1, 1, 99);
  for (const char* link :
       {"https://a.test/1", "file:///etc/passwd", "https://a.test/3", "https://a.test/4", "https://a.test/5"}) {
    Add(link, 0, 0);
  }
  ctrl->Init();
  // Only a banner with a picture takes touches.
  for (const auto& picture : ctrl->GetNode().GetAllInChildren<CguiRawImageCtrl>(Search::kAll)) {
    picture->SetTexture(Resources::Require<gfx::Texture>("splash_halden"));
  }
  ctrl->StartProgress();
  RunFrames(15);
  // The taps meet banners 1, 2 and 3 of the due ones. The second has a file address, which opens
  // nothing but still gives way to the next, so banner 4 is up when the clearing starts.
  for (int taps = 0; taps < 3; ++taps) Tap(*Shown(), 30);
  EXPECT_EQ(World::System<platform::LocalDesktop>().openedUrls,
            (std::vector<std::string>{"https://a.test/1", "https://a.test/3"}));

  ASSERT_TRUE(Shown());
  ctrl->ClaerProgress();
  RunFrames(15);
  // The reference turns null once the control is destroyed; asking the manager again yields one
  // without children.
  EXPECT_FALSE(ctrl);
  EXPECT_EQ(CanvasManager::HdlAdevertiseBannerCtrl().GetNode().ChildCount(), 0);
}

}  // namespace
