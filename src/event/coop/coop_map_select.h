// The co-op panel's map view: the seven points of the event's maps with their shared progress, the bonus point with
// its colour marks and time limit, the event box with its counts and buttons, and the ticker of other players' gains.
#pragma once

#include <array>
#include <map>
#include <string>

#include "core/animation/ex_animator.h"
#include "data/event/coop_data.h"
#include "engine/base/callback.h"
#include "engine/base/routine.h"
#include "engine/base/routine_host.h"
#include "engine/ui/view.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/quest/coop_map_ids.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

namespace Coop {

using MapIdPairs = std::map<CoopAttributeType, int>;

// A box that shows the ticker's lines one after another.
struct PlayerInfo : View<PlayerInfo> {
  using View::View;

  Ref<Node> baseObj = root;
  Ref<CguiTextCtrl> Txt_Info = Bind<CguiTextCtrl>("Txt_Info");
  Ref<ExAnimator> anim = Bind<ExAnimator>("");

  // Shows logs[index] and the ones after it, each once, then hides; in place of a ticker still running.
  void Setup(const std::vector<CoopData::DispLog>& logs, int index);

 private:
  Routine Run(std::vector<CoopData::DispLog> logs, int index);
  // Kept by each copy of the view that the panel holds; the ticker ends with it.
  std::shared_ptr<RoutineHost> runner_ = std::make_shared<RoutineHost>();
};

struct IMapPoint : View<IMapPoint> {
  using View::View;

  Ref<Node> baseObj = root;
  Ref<Node> baseRtf = root;
};

// A colour map's point.
struct MapPoint : IMapPoint {
  using IMapPoint::IMapPoint;

  Ref<CguiImageCtrl> ClearGage_Gage = Bind<CguiImageCtrl>("ClearGage/ClearGage_Gage");
  Ref<CguiImageCtrl> Mark_Complete = Bind<CguiImageCtrl>("Mark_Complete");
  Ref<CguiTextCtrl> Txt_Clear = Bind<CguiTextCtrl>("ClearGage/Txt_Clear");
  Ref<CguiAECtrl> AEimage_HardQuest = Bind<CguiAECtrl>("AEimage_HardQuest");
  Ref<CguiAECtrl> AEimage_PointClear = Bind<CguiAECtrl>("AEimage_PointClear");
  Ref<CguiAECtrl> AEimage_Aura = Bind<CguiAECtrl>("AEimage_Aura");
  Ref<CguiReplaceAECtrl> Aura_Replace = Bind<CguiReplaceAECtrl>("AEimage_Aura");
  Ref<Node> AnchorObj = Bind("ClearGage/ClearGage_Gage/AnchorObj");
  // What has been played while the panel lives, so that a refresh does not play it again.
  bool FinishedHardQuest = false;
  bool PlayedHardQuestAE = false;
  bool PlayedPointClearAE = false;

  void Setup(const CoopData& info);

 private:
  void SetupHardQuest(const CoopData::MapInfo& map, CoopData::HardQuestEndInfo endInfo);
};

struct MapPointBonus : IMapPoint {
  using IMapPoint::IMapPoint;

  std::map<CoopAttributeType, Ref<CguiImageCtrl>> attrPairs = {
      {CoopAttributeType::RED, Bind<CguiImageCtrl>("Atr01")},  {CoopAttributeType::GREEN, Bind<CguiImageCtrl>("Atr02")},
      {CoopAttributeType::BLUE, Bind<CguiImageCtrl>("Atr03")}, {CoopAttributeType::PINK, Bind<CguiImageCtrl>("Atr04")},
      {CoopAttributeType::LIME, Bind<CguiImageCtrl>("Atr05")}, {CoopAttributeType::AQUA, Bind<CguiImageCtrl>("Atr06")}};
  Ref<CguiRawImageCtrl> Tex = Bind<CguiRawImageCtrl>("Tex");
  Ref<CguiTextCtrl> Num = Bind<CguiTextCtrl>("TimeLimit/Num");
  Ref<CguiAECtrl> AEimage_BonusOpen = Bind<CguiAECtrl>("AEimage_BonusOpen");
  bool PlayedBonusOpenAE = false;

  void Setup(const CoopData& info, const MapIdPairs& pairs, DateTime resetTime);
};

struct EventInfo : View<EventInfo> {
  using View::View;

  Ref<Node> baseObj = root;
  Ref<CguiButtonCtrl> Btn_Gacha = Bind<CguiButtonCtrl>("Btn_Gacha");
  Ref<CguiButtonCtrl> Btn_ShopEvent = Bind<CguiButtonCtrl>("Btn_ShopEvent");
  Ref<CguiImageCtrl> ItemOwnBase = Bind<CguiImageCtrl>("ItemOwnBase");
  Ref<CguiRawImageCtrl> Icon_Stone = Bind<CguiRawImageCtrl>("ItemOwnBase/Icon_Stone");
  Ref<CguiTextCtrl> TotalItem_Num_Txt = Bind<CguiTextCtrl>("TotalItem/Num_Txt");
  Ref<CguiTextCtrl> ItemOwnBase_Num_Txt = Bind<CguiTextCtrl>("ItemOwnBase/Num_Txt");
};

struct MapSelect : View<MapSelect> {
  static constexpr ViewPlace kPlaces[] = {{"SceneEvent/GUI/Prefab/GUI_Event_Multi_PointSelect", ""}};
  explicit MapSelect(Node& root);

  Ref<Node> baseObj = root;
  std::array<MapPoint, CoopMapIds::kColourMaps> mapPoints = {
      BindView<MapPoint>("EventMulti_MapPoint01"), BindView<MapPoint>("EventMulti_MapPoint02"),
      BindView<MapPoint>("EventMulti_MapPoint03"), BindView<MapPoint>("EventMulti_MapPoint04"),
      BindView<MapPoint>("EventMulti_MapPoint05"), BindView<MapPoint>("EventMulti_MapPoint06")};
  MapPointBonus bonusPoint = BindView<MapPointBonus>("EventMulti_MapPoint_Bonus");
  EventInfo eventInfo = BindView<EventInfo>("Right/EventInfo");
  Ref<CguiButtonCtrl> Btn_Mission = Bind<CguiButtonCtrl>("Right/Btn_Mission");
  Ref<Node> missionNew = Bind("Right/Btn_Mission/BaseImage/Mark_New");
  Ref<CguiTextCtrl> Txt_Mission_Num = Bind<CguiTextCtrl>("Right/Btn_Mission/BaseImage/Badge/Cmn_Badge/Num");
  Ref<CguiRawImageCtrl> EventBanner = Bind<CguiRawImageCtrl>("Left/EventBanner");
  Ref<CguiTextCtrl> Txt_Term = Bind<CguiTextCtrl>("Left/EventTerm/Txt_Term");
  PlayerInfo playerInfo = BindView<PlayerInfo>("EventMulti_PlayerInfo");

  // The point of each map, RED to BONUS.
  IMapPoint& PointOf(CoopAttributeType attribute);
  // The bonus point's picture, grey until it opens.
  void ShowBonusPicture(std::string path) const;
  // Names each point by its map and hands its taps to the callback; the points stay hidden until a refresh.
  void Setup(const MapIdPairs& pairs, const Callback<void(Node&)>& pointTouchCB);
  // Every point from the last co-op info, and the ticker.
  void UpdateObject(const CoopData& info, const MapIdPairs& pairs, DateTime resetTime);
};

}  // namespace Coop
