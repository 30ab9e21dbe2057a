// The photo detail window over the sample world's veteran, played by taps: the lock reaches the opener's icon only
// when the server has answered, and the growth button leaves the photo to reopen.
#include "data/photo/data_manager_photo.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/label.h"
#include "tests/support/ui/games_shell.h"
#include "tests/support/ui/icon_test.h"
#include "ui/icons/icon_photo_ctrl.h"
#include "ui/icons/info_photo_item_effect_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_tab_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"
#include "ui/windows/photo/photo_window_ctrl.h"

namespace {

class PhotoWindowTest : public IconTest {
 protected:
  static PhotoWindowCtrl& Window() { return CanvasManager::HdlPhotoWindowCtrl(); }
  static Node& At(std::string_view path) { return Window().GetNode().At(EnginePath(path)); }

  // An unlocked photo of the veteran that sits in no party.
  static Shared<PhotoPackData> UnlockedPhoto() {
    for (const auto& [id, photo] : DataManager::DmPhoto().GetUserPhotoMap()) {
      if (!photo->dynamicData.lockFlag && photo->staticData->baseData.type != PhotoDef::Type::OTHER) return photo;
    }
    return nullptr;
  }
  void Open(const Shared<PhotoPackData>& photo, IconPhotoCtrl& icon) {
    Window().Open({{.ppd = photo, .cb = {this, [this] { ++statusCalls; }}, .ipc = icon}});
    ASSERT_TRUE(RunUntil([] { return Window().Gui().window->FinishedOpen(); }, 120));
  }

  // 海燈籠, whose picture and characteristic change at its last limit break.
  static constexpr int kSeaLantern = 2011;
  static Shared<PhotoPackData> HeldBelowItsLastBreak(int card) {
    for (const auto& [id, photo] : DataManager::DmPhoto().GetUserPhotoMap()) {
      if (photo->dynamicData.photoId == card && photo->dynamicData.levelRank < PhotoStaticBase::MAX_LEVEL_RANK &&
          !photo->dynamicData.imgRevertFlag) {
        return photo;
      }
    }
    return nullptr;
  }

