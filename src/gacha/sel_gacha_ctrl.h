// SelGachaCtrl: the gacha screen: its top with the carousel of gachas, the confirmation and the costs of a pull, the
// pull itself, the result, and the tutorial's free pull.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/scene/scene_name.h"
#include "data/gacha/gacha_pack_data.h"
#include "data/gacha/play_result.h"
#include "engine/base/routine_host.h"
#include "gacha/gacha_center_info.h"
#include "gacha/gacha_cost_rules.h"
#include "gacha/gacha_result_gui.h"
#include "gacha/gacha_top_gui.h"

class GachaAuthCtrl;
struct GachaOpenParam;
class RenderTextureChara;

class SelGachaCtrl : public Component {
 public:
  static constexpr int GACHA_VIEW_LIMIT_DAY = 100;
  static constexpr float INFO_DISP_UPDATE_TIME = 7;
  static constexpr float ICON_SIZE = 38;

  // The last pull asked for; the result's one-more button reads it.
  struct LastSelectGacha {
    int id = 0;
    bool isLeftBtn = false;
    bool isStepUp = false;
    int stepNextGachaId = 0;
    int stepNextNum = 0;
  };

  SelGachaCtrl();
  ~SelGachaCtrl() override;

  // The scene's side: made once, then for every visit Setup, SetupGachaData once the list is there, UpdateSel in
  // every frame, and Disable on leaving.
  void Init();
  void Setup(Shared<GachaOpenParam> args);
  void SetupGachaData();
  void UpdateSel();
  void Disable();
  void Destroy();
  void OnClickReturnButton();
  void Update() override;
  void OnDestroy() override;

  std::function<void(SceneRequest)> requestNextSceneCb;
  std::function<bool()> isRequestingNextSceneCb;

  bool IsTutorial() const;
  bool RenderCharaQPFinishedSetup() const;
  bool IsDispGuiResult() const;
  DateTime GachaPackDataLastUpdateTime() const { return GachaPackDataLastUpdateTime_; }
  const GachaPackList& Packs() const { return gachaPackDataList; }
  Shared<GachaPackData> CurrentPack() const { return currentGachaPackData; }
  bool IsPulling() const { return static_cast<bool>(GachaPlayActionCoroutine); }

  // The top.
  void RefreshGachaPackDataList(int focusGachaId, bool refreshMonthlyPackData, bool isSetup);
  void UpdateStoneNum(const Shared<GachaPackData>& pack);
  void UpdateGachaTopDispData(const Shared<GachaPackData>& pack);
  void ChangeCenterInfo(bool viewBanner);
  void SetDisplayCmnMenu(bool disped);
  bool CenterInfoDisplayedBanner() const { return centerInfo_->CenterInfoDisplayedBanner(); }

  // The cost rules, over the screen's monthly passes.
  void RefreshEnableMonthlyPackData();
  bool IsMatchingSubItemUseCondition(const GachaStaticTypeData& typeData, bool useNowPackData) const;
  bool IsSubstituteEnable(const GachaStaticTypeData& staticTypeData) const;
  bool IsDiscountEnable(const GachaStaticTypeData& staticTypeData, const DynamicGachaTypeData* dynamicTypeData) const;
  bool ChkStepResetTimeIsOver(DateTime stepResetTime) const;
  bool ChkSwitchEnableSubstitute(const GachaStaticTypeData& staticTypeData, bool nowPackEnableSubstitute);

  // The confirmation and the pull.
  void OpenExecuteGachaConfirmWindow(bool isLeftBtn, const Shared<GachaPackData>& gpd);
  bool OnChoiceOpenWindow(int index);
  void OnClickBoxResetButton();
  void OnSuccessPurcheseStone();
  void OnSuccessPurcheseMonthlyPack();

  // The result.
  void SetupGachaResult(const Shared<PlayResult>& playResult);
  void ClearResultIconList();
  void UpdateGachaResultOneMoreBtn(const GachaStaticData& execGachaStaticData);
  void ChangeModeResultToTop();

  // True once the tutorial's signal has been given; it is cleared at each step.
  bool gotoNextStepByTutorial = false;
  LastSelectGacha lastSelectGacha;

 private:
  Routine GachaPlayAction(int gachaId, int gachaType, int useItemId);
  Routine BoxReset(int id);
  Routine RefreshGachaTop(bool getServerdata);
  Routine PopupInitialWaitSync();
  Routine Tutorial();
  Routine OpenRefreshMessage(std::string text);
  Routine AskBoxReset(int gachaId);

