// SelMainStoryCtrl: the hub's panel of the three main-story lines: the chapter's maps as points on the line's map,
// joined by lines, with the vehicle parked on the selected one, and around the map the chapter's title, the mission
// badge, the campaign banner and the lock of the difficulty button.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/quest/quest_util.h"
#include "engine/ui/view.h"
#include "quest/panels/main_story_rules.h"
#include "ui/ae/mark_lock_ctrl.h"
#include "ui/quest/quest_util_widgets.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

class SelMainStoryCtrl : public Component {
 public:
  static constexpr std::string_view MainStory1MapNamePrefix = MainStoryRules::MainStory1MapNamePrefix;
  static constexpr std::string_view MabrinMapNamePrefix = MainStoryRules::MabrinMapNamePrefix;
  static constexpr std::string_view MainStory2MapNamePrefix = MainStoryRules::MainStory2MapNamePrefix;
  static constexpr float MabrinMapOffsetPosX = MainStoryRules::MabrinMapOffsetPosX;

  struct InitParam {
    Callback<> reqNextSequenceCB;
    Callback<> reqBackSequenceCB;
    Callback<> selectObjsCB;
    // The point select under the hub's base panel.
    Ref<Node> prefabPath;
    // The hub's live selection, of which the panel writes only the map.
    Callback<QuestUtil::SelectData*()> getSelectDataCB;
    Callback<> reqRewardsCB;
    Callback<bool()> checkQuestTopCB;
    Callback<> reqIncSelectDifficultCountCB;
    Callback<int()> getSelectDifficultCountCB;
  };
  struct SetupParam {};

  struct ItemInfoIcon : View<ItemInfoIcon> {
    using View::View;

    void SetItemInfo(bool isGet, const std::string& text) const;
    void SetEmptyStr() const;

    Ref<Node> baseObj = root;
    Ref<CguiTextCtrl> Txt_Episodes = Bind<CguiTextCtrl>("Txt_Day");
    Ref<Node> Mark_Get = Bind("Mark_Get");
  };

  struct ChapterInfo : View<ChapterInfo> {
    using View::View;

    Ref<Node> baseObj = root;
    Ref<CguiTextCtrl> Txt_ChapterName = Bind<CguiTextCtrl>("TitleBase/Txt_ChapterName");
    Ref<CguiTextCtrl> Txt_Info = Bind<CguiTextCtrl>("Txt_Info");
    Ref<Node> ItemInfo = Bind("ItemInfo");
    std::vector<ItemInfoIcon> itemInfoIcons = BindViews<ItemInfoIcon>("ItemInfo/Grid/Icon");
  };

  struct GuiPointSelect : View<GuiPointSelect> {
    static constexpr ViewPlace kPlaces[] = {{"SceneQuest/GUI/Prefab/PointSelect", ""}};
    // Hides what shows only on demand.
    explicit GuiPointSelect(Node& root);

    void UpdateCampaignInfoCategory(QuestUtil::Category category, int chapterId);
    void ResetCampaignInfoCategory();

    Ref<Node> baseObj = root;
    Ref<CguiButtonCtrl> Btn_ChapterChange = Bind<CguiButtonCtrl>("Right/Btn_ChapterChange");
    Ref<CguiButtonCtrl> Btn_Mission = Bind<CguiButtonCtrl>("Right/Btn_Mission");
    Ref<CguiButtonCtrl> Btn_Yaji_Left = Bind<CguiButtonCtrl>("LeftBtn/Btn_Yaji_Left");
    Ref<CguiButtonCtrl> Btn_Yaji_Right = Bind<CguiButtonCtrl>("RightBtn/Btn_Yaji_Right");
    Ref<Node> Mission_New = Bind("Right/Btn_Mission/BaseImage/Mark_New");
    Ref<CguiTextCtrl> Txt_Mission_Num = Bind<CguiTextCtrl>("Right/Btn_Mission/BaseImage/Badge/Cmn_Badge/Num");
    Ref<CguiButtonCtrl> Btn_Sel_Difficult = Bind<CguiButtonCtrl>("Right/Btn_Sel_Difficult");
    QuestUtil::CampaignInfo campaignInfo = BindView<QuestUtil::CampaignInfo>("Right/Campaign");
    Ref<MarkLockCtrl> markLock = Bind<MarkLockCtrl>("Right/Btn_Sel_Difficult/BaseImage/Mark_Lock");
    Ref<Node> Mark_Hard = Bind("Left/Mark_Hard");
    std::array<ChapterInfo, 3> chapterInfoList = {BindView<ChapterInfo>("Left/ChapterInfo"),
                                                  BindView<ChapterInfo>("Left/ChapterInfo_Mabrinn"),
                                                  BindView<ChapterInfo>("Left/ChapterInfo02")};
  };

  struct GUI {
    explicit GUI(Node& root) : pointSelect(root) {}
    GuiPointSelect pointSelect;
  };

  void Init(InitParam initParam, SetupParam setupParam);
  void Setup(SetupParam setupParam);
  void UpdateDecoration() {}
  void Dest() {}
  void Destroy() {}

  // The chapter's title panel, then the hub's reward icons.
  void UpdatePointSelect(int chapterId);
  // The hard mark and the lock of the difficulty button.
  void UpdatePointSelect();
  void UpdateMission();
  void UpdateMapButtonLR(int chapterId);
  void SetMapBoxObject(Ref<Node> go) { mapBoxObject = std::move(go); }

  const std::optional<GUI>& GuiData() const { return GuiData_; }
  bool TouchMoving() const { return TouchMoving_; }
  void SetTouchMoving(bool moving) { TouchMoving_ = moving; }

  const MainStoryRules::ChapterAddFiles mainStoryChapterAddFiles = MainStoryRules::MainStoryChapterAddFiles();
  const MainStoryRules::ChapterAddFiles mabrinQuestChapterAddFiles = MainStoryRules::MabrinQuestChapterAddFiles();
  const MainStoryRules::ChapterAddFiles mainStory2ChapterAddFiles = MainStoryRules::MainStory2ChapterAddFiles();

 private:
  QuestUtil::SelectData& Selection() const;

  std::optional<GUI> GuiData_;
  SetupParam setupParam;
  InitParam initParam;
  Ref<Node> mapBoxObject;
  bool TouchMoving_ = false;
};
