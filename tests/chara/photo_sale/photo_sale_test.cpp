// The photo sale over the sample world's veteran, played by taps: a photo in a party is selected only once the server
// has taken it out, and a photo locked meanwhile is never sold.
#include "chara/edit/scene_chara_edit.h"
#include "chara/photo_sale/sel_photo_sell_ctrl.h"
#include "core/scene/scene_manager.h"
#include "data/deck/data_manager_deck.h"
#include "data/photo/data_manager_photo.h"
#include "engine/platform/device.h"
#include "engine/scene/engine_path.h"
#include "engine/scene/world.h"
#include "tests/support/ui/games_shell.h"
#include "tests/support/ui/icon_test.h"
#include "ui/windows/cgui_open_window_ctrl.h"
#include "ui/windows/photo/photo_window_ctrl.h"

namespace {

class PhotoSaleTest : public IconTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(IconTest::SetUp());
    sale = panel->Add<SelPhotoSellCtrl>();
    sale->Init();
    sale->Setup();
    RunFrames(30);
  }
  // The grid's cell that shows the first unlocked photo in a party.
  Ref<IconPhotoCtrl> InUseCell() {
    std::vector<std::int64_t> inUse;
    for (const Shared<UserDeckData>& deck : DataManager::DmDeck().GetUserDeckList()) {
      for (const auto& slot : deck->equipPhotoList) Append(inUse, slot);
    }
    for (const Ref<IconPhotoCtrl>& icon : sale->GetNode().GetAllInChildren<IconPhotoCtrl>()) {
      const Shared<PhotoPackData>& photo = icon->photoPackData;
      if (photo && !photo->dynamicData.lockFlag && Contains(inUse, photo->dataId()) &&
          icon->GetNode().IsActiveInHierarchy()) {
        return icon;
      }
    }
    return nullptr;
  }
  void AnswerRelease(bool yes) {
    CguiOpenWindowCtrl& window = CanvasManager::HdlOpenWindowItemInfo();
    ASSERT_TRUE(RunUntil([&] { return window.FinishedOpen(); }));
    Tap(window.GetNode().At(EnginePath(yes ? "Base/Window/ButtonR" : "Base/Window/ButtonL")));
  }

  Ref<SelPhotoSellCtrl> sale;
};

// The sale as the game shows it: in the character scene, entered through the scene manager with the game's own
// shells, and opened from its top menu.
class PhotoSaleSceneTest : public PhotoSaleTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(IconTest::SetUp());
    UseTheGamesShells();
    SceneManager::Instance()->SetNextScene(SceneName::SceneCharaEdit);
    ASSERT_TRUE(RunUntil([] { return Reentered(SceneName::SceneCharaEdit); }));
    RunFrames(30);
    ASSERT_NO_FATAL_FAILURE(OpenTheSale());
  }
  void OpenTheSale() {
    ASSERT_EQ(Scene().CurrentMode(), CharaEditMode::TOP);
    Tap(Scene().Gui().Btn_PhotoSell->GetNode());
    RunFrames(30);
    ASSERT_EQ(Scene().CurrentMode(), CharaEditMode::PHOTO_SELL);
    sale = nullptr;
    for (const Ref<SelPhotoSellCtrl>& ctrl : panel->Root().GetAllInChildren<SelPhotoSellCtrl>()) {
      if (ctrl->GetNode().IsActiveInHierarchy()) sale = ctrl;
    }
    ASSERT_TRUE(sale);
  }
  static SceneCharaEdit& Scene() { return dynamic_cast<SceneCharaEdit&>(*SceneManager::Instance()->CurrentScene()); }
};

// A refused release selects nothing meanwhile, and its window enters the scene anew at its top menu; opened again,
// the sale shows the photo in its party still, and an answered release selects it.
TEST_F(PhotoSaleSceneTest, APhotoInAPartyIsSelectedOnlyOnceItsReleaseIsAnswered) {
  Ref<IconPhotoCtrl> cell = InUseCell();
  ASSERT_TRUE(cell);
  const Shared<PhotoPackData> photo = cell->photoPackData;
  // The grid holds the photo until the release's answer moves it.
  Tap(cell->GetNode());
  sandbox->Fault("PhotoRelease error 4");
  ASSERT_NO_FATAL_FAILURE(AnswerRelease(true));
  bool selected = false;
  const auto watching = [&](bool (*until)()) {
    return [&, until] {
      selected = selected || (sale && !sale->Selection().empty());
      return until();
    };
  };
  ASSERT_TRUE(RunUntil(watching(ServerErrorShown)));
  const std::vector<Ref<Node>> buttons = ServerErrorButtons();
  ASSERT_EQ(buttons.size(), 1U);
  Tap(*buttons.front());
  ASSERT_TRUE(RunUntil(watching([] { return SceneManager::Instance()->IsSceneChange(); })));
  ASSERT_TRUE(RunUntil(watching([] { return Reentered(SceneName::SceneCharaEdit); })));
  RunFrames(30);
  EXPECT_FALSE(selected);
  ASSERT_NO_FATAL_FAILURE(OpenTheSale());
  EXPECT_TRUE(sale->Selection().empty());

  cell = InUseCell();
  ASSERT_TRUE(cell);
  ASSERT_EQ(cell->photoPackData, photo);
  Tap(cell->GetNode());
  ASSERT_NO_FATAL_FAILURE(AnswerRelease(true));
  ASSERT_TRUE(RunUntil([] { return !DataManager::IsServerRequesting(); }));
  RunFrames(10);
  EXPECT_FALSE(ServerErrorShown());
  ASSERT_EQ(sale->Selection().size(), 1U);
  EXPECT_EQ(sale->Selection().front(), photo);
}

