// The map view of a large event: the map's art as the hub placed it, read into its route groups, each point's widgets
// under the anchor that stands for its quest map, and the lines that lead to it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/animation/ex_animator.h"
#include "engine/ui/view.h"
#include "ui/ae/bezier_line.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/ae/mark_lock_ctrl.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/quest/i_map_data.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

// One point: an instance of the point template under its anchor.
struct MapPointGUI : View<MapPointGUI> {
  static constexpr ViewPlace kPlaces[] = {{"SceneQuest/GUI/Prefab/Event_MapPoint", ""}};
  // Makes the touch area and hides the marks.
  explicit MapPointGUI(Node& instance);
  // The icon of the point of number `num`, and the shared item icon of its pickup reward.
  void SetIcons(int chapterId, int num);

  // The point and its appearance, played or held at its end.
  void SetActive(bool shown, bool playStart) const;

  Ref<Node> baseObj = root;
  Ref<Node> pointObj = root;
  Ref<Node> pointRtf;
  Ref<CguiRawImageCtrl> Tex = Bind<CguiRawImageCtrl>("Tex");
  Ref<CguiAECtrl> Mark_NewPoint = Bind<CguiAECtrl>("Mark_NewPoint");
  Ref<CguiTextCtrl> Txt_MapName = Bind<CguiTextCtrl>("Img_NameBase/Txt_MapName");
  Ref<Node> Mark_Complete = Bind("Mark_Complete");
  Ref<CguiAECtrl> AEImage = Bind<CguiAECtrl>("AEImage");
  Ref<MarkLockCtrl> markLockCtrl = Bind<MarkLockCtrl>("Mark_Lock");
  Ref<CguiReplaceSpriteCtrl> Mark_LockReason = Bind<CguiReplaceSpriteCtrl>("Mark_LockReason");
  Ref<ExAnimator> ItemPop = Bind<ExAnimator>("ItemPop");
  // Holds the item's icon, which SetIcons makes.
  Ref<Node> itemAnchor = Bind("ItemPop/Icon_Item");
  Ref<IconItemCtrl> Icon_Item;
};

// A point with the lines that end at it.
struct MapPointRouteGUI {
  MapPointRouteGUI(Node& instance, Node& routeGroup, int chapterId, int num);

  // The anchor's name, which is the quest map's `mapObjName`.
  std::string GetName() const { return baseObj->Parent() ? baseObj->Parent()->Name() : ""; }
  void SetActive(bool shown, bool playStart) const;

  Ref<Node> baseObj;
  MapPointGUI mapPoint;
  std::vector<Ref<BezierLine>> routeList;
};

class MapDataGUI : public IMapData {
 public:
  // Reads the map's route groups and makes a point under each anchor; the cars move onto the point layer.
  MapDataGUI(Node& mapRoot, std::vector<Ref<Node>> carObj, int chapterId);
  ~MapDataGUI() override;

  // The base's setup stores the base only.
  void Setup(Node& baseTr) { baseObj = baseTr; }
  // Destroys the points made and forgets them.
  void ClearPoints();

  std::vector<MapPointRouteGUI> mapPointRoutes;
  // The background's picture, when the map has one, and its image.
  Ref<Node> bgPicture;
  Ref<CguiRawImageCtrl> bgTexture;
};
