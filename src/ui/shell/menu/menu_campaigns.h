// MenuCampaigns: the campaign pop-ups, event marks and badges on the menu's buttons.
#pragma once

#include <optional>

#include "data/quest/quest_node.h"
#include "engine/base/collections.h"
#include "engine/base/routine_host.h"
#include "ui/shell/menu/campaign_popup.h"
#include "ui/shell/menu/menu_gui.h"

struct EventData;

class MenuCampaigns {
 public:
  struct Bar {
    bool isOpen = false;
    bool isPvpMarkShown = false;
    bool isPicnicReleased = false;
  };

  explicit MenuCampaigns(const MenuGui& gui);

  void Reset();
  // Asks the server for the gacha list and the picnic's badge until they are there.
  void Update(const Bar& bar);

 private:
  // What is too costly to find in every frame. It is read when the menu opens.
  struct Snapshot {
    explicit Snapshot(DateTime now);

    std::vector<DrawItemData> questDrawList;
    // By their start.
    std::vector<Shared<EventData>> eventList;
    bool pvpEvent = false;
    bool treeHouseUnvisited = false;
    // Those that the player has seen; read once the gacha list is there.
    std::optional<OrderedSet<int>> newGacha;
  };

  void UpdatePopups(const Bar& bar, DateTime now);
  void UpdateEventMarks(DateTime now);
  void UpdateGacha(DateTime now);
  void UpdatePicnicBadge(DateTime now);
  // The queue takes one command at a time, so each waits until the others have been answered.
  static Routine FetchGachaList();
  static Routine FetchPicnicBadge();

  CampaignPopup Quest_Campaign_;
  CampaignPopup CharaEdit_Campaign_;
  CampaignPopup Gacha_Campaign_;
  CampaignPopup Pvp_Campaign_;
  CampaignPopup Picnic_Campaign_;
  Ref<Node> Quest_Event_;
  Ref<Node> Pvp_Event_;
  Ref<Node> Gacha_New_;
  Ref<Node> Picnic_Badge_;
  Ref<Node> Home_Badge_;
  Ref<Node> TreeHouse_Badge_;
  // While the menu is open.
  std::optional<Snapshot> open_;
  RoutineHandle fetchingGacha_;
  RoutineHandle fetchingPicnic_;
  // Last, so that the fetches go first.
  RoutineHost host_;
};