  void OnStartItem(int index, Node& go);
  void OnUpdateItem(int index, Node& go);
  void OnChangeFocusItem(int index, Node& go);
  void OnClickGachaBannerImg(int index);
  void SetCurrentBanner(int objectIndex);
  int GetFocusGachaIndex(int gachaId) const;
  void UpdateGachaPackDataList();
  void UpdateGachaTopBtnLeft(const GachaPackData& pack);
  void UpdateGachaTopBtnRight(const GachaPackData& pack);
  void ShowCost(GachaButtonSet& button, int itemId, int cost) const;
  void ButtonTail(GachaButtonSet& button, const GachaPackData& pack, const GachaStaticTypeData& type,
                  const DynamicGachaTypeData& user, bool sale);
  bool ApplyDiscount(GachaButtonSet& button, const GachaStaticTypeData& type, const DynamicGachaTypeData& user,
                     int& cost, bool& freeShown) const;
  void LookSpentWhenRefused(GachaButtonSet& button, const GachaPackData& pack) const;
  void ShowRouletteText(GachaButtonSet& button, const GachaPackData& pack, const char* doneText) const;

  void OnClickGachaBtn(bool isLeftBtn);
  void OnClickReload();
  void OnClickTouchPanel();
  void OnClickDetailInfo();
  void OnClickCharaInfo();
  void OnClickPhotoInfo();
  void OnClickFurnitureInfo();
  void OnClickBoxCheckBtn();
  void OnClickItemBoard(int board);
  void OnClickGachaResultOnemoreBtn();
  void OnClickGachaResultFriendsBtn();
  void OnClickGachaResultPartyBtn();
  void OnClickGachaResultNextBtn();
  void OnClickTreeHouseButton();
  void OnClickBoxCheckButtonResult();
  void OnClickStepCheckButton();

  bool IsSceneChanging() const { return isRequestingNextSceneCb && isRequestingNextSceneCb(); }
  bool IsCarouselMoving() const;
  bool IsResultButtonBlocked() const;
  Shared<GachaPackData> FindPack(int gachaId) const;
  int Owned(int itemId) const;
  // Pauses the centre's rotation while the window that `open` brings is up.
  Routine WithRotationPaused(Routine window);
  // The shared windows of the rates, the box and the steps, until each has closed.
  Routine OpenDetailWindow(Shared<GachaPackData> pack);
  Routine OpenBoxInfoWindow(Shared<GachaStaticData> gacha);
  Routine OpenFurnitureWindow(int itemId);
  Routine OpenStepInfoWindow(Shared<GachaStaticData> gacha);
  // The draw presentation of a result, until it has ended.
  Routine PlayPresentation(Shared<PlayResult> result, bool tutorial);
  void DestroyPresentation();
  void DestroyDetailWindow();
  bool leaving_ = false;
  void RequestScene(SceneRequest request) const;

  std::optional<GachaTopView> guiDataTop;
  std::optional<GachaButtonSet> buttonLeft_;
  std::optional<GachaButtonSet> buttonRight_;
  std::optional<GachaResultGUI> guiDataResult;
  std::optional<GachaCenterInfo> centerInfo_;
  std::vector<Ref<Node>> resultIconObjList;
  // The cost item that each board shows; 0 for none.
  std::vector<int> itemIds_;
  Ref<RenderTextureChara> RenderCharaQP;
  // The draw presentation: made at the first pull of a visit, torn down when the screen is disabled or destroyed.
  std::unique_ptr<GachaAuthCtrl> gachaAuthCtrl;
  // The shared rate window, once the screen has opened it.
  Ref<Node> gachaWindowInfo_;

  Shared<GachaOpenParam> sceneOpenParam;
  GachaPackList gachaPackDataList;
  Shared<GachaPackData> currentGachaPackData;
  int currentBannerBtnIndex = 0;
  std::vector<std::pair<int, GachaBannerView>> gachaBannerImgMap;
  // The pack that each carousel object shows now.
  std::unordered_map<const Node*, int> shownPackIndex_;
  DateTime GachaPackDataLastUpdateTime_;
  gacha::MonthlyPassPair passes_;
  bool focusForceChanged = false;
  bool gachaIdChanged = false;
  bool clickSoundMuted_ = false;

  RoutineHandle GachaPlayActionCoroutine;
  RoutineHandle StartPopupPlay;
  RoutineHandle RefreshGachaTop_;
  RoutineHandle tutorial_;
  RoutineHandle window_;
  // Last, so that its routines are the first to go.
  RoutineHost routines_;
};
