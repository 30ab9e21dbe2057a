/*
 * Puts one vehicle and one weather on a quest map by switching scene nodes on and off. The
 * constructor shows the first car and takes the weather nodes found under the map's root;
 * SetCarObjType and SetWeatherType change the choice later. mapCar holds the animation control of
 * the car chosen last, and PlayCarAnim plays on that alone, so choose the car before starting it.
 */
#include "ui/quest/i_map_data.h"

#include "engine/templates/resources.h"

std::vector<Ref<Node>> IMapData::CreateCarObjList(Node& parent) {
  std::vector<Ref<Node>> cars;
  for (const std::string_view path : kCarTemplates) cars.emplace_back(Resources::Instantiate(path, parent));
  return cars;
}

Ref<Node> IMapData::CreateTouchArea(Node& point) {
  Node& area = Node::Create("Touch", point);
  if (!area.HasRect()) area.AddRect();
  area.SetLocalPosition({});
  area.SetLocalScale(Vec3(1));
  return area;
}

IMapData::IMapData(Node& baseTr, std::vector<Ref<Node>> carList) : baseObj(baseTr), carObjList(std::move(carList)) {
  for (const Ref<Node>& car : carObjList) car->SetActive(false);
  if (!carObjList.empty()) {
    mapCar = carObjList.front()->Get<CguiAECtrl>();
    carObjList.front()->SetActive(true);
  }
  const WeatherView weather(baseTr);
  Rain = weather.rain;
  Rain_Sunny = weather.rainSunny;
  Cloudy = weather.cloudy;
  SetWeatherType(QuestWeather::Sunny);
}

void IMapData::SetCarObjType(QuestCarType carType) {
  for (const Ref<Node>& car : carObjList) car->SetActive(false);
  const int index = static_cast<int>(carType);
  if (!HasIndex(carObjList, index)) return;
  mapCar = carObjList[index]->Get<CguiAECtrl>();
  carObjList[index]->SetActive(true);
}

void IMapData::PlayCarAnim() const {
  // The callback holds the car itself rather than mapCar, so if another car is chosen during
  // START, LOOP still goes to the one that was driving in.
  if (!mapCar || (mapCar->IsPlaying() && mapCar->GetImage().autoPlay)) return;
  CguiAECtrl& car = *mapCar;
  car.PlayAnimation(CguiAECtrl::AmimeType::START, {&car, [&car] { car.PlayAnimation(CguiAECtrl::AmimeType::LOOP); }});
}

void IMapData::SetWeatherType(QuestWeather weatherType) const {
  const auto show = [](const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
  };
  // Both rains are switched through the parent of their image. Hiding all three layers first
  // clears whatever the last weather left on, since Rain shows two of them and Sunny none.
  const Ref<Node> rainParent = Rain ? Rain->GetNode().Parent() : nullptr;
  const Ref<Node> sunnyParent = Rain_Sunny ? Rain_Sunny->GetNode().Parent() : nullptr;
  show(rainParent, false);
  show(Cloudy, false);
  show(sunnyParent, false);
  switch (weatherType) {
    case QuestWeather::Rain:
      show(Cloudy, true);
      show(rainParent, true);
      if (Rain) {
        Rain->GetNode().SetActive(true);
        Rain->PlayAnimation(CguiAECtrl::AmimeType::LOOP);
      }
      break;
    case QuestWeather::Sunshower:
      show(sunnyParent, true);
      if (Rain_Sunny) Rain_Sunny->PlayAnimation(CguiAECtrl::AmimeType::LOOP);
      break;
    case QuestWeather::Cloudy:
      show(Cloudy, true);
      break;
    case QuestWeather::Sunny:
      break;
  }
}
