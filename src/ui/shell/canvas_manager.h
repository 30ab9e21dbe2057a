// CanvasManager: the shell around every screen: four canvases, fades, backgrounds, the touch mask and shared windows.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/scene/scene_manager.h"
#include "core/singleton.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace gfx {
class Texture;
}
namespace ui {
class Canvas;
}
class SharedWindows;
class Template;

class AccessoryFilterWindowCtrl;
class AccessoryCheckWindowCtrl;
class AccessoryWindowCtrl;
class DetachableAccessoryWindowCtrl;
class AccessorySortWindowCtrl;
class AdvertiseBannerCtrl;
class CguiCmnMenuCtrl;
class CharaWindowCtrl;
class PhotoWindowCtrl;
class FollowWindowCtrl;
class CmnFeedPageWindowCtrl;
class CmnItemWindowCtrl;
class CmnReleaseConditionWindowCtrl;
class DressUpWindowCtrl;
class DressUpWipeCtrl;
class ExchangeWarningWindow;
class FriendsFilterWindowCtrl;
class GachaWindowBoxInfoCtrl;
class GachaWindowInfoCtrl;
class SelMonthlyPackAfterWindowCtrl;
class SelMonthlyPackWindowCtrl;
class SelPurchaseStoneWindowCtrl;
class GachaWindowStepInfoCtrl;
class GetItemWindowCtrl;
class ItemPresetWindowCtrl;
class PurchaseConfirmWindow;
class GetMultiItemWindowCtrl;
class HelpWindowCtrl;
class ItemDetailCtrl;
class LoadAndTipsCtrl;
class PartyEditor;
class PhotoFilterWindowCtrl;
class QuestSkipWindowsCtrl;
class RecommendedDeckWindowCtrl;
class RewardListWindowCtrl;
class SelMissionProgressCtrl;
class WindowWildResult;
class SelQuestCountRecoveryWindowCtrl;
class SelTacticsSkillChangeWindowCtrl;
class SelTacticsSkillInfoWindowCtrl;
class SortWindowCtrl;
class StaminaRecoveryWindowCtrl;
class TreeHouseFurnitureWindowCtrl;
class TutorialMaskCtrl;
class WebViewWindowCtrl;

// The layers and the windows need the shell to be built; the rest does nothing until it is.
class CanvasManager : public ORVFW::Common::Singleton<CanvasManager> {
 public:
  using FadeType = ::FadeType;
  // No name hides the background.
  using BgName = std::optional<std::string>;

  // The templates of the icons; one that is missing is empty.
  struct ReferenceResource {
    Shared<Template> Icon_Chara;
    Shared<Template> Icon_Photo;
    Shared<Template> Icon_Photo_Mini;
    Shared<Template> Card_Photo;
    Shared<Template> Icon_Item;
    Shared<Template> Icon_PhotoSet;
    Shared<Template> Icon_CharaSet;
    Shared<Template> Icon_Accessory;
    Shared<Template> Icon_Accessory_Mini;
    Shared<Template> Icon_AccessorySet;
  };

  CanvasManager();
  ~CanvasManager() override;

  // Needs the scene manager. Does nothing while the shell stands.
  static void Initialize();
  static bool IsInitialized() { return Instance() && Instance()->shell_; }
  // Destroys the canvases with everything on them.
  static void CanvasDestroy();
  static void DisbleCanvasByTestScene() {}
  static const ReferenceResource& RefResource();

  // The layers.

  static ui::Canvas& MainCanvasBack() { return MainCanvas(SceneManager::CanvasType::BACK); }
  static ui::Canvas& MainCanvasFront() { return MainCanvas(SceneManager::CanvasType::FRONT); }
  static ui::Canvas& MainCanvasSystem() { return MainCanvas(SceneManager::CanvasType::SYSTEM); }
  static ui::Canvas& MainCanvasOverlay() { return MainCanvas(SceneManager::CanvasType::OVERLAY); }
  static Node& SystemPanel();
  // Above the menu bar and the touch mask, below the modal windows and the fade.
  static Node& SystemMiddleArea();
  static Node& OverlayWindowPanel();

  // Fades: request one, wait until it has covered the screen, restart it, and wait again.

  static void RequestFade(FadeType type);
  static void RestartFade();
  static void CloseFade();
  static bool IsFinishFadeAction();
  static bool IsFadeOut();
  // The fade of a lost battle holds the screen until the player taps.
  static bool IsTouchWaitFadeAction();

