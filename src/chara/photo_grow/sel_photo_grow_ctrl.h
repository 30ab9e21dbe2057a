// SelPhotoGrowCtrl: the photo growth screen of the character scene. The player chooses a base from all their photos,
// then materials for it, by tap or by conditions, sees where the growth would take the base, confirms, and the
// server grows it. Handlers only ask for a mode; the frame step changes it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include "chara/photo/photo_icon_rows.h"
#include "chara/photo/sel_photo_edit_ctrl.h"
#include "chara/photo_grow/photo_grow_auth_host.h"
#include "chara/photo_grow/photo_grow_select_window_ctrl.h"
#include "core/scene/scene_name.h"
#include "data/photo/photo_grow_rules.h"
#include "data/photo/photo_pack_data.h"
#include "data/sort_filter/sort_filter_define.h"
#include "data/sort_filter/sort_target.h"
#include "data/user/user_option_data.h"
#include "engine/base/callback.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "ui/lists/size_change_btn_gui.h"
#include "ui/missions/notice_hold.h"

class CguiButtonCtrl;
class IconPhotoCtrl;
struct CampaignGrowData;

class PhotoGrowAuth;

class SelPhotoGrowCtrl : public Component, private PhotoGrowAuthHost {
 public:
  MEMBER_ENUM(Mode, INVALID, PHOTO_SELECT, GROW_MAIN, OW_CONFIRM, SERVER_REQUEST_GROW, GROW_EFFECT);
  MEMBER_ENUM(PhotoGrowEffectPahse, None, Initialize, GageUp, GrowResult, BreakthroughLimitMax, GrowthMax, ReturnPhoto,
              TouchWait, Refresh);

  static constexpr const char* UP_PARAM_COLOR_CODE = "#FF7C17FF";
  static constexpr const char* NORMAL_PARAM_COLOR_CODE = "#533C06FF";
  // The balloon over a material that raises the base's level rank.
  static constexpr const char* kLimitOverText = "極限突破";
  static constexpr Color UP_PARAM_COLOR = Color::FromBytes(255, 124, 23);
  static constexpr Color NORMAL_PARAM_COLOR = Color::FromBytes(83, 60, 6);

  using PhotoList = std::vector<Shared<PhotoPackData>>;
  using IconPhotoSet = SelPhotoEditCtrl::IconPhotoSet;

  struct SetupParam {
    // A scene other than None when leaving the current mode leaves the character scene for it.
    Callback<SceneName()> onReturnSceneNameCB;
  };

  // A material that raises the base's limit, as the confirmation shows it.
  struct FeedPhotoPack {
    Shared<PhotoPackData> data;
    bool IsDispOverlimits = false;
  };

  struct GUI;

  SelPhotoGrowCtrl();
  ~SelPhotoGrowCtrl() override;

  void Init();
  void Setup(const SetupParam& param);
  // Opens the material panel on one of the player's photos, without the base list.
  void SetupBySceneForce(std::int64_t photoId);
  void OnClickMenuReturn(Callback<> callback);
  // When the scene is left.
  void Dest();

  Mode CurrentMode = Mode::INVALID;
  PhotoGrowEffectPahse GrowEffectPahse = PhotoGrowEffectPahse::None;

  // For tests and tours: what the screen shows.
  const GUI& Gui() const { return *guiData; }
  const PhotoList& FeedPhotoPackList() const { return feedPhotoPackList; }
  // The presentation, which exists only in GROW_EFFECT.
  const Ref<PhotoGrowAuth>& photoGrowAuth() const { return photoGrowAuth_; }

  void Update() override;
  void OnDestroy() override;

 private:
  // Building and the lists (sel_photo_grow_ctrl.cpp).
  void SetupSizeChanges();
  void RegisterSorts();
  void ReloadDataManager();
  void ExecSort() const;
  void SetupCampaign();
  // Sets each cell of a row from its entry, with the marks that `marksOf` gives; an empty cell shows nothing.
  void FillIconRow(int index, Node& row, const SizeChangeBtnGUI& sizes, std::vector<IconPhotoSet>& cells,
                   const PhotoList& entries, SortFilterDefine::SortType sortType,
                   const std::function<PhotoGrowRules::CellMarks(const Shared<PhotoPackData>&)>& marksOf);
  void ResizeTop();
  void ResizeMain();
  void OnStartItemPhotoSelect(int index, Node& row);
  void OnUpdateItemPhotoSelect(int index, Node& row);
  void OnTouchSelectBasePhotoIcon(IconPhotoCtrl& icon);
  void StepMode();
  void EnterMode(Mode requested, Mode from);
  void ShowTop();

