/*
 * Reads the node tree of a large event's map and creates a point widget under each usable anchor,
 * tied to the lines that end there. MapDataGUI's constructor makes the whole pass, from route
 * groups to anchors to points, and each MapPointRouteGUI then finds its own lines. Visibility goes
 * through the route object, so a point and its lines change together. The points are instances
 * that MapDataGUI destroys again, while the lines belong to the map's art and are only switched on
 * and off.
 */
#include "event/large_scale/large_scale_map_view.h"

#include <map>
#include <string_view>

#include "engine/templates/resources.h"
#include "engine/templates/template.h"
#include "event/large_scale/large_scale_rules.h"

namespace {

// The large event's map that the sample content serves.
constexpr std::string_view kSampleMap = "Gui/QuestMap/GUI_Map_Event_0006";

// A map of the large event, as its asset lays it out: the layer of route groups and the background, each of which a
// map may leave out.
struct LargeMapView : View<LargeMapView> {
  // The event's map, which its data names; the sample content serves this one.
  static constexpr ViewPlace kPlaces[] = {{kSampleMap, ""}};
  using View::View;

  Ref<Node> points = BindOptional("Point");
  Ref<Node> background = BindOptional("Bg");
  Ref<Node> backgroundPicture = BindOptional("Bg/Tex_Bg");
};

// One route group of the map: the anchors of its points and the lines between them.
struct RouteGroupView : View<RouteGroupView> {
  static constexpr ViewPlace kPlaces[] = {
      {kSampleMap, "Point/Route1"}, {kSampleMap, "Point/Route3"}, {kSampleMap, "Point/Route12"}};
  using View::View;

  Ref<Node> anchors = BindOptional("Tex");
  Ref<Node> lines = BindOptional("Line");
};

}  // namespace

MapPointGUI::MapPointGUI(Node& instance) : View(instance) {
  pointRtf = IMapData::CreateTouchArea(instance);
  // The bound members are initialised before this body runs, so the marks can already be used.
  Mark_NewPoint->GetNode().SetActive(false);
  Mark_Complete->SetActive(false);
}

void MapPointGUI::SetIcons(int chapterId, int num) {
  Tex->SetRawImage(LargeScaleRules::PointIconPath(chapterId, num), true, true);
  // Each call creates another item icon under the anchor, so it is called once per point, from the
  // route's constructor.
  Icon_Item = IconItemCtrl::Create(*itemAnchor);
}

void MapPointGUI::SetActive(bool shown, bool playStart) const {
  baseObj->SetActive(shown);
  if (!shown) return;
  if (playStart) {
    AEImage->PlayAnimation(CguiAECtrl::AmimeType::START);
  } else {
    // Holds the last frame of the appearance, so the point looks fully arrived without playing it
    // again.
    AEImage->PauseAnimationLastFrame(CguiAECtrl::AmimeType::START);
  }
}

MapPointRouteGUI::MapPointRouteGUI(Node& instance, Node& routeGroup, int chapterId, int num)
    : baseObj(instance), mapPoint(instance) {
  mapPoint.SetIcons(chapterId, num);
  // The instance must already hang under its anchor: that parent is what the lines' ends are
  // compared with.
  const Ref<Node> anchor = instance.Parent();
  const Ref<Node> lines = RouteGroupView(routeGroup).lines;
  if (!lines || !anchor) return;
  // Only active lines are searched, so a line that is off at this moment never joins the route.
  for (const Ref<BezierLine>& line : lines->GetAllInChildren<BezierLine>(Search::kActive)) {
    if (line->m_end == anchor) routeList.push_back(line);
  }
}

void MapPointRouteGUI::SetActive(bool shown, bool playStart) const {
  baseObj->SetActive(shown);
  mapPoint.SetActive(shown, playStart);
  for (const Ref<BezierLine>& line : routeList) line->GetNode().SetActive(shown);
}

MapDataGUI::MapDataGUI(Node& mapRoot, std::vector<Ref<Node>> carObj, int chapterId)
    : IMapData(mapRoot, std::move(carObj)) {
  const LargeMapView map(mapRoot);
  mapObj = map.points;
  bgObj = map.background;
  bgPicture = map.backgroundPicture;
  bgTexture = bgPicture ? bgPicture->Get<CguiRawImageCtrl>() : nullptr;
  // Without a point layer no points are made and the cars keep their parent.
  if (!mapObj) return;
  mapObj->SetActive(true);
  std::vector<std::string> names;
  std::map<std::string, Ref<Node>> groups;
  for (const Ref<Node>& child : mapObj->Children()) {
    if (!child->IsActive()) continue;
    names.push_back(child->Name());
    // Groups are looked up by name below, so active groups need distinct names; emplace keeps the
    // first of a name.
    groups.emplace(child->Name(), child);
  }
  const Shared<Template> point = Resources::Load<Template>(MapPointGUI::kPlaces[0].templatePath);
  for (const std::string& name : LargeScaleRules::SortRouteGroups(std::move(names))) {
    const Ref<Node> group = groups.at(name);
    const Ref<Node> anchors = RouteGroupView(*group).anchors;
    if (!anchors) continue;
    for (const Ref<Node>& anchor : anchors->Children()) {
      if (!anchor->IsActive()) continue;
      const std::optional<int> number = LargeScaleRules::AnchorNumber(anchor->Name());
      // Anchors whose name yields no number get no point.
      if (!number) continue;
      mapPointRoutes.emplace_back(point->Instantiate(anchor), *group, chapterId, *number);
    }
  }
  // Moved after the children were read, so a car is never taken for a route group.
  for (const Ref<Node>& car : carObjList) car->SetParent(mapObj);
}

MapDataGUI::~MapDataGUI() { ClearPoints(); }

void MapDataGUI::ClearPoints() {
  for (const MapPointRouteGUI& route : mapPointRoutes) {
    if (route.baseObj) route.baseObj->Destroy();
  }
  // Emptying the list lets the destructor call this again after an explicit clear without
  // destroying a node twice.
  mapPointRoutes.clear();
}
