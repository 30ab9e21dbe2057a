// RewardListWindowCtrl: the windows of a co-op event's map: its point rewards, and how its hard quest has ended.
#pragma once

#include "ui/scroll/typed_grid.h"

struct CoopConditionData;

class RewardListWindowCtrl : public Component {
 public:
  void Init();
  void Open(int mapId);
  // Another team has cleared the hard quest; its time has run out; the player's own team has cleared it.
  void OpenAchievement() const { OpenNotice("Window_HardQuest_OtherTeamSuccess"); }
  void OpenTimeout() const { OpenNotice("Window_HardQuest_TimeOut"); }
  void OpenAchievementAndClear() const;

  int MapId = 0;

 private:
  struct ListBar {
    explicit ListBar(Node& row) : baseObj(row) {}
    Ref<Node> baseObj;
  };

  void OpenNotice(std::string_view window) const;
  void ShowReward(ListBar& row, int index) const;
  void OnClickButton() const;

  Ref<Node> baseObj_;
  Ref<Node> success_;
  TypedGrid<ListBar> rows_;
  // Highest first.
  std::vector<Shared<CoopConditionData>> conditions_;
  std::int64_t totalPoint_ = 0;
};
