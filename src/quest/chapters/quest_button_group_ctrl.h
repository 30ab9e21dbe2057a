// QuestButtonGroupCtrl: the quest list of the hub's chapter-select panel: a collapsible bar for each quest group of
// the selected map, and under the open bar a button for each of its quests. Ten bars of twenty buttons are made once;
// a fill only changes texts, sprites, visibility and enabled states.
#pragma once

#include <string>
#include <vector>

#include "core/animation/ex_animator.h"
#include "engine/base/callback.h"
#include "engine/ui/view.h"
#include "quest/chapters/quest_list_rules.h"
#include "ui/ae/mark_lock_ctrl.h"
#include "ui/quest/quest_util_widgets.h"
#include "ui/text/cgui_nest_prefab.h"
#include "ui/widgets/cgui_behaviour.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

class QuestStaticQuestGroup;

class QuestButtonGroupCtrl : public Component {
 public:
  static constexpr int BATTLE_NUM_MAX = 20;
  static constexpr int GROUP_NUM_MAX = 10;
  static constexpr std::string_view kBarTemplate = "SceneQuest/GUI/Prefab/Quest_ListBar_Chapter";
  static constexpr std::string_view kQuestTemplate = "SceneQuest/GUI/Prefab/Quest_ListBar_Quest";

  using QuestButtonCallback = Callback<void(int questId)>;
  using UpdateChapterChara = Callback<void(int groupQuestId)>;

  struct SetupParam {
    QuestUtil::SelectData selectData;
    UpdateChapterChara callback;
    UpdateChapterChara callbackText;
    // Below the list, where the co-op event panel needs room.
    float offsetPosY = 0;
    // When the player entered the hub: a group that starts later shows as not started until the next entry.
    DateTime timeStampInScene;
  };

  // One quest's button.
  struct GuiQuest : View<GuiQuest> {
    static constexpr ViewPlace kPlaces[] = {{kQuestTemplate, ""}};
    using View::View;

    Ref<Node> goBaseObj;  // The holder that the bar's layout stacks.
    Ref<ExAnimator> BaseSA = Bind<ExAnimator>("");
    Ref<CguiButtonCtrl> buttonMain = Bind<CguiButtonCtrl>("Btn");
    Ref<CguiReplaceSpriteCtrl> BaseImage = Bind<CguiReplaceSpriteCtrl>("Btn/BaseImage");
    Ref<ExAnimator> BaseImageSA = Bind<ExAnimator>("Btn/BaseImage");
    // Marks how far the information switch has come: 0 never played, 1 switching, 2 settled.
    Ref<CguiDataHolder> marker = Bind<CguiDataHolder>("Btn/BaseImage");
    Ref<CguiNestPrefab> imageOption = Bind<CguiNestPrefab>("Btn/BaseImage/Mark_New");
    Ref<Node> goMissionInfo = Bind("Btn/BaseImage/MissionInfo");
    std::vector<Ref<CguiImageCtrl>> goMissionFlag = {Bind<CguiImageCtrl>("Btn/BaseImage/MissionInfo/Memori_Mission01"),
                                                     Bind<CguiImageCtrl>("Btn/BaseImage/MissionInfo/Memori_Mission02"),
                                                     Bind<CguiImageCtrl>("Btn/BaseImage/MissionInfo/Memori_Mission03")};
    std::vector<Ref<CguiTextCtrl>> textmissionName = {
        Bind<CguiTextCtrl>("Btn/BaseImage/MissionInfo/Memori_Mission01/Txt_Mission01"),
        Bind<CguiTextCtrl>("Btn/BaseImage/MissionInfo/Memori_Mission02/Txt_Mission02"),
        Bind<CguiTextCtrl>("Btn/BaseImage/MissionInfo/Memori_Mission03/Txt_Mission03")};
    std::vector<Ref<CguiReplaceSpriteCtrl>> IconAll = BindList<CguiReplaceSpriteCtrl>("Btn/BaseImage/IconAll/Icon");
    Ref<Node> Mark_EventGrow = Bind("Btn/BaseImage/Mark_EventGrow");
    QuestUtil::QuestListBarCmnInfo questListBarCmnInfo =
        BindView<QuestUtil::QuestListBarCmnInfo>("Btn/BaseImage/QuestListBar_CmnInfo");
  };

  // One group's bar.
  struct GuiQuestGroup : View<GuiQuestGroup> {
    static constexpr ViewPlace kPlaces[] = {{kBarTemplate, ""}};
    using View::View;

