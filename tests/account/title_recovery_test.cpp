// The title's settings: the recovery of the downloaded data, over the served sample content.
#include <gmock/gmock.h>

#include "account/login_way/title_login.h"
#include "account/title/sel_title_ctrl.h"
#include "assets/ab/manager.h"
#include "assets/asset_manager.h"
#include "core/scene/scene_manager.h"
#include "engine/scene/engine_path.h"
#include "engine/scene/world.h"
#include "tests/account/title_artwork.h"
#include "tests/support/ui/served_shell.h"

namespace {

// The title as the scene builds it, once start-up has fetched its artwork.
class TitleRecoveryTest : public ServedShell<> {
 protected:
  TitleRecoveryTest() {
    title_artwork::Load();
    EXPECT_TRUE(RunUntil(&title_artwork::Loaded));
    panel = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "SceneTitle");
    title = panel->Add<SelTitleCtrl>();
    title->Login = panel->Add<TitleLogin>();
    title->Init();
    title->Setup(Unowned([this](bool again) { restarted = again; }));
    RunFrames(60);
  }

  Node& Find(std::string_view path) { return *panel->FindDescendant(EnginePath(path)); }
  static Node& Basic(std::string_view button) {
    return CanvasManager::HdlOpenWindowBasic().GetNode().At("Base/Window"_path).At(EnginePath(button));
  }

  Ref<Node> panel;
  Ref<SelTitleCtrl> title;
  std::optional<bool> restarted;
};

TEST_F(TitleRecoveryTest, TheRecoveryHidesTheTitleDeletesTheDownloadsAndStartsAgain) {
  const auto onHand = [] { return std::ranges::count_if(ORVFW::Ab::Manager::DataList(), &ORVFW::Ab::Manager::Exists); };
  ASSERT_GT(onHand(), 0);
  Node& logo = Find("Texture_Logo");
  ASSERT_TRUE(logo.IsActiveInHierarchy());
  Tap(Find("Btn_Dataid"));
  ASSERT_TRUE(RunUntil([this] { return Find("Window_SettingMenu").IsActiveInHierarchy(); }));
  RunFrames(20);
  Tap(Find("Btn_Recovery"));
  ASSERT_TRUE(RunUntil([] { return CanvasManager::HdlOpenWindowBasic().FinishedOpen(); }));
  Tap(Basic("ButtonR"), 2);
  ASSERT_TRUE(RunUntil(
      [] {
        return CanvasManager::HdlOpenWindowBasic().FinishedOpen() &&
               CanvasManager::HdlOpenWindowBasic().m_MassageText->Text().starts_with("已刪除追加資料");
      },
      600));
  EXPECT_FALSE(logo.IsActiveInHierarchy()) << "the title went with the downloads";
  EXPECT_EQ(onHand(), 0) << "not even what the title itself had loaded";
  EXPECT_FALSE(restarted);
  Tap(Basic("ButtonC"));
  EXPECT_EQ(restarted, true);
}

}  // namespace
