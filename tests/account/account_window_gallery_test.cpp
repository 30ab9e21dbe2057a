// The account's windows, filled from the sample world as its player meets them, keep their frames on the screen and
// their texts in their boxes on a usual, a square and a wide screen: the web view over the sandbox's own pages, and the
// title's settings menu, its choice of quality and the transfer by id and password. With QUORREL_PICTURES set to a
// folder, each is kept as a picture there.
#include "account/title/title_windows.h"
#include "account/web/web_view_window_ctrl.h"
#include "assets/asset_manager.h"
#include "core/scene/scene_manager.h"
#include "engine/scene/engine_path.h"
#include "tests/support/ui/window_look.h"
#include "ui/shell/canvas_manager.h"

namespace {

using AccountWindowGallery = window_look::Gallery;

Routine Settle(Task<TitleWindows::Choice> setting) { co_await std::move(setting); }
Routine Transfer(Task<bool> migration) { co_await std::move(migration); }

// The notices that the title opens, the terms and the page of the account's deletion, as the sandbox serves them.
TEST_P(AccountWindowGallery, TheWebViewShowsTheSandboxsPages) {
  SceneManager::InitializeOption();
  WebViewWindowCtrl& web = CanvasManager::HdlWebViewWindowCtrl();
  Node& frame = *CanvasManager::Windows().GetNode(WindowId::WebView).FindDescendant("Window"_path);
  for (const char* page : {"notice", "terms", "account_deletion"}) {
    SCOPED_TRACE(page);
    web.Open(page);
    ASSERT_FALSE(web.FinishedClose()) << "the address is one of the sandbox's";
    const Ref<Node> text = frame.FindDescendant("WebTarget"_path);
    ASSERT_TRUE(text);
    ASSERT_TRUE(RunUntil([&] { return web.IsWindowOpen() && !window_look::Loading(frame); }, 120));
    RunFrames(30);
    const auto labels = text->GetAllInChildren<ui::Label>();
    EXPECT_TRUE(std::ranges::any_of(labels, [](const Ref<ui::Label>& label) {
      return label->GetNode().IsActiveInHierarchy() && !label->PlainText().empty();
    })) << "the page's text shows";
    EXPECT_FALSE(std::ranges::any_of(labels, [](const Ref<ui::Label>& label) {
      return label->PlainText().starts_with("HTTP status");
    })) << "the sandbox serves the page";
    Look(frame, fmt::format("web-{}", page));
    web.Close();
    ASSERT_TRUE(RunUntil([&] { return web.FinishedClose(); }, 120));
  }
}

TEST_P(AccountWindowGallery, TheTitlesWindowsFitTheScreen) {
  SceneManager::InitializeOption();
  const Ref<Node> root = AssetManager::InstantiateAssetData("SceneTitle/GUI/Prefab/GUI_Title_Window", panel);
  ASSERT_TRUE(root);
  const TitleWindowsView view(*root);
  TitleWindows windows(view);
  RoutineHost routines;

  routines.Start(Settle(windows.Setting()));
  Look(*view.Window_SettingMenu, "title-settings");
  Close(*view.Window_SettingMenu);

  routines.Start(windows.Graphic());
  Look(*view.Window_GraphicSetting, "title-quality");
  Close(*view.Window_GraphicSetting);

  routines.Start(Transfer(windows.Migration()));
  Look(*view.NameWindow, "title-transfer");
  Close(*view.NameWindow);
  root->Destroy();
}

INSTANTIATE_TEST_SUITE_P(Screens, AccountWindowGallery, testing::ValuesIn(window_look::kScreens),
                         window_look::ScreenName);

}  // namespace