  // The material panel (photo_grow_materials.cpp).
  PhotoGrowRules::GrowPhoto RulePhoto(const PhotoPackData& photo) const;
  const PhotoGrowRules::GrowPhoto* RuleBase() const;
  bool CheckBasePhoto() const;
  bool CanLevelLimitOver(const Shared<PhotoPackData>& ppd) const;
  PhotoList UnSelectableMaterialPhotoList(const PhotoList& targetPhotoList) const;
  SortTarget SortTargetPhotoMaterial() const;
  void OnStartItemMainFeed(int index, Node& row);
  void OnUpdateItemMainFeed(int index, Node& row);
  void OnTouchSelectMaterialPhotoIcon(IconPhotoCtrl& iconPhoto);
  void OnUpdatePhotoLock(IconPhotoCtrl& iconPhoto);
  Routine RequestUpdatePhoto(Shared<PhotoPackData> photoPackData);
  void WindowCloseStatusCallBack(const PhotoGrowSelectWindowCtrl::RarityList& rarityList,
                                 const PhotoGrowSelectWindowCtrl::LevelTypeList& photoLevelList,
                                 const PhotoGrowSelectWindowCtrl::PhotoTypeList& photoTypeList);
  void AutoSelectGrowPhotoList();
  void ShowSelectionMarks() const;
  void RefreshMain() const;
  void SettingGrowMain();
  void SettingGrowMainBySelectInfo();
  void ClearFeedPhotoPackList();
  bool ReturnPhotoSelect();

  // The buttons, the confirmation and the growth (photo_grow_confirm.cpp).
  void OnClickButton(CguiButtonCtrl& button);
  void OpenCharacteristicWindow() const;
  void OnClickPhotoGrowExecuteButton(CguiButtonCtrl& button);
  bool OnSelectOpenWindowButtonCallback(int index);
  void OnStartItemWindowPhotoGrow(int index, Node& row);
  void OnUpdateItemWindowPhotoGrow(int index, Node& row);
  Routine ServerRequestGrow(Shared<PhotoPackData> basePhoto, PhotoList feedPhotoList);
  // Entering GROW_EFFECT: the presentation, or for a growth that was not answered the material panel again.
  void StartGrowEffect();
  // After the growth: a base that can still grow comes back in the material panel, one fully grown goes back to the
  // list.
  void ReturnAfterGrowth();
  void ShowMainAfterGrowth();
  bool IsMaterialPanelShown() const override { return mainShown_; }
  void SettingGrowMainDuringAuth() override;
  void RefreshAfterAuth() override;
  int Cost() const;

  Mode requestMode = Mode::INVALID;
  SetupParam setupParam;
  std::unique_ptr<GUI> guiData;
  SortFilterDefine::SortType sortTypeTop = SortFilterDefine::SortType::LEVEL;
  SortFilterDefine::SortType sortTypeMain = SortFilterDefine::SortType::LEVEL;
  PhotoList haveAllPhotoPackList;
  PhotoList havePhotoPackList;
  PhotoList dispAllPhotoPackList;
  PhotoList dispPhotoPackList;
  Shared<PhotoPackData> basePhotoPackData;
  PhotoList feedPhotoPackList;
  std::vector<FeedPhotoPack> _feedPhotoPackList;
  std::vector<photo_icon_rows::ConfirmRow> confirmRows_;
  std::vector<std::int64_t> deckPhotoDataIdList;
  // The same, for lookups over thousands of photos.
  std::unordered_set<std::int64_t> inUseIds_;
  bool simulateGrowLvMax = false;
  bool SimulateGrowBreakLimitMax = false;
  UserOptionData cloneUserOptionData;
  PhotoGrowSelectWindowCtrl::RarityList LatestRarityList;
  PhotoGrowSelectWindowCtrl::LevelTypeList LatestPhotoLevelList;
  PhotoGrowSelectWindowCtrl::PhotoTypeList LatestPhotoTypeList;
  PhotoList optionPhotoPacks;
  RoutineHandle serverRequestGrow;
  RoutineHandle releaseRequest_;
  std::unique_ptr<SizeChangeBtnGUI> topSizeChange_;
  std::unique_ptr<SizeChangeBtnGUI> mainSizeChange_;
  std::optional<PhotoGrowRules::GrowPhoto> ruleBase_;
  // The material panel is shown by its START; false once its END has hidden it.
  bool mainShown_ = false;
  bool topShown_ = false;
  bool growAnswered_ = false;
  // The mission notices wait from the growth's confirmation until its presentation shows the result, which takes it.
  MissionNoticeHold growHold_;
  Ref<PhotoGrowAuth> photoGrowAuth_;
};
