// The co-op panel's side panels beside the hub's quest list of a colour map: on the left the player who cleared the
// map's hard quest and the map's rankings, one at a time; on the right the points to the next reward, or the open hard
// quest's clears and time, over the map's gauge and level.
#pragma once

#include <optional>

#include "data/event/coop_data.h"
#include "engine/base/callback.h"
#include "engine/base/routine_host.h"
#include "engine/ui/view.h"
#include "event/coop/coop_map_select.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/lists/gui_friend_bar.h"
#include "ui/scroll/reuse_scroll.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

namespace Coop {

// One row of a ranking.
struct ListBarPlayer : View<ListBarPlayer> {
  static constexpr ViewPlace kPlaces[] = {{"SceneEvent/GUI/Prefab/Quest_ChapterLeft_EventMulti_ListBarPlayer", ""}};
  explicit ListBarPlayer(Node& row);

  Ref<Node> baseObj = root;
  Ref<CguiImageCtrl> Mark_Friend = Bind<CguiImageCtrl>("BaseImage/Mark_Friend");
  Ref<CguiImageCtrl> Rank_1 = Bind<CguiImageCtrl>("Num_Rank/Rank_1");
  Ref<CguiImageCtrl> Rank_2 = Bind<CguiImageCtrl>("Num_Rank/Rank_2");
  Ref<CguiImageCtrl> Rank_3 = Bind<CguiImageCtrl>("Num_Rank/Rank_3");
  Ref<CguiImageCtrl> Rank_4_10 = Bind<CguiImageCtrl>("Num_Rank/Rank_4_10");
  Ref<CguiImageCtrl> Rank_11_20 = Bind<CguiImageCtrl>("Num_Rank/Rank_11_20");
  Ref<CguiRawImageCtrl> Icon_Stone = Bind<CguiRawImageCtrl>("BaseImage/ItemOwnBase/Icon_Stone");
  Ref<CguiTextCtrl> Txt_FriendName = Bind<CguiTextCtrl>("BaseImage/Txt_FriendName");
  Ref<CguiTextCtrl> Num_Rank = Bind<CguiTextCtrl>("BaseImage/Num_Rank");
  Ref<CguiTextCtrl> Num_Txt = Bind<CguiTextCtrl>("BaseImage/ItemOwnBase/Num_Txt");
  Ref<CguiTextCtrl> Num_Rank_4_10 = Bind<CguiTextCtrl>("Num_Rank/Rank_4_10/Num");
  Ref<CguiTextCtrl> Num_Rank_11_20 = Bind<CguiTextCtrl>("Num_Rank/Rank_11_20/Num");
  Ref<IconCharaCtrl> IconChara = Bind<IconCharaCtrl>("BaseImage/Icon_Chara/Icon_Chara");

  void SetupRanking(int rank) const;
  // A player of a ranking; `coinIcon` is the event's first coin's.
  void Setup(const Protocol::CoopPlayerInfo& player, const std::string& coinIcon) const;
};

struct QuestSelectLeft : View<QuestSelectLeft> {
  static constexpr ViewPlace kPlaces[] = {{"SceneEvent/GUI/Prefab/Quest_ChapterLeft_EventMulti", ""}};
  explicit QuestSelectLeft(Node& root);

  Ref<Node> baseObj = root;
  Ref<Node> friendBar = Bind("WindowBase/HighScorePlayer/Friend_ListBar_Friend");
  GuiFriendBar Friend_ListBar_Friend{*friendBar};
  Ref<CguiButtonCtrl> Btn_Yaji_Left = Bind<CguiButtonCtrl>("WindowBase/Ranking/Btn_Yaji_Left");
  Ref<CguiButtonCtrl> Btn_Yaji_Right = Bind<CguiButtonCtrl>("WindowBase/Ranking/Btn_Yaji_Right");
  Ref<CguiImageCtrl> Complete = Bind<CguiImageCtrl>("WindowBase/Ranking/Complete");
  Ref<CguiTextCtrl> Title = Bind<CguiTextCtrl>("WindowBase/Ranking/Title");
  Ref<CguiTextCtrl> MyScore_Txt = Bind<CguiTextCtrl>("WindowBase/Ranking/MyScore/Txt");
  Ref<ReuseScroll> ScrollView = Bind<ReuseScroll>("WindowBase/Ranking/RankAll/ScrollView");
  PlayerInfo playerInfo = BindView<PlayerInfo>("AdjustmentGameObject/EventMulti_PlayerInfo");
  Ref<Node> Blank = Bind("WindowBase/HighScorePlayer/Blank");
  Ref<Node> BlankRanking = Bind("WindowBase/Ranking/Blank");

  // The clearer, the ranking at `index` and the ticker of the map.
  void Setup(const CoopData& info, CoopData::MapInfo& map, int index);
  // One ranking into the list, after sorting the map's rankings newest first.
  void SetupRanking(CoopData::MapInfo& map, int index);
};

struct QuestSelectRight : View<QuestSelectRight> {
  static constexpr ViewPlace kPlaces[] = {{"SceneEvent/GUI/Prefab/Quest_ChapterRight_EventMulti", ""}};
  using View::View;

  Ref<Node> baseObj = root;
  Ref<Node> All = Bind("All");
  Ref<Node> Normal = Bind("All/Normal");
  Ref<CguiTextCtrl> Num_Txt = Bind<CguiTextCtrl>("All/Normal/Contents/Next/Num_Txt");
  Ref<CguiButtonCtrl> Btn_GetItem = Bind<CguiButtonCtrl>("All/Normal/Contents/Btn_GetItem");
  Ref<CguiRawImageCtrl> Icon_Stone = Bind<CguiRawImageCtrl>("All/Normal/Contents/Next/Icon_Stone");
  Ref<Node> Hard = Bind("All/Hard");
  Ref<Node> Contents = Bind("All/Hard/Contents_Base/Contents");
  Ref<CguiTextCtrl> Contents_Txt02 = Bind<CguiTextCtrl>("All/Hard/Contents_Base/Contents/Txt02");
  Ref<CguiTextCtrl> Contents_Txt04 = Bind<CguiTextCtrl>("All/Hard/Contents_Base/Contents/Txt04");
  Ref<CguiImageCtrl> Gauge = Bind<CguiImageCtrl>("All/GageAll/Gage");
  Ref<Node> Txt_Complete = Bind("All/GageAll/Txt_Complete");
  Ref<CguiTextCtrl> Txt_Difficulty = Bind<CguiTextCtrl>("All/GageAll/Lv");

  float GetOffsetPosY() const;
  // The map's first reward condition above its total, in the order of its conditions; none once all are reached.
  static Shared<CoopConditionData> GetNextCoopConditionData(const CoopData::MapInfo& map);
  void SetupNormal(const CoopData::MapInfo& map) const;
  // The layout of the hard line is arranged again on the host, which ends it with the panel.
  void SetupHard(const CoopData::MapInfo& map, RoutineHost& host) const;
  void SetupGauge(const CoopData::MapInfo& map) const;
};

struct QuestSelect {
  QuestSelect(Node& left, Node& right) : left(left), right(right) {}

  QuestSelectLeft left;
  QuestSelectRight right;

  void SetActive(bool shown) const;
  float GetOffsetPosY() const { return right.GetOffsetPosY(); }
  // Both panels for the map, or neither for a map without a record (the bonus map).
  void Setup(CoopData& info, int mapId, int index, RoutineHost& host);
};

}  // namespace Coop