  // Backgrounds. A change takes some frames and holds a scene's fade-in meanwhile; a later one replaces it.

  // A template below "GuiBg/Bg/".
  static void SetBgObj(const BgName& objName);
  // A picture below "Texture2D/Bg_Scene/".
  static void SetBgTexture(const BgName& textureName);
  // These take the picture's whole path.
  static void SetScenarioBgInQuestBgTexture(const BgName& textureName);
  static void SetScenarioBgInSideStoryBgTexture(const BgName& textureName);
  static void SetBgTex(const Shared<gfx::Texture>& texture);
  static void SetBgEnable(bool isEnable);
  static void DestoryBgTexture();

  // Tells the player that the data folder refuses what the game stores; see StorageNotice::Ask.
  static void AskToMakeRoom(Callback<> retry, bool canGoOn = false);

  // The touch mask covers the screen and the menu bar, but no window. A routine holds a TouchBlock instead.

  static void SetEnableCmnTouchMask(bool isEnable);
  static void AddCallbackCmnTouchMask(Callback<void(Node&)> callback);
  static void RemoveCallbackCmnTouchMask() { AddCallbackCmnTouchMask(nullptr); }
  static void TouchEffectRemove();

  // OVERLAY lifts the loading screen over the fade, and SYSTEM puts it back.
  static void SwitchLayerHdlLoadAndTipsCtrl(SceneManager::CanvasType canvasType);

  // Shared windows are made on first use and last as long as the shell. Each getter is declared here and defined beside
  // its window: see shared_windows.h.

  static SharedWindows& Windows();
  // The one modal window of a type, made on first use. Empty for a type without a template of its own.
  static Ref<CguiOpenWindowCtrl> CreateOpenWindow(CguiOpenWindowCtrl::WINDOW_TYPE windowType);

  static CguiOpenWindowCtrl& HdlOpenWindowBasic();
  static CguiOpenWindowCtrl& HdlOpenWindowNoStone();
  static CguiOpenWindowCtrl& HdlOpenWindowUseItem();
  static CguiOpenWindowCtrl& HdlOpenWindowFollow();
  // Another player's details, with what they lend.
  static FollowWindowCtrl& HdlFollowWindowCtrl();
  static CguiOpenWindowCtrl& HdlOpenWindowItemInfo();
  static CguiOpenWindowCtrl& HdlOpenWindowServerError();

  static CguiCmnMenuCtrl& HdlCmnMenu();
  static Node& HdlServerConnectObj();
  static LoadAndTipsCtrl& HdlLoadAndTipsCtrl();
  static HelpWindowCtrl& HdlHelpWindowCtrl();

  // Items and lists.

  static GetItemWindowCtrl& HdlGetItemWindowCtrl();
  static ItemPresetWindowCtrl& HdlItemPresetWindowCtrl();
  static PurchaseConfirmWindow& HdlPurchaseConfirmWindow();
  static WindowWildResult& HdlShopWildReleaseWindow();
  static GetMultiItemWindowCtrl& HdlGetItemSetWindowCtrl();
  static ItemDetailCtrl& HdlItemDetailCtrl();
  static CmnItemWindowCtrl& HdlCmnItemWindowCtrl();
  // The furniture detail window; defined beside TreeHouseFurnitureWindowCtrl.
  static TreeHouseFurnitureWindowCtrl& HdlTreeHouseFurnitureWindowCtrl();
  static CmnFeedPageWindowCtrl& HdlCmnFeedPageWindowCtrl();
  static CmnReleaseConditionWindowCtrl& HdlCmnReleaseConditionWindowCtrl();
  static RewardListWindowCtrl& HdlEventCoopWindowCtrl();
  static CguiOpenWindowCtrl& HdlSellItemInfoWindowCtrl();
  static CguiOpenWindowCtrl& HdlSetItemDetailWindowCtrl();
  // The warning before a gem exchange, with its check box.
  static ExchangeWarningWindow& HdlExchangeWarningWindow();
  // The sort window of the character, photo and follow lists; it makes the two filter windows with it.
  static SortWindowCtrl& HdlOpenWindowSortFilter();
  static FriendsFilterWindowCtrl& HdlFriendsFilterWindowCtrl();
  static PhotoFilterWindowCtrl& HdlPhotoFilterWindowCtrl();
  // Those of the accessory lists, made anew for each opening.
  static AccessorySortWindowCtrl& HdlAccessorySortWindow();
  static AccessoryFilterWindowCtrl& HdlAccessoryFilterWindow();
  static AccessoryWindowCtrl& HdlAccessoryWindowCtrl();
  static DetachableAccessoryWindowCtrl& HdlDetachableAccessoryWindowCtrl();
  static AccessoryCheckWindowCtrl& HdlAccessoryCheckWindowCtrl();
  static AccessoryCheckWindowCtrl& HdlAccessoryOwnerSettingWindowCtrl();
  static AccessoryCheckWindowCtrl& HdlAccessoryReleaseWindowCtrl();

