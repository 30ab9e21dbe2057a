// The event panels of the quest hub and their how-to-play pages behind the help button.
#include "app/wiring.h"
#include "core/upcall.h"
#include "event/chara_grow/sel_event_chara_grow_ctrl.h"
#include "event/coop/sel_event_coop_ctrl.h"
#include "event/large_scale/sel_event_large_scale_ctrl.h"
#include "event/tower/sel_event_tower_ctrl.h"
#include "event/wild_release/sel_event_wild_release_ctrl.h"
#include "ui/shell/event_panel.h"
#include "ui/shell/feature_windows.h"

namespace {

using Kind = EventPanel::Kind;

// The class of each kind's panel, for the marker of one that is not built yet.
std::string_view PanelClassOf(Kind kind) {
  // A new kind needs a case here and in Add, PlayBGM and Open below. The names are literals with
  // static storage, so the returned view stays valid after the call.
  switch (kind) {
    case Kind::kCoop:
      return "SelEventCoopCtrl";
    case Kind::kCharaGrow:
      return "SelEventCharaGrowCtrl";
    case Kind::kLargeScale:
      return "SelEventLargeScaleCtrl";
    case Kind::kTower:
      return "SelEventTowerCtrl";
    case Kind::kWildRelease:
      return "SelEventWildReleaseCtrl";
    default:
      return "";
  }
}

class HubEventPanels final : public EventPanels {
 public:
  // Adds the panel component that matches the kind to the given node and returns its address as
  // the common base. A kind without a case ends in nullptr, so the caller has to test the result
  // before using it.
  EventPanel* Add(Kind kind, Node& node) override {
    switch (kind) {
      case Kind::kCoop:
        return &node.Add<SelEventCoopCtrl>();
      case Kind::kCharaGrow:
        return &node.Add<SelEventCharaGrowCtrl>();
      case Kind::kTower:
        return &node.Add<SelEventTowerCtrl>();
      case Kind::kWildRelease:
        return &node.Add<SelEventWildReleaseCtrl>();
      case Kind::kLargeScale:
        return &node.Add<SelEventLargeScaleCtrl>();
      default:
        Unbuilt(PanelClassOf(kind));
        return nullptr;
    }
  }
  // The music is started through static functions of the panel classes, so no panel has to be
  // added to a node first.
  void PlayBGM(Kind kind) override {
    switch (kind) {
      case Kind::kCoop:
        SelEventCoopCtrl::PlayBGM();
        return;
      case Kind::kCharaGrow:
        // The growth panel keeps the hub's music.
        return;
      case Kind::kTower:
        SelEventTowerCtrl::PlayBGM();
        return;
      case Kind::kWildRelease:
        SelEventWildReleaseCtrl::PlayBGM();
        return;
      case Kind::kLargeScale:
        // Large scale goes through PlayLastBGM, where the other kinds with music of their own use
        // PlayBGM.
        SelEventLargeScaleCtrl::PlayLastBGM();
        return;
      default:
        Unbuilt(PanelClassOf(kind));
    }
  }
};

class PanelHelpWindows final : public EventHelpWindows {
 public:
  // Only the co-op and large-scale pages depend on the event: they receive eventId, and the other
  // three open the same way for whichever id is passed.
  void Open(Panel panel, int eventId) override {
    switch (panel) {
      case Kind::kCoop:
        SelEventCoopCtrl::OpenHelpWindow(eventId, false);
        return;
      case Kind::kCharaGrow:
        SelEventCharaGrowCtrl::OpenHelpWindow();
        return;
      case Kind::kTower:
        SelEventTowerCtrl::OpenHelpWindow();
        return;
      case Kind::kLargeScale:
        SelEventLargeScaleCtrl::OpenHelpWindow(eventId);
        return;
      case Kind::kWildRelease:
        SelEventWildReleaseCtrl::OpenHelpWindow();
        return;
      default:
        Unbuilt(PanelClassOf(panel));
    }
  }
};

WIRE_ROOM() {
  // Panels and help pages are separate upcalls, so code that only opens help needs no access to
  // the panel interface.
  Upcall<EventPanels>::Wire<HubEventPanels>();
  Upcall<EventHelpWindows>::Wire<PanelHelpWindows>();
}

}  // namespace
