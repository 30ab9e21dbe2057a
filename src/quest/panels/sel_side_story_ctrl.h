// SelSideStoryCtrl: the hub's panel of the side story's diary, the maps of one chapter as tiles two a row, with the
// arrows to the neighbouring chapters; an open tile sends the hub on to its quests, a locked one explains itself.
#pragma once

#include <optional>
#include <vector>

#include "core/animation/ex_animator.h"
#include "data/quest/quest_util.h"
#include "engine/ui/image.h"
#include "engine/ui/view.h"
#include "quest/panels/map_select_panel.h"
#include "ui/ae/mark_lock_ctrl.h"
#include "ui/quest/quest_util_widgets.h"
#include "ui/scroll/reuse_scroll.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

// Paths are relative to the root of the prefab named in kPlaces, so a node renamed or moved in the
// prefab has to be changed here as well.
struct SideStoryMapSelectParts : View<SideStoryMapSelectParts> {
  static constexpr ViewPlace kPlaces[] = {{"SceneQuest/GUI/Prefab/BrisaQuest_ListBar_ChapterChange", ""}};
  using View::View;

  Ref<Node> baseObj = root;
  Ref<CguiButtonCtrl> button = Bind<CguiButtonCtrl>("");
  Ref<Node> Mark_NowChapter = Bind("BaseImage/Mark_NowChapter");
  Ref<ExAnimator> BaseImage = Bind<ExAnimator>("BaseImage");
  // Bound beside BaseImage rather than beneath it, so hiding BaseImage leaves the lock mark as it
  // is, while the title, Mark_New and MissionInfo go with their parent.
  Ref<MarkLockCtrl> Mark_Lock = Bind<MarkLockCtrl>("Mark_Lock");
  Ref<CguiTextCtrl> Num_Chapter = Bind<CguiTextCtrl>("BaseImage/Txt_TitleGrid/Num_Chapter");
  Ref<CguiTextCtrl> Txt_ChapterName = Bind<CguiTextCtrl>("BaseImage/Txt_TitleGrid/Txt_ChapterName");
  Ref<Node> Mark_New = Bind("BaseImage/Mark_New");
  Ref<Node> MissionInfo = Bind("BaseImage/MissionInfo");
};

struct SideStoryMapSelect : View<SideStoryMapSelect> {
  static constexpr int SCROLL_ITEM_COLUMN_MAX = 2;
  static constexpr ViewPlace kPlaces[] = {{"SceneQuest/GUI/Prefab/BrisaQuest_ChapterChange", ""}};
  using View::View;

  void UpdateCampaignInfoCategory(int chapterId);
  void ResetCampaignInfoCategory();

  Ref<Node> baseObj = root;
  Ref<CguiButtonCtrl> Btn_Yaji_Left = Bind<CguiButtonCtrl>("LeftBtn/Btn_Yaji_Left");
  Ref<CguiButtonCtrl> Btn_Yaji_Right = Bind<CguiButtonCtrl>("RightBtn/Btn_Yaji_Right");
  Ref<CguiColorCtrl> Bg_Img_All = Bind<CguiColorCtrl>("All/WindowAll/Bg_Img_All");
  // Members are initialised in the order of their declaration, and this one reads Bg_Img_All, so
  // it must stay below it.
  std::vector<Ref<ui::Image>> Bg_Img_All_List = Bg_Img_All->GetNode().GetAllInChildren<ui::Image>(Search::kAll);
  Ref<CguiTextCtrl> Chapter = Bind<CguiTextCtrl>("All/WindowAll/Chapter");
  Ref<ExAnimator> BrisaQuest_ChapterChange = Bind<ExAnimator>("");
  Ref<ReuseScroll> ScrollView = Bind<ReuseScroll>("All/WindowAll/ScrollView");
  // A nested view over the Campaign branch of the same prefab, bound as a whole rather than node
  // by node.
  QuestUtil::CampaignInfo campaignInfo = BindView<QuestUtil::CampaignInfo>("Campaign");
};

// MapSelectPanel is given the two views as template arguments and reaches this panel through the
// four overrides. The two LR methods are the panel's own addition for the arrows.
class SelSideStoryCtrl : public MapSelectPanel<SideStoryMapSelect, SideStoryMapSelectParts> {
 public:
  void UpdateDecoration() override;

 private:
  void OnUpdateMapSelect(int index, Node& row) override;
  void BindButtons(MapSelect& gui) override;
  void OnClickMapButton(CguiButtonCtrl& button) override;
  // Takes the pressed button, so that one handler can serve both arrows and tell them apart by it.
  void OnClickMapButtonLR(CguiButtonCtrl& button);
  void UpdateMapButtonLR(int chapterId);
};