  // Accounts, tutorial and social.
  static WebViewWindowCtrl& HdlWebViewWindowCtrl();
  static TutorialMaskCtrl& HdlTutorialMaskCtrl();
  static AdvertiseBannerCtrl& HdlAdevertiseBannerCtrl();

  // Quests, battles and training.

  static Node& HdlQuestWindowCtrl();
  static StaminaRecoveryWindowCtrl& HdlStaminaRecoveryWindowCtrl();
  static QuestSkipWindowsCtrl& HdlQuestSkipWindowsCtrl();
  static SelQuestCountRecoveryWindowCtrl& HdlSelQuestCountRecoveryWindowCtrl();
  static CguiOpenWindowCtrl& HdlOpenWindowBonusPhotoInfo();
  static CguiOpenWindowCtrl& HdlOpenWindowTrainingEnemyInfo();

  // Characters, parties, photos and accessories.

  // The shared party editor ("CharaDeckBase"), made hidden; defined beside SelCharaDeckCtrl.
  static PartyEditor& HdlSelCharaDeck();
  // The character detail window, made hidden; defined beside CharaWindowCtrl.
  static CharaWindowCtrl& HdlCharaWindowCtrl();
  // The photo detail window, made hidden; defined beside PhotoWindowCtrl.
  static PhotoWindowCtrl& HdlPhotoWindowCtrl();
  static CguiOpenWindowCtrl& HdlOpenWindowPartyName();
  static CguiOpenWindowCtrl& HdlOpenWindowUserSkill();
  static CguiOpenWindowCtrl& HdlOpenWindowPartyCaution();
  static CguiOpenWindowCtrl& HdlOpenWindowOrderCard();
  // The party editor's automatic formation and special PvP tactics windows, below its window holder.
  static RecommendedDeckWindowCtrl& HdlOpenWindowRecommendedDeck();
  static SelTacticsSkillInfoWindowCtrl& HdlOpenWindowTacticsSkillInfo();
  static SelTacticsSkillChangeWindowCtrl& HdlOpenWindowTacticsSkillChange();
  // The dress-up mirror and its wipe; defined beside them.
  static DressUpWindowCtrl& HdlDressUpWindowCtrl();
  static DressUpWipeCtrl& HdlDressUpWipeCtrl();

  // Gacha and shop.

  static CguiOpenWindowCtrl& HdlMonthlyConfirmWindowCtrl();
  // The gacha's rate, box and step-up windows; defined beside them. A rate window that was destroyed is made anew.
  static GachaWindowInfoCtrl& HdlGachaWindowInfoCtrl();
  // The paid-currency window and the two pass windows, which the shop room defines.
  static SelPurchaseStoneWindowCtrl& HdlSelPurchaseStoneWindowCtrl();
  static SelMonthlyPackWindowCtrl& HdlSelMonthlyPackWindowCtrl();
  static SelMonthlyPackAfterWindowCtrl& HdlSelMonthlyPackAfterWindowCtrl();
  static GachaWindowBoxInfoCtrl& HdlGachaWindowBoxInfoCtrl();
  static GachaWindowStepInfoCtrl& HdlGachaWindowStepInfoCtrl();

  // Home, tree house and missions.

  static SelMissionProgressCtrl& HdlMissionProgressCtrl();

  void Update() override;

 private:
  struct Shell;

  static Shell& Built();
  static ui::Canvas& MainCanvas(SceneManager::CanvasType type);
  // Hides the background unless both names are there.
  static void ChangeBg(const BgName& objName, const BgName& textureName, const Shared<gfx::Texture>& texture = nullptr);
  void FollowScreen();

  std::unique_ptr<Shell> shell_;
  std::optional<ReferenceResource> referenseResource_;
  Vec2Int oldScreenSize_;
};