  int statusCalls = 0;
  int lockCalls = 0;
};

// Over a screen, with the game's own shells: a refused lock's window enters the screen anew, which closes the photo
// window; the lock is written only when the server has answered, in the data and through the opener's icon.
TEST_F(PhotoWindowTest, AnAnsweredLockReachesTheOpenersIconAndARefusedOneWritesNothing) {
  const Shared<PhotoPackData> photo = UnlockedPhoto();
  ASSERT_TRUE(photo);
  auto& icon = Make<IconPhotoCtrl>("Icon_Photo");
  icon.Setup({.ppd = photo});
  icon.AddOnUpdateLockListener({this, [this](IconPhotoCtrl&) { ++lockCalls; }});
  ASSERT_NO_FATAL_FAILURE(Enter(SceneName::ScenePhotoAlbum));
  UseTheGamesShells();
  ASSERT_NO_FATAL_FAILURE(Open(photo, icon));

  sandbox->Fault("PhotoStatus error 4");
  Tap(At("Base/Window/BtnKey"));
  ASSERT_TRUE(RunUntil([] { return CanvasManager::HdlOpenWindowServerError().FinishedOpen(); }));
  const std::vector<Ref<Node>> buttons = ServerErrorButtons();
  ASSERT_EQ(buttons.size(), 1U);
  Tap(*buttons.front());
  ASSERT_TRUE(RunUntil([] { return SceneManager::Instance()->IsSceneChange(); }));
  ASSERT_TRUE(RunUntil([] {
    return !SceneManager::Instance()->IsSceneChange() &&
           SceneManager::Instance()->CurrentSceneName() == SceneName::ScenePhotoAlbum;
  }));
  EXPECT_FALSE(Window().IsOpen()) << "closed by the screen's entry";
  EXPECT_FALSE(photo->dynamicData.lockFlag);
  EXPECT_FALSE(DataManager::DmPhoto().GetUserPhotoData(photo->dataId())->dynamicData.lockFlag);
  EXPECT_EQ(lockCalls, 0);

  // Opened again, the toggle shows what is stored, and the lock is answered.
  const int closes = statusCalls;
  ASSERT_NO_FATAL_FAILURE(Open(photo, icon));
  EXPECT_EQ(Window().Gui().BtnKey->GetToggleIndex(), 0);
  Tap(At("Base/Window/BtnKey"));
  ASSERT_TRUE(RunUntil([] { return !Window().IsRequesting() && !DataManager::IsServerRequesting(); }));
  EXPECT_FALSE(CanvasManager::HdlOpenWindowServerError().FinishedOpen());
  EXPECT_TRUE(photo->dynamicData.lockFlag);
  EXPECT_TRUE(DataManager::DmPhoto().GetUserPhotoData(photo->dataId())->dynamicData.lockFlag);
  EXPECT_EQ(lockCalls, 1);
  EXPECT_EQ(statusCalls, closes + 1);
}

// At rank 0, 早晨的草原 doubles the feathers that a battle drops, and 貝殼海灘 adds a quarter to the shells.
TEST_F(PhotoWindowTest, APhotoThatRaisesADropShowsItsShare) {
  struct Case {
    int card;
    std::string share;
  };
  for (const Case& c : {Case{2002, "+100%"}, Case{2003, "+25%"}}) {
    SCOPED_TRACE(c.card);
    Shared<PhotoPackData> photo;
    for (const auto& [id, held] : DataManager::DmPhoto().GetUserPhotoMap()) {
      if (held->dynamicData.photoId == c.card && held->dynamicData.levelRank == 0) photo = held;
    }
    ASSERT_TRUE(photo);
    auto& icon = Make<IconPhotoCtrl>("Icon_Photo");
    icon.Setup({.ppd = photo});
    ASSERT_NO_FATAL_FAILURE(Open(photo, icon));
    const InfoPhotoItemEffectCtrl& effect = *Window().Gui().infoPhotoItemEffectCtrl;
    ASSERT_TRUE(effect.GetNode().IsActive());
    EXPECT_EQ(effect.GetNode().At<ui::Label>("All/Txt_Title"_path).Text(), "獲得量提升！");
    EXPECT_EQ(effect.GetNode().FindDescendant("Num_Percent"_path)->Require<ui::Label>().Text(), c.share);
    Window().Gui().window->ForceClose();
    ASSERT_TRUE(RunUntil([] { return Window().Gui().window->FinishedClose(); }, 120));
  }
}

// 海燈籠's characteristic changes at its last limit break: before it, the button shows either in turn and says which
// it leads to.
TEST_F(PhotoWindowTest, TheCharacteristicButtonSaysWhichCharacteristicItLeadsTo) {
  const Shared<PhotoPackData> lantern = HeldBelowItsLastBreak(kSeaLantern);
  ASSERT_TRUE(lantern);
  auto& icon = Make<IconPhotoCtrl>("Icon_Photo");
  icon.Setup({.ppd = lantern});
  ASSERT_NO_FATAL_FAILURE(Open(lantern, icon));
  const PhotoWindowCtrl::GUI& gui = Window().Gui();
  ASSERT_TRUE(gui.Btn_Info->GetNode().IsActive());
  for (const char* label : {"變化後狀態", "回復變化前", "變化後狀態"}) {
    EXPECT_EQ(gui.Txt_Btn_Info->Text(), label);
    Tap(gui.Btn_Info->GetNode());
  }
}

// Once its picture has changed, the other picture is chosen through the window, and the opener's icon follows the
// answer.
TEST_F(PhotoWindowTest, AnAnsweredChoiceOfPictureReachesTheOpenersIcon) {
  const Shared<PhotoPackData> lantern = HeldBelowItsLastBreak(kSeaLantern);
  ASSERT_TRUE(lantern);
  lantern->dynamicData.levelRank = PhotoStaticBase::MAX_LEVEL_RANK;
  ASSERT_TRUE(lantern->IsImageChange());
  auto& icon = Make<IconPhotoCtrl>("Icon_Photo");
  icon.Setup({.ppd = lantern});
  ASSERT_NO_FATAL_FAILURE(Open(lantern, icon));
  EXPECT_TRUE(icon.isDispChangePhoto);
  ASSERT_TRUE(At("Base/Window/BtnChange").IsActive());
  Tap(At("Base/Window/BtnChange"));
  ASSERT_TRUE(RunUntil([] { return !Window().IsRequesting(); }));
  ASSERT_TRUE(Answered());
  EXPECT_TRUE(lantern->dynamicData.imgRevertFlag);
  EXPECT_FALSE(icon.isDispChangePhoto) << "the opener's icon shows the first picture again";
  EXPECT_EQ(statusCalls, 1);
}

TEST_F(PhotoWindowTest, TheGrowthButtonRemembersThePhotoAndAReopeningHidesTheArrows) {
  const Shared<PhotoPackData> photo = UnlockedPhoto();
  ASSERT_TRUE(photo);
  const std::vector<Shared<PhotoPackData>> list = ValuesOf(DataManager::DmPhoto().GetUserPhotoMap());
  auto& icon = Make<IconPhotoCtrl>("Icon_Photo");
  icon.Setup({.ppd = photo});
  Window().Open({{.ppd = photo, .dispPhotoPacks = list, .ipc = icon}});
  ASSERT_TRUE(RunUntil([] { return Window().Gui().window->FinishedOpen(); }, 120));
  EXPECT_TRUE(At("Base/Window/Btn_Yaji_Left").IsActive());
  ASSERT_TRUE(At("Base/Window/Btn_PhotoGrow").IsActive());
  Tap(At("Base/Window/Btn_PhotoGrow"));
  EXPECT_TRUE(Window().HasPrevData());

  Window().OpenPrev();
  ASSERT_TRUE(RunUntil([] { return Window().Gui().window->FinishedOpen(); }, 120));
  EXPECT_EQ(Window().ShownPhoto(), photo);
  EXPECT_FALSE(At("Base/Window/Btn_Yaji_Left").IsActive());
  EXPECT_FALSE(Window().HasPrevData());
  // Nothing is remembered now: a second reopening does nothing.
  Window().Gui().window->ForceClose();
  RunFrames(30);
  Window().OpenPrev();
  RunFrames(30);
  EXPECT_TRUE(Window().Gui().window->FinishedClose());
}

}  // namespace