    Ref<CguiButtonCtrl> button = Bind<CguiButtonCtrl>("");
    Ref<ExAnimator> childAnim = Bind<ExAnimator>("All/ChildGroup");
    Ref<Node> groupRt = Bind("All/ChildGroup/ChildPanel");
    Ref<CguiTextCtrl> textChapterName = Bind<CguiTextCtrl>("All/BaseImage/Txt_TitleGrid/Txt_ChapterName");
    Ref<Node> Txt_TitleGrid = Bind("All/BaseImage/Txt_TitleGrid");
    Ref<CguiTextCtrl> textChapterNum = Bind<CguiTextCtrl>("All/BaseImage/Txt_TitleGrid/Num_Chapter");
    Ref<Node> Btn_Yaji_Open = Bind("All/BaseImage/Btn_Yaji_Open");
    Ref<CguiImageCtrl> imageYajiOpen = Bind<CguiImageCtrl>("All/BaseImage/Btn_Yaji_Open/BaseImage");
    Ref<CguiTextCtrl> Num_Time = Bind<CguiTextCtrl>("All/BaseImage/Num_Time");
    Ref<CguiTextCtrl> Num_Count = Bind<CguiTextCtrl>("All/BaseImage/Num_Count");
    Ref<Node> Mark_New = Bind("All/BaseImage/Mark_New");
    std::vector<Ref<CguiReplaceSpriteCtrl>> IconAll = BindList<CguiReplaceSpriteCtrl>("All/BaseImage/IconAll/Icon");
    Ref<CguiReplaceSpriteCtrl> BaseImage = Bind<CguiReplaceSpriteCtrl>("All/BaseImage");
    Ref<MarkLockCtrl> markLockCtrl = Bind<MarkLockCtrl>("All/Mark_Lock");
    Ref<Node> Campaign = Bind("All/BaseImage/Campaign");
    Ref<Node> Mark_EventGrow = Bind("All/BaseImage/Mark_EventGrow");
    // A layout may leave out the mission count.
    Ref<Node> Mark_Complete_Fnt = BindOptional("All/BaseImage/MissionInfo/Mark_Complete_Fnt");
    Ref<CguiTextCtrl> Num_MissionComp =
        BindOptional<CguiTextCtrl>("All/BaseImage/MissionInfo/Mark_Mission/Num_MissionComp");
    std::vector<GuiQuest> questGui;
    int dispPriority = 0;
    // What the bar's lock would say; the mark shows it only while the bar is locked.
    std::string lockText;
  };

  // Builds the pool; once, when the hub is made.
  void Init(QuestButtonCallback callback);
  // Fills the list for a selection, of which it keeps a copy.
  void Setup(SetupParam param);
  // The hub's information button: switches every quest button between its two faces.
  void SwitchInfo();
  // The first quest button of the first bar, at which the tutorial points.
  Node& GetButtonRectTransform() const;
  bool TwoOrMoreQuestGroup() const { return TwoOrMoreQuestGroup_; }
  int CurrentGroupId() const { return currentGroupId; }
  const QuestUtil::SelectData& SelectData() const { return selectData; }

  void LateUpdate() override;

  // Read by tests and the tutorial.
  const std::vector<GuiQuestGroup>& QuestGroupList() const { return questGroupList; }

 private:
  void OnClickQuestGroupButton(CguiButtonCtrl& button);
  void OnClickQuestButton(CguiButtonCtrl& button);
  void InternalQuestGroupButton(GuiQuestGroup& bar, bool isClickButton);
  void ExplainLockedBar(const GuiQuestGroup& bar, int barIndex, bool isClickButton) const;
  void ResetQuestGroupButton(GuiQuestGroup& bar) const;
  struct BarAccess;
  // The bar's name and count, its access, its title, its quests and its marks, in this order.
  void FillGroup(GuiQuestGroup& bar, int barIndex, const QuestStaticQuestGroup& group,
                 const QuestStaticChapter& chapter);
  // An event's bar opens at its start; a co-op map's hard bars once their prerequisite is cleared.
  void EventBarAccess(GuiQuestGroup& bar, const QuestStaticQuestGroup& group, int rest, BarAccess& access) const;
  static void CharaBarAccess(GuiQuestGroup& bar, int barIndex, const QuestStaticQuestGroup& group, int listedQuests,
                             BarAccess& access);
  void FillGroupTitle(GuiQuestGroup& bar, const QuestStaticQuestGroup& group, const QuestStaticChapter& chapter,
                      const std::vector<Shared<QuestStaticQuestOne>>& listed) const;
  void FillGroupMarks(GuiQuestGroup& bar, const QuestStaticQuestGroup& group,
                      const std::vector<Shared<QuestStaticQuestOne>>& listed, bool newShows) const;
  void FillQuest(GuiQuest& gui, const Shared<QuestStaticQuestOne>& questOne, int restGroupNum) const;
  void PlayInfo(GuiQuest& gui, bool settle) const;
  void PlayAll(bool opening);
  Routine UpdateGrid(int groupCount);

  QuestButtonCallback questButtonCallback;
  UpdateChapterChara updateChapterChara;
  UpdateChapterChara updateChapterCharaText;
  std::vector<GuiQuestGroup> questGroupList;
  Ref<Node> parentRect;
  QuestUtil::SelectData selectData;
  int currentGroupId = 0;
  bool TwoOrMoreQuestGroup_ = false;
  SetupParam setupParam;
  bool infoModeMain = true;
  int currentButton = QuestListRules::kNoBar;
  int groupCount_ = 0;
  // Whether the shown chapter is a hard one; the bars and buttons of a fill all take its colours.
  bool isHard_ = false;
  // What the common part of every quest button of a fill shares.
  QuestUtil::QuestListBarCmnInfo::ListFacts barFacts_;
  RoutineHandle updateGrid_;
};
