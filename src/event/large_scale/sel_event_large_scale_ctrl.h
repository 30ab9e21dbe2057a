// SelEventLargeScaleCtrl: the panel of a large event: its illustrated map in the hub's map box, dragged to scroll,
// with a point for each quest map, the routes to them, the car on the selected point, the new, complete and lock
// marks with the lock's reason, the pickup rewards, and the unlock of a point with its key item; beside it the event's
// banner, term, coins and the shop, gacha and mission buttons. The map's widgets are in large_scale_map_view.h.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/animation/ex_animator.h"
#include "core/touch/touch_manager.h"
#include "data/event/large_event_data.h"
#include "data/quest/quest_ui_map_info.h"
#include "data/quest/quest_util.h"
#include "engine/base/routine.h"
#include "engine/base/routine_host.h"
#include "engine/render/material.h"
#include "engine/ui/view.h"
#include "event/large_scale/large_scale_map_view.h"
#include "event/large_scale/large_scale_rules.h"
#include "ui/quest/quest_util_widgets.h"
#include "ui/shell/event_panel.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

class SelEventLargeScaleCtrl : public Component, public EventPanel {
 public:
  using PointTouchCB = Callback<void(Node&)>;

  static constexpr int LockByTimeReplaceId = 1;
  static constexpr int LockByFreeKeyReplaceId = 2;
  static constexpr int LockByPaidKeyReplaceId = 3;
  static constexpr float DEFAULT_SCREEN_HEIGHT = 1760;
  static constexpr float DEFAULT_SCREEN_WIDTH = QuestUtil::DEFAULT_SCREEN_WIDTH;
  static constexpr float MAP_MASK_IMAGE_HEIGHT = DEFAULT_SCREEN_HEIGHT - DEFAULT_SCREEN_HEIGHT;
  static constexpr float kPointTouchSize = 200;

  // The side panel.
  struct PointSelectGUI : View<PointSelectGUI> {
    static constexpr ViewPlace kPlaces[] = {{"SceneEvent/GUI/Prefab/GUI_Event_Map_PointSelect", ""}};
    // Empties the term and hides the mission's new mark.
    explicit PointSelectGUI(Node& root);

    Ref<Node> baseObj = root;
    Ref<CguiButtonCtrl> Btn_ShopEvent = Bind<CguiButtonCtrl>("Right/EventInfo/Btn_ShopEvent");
    Ref<CguiButtonCtrl> Btn_Gacha = Bind<CguiButtonCtrl>("Right/EventInfo/Btn_Gacha");
    Ref<CguiRawImageCtrl> EventBanner = Bind<CguiRawImageCtrl>("Left/EventBanner");
    Ref<CguiTextCtrl> Txt_Term = Bind<CguiTextCtrl>("Left/EventTerm/Txt_Term");
    Ref<ExAnimator> GUI_Event_Map_PointSelect = root->Get<ExAnimator>();
    std::array<QuestUtil::ItemOwnBase, 2> itemOwnBases = {
        BindView<QuestUtil::ItemOwnBase>("Right/EventInfo/ItemOwnBase01"),
        BindView<QuestUtil::ItemOwnBase>("Right/EventInfo/ItemOwnBase02")};
    Ref<CguiButtonCtrl> Btn_Mission = Bind<CguiButtonCtrl>("Right/Btn_Mission");
    Ref<CguiTextCtrl> Txt_Mission_Num = Bind<CguiTextCtrl>("Right/Btn_Mission/BaseImage/Badge/Cmn_Badge/Num");
    // The missions' new mark, which a layout may leave out.
    Ref<Node> missionNew = BindOptional("Right/Btn_Mission/BaseImage/Mark_New");
  };

  struct GUI {
    explicit GUI(Node& root) : pointSelect(root) {}
    // A new map view over the map that the hub placed.
    void SetupMapData(Node& mapObj, std::vector<Ref<Node>> carObj, int chapterId);

    PointSelectGUI pointSelect;
    std::unique_ptr<MapDataGUI> mapData;
  };

  ~SelEventLargeScaleCtrl() override;