TEST_F(PhotoSaleTest, ASelectedPhotoLockedMeanwhileIsDroppedBeforeTheConfirmation) {
  EXPECT_FALSE(sale->Gui().photoSellTopGUI->ButtonR->ActEnable());
  ASSERT_TRUE(sale->OnSelectAllOpenWindowButtonCallback(1));  // No condition chosen: nothing.
  EXPECT_TRUE(sale->Selection().empty());
  const std::vector<Ref<IconPhotoCtrl>> icons = panel->GetAllInChildren<IconPhotoCtrl>();
  const Ref<IconPhotoCtrl>* free = FindWhere(icons, [](const Ref<IconPhotoCtrl>& icon) {
    const Shared<PhotoPackData>& photo = icon->photoPackData;
    return photo && icon->GetNode().IsActiveInHierarchy() && !icon->CheckImgDisable() && !icon->CheckTextDisable() &&
           !photo->dynamicData.lockFlag;
  });
  ASSERT_TRUE(free);
  Tap((*free)->GetNode());
  ASSERT_EQ(sale->Selection().size(), 1U);
  EXPECT_TRUE(sale->Gui().photoSellTopGUI->ButtonR->ActEnable());
  // Locked elsewhere (the photo window pages on and locks it): the sale sends nothing of it.
  sale->Selection().front()->dynamicData.lockFlag = true;
  Tap(sale->Gui().photoSellTopGUI->ButtonR->GetNode());
  EXPECT_TRUE(sale->Selection().empty());
}

// The select-all window of the sale chooses by level in its third row, and says so.
TEST_F(PhotoSaleTest, TheSelectAllWindowOffersTheLevelsInItsThirdRow) {
  Tap(sale->Gui().photoSellTopGUI->ButtonC->GetNode());
  const SelPhotoSellCtrl::GUIPhotoSellFilter& window = *sale->Gui().windowSelectAll;
  ASSERT_TRUE(RunUntil([&window] { return window.baseWindow->FinishedOpen(); }));
  EXPECT_EQ(window.Txt03->Text(), "等級");
}

// The detail window of a photo of the sale shows its QR picture, whose print button opens the print service's page.
TEST_F(PhotoSaleTest, TheQrPictureOfAPhotosWindowOpensThePrintPage) {
  const std::vector<Ref<IconPhotoCtrl>> icons = panel->GetAllInChildren<IconPhotoCtrl>();
  const Ref<IconPhotoCtrl>* shown = FindWhere(icons, [](const Ref<IconPhotoCtrl>& icon) {
    return icon->photoPackData && icon->GetNode().IsActiveInHierarchy() &&
           icon->photoPackData->staticData->baseData.qrDispStartTime <= TimeManager::Now();
  });
  ASSERT_TRUE(shown);
  PhotoWindowCtrl& window = CanvasManager::HdlPhotoWindowCtrl();
  window.Open({{.ppd = (*shown)->photoPackData, .ipc = **shown}});
  ASSERT_TRUE(RunUntil([&window] { return window.Gui().window->FinishedOpen(); }, 120));
  ASSERT_TRUE(window.Gui().BtnQrCode->GetNode().IsActiveInHierarchy());
  Tap(window.GetNode().At("Base/Window/BtnQRCode"_path));
  Node& overlay = SceneManager::Instance()->GetBaseCanvas(SceneManager::CanvasType::OVERLAY);
  const Ref<Node> qr = overlay.Find("GUI_PhotoQRCode(Clone)"_path);
  ASSERT_TRUE(qr);
  const Ref<Node> picture = qr->Find("Img_Bg"_path);
  ASSERT_TRUE(picture);
  ASSERT_TRUE(RunUntil([&picture] { return picture->IsActiveInHierarchy(); }, 60));
  std::vector<std::string>& opened = World::System<platform::LocalDesktop>().openedUrls;
  opened.clear();
  Tap(qr->At("Btn_HP"_path));
  ASSERT_EQ(opened.size(), 1U);
  EXPECT_TRUE(opened.front().ends_with("/web/photo-print")) << opened.front();
}

}  // namespace
