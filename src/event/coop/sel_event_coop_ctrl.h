// SelEventCoopCtrl: the panel of a co-op event, in which all players together raise the points of seven maps. Its map
// view shows the seven points, the event's box and a ticker of other players' gains; beside the hub's quest list of a
// colour map it shows the side panels of that map. Everything shown comes from the last co-op info, asked for again
// each time a view is entered. The views are built once for the panel's life.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/quest/quest_util.h"
#include "data/scene_args/scene_quest_args.h"
#include "engine/base/routine.h"
#include "engine/base/routine_host.h"
#include "event/coop/coop_map_select.h"
#include "event/coop/coop_quest_select.h"
#include "ui/shell/event_panel.h"

class SelEventCoopCtrl : public Component, public EventPanel {
 public:
  static constexpr std::string_view BG_NAME = "selbg_event_multi";
  static constexpr std::string_view kBgm = "prd_bgm0068";
  static constexpr std::string_view kBonusClosedText = "完成所有據點的目標後開放";

  struct GUI {
    GUI(Node& map, Node& left, Node& right) : mapSelect(map), questSelect(left, right) {}
    Coop::MapSelect mapSelect;
    Coop::QuestSelect questSelect;
  };

  void Init(InitParam initParam, SetupParam setupParam) override;
  void Setup(SetupParam setupParam) override;
  void UpdateDecoration() override;
  // The side panels go with the hub's chapter select; the views stay built.
  void Dest() override;
  void Destroy() override {}
  Ref<Node> ViewRoot() const override { return GuiData_ ? GuiData_->mapSelect.baseObj : nullptr; }
  bool IsShown() const override { return GuiData_ && GuiData_->mapSelect.baseObj->IsActiveInHierarchy(); }
  int MapId() const override { return SelectData.mapId; }
  BackTo OnBackFromChapterSelect() override { return BackTo::kView; }
  void SetupQuestSelect(int mapId) override;
  bool FinishedRequest() const override { return !requestGetCoopInfo; }
  float GetOffsetPosY() const override;

  bool IsBonus(int mapId) const { return CoopMapIds::IsBonus(MapIdPairs, mapId); }
  // Every colour map with a record is clear.
  static bool OpenedBonus();
  static void PlayBGM();
  static void OpenHelpWindow(int eventId, bool isPriorityPickup);
  static std::vector<std::string> GetTipsFilePath(int eventId, bool isPriorityPickup);

  // Pages the left panel's rankings: the left arrow to the older one, the right arrow to the newer.
  void OnClickLR(CguiButtonCtrl& button);
  void SetActiveLRButton() const;

  const std::optional<GUI>& GuiData() const { return GuiData_; }
  int RankingIndex() const { return SelectRankingIndex; }

  // The maps of the event shown last, RED to BONUS.
  static Coop::MapIdPairs MapIdPairs;

 private:
  Routine CreateGUI();
  void WireButtons();
  Routine RequestGetCoopInfo(int mapId);
  void OnPointTouch(Node& point);
  // The hub's arguments that bring the player back to the map view from the gacha or the missions.
  Shared<SceneQuestArgs> BackToMapSelect() const;
  void OpenGacha() const;
  void OpenMissions() const;
  void OnStartItem(int index, Node& row);
  void OnUpdateItem(int index, Node& row);
  int EventId() const { return setupParam.eventData ? setupParam.eventData->eventId : 0; }

  std::optional<GUI> GuiData_;
  std::vector<Coop::ListBarPlayer> rows_;
  InitParam initParam;
  SetupParam setupParam;
  QuestUtil::SelectData SelectData;
  int SelectRankingIndex = 0;
  RoutineHandle createGui;
  RoutineHandle requestGetCoopInfo;
  // The routines die with the panel: the build and the request, the tickers, the hard line's layout.
  RoutineHost runner_;
  RoutineHost requests_;
};
