// SelEtcetraStoryCtrl: the hub's panel of the other stories, the playable maps of one chapter as cards two a row, each
// with the time that it has left; a card sends the hub on to its quests.
#pragma once

#include <optional>
#include <vector>

#include "core/animation/ex_animator.h"
#include "data/quest/quest_util.h"
#include "engine/ui/view.h"
#include "quest/panels/map_select_panel.h"
#include "ui/ae/mark_lock_ctrl.h"
#include "ui/quest/quest_util_widgets.h"
#include "ui/scroll/reuse_scroll.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

// One card of the scroll. The base panel creates it from the first entry of kPlaces and finds it
// again by comparing its button with the tapped one, so the button must stay bound.
struct EtcetraStoryMapSelectParts : View<EtcetraStoryMapSelectParts> {
  static constexpr ViewPlace kPlaces[] = {{"SceneQuest/GUI/Prefab/EtceteraQuest_ListBar_ChapterChange", ""}};
  using View::View;

  Ref<Node> baseObj = root;
  Ref<CguiButtonCtrl> button = Bind<CguiButtonCtrl>("");
  Ref<ExAnimator> BaseImage = Bind<ExAnimator>("BaseImage");
  Ref<MarkLockCtrl> Mark_Lock = Bind<MarkLockCtrl>("Mark_Lock");
  Ref<CguiTextCtrl> Num_Chapter = Bind<CguiTextCtrl>("BaseImage/Txt_TitleGrid/Num_Chapter");
  Ref<CguiTextCtrl> Txt_ChapterName = Bind<CguiTextCtrl>("BaseImage/Txt_TitleGrid/Txt_ChapterName");
  Ref<Node> Mark_New = Bind("BaseImage/Mark_New");
  // Shown when every quest of the map is complete, unlike Mark_New, which a single new quest
  // switches on.
  Ref<Node> MissionInfo = Bind("BaseImage/MissionInfo");
  // Holds the remaining-time text as a child, so hiding it for a map without an end hides the text
  // too.
  Ref<Node> EventTerm = Bind("BaseImage/EventTerm");
  Ref<CguiTextCtrl> Num_Term01 = Bind<CguiTextCtrl>("BaseImage/EventTerm/Num_Term01");
};

struct EtcetraStoryMapSelect : View<EtcetraStoryMapSelect> {
  // The base panel creates this many cards for each row, and the row update uses it to turn a row
  // into card places. It has to equal MapTileRules::kColumns, by which the row count is worked
  // out.
  static constexpr int SCROLL_ITEM_COLUMN_MAX = 2;
  static constexpr ViewPlace kPlaces[] = {{"SceneQuest/GUI/Prefab/EtceteraQuest_ChapterChange", ""}};
  using View::View;

  void UpdateCampaignInfoCategory(int chapterId);
  void ResetCampaignInfoCategory();

  Ref<Node> baseObj = root;
  Ref<ExAnimator> EtceteraQuest_ChapterChange = Bind<ExAnimator>("");
  Ref<ReuseScroll> ScrollView = Bind<ReuseScroll>("All/WindowAll/ScrollView");
  QuestUtil::CampaignInfo campaignInfo = BindView<QuestUtil::CampaignInfo>("Campaign");
};

// The base class builds the view, creates the cards and attaches the listeners; this class only
// decides what the cards show and what a tap selects. UpdateDecoration does nothing until Init has
// built the view.
class SelEtcetraStoryCtrl : public MapSelectPanel<EtcetraStoryMapSelect, EtcetraStoryMapSelectParts> {
 public:
  void UpdateDecoration() override;

 private:
  void OnUpdateMapSelect(int index, Node& row) override;
  void OnClickMapButton(CguiButtonCtrl& button) override;
};