  void Init(InitParam initParam, SetupParam setupParam) override;
  void Setup(SetupParam setupParam) override;
  void UpdateDecoration() override;
  // Put away: the drags end and a map still loading stops; the map placed stays in the hub's box.
  void Dest() override;
  void Destroy() override {}
  Ref<Node> ViewRoot() const override { return GuiData_ ? GuiData_->pointSelect.baseObj : nullptr; }
  bool IsShown() const override { return GuiData_ && GuiData_->pointSelect.baseObj->IsActiveInHierarchy(); }
  bool IsTouchMoving() const override { return TouchMoving; }
  // The map's quests go back to the map, and the map out of the event.
  BackTo OnBackFromView() override { return BackTo::kLeaveEvent; }
  BackTo OnBackFromChapterSelect() override { return BackTo::kView; }
  void RequestUseUnlockItem(int mapId) override;
  void SetActiveMap(bool shown) override;
  // The map placed goes with its points and cars, and one still loading stops.
  void DestroyMap() override;

  // The map's art, loaded for the hub's owner; `go` is the map box.
  Routine LoadMapObject(Ref<Node> go);
  const std::string& LoadAssetPath() const { return settings_.mapFilePath; }
  // Every point set up; `startMarkAE` plays the new marks' start, `pointTouchCB` takes the taps.
  void SetupMapData(bool startMarkAE, const PointTouchCB& pointTouchCB, int chapterId, int mapId);
  void SetupMapOffset() const;

  void OnTouchStart(const ORVFW::Touch::Info& info);
  void OnTouchMove(const ORVFW::Touch::Info& info);
  void OnTouchRelease(const ORVFW::Touch::Info& /*info*/) {}
  void RemoveTouchEventTriggger(int chapterId) const override;

  void PlayBGM() const;
  static void PlayBGM(int eventId);
  // The music of the event set up last, for the hub that tells only the kind of panel.
  static void PlayLastBGM();
  static void OpenHelpWindow(int eventId);
  static std::vector<std::string> GetTipsFilePath(int eventId);
  static float GetSafeAreaX(const Node& mapBoxObject);
  static float GetSafeAreaY(const Node& mapBoxObject);
  Vec3 AdjustPosition(Vec3 pos) const;
  static bool IsExistsMapId(const std::vector<int>& playableMapIdList, const QuestStaticMap& mapData);
  bool IsEnableGrayscale(const QuestStaticMap& mapData) const;
  static void SetPathEventChapterId(int /*id*/) {}
  static int GetPathEventChapterId() { return pathEventChapterId; }

  const std::optional<GUI>& GuiData() const { return GuiData_; }
  // The hub builds the map view through it once the map is placed.
  std::optional<GUI>& GuiData() { return GuiData_; }
  MapDataGUI* MapData() const { return GuiData_ ? GuiData_->mapData.get() : nullptr; }
  bool IsNotNullMapObj() const { return MapData() != nullptr; }
  bool IsNotNullMapBaseObj() const { return MapData() && MapData()->baseObj; }
  const LargeScaleRules::Settings& Settings() const { return settings_; }

  bool TouchMoving = false;

 private:
  void UpdateMaterial(const std::vector<int>& playable, const MapPointRouteGUI& route, const QuestStaticMap& map) const;
  void UpdateNewMark(const MapPointRouteGUI& route, const QuestStaticMap& map, const std::vector<int>& playable,
                     bool startMarkAE) const;
  void UpdateLock(const MapPointRouteGUI& route, const QuestStaticMap& map);
  void UpdateRouteColor(const std::vector<int>& playable) const;
  static void SwitchRouteColor(const MapPointRouteGUI& route, const std::vector<int>& playable,
                               const QuestStaticMap& map, bool sw);
  void CentreOnCar() const;
  Routine PlaceMap();
  Routine RequestOpenQuestByItem(int mapId);
  void DiscardMap();
  void OnClickButton(CguiButtonCtrl& button);
  void RegisterTouches();
  void ReleaseTouches();
  const MapPointRouteGUI* RouteOf(const QuestStaticMap& map) const;
  int EventId() const { return setupParam.eventData ? setupParam.eventData->eventId : 0; }
  int ChapterId() const { return setupParam.eventData ? setupParam.eventData->eventChapterId : 0; }
  DateTime TimeStampInScene() const;

  static inline int pathEventChapterId = 0;
  static inline int lastEventId = 0;

  std::optional<GUI> GuiData_;
  InitParam initParam;
  SetupParam setupParam;
  LargeScaleRules::Settings settings_;
  Shared<gfx::Material> material;
  Ref<Node> mapBoxObject;
  Ref<Node> instMapObj_;
  std::vector<Ref<Node>> instCarObjList_;
  std::string loadedPath_;
  int placedChapterId_ = 0;
  RoutineHandle placeMap_;
  RoutineHandle openByItem_;
  // The routines die with the panel.
  RoutineHost runner_;
};
