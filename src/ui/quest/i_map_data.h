// IMapData: the base of the quest map widgets (the main story's map, the large event's map): the vehicle that stands
// on the map's current point and the weather drawn over it. A subclass gives the map its panel animation.
#pragma once

#include <vector>

#include "engine/base/enums.h"
#include "engine/scene/node.h"
#include "engine/ui/view.h"
#include "ui/ae/cgui_ae_ctrl.h"

class IMapData {
 public:
  // The index into the car list.
  MEMBER_ENUM(QuestCarType, BUS, FENWID, MABRIN, HAND);
  MEMBER_ENUM(QuestWeather, Sunny, Rain, Cloudy, Sunshower);

  // The templates of the cars, in the order of QuestCarType.
  static constexpr std::string_view kCarTemplates[] = {
      "SceneQuest/GUI/Prefab/Quest_MapCar", "SceneQuest/GUI/Prefab/Quest_MapCar01",
      "SceneQuest/GUI/Prefab/Quest_MapMabrinn", "SceneQuest/GUI/Prefab/Quest_MapHand"};

  // One car of each kind under `parent`; the hub makes them once for each map it loads.
  static std::vector<Ref<Node>> CreateCarObjList(Node& parent);
  // The area of a map's point that takes its taps: a new child in the point's middle, at its scale.
  static Ref<Node> CreateTouchArea(Node& point);

  // The weather that a map may draw over itself.
  struct WeatherView : View<WeatherView> {
    // The quest maps that the sample content serves; the quests' data names them.
    static constexpr ViewPlace kPlaces[] = {{"Gui/QuestMap/GUI_Map_StoryQuest", ""},
                                            {"Gui/QuestMap/GUI_Map_MabrinQuest", ""},
                                            {"Gui/QuestMap/GUI_Map_StoryQuest2", ""},
                                            {"Gui/QuestMap/GUI_Map_Event_0006", ""}};
    using View::View;

    Ref<CguiAECtrl> rain = BindOptional<CguiAECtrl>("Effect/Map_Ef_Rain/AEImage");
    Ref<CguiAECtrl> rainSunny = BindOptional<CguiAECtrl>("Effect/Map_Ef_Rain_Sunny/AEImage");
    Ref<Node> cloudy = BindOptional("EffectCloudy");
  };

  // Shows the first car, binds the map's weather, and makes it sunny.
  IMapData(Node& baseTr, std::vector<Ref<Node>> carList);
  IMapData(const IMapData&) = delete;
  IMapData& operator=(const IMapData&) = delete;
  virtual ~IMapData() = default;

  virtual void OutAnim() {}
  virtual void InAnim() {}

  // Shows only the car of that kind; a kind beyond the list hides them all and keeps the car.
  void SetCarObjType(QuestCarType carType);
  // Drives the car in and keeps it idling, unless it is driving by itself already.
  void PlayCarAnim() const;
  void SetWeatherType(QuestWeather weatherType) const;

  Ref<Node> baseObj;
  // Set by the subclass.
  Ref<Node> mapObj;
  Ref<Node> bgObj;
  std::vector<Ref<Node>> carObjList;
  Ref<CguiAECtrl> mapCar;
  // Any of the weather may be missing from a map.
  Ref<CguiAECtrl> Rain;
  Ref<CguiAECtrl> Rain_Sunny;
  Ref<Node> Cloudy;
};
