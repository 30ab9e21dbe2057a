// HubPanel: what every selection panel of the quest hub offers the hub: it is made once with the hub's callbacks
// (Init), set up again at every visit of its line (Setup), redrawn after each switch (UpdateDecoration), and told
// when the hub is left (Dest) and when it goes (Destroy).
#pragma once

#include "engine/base/callback.h"
#include "engine/base/ref.h"
#include "engine/base/shared.h"
#include "engine/scene/component.h"

class Node;
namespace QuestUtil {
struct SelectData;
}

// The hub's callbacks that most panels take. A panel whose record holds more derives its own from it.
struct HubPanelInitParam {
  // Asks the hub for the panel that follows this one (most often the chapter select).
  Callback<> reqNextSequenceCB;
  // Asks the hub for the panel before it; held for the hub's return button.
  Callback<> reqBackSequenceCB;
  // Called once the panel's widgets are built: the hub adds the panel's root to its selectable roots.
  Callback<> selectObjsCB;
  // The node of the hub's main screen that the panel builds its widgets over.
  Ref<Node> prefabPath;
  // The hub's live selection.
  Callback<Shared<QuestUtil::SelectData>()> getSelectDataCB;
  // True while one of the hub's panels plays its in or out clip.
  Callback<bool()> isPlayingAnimCB;
  // Asks the hub to leave for the event's shop.
  Callback<> reqShopSequenceCB;
};

// What a later visit of the line hands the panel.
struct HubPanelSetupParam {
  // Called by Setup: the hub then switches to this panel.
  Callback<> reqNextSequenceCB;
  // The hub's live selection, shared and not copied: the panel writes the chapter and the map that it chose.
  Shared<QuestUtil::SelectData> selectData;
};

// The part of a panel that the hub walks over without knowing its kind.
class HubPanelBase : public Component {
 public:
  // Whether Init has built the panel's widgets: the hub's tests of a panel's existence ask this.
  virtual bool HasGuiData() const = 0;
  // Redraws what may have changed since the panel was last shown: new marks, locks, campaign lines.
  virtual void UpdateDecoration() {}
  // The hub is left: the panel drops what belongs to this visit.
  virtual void Dest() {}
  // The hub goes: the panel destroys what it made outside its own node.
  virtual void Destroy() {}
};

template <class InitParamT = HubPanelInitParam, class SetupParamT = HubPanelSetupParam>
class HubPanel : public HubPanelBase {
 public:
  using InitParam = InitParamT;
  using SetupParam = SetupParamT;

  // Once, right after the hub has added the panel to its node.
  virtual void Init(InitParam initParam, SetupParam setupParam) = 0;
  virtual void Setup(SetupParam setupParam) = 0;
};
