// The profile scene over the sample world's veteran, with the shell's own detail windows as the game wires them: the
// loan editing's photo or accessory window leads to its growth screen, whose way back opens the editing again with
// that window, and only that, on what it showed; the profile entered from the other menu opens neither.
#include <gmock/gmock.h>

#include "app/wiring.h"
#include "core/scene/scene_upcalls.h"
#include "core/upcall.h"
#include "data/accessory/data_manager_accessory.h"
#include "data/photo/data_manager_photo.h"
#include "data/scene_args/scene_chara_edit_args.h"
#include "data/scene_args/scene_profile_args.h"
#include "social/profile/scene_profile.h"
#include "tests/support/ui/entered_scene_test.h"
#include "ui/icons/detail_windows.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/shared_windows.h"
#include "ui/widgets/cgui_tab_ctrl.h"
#include "ui/windows/accessory/accessory_window_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"
#include "ui/windows/photo/photo_window_ctrl.h"

namespace {

constexpr int kEntryFrames = 900;

// The growth screen, which keeps the record that it was entered with.
class KeptGrowth : public BaseScene {
 public:
  void OnEnableScene(const Shared<SceneArgs>& args) override { received = args.As<SceneCharaEditArgs>(); }
  static inline Shared<SceneCharaEditArgs> received;
};

class ProfileReopenedWindows : public EnteredSceneTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(IconTest::SetUp());
    root.GetNode().Add<EffectManager>();
    DataManager::DmUserInfo().RequestGetUserOption();
    ASSERT_TRUE(Answered());
    WireRooms();
    // As at the game's start, which each scene change goes back to.
    Upcall<SceneRenderSetting>::Get().Scene2Param(root.GetNode());
    SceneTable::Current() = {};
    SceneTable::Current().Add<SceneProfile, SceneProfileArgs>(SceneName::SceneProfile);
    SceneTable::Current().Add<KeptGrowth, SceneCharaEditArgs>(SceneName::SceneCharaEdit);
    KeptGrowth::received = nullptr;
  }

  static PhotoWindowCtrl& Photos() { return CanvasManager::HdlPhotoWindowCtrl(); }
  static AccessoryWindowCtrl& Accessories() { return CanvasManager::HdlAccessoryWindowCtrl(); }
  static CguiOpenWindowCtrl& AccessoryFrame() {
    return *CanvasManager::Windows().GetNode(WindowId::Accessory).GetAllInChildren<CguiOpenWindowCtrl>().front();
  }
  static bool Entered(SceneName name) {
    return !SceneManager::Instance()->IsSceneChange() && SceneManager::Instance()->CurrentSceneName() == name;
  }
  bool EnterProfile(Shared<SceneProfileArgs> args) {
    SceneManager::Instance()->SetNextScene(SceneName::SceneProfile, std::move(args));
    return RunUntil([] { return Entered(SceneName::SceneProfile); }, kEntryFrames);
  }
  // The profile as the party editor's helper setting enters it.
  bool EnterTheLoanEditing() {
    auto args = MakeShared<SceneProfileArgs>();
    args->isHelperSettingStartFromCharaEdit = true;
    return EnterProfile(args);
  }
  // The window opened on it from the loan editing, as a long press on its icon opens it, and its growth button
  // tapped: the way back that the growth screen was given.
  Shared<SceneProfileArgs> GrowPhoto(const Shared<PhotoPackData>& photo) {
    Upcall<PhotoDetailWindow>::Get().Open({.ppd = photo});
    EXPECT_TRUE(RunUntil([] { return Photos().Gui().window->FinishedOpen(); }, 120));
    return Grow(Photos().GetNode().At("Base/Window/Btn_PhotoGrow"_path));
  }
  Shared<SceneProfileArgs> GrowAccessory(const Shared<OwnedAccessory>& accessory) {
    Upcall<AccessoryDetailWindow>::Get().Open({.acce = accessory});
    EXPECT_TRUE(RunUntil([] { return AccessoryFrame().FinishedOpen(); }, 120));
    return Grow(Accessories().GetNode().At("Base/Window/Btn_AccessoryGrow"_path));
  }
  Shared<SceneProfileArgs> Grow(Node& button) {
    EXPECT_TRUE(button.IsActiveInHierarchy()) << button.Name();
    if (!button.IsActiveInHierarchy()) return nullptr;
    Tap(button);
    EXPECT_TRUE(RunUntil([] { return Entered(SceneName::SceneCharaEdit); }, kEntryFrames));
    const Shared<SceneCharaEditArgs> growth = std::exchange(KeptGrowth::received, nullptr);
    EXPECT_TRUE(growth);
    if (!growth) return nullptr;
    EXPECT_EQ(growth->menuBackSceneName, SceneName::SceneProfile);
    return growth->menuBackSceneArgs.As<SceneProfileArgs>();
  }
  bool Settled() {
    RunFrames(60);
    return RunUntil([] { return !Photos().IsOpen() || Photos().Gui().window->FinishedOpen(); }) &&
           RunUntil([] { return !Accessories().IsWindowOpen() || AccessoryFrame().FinishedOpen(); });
  }
  // The loan editing's tabs that are chosen: friends, photos, accessories.
  static std::vector<int> ChosenTabs() {
    std::vector<int> chosen;
    for (const std::string_view tab : {"RadioBtns/Btn_Left", "RadioBtns/Btn_Right", "RadioBtns/Btn_Right02"}) {
      const Ref<Node> button = Shown(tab);
      chosen.push_back(button ? button->Require<CguiToggleButtonCtrl>().GetToggleIndex() : -1);
    }
    return chosen;
  }
  // The editing in place of the card, under the helper setting's title.
  static bool ShowsTheLoanEditing() {
    const bool card = Shown("ProfileAll/All/Profile") || Shown("ProfileAll/All/Helper");
    return Shown("DeckSelect/DeckWindow") && Label("協助者變更") && !card;
  }
  static Shared<PhotoPackData> AGrowablePhoto() {
    for (const auto& [id, photo] : DataManager::DmPhoto().GetUserPhotoMap()) {
      if (photo->staticData->baseData.type != PhotoDef::Type::OTHER && photo->dynamicData.level < photo->limitLevel()) {
        return photo;
      }
    }
    return nullptr;
  }
  static Shared<OwnedAccessory> AGrowableAccessory() {
    for (const Shared<OwnedAccessory>& accessory : DataManager::DmChAccessory().GetUserAccessoryList()) {
      const auto& data = accessory->AccessoryData;
      if (data && data->LevelupNum == 0 && accessory->Level < data->Rarity.LevelLimit) return accessory;
    }
    return nullptr;
  }
};

