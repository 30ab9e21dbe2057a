// The view mode's list of touch reactions, filled with the motions of the veteran's friends as the home fills it, keeps
// its frame on the screen and its texts in their boxes on a usual, a square and a wide screen, level and upright. With
// QUORREL_PICTURES set to a folder, each is kept as a picture there.
#include "data/chara/data_manager_chara.h"
#include "engine/platform/screen.h"
#include "engine/render/display.h"
#include "home/view/motion_list_window.h"
#include "tests/support/ui/window_look.h"
#include "ui/shell/scene_panel.h"

namespace {

using HomeWindowGallery = window_look::Gallery;
using platform::ScreenOrientation;

TEST_P(HomeWindowGallery, TheTouchReactionsFitALevelAndAnUprightScreen) {
  // The friend with the most reactions.
  Shared<CharaPackData> chara;
  std::size_t most = 0;
  for (const auto& [id, owned] : DataManager::DmChara().GetUserCharaMap()) {
    const std::size_t count = TouchMotions::Of(*owned).motions.size();
    if (count > most) std::tie(chara, most) = std::pair(owned, count);
  }
  ASSERT_TRUE(chara) << "a friend of the veteran has touch reactions";
  platform::Screen& screen = platform::Screen::Current();
  const struct {
    ScreenOrientation orientation;
    const char* list;
    bool fitted;
  } shapes[] = {{ScreenOrientation::LandscapeLeft, "GUI_CharaCamera_Window_H", true},
                {ScreenOrientation::Portrait, "GUI_CharaCamera_Window_V", false}};
  for (const auto& [orientation, list, fitted] : shapes) {
    SCOPED_TRACE(list);
    screen.SetOrientation(orientation);
    if (pictures_) gfx::Display::Get().SetTarget(screen.Size());
    // As the home places them.
    ScenePanel panel(SceneManager::CanvasType::SYSTEM, fmt::format("SelCmn/GUI/Prefab/{}", list), fitted);
    panel->SetActive(true);
    TouchMotions motions = TouchMotions::Of(*chara);
    ASSERT_FALSE(motions.contactSituationList.empty());
    MotionListWindow window(motions, *panel);
    window.Open();
    CguiOpenWindowCtrl& frame = *MotionListView(*panel).Window_MotionList;
    Look(frame, fmt::format("touch-reactions-{}", list));
    Close(frame);
  }
  screen.SetOrientation(ScreenOrientation::LandscapeLeft);
}

INSTANTIATE_TEST_SUITE_P(Screens, HomeWindowGallery, testing::ValuesIn(window_look::kScreens), window_look::ScreenName);

}  // namespace
