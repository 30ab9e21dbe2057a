/*
 * Turns a window's id into the row from which SharedWindows makes and places it. PlaceOf searches
 * one constant table, whose rows are written out or come from three helpers for windows that share
 * a parent and a source. A row only describes: nothing is made here, and ids in `below`, `above`
 * and `lifts` are looked up when the window is placed, so they may name windows that do not exist
 * yet. Positions are sibling indices, so a neighbour is only a useful reference when it has the
 * same parent as the window.
 */
#include "ui/shell/window_places.h"

namespace {

using enum WindowId;
using enum WindowPlace::Source;

// The name serves twice, as the end of the path and as the node's name: "Window_Caution" loads
// "SelCmn/GUI/Prefab/GUI_CharaDeck_Window/Window_Caution" and the instance is called
// "Window_Caution". Renaming a node here therefore also changes what is loaded. No neighbours are
// given, so each new one goes last in the holder, in front of those made before it, and none is
// fitted to the safe area or hidden after its set-up.
WindowPlace DeckWindow(const std::string& name) {
  return {.source = kAsset,
          .parent = CharaDeckHolder,
          .path = "SelCmn/GUI/Prefab/GUI_CharaDeck_Window/" + name,
          .name = name};
}

// The party editor's own windows, which ship with the client.
WindowPlace DeckBuiltInWindow(const std::string& name) {
  // Only the source differs, so parent, path and name follow any change to DeckWindow. The source
  // decides the loader in SharedWindows: this one goes through Resources instead of AssetManager.
  WindowPlace place = DeckWindow(name);
  place.source = kBuiltIn;
  return place;
}

// A window of the system panel over the fade of a scene change, kept to the safe area.
WindowPlace OverFade(const std::string& path) {
  // Placed directly above the mask, not at the very end. With the mask at 6 the first of these
  // windows lands on 7; a second one made later also takes 7 and pushes the first to 8, so the
  // later one lies behind the earlier. The same path may serve two ids, as it does for SortFilter
  // and AccessorySort: each id gets an instance of its own.
  return {.source = kAsset, .parent = SystemPanel, .path = path, .above = {FadeMask}, .safeArea = true};
}

// Neighbours often name each other, so that the order does not depend on which is made first. With
// FadeMask at 5, Photo made first takes 5 and Follow then takes 5 below it, leaving Photo 6 and
// the mask 7. Made the other way round, Follow takes 5, and Photo goes above it to 6, with the
// same result. A new pair needs both entries too. Each id may have one row, since a map keeps the
// first of two equal keys and drops the other silently. Fields must stand in the order of their
// declaration, `below` before `above`.
const std::map<WindowId, WindowPlace> kPlaces = {
    // The shell's own.
    {CmnMenu,
     {.source = kBuiltIn,
      .parent = SystemPanel,
      .path = "Cmn/GUI/Prefab/GUI_CmnMenu",
      .below = {TouchMask},
      .safeArea = true}},
    {MissionProgress,
     {.source = kBuiltIn, .parent = SystemPanel, .path = "prefab/CguiBaseTemplate", .name = "MissonProgress"}},
    {ServerConnect, {.source = kAsset, .parent = SystemPanel, .path = "Cmn/GUI/Prefab/Server_Connect"}},
    {WebView,
     {.source = kAsset,
      .parent = SystemPanel,
      .path = "Cmn/GUI/Prefab/CmnWebWindow",
      .above = {ServerConnect},
      .safeArea = true}},
    {ServerError,
     {.source = kAsset, .parent = MessagePanel, .path = "prefab/CmnOpenWindow_ServerError", .safeArea = true}},
    {LoadAndTips, {.source = kPanel, .parent = SystemPanel, .name = "LoadAndTips", .above = {MiddleArea}}},
    {Help,
     {.source = kAsset, .parent = SystemPanel, .path = "SceneOption/GUI/Prefab/GUI_HelpWindow", .safeArea = true}},
    // Items and lists.
    {CmnItem, {.source = kParent, .parent = SystemPanel}},
    {ItemPreset, {.source = kParent, .parent = SystemPanel}},
    {SetItemDetail,
     {.source = kAsset,
      .parent = MiddleArea,
      .path = "Cmn/GUI/Prefab/GUI_Cmn_SetItemDetailWindow",
      .above = {PurchaseStone, GachaInfo}}},
    {SellItemInfo,
     {.source = kAsset,
      .parent = MiddleArea,
      .path = "Cmn/GUI/Prefab/GUI_Cmn_ShopWindow_Normal",
      .name = "sellItemInfoWindow"}},
    {ItemDetail,
     {.source = kAsset, .parent = OverlayWindowPanel, .path = "Cmn/GUI/Prefab/GUI_Cmn_ItemInfo", .hidden = true}},
    {ReleaseCondition,
     {.source = kAsset, .parent = OverlayWindowPanel, .path = "Cmn/GUI/Prefab/GUI_Cmn_Window_LockInfo"}},
    {FeedPage, {.source = kPanel, .parent = MiddleArea, .name = "CmnFeedPageWindowCtrl"}},
    {EventCoop, {.source = kPanel, .parent = MiddleArea, .name = "RewardListWindow"}},
    {SortFilter, OverFade("SelCmn/GUI/Prefab/GUI_SortWindow")},
    {FriendsFilter, OverFade("SelCmn/GUI/Prefab/GUI_FilterWindow_Friends")},
    {PhotoFilter, OverFade("SelCmn/GUI/Prefab/GUI_FilterWindow_Photo")},
    {AccessorySort, OverFade("SelCmn/GUI/Prefab/GUI_SortWindow")},
    {AccessoryFilter, OverFade("SceneAccessory/GUI/Prefab/GUI_AccessoryFilter_Window")},
    // Tutorial and social.
    {TutorialMask,
     {.source = kAsset, .parent = SystemPanel, .path = "Tutorial/GUI/Tutorial_Mask", .below = {FadeMask}}},
    {Follow,
     {.source = kAsset,
      .parent = SystemPanel,
      .path = "SceneFriend/GUI/Prefab/GUI_Friend_Window_FollowData",
      .below = {FadeMask, Photo, Accessory},
      .safeArea = true}},
    // In the middle layer, above the title and below the questions that are asked over it.
    {AdvertiseBanner,
     {.source = kBuiltIn,
      .parent = SystemPanel,
      .path = "prefab/CguiBaseTemplate",
      .name = "AdvertiseBanner",
      .below = {CommonWindow}}},
    // Quests, battles and training.
    {Quest,
     {.source = kAsset,
      .parent = SystemPanel,
      .path = "SceneQuest/GUI/Prefab/GUI_Quest_Window",
      .above = {TouchMask},
      .safeArea = true}},
    {QuestSkip,
     {.source = kBuiltIn, .parent = SystemPanel, .path = "Cmn/GUI/Prefab/GUI_QuestSkipWindow", .above = {TouchMask}}},
    {QuestCountRecovery, {.source = kPanel, .parent = MiddleArea, .name = "QuestCountRecoveryWindow"}},
    {StaminaRecovery, {.source = kPanel, .parent = SystemPanel, .name = "StaminaRecoveryWindow"}},
    {BonusPhotoInfo,
     {.source = kAsset,
      .parent = MiddleArea,
      .path = "SceneBattleSelector/GUI/Prefab/GUI_BattleSelector_PhotoInfoWindow"}},
    {TrainingEnemyInfo,
     {.source = kAsset,
      .parent = SystemPanel,
      .path = "SceneTraining/GUI/Prefab/Training_EnemyInfo_Window",
      .safeArea = true}},
    // Characters and parties.
    {Chara,
     {.source = kAsset,
      .parent = OverlayWindowPanel,
      .path = "SelCmn/GUI/Prefab/GUI_CharaInfo",
      .below = {DressUpWipe},
      .lifts = ReleaseCondition,
      .hidden = true}},
    {DressUp,
     {.source = kAsset,
      .parent = SystemPanel,
      .path = "SelCmn/GUI/Prefab/GUI_DressUp",
      .below = {MiddleArea},
      .safeArea = true,
      .hidden = true}},
    {DressUpWipe,
     {.source = kAsset,
      .parent = OverlayWindowPanel,
      .path = "SelCmn/GUI/Prefab/DressUp_AllWipe",
      .above = {Chara},
      .hidden = true}},
    {ExchangeWarning, OverFade("SceneCharaEdit/GUI/Prefab/GUI_CharaEdit_Window_Exchange")},
    // Moved onto the FRONT canvas by its controller.
    {CharaDeck, {.source = kPanel, .parent = None, .name = "CharaDeckBase", .safeArea = true, .hidden = true}},
    {RecommendedDeck, DeckWindow("Window_AutoDeck")},
    {PartyName, DeckBuiltInWindow("Window_PartyName")},
    {UserSkill, DeckBuiltInWindow("Window_UserSkill")},
    {TacticsSkillChange, DeckWindow("Window_TacticsSkill_Change")},
    {TacticsSkillInfo, DeckWindow("Window_TacticsSkill_Info")},
    {PartyCaution, DeckWindow("Window_Caution")},
    {OrderCard, DeckBuiltInWindow("Window_OrderCardInfo")},
    // Photos, accessories and furniture.
    {Photo,
     {.source = kAsset,
      .parent = SystemPanel,
      .path = "SelCmn/GUI/Prefab/GUI_PhotoWindow",
      .below = {FadeMask},
      .above = {Follow},
      .hidden = true}},
    {Accessory,
     {.source = kAsset,
      .parent = SystemPanel,
      .path = "SceneAccessory/GUI/Prefab/GUI_AccessoryWindow",
      .below = {FadeMask},
      .above = {Follow}}},
    {AccessoryRelease, {.source = kPanel, .parent = MiddleArea, .name = "AccessoryReleaseWindowCtrl"}},
    {AccessoryOwnerSetting, {.source = kPanel, .parent = MiddleArea, .name = "AccessoryOwnerSettingWindowCtrl"}},
    {AccessoryCheck, {.source = kPanel, .parent = MiddleArea, .name = "AccessoryCheckWindowCtrl"}},
    {DetachableAccessory,
     {.source = kPanel, .parent = MiddleArea, .name = "DetachableAccessoryWindowCtrl", .below = {FeedPage}}},
    {TreeHouseFurniture,
     {.source = kAsset, .parent = SystemPanel, .path = "SelCmn/GUI/Prefab/GUI_InteriorWindow", .below = {FadeMask}}},
    // Gacha and shop.
    {GachaInfo,
     {.source = kBuiltIn,
      .parent = MiddleArea,
      .path = "SceneGacha/GUI/Prefab/GUI_GachaWindow_Info",
      .below = {SetItemDetail}}},
    {GachaBoxInfo, {.source = kBuiltIn, .parent = MiddleArea, .path = "SceneGacha/GUI/Prefab/GUI_GachaWindow_InfoBox"}},
    {GachaStepInfo,
     {.source = kBuiltIn, .parent = MiddleArea, .path = "SceneGacha/GUI/Prefab/GUI_GachaWindow_InfoStep"}},
    {ShopWildRelease,
     {.source = kAsset,
      .parent = CommonWindow,
      .path = "SceneShop/GUI/Prefab/Shop_Window_Yasei_After",
      .safeArea = true}},
    {PurchaseStone, {.source = kPanel, .parent = MiddleArea, .name = "PurchaseWindow", .below = {SetItemDetail}}},
    {MonthlyPack, {.source = kPanel, .parent = MiddleArea, .name = "MonthlyPackWindow"}},
    {MonthlyPackAfter, {.source = kPanel, .parent = MiddleArea, .name = "MonthlyPackAfterWindow"}},
    {PurchaseConfirm,
     {.source = kAsset,
      .parent = SystemPanel,
      .path = "SceneShop/GUI/Prefab/GUI_PurchaseConfirm_Window",
      .name = "purchaseConfirmWindow",
      .above = {MissionProgress}}},
    {MonthlyConfirm,
     {.source = kBuiltIn,
      .parent = SystemPanel,
      .path = "prefab/CmnMonthlyConfirmWindow",
      .name = "MonthlyConfirmWindow",
      .above = {MissionProgress}}},
};

}  // namespace

// The reference points into the table, which never changes, so callers may hold it while they make
// or move other windows.
const WindowPlace& PlaceOf(WindowId id) {
  // SharedWindows::GetNode returns a panel that was entered with AddPanel before it asks here.
  // PutInPlace and FinishMaking ask straight away, so they take only ids that have a row.
  if (!kPlaces.contains(id)) Fail("the shell has no {}", id);
  return kPlaces.at(id);
}