TEST_F(ProfileReopenedWindows, TheWayBackFromAGrowthOpensTheWindowThatLedThereOnWhatItShowed) {
  const Shared<PhotoPackData> photo = AGrowablePhoto();
  ASSERT_TRUE(photo);
  ASSERT_TRUE(EnterTheLoanEditing());
  const Shared<SceneProfileArgs> fromPhoto = GrowPhoto(photo);
  ASSERT_TRUE(fromPhoto);
  ASSERT_TRUE(EnterProfile(fromPhoto));
  ASSERT_TRUE(Settled());
  EXPECT_TRUE(ShowsTheLoanEditing());
  EXPECT_THAT(ChosenTabs(), testing::ElementsAre(0, 1, 0));
  EXPECT_TRUE(Photos().IsOpen());
  EXPECT_EQ(Photos().ShownPhoto(), photo);
  EXPECT_FALSE(Accessories().IsWindowOpen());
  Photos().DismissWindow();

  const Shared<OwnedAccessory> accessory = AGrowableAccessory();
  ASSERT_TRUE(accessory);
  const Shared<SceneProfileArgs> fromAccessory = GrowAccessory(accessory);
  ASSERT_TRUE(fromAccessory);
  ASSERT_TRUE(EnterProfile(fromAccessory));
  ASSERT_TRUE(Settled());
  EXPECT_TRUE(ShowsTheLoanEditing());
  EXPECT_THAT(ChosenTabs(), testing::ElementsAre(0, 0, 1));
  EXPECT_TRUE(Accessories().IsWindowOpen());
  EXPECT_EQ(Accessories().DispAccessory(), accessory);
  EXPECT_FALSE(Photos().IsOpen());
}

// What a growth button leaves to open again waits for its way back: the profile entered otherwise opens nothing.
TEST_F(ProfileReopenedWindows, TheProfileEnteredOtherwiseOpensNoWindow) {
  const Shared<PhotoPackData> photo = AGrowablePhoto();
  const Shared<OwnedAccessory> accessory = AGrowableAccessory();
  ASSERT_TRUE(photo && accessory);
  ASSERT_TRUE(EnterTheLoanEditing());
  ASSERT_TRUE(GrowPhoto(photo));
  ASSERT_TRUE(EnterTheLoanEditing());
  ASSERT_TRUE(GrowAccessory(accessory));
  ASSERT_TRUE(Photos().HasPrevData() && Accessories().HasPrevData()) << "both are left to open again";

  // From the other menu, and as the party editor's helper setting itself.
  auto fromTheMenu = MakeShared<SceneProfileArgs>();
  auto fromTheEditor = MakeShared<SceneProfileArgs>();
  fromTheEditor->isHelperSettingStartFromCharaEdit = true;
  for (const Shared<SceneProfileArgs>& args : {Shared<SceneProfileArgs>(), fromTheMenu, fromTheEditor}) {
    SCOPED_TRACE(args ? args->isHelperSettingStartFromCharaEdit : -1);
    ASSERT_TRUE(EnterProfile(args));
    ASSERT_TRUE(Settled());
    EXPECT_FALSE(Photos().IsOpen());
    EXPECT_FALSE(Accessories().IsWindowOpen());
    const bool editing = args && args->isHelperSettingStartFromCharaEdit;
    EXPECT_EQ(ShowsTheLoanEditing(), editing);
    if (editing) EXPECT_THAT(ChosenTabs(), testing::ElementsAre(1, 0, 0));
    SceneManager::Instance()->SetNextScene(SceneName::SceneCharaEdit);
    ASSERT_TRUE(RunUntil([] { return Entered(SceneName::SceneCharaEdit); }, kEntryFrames));
  }
}

}  // namespace
