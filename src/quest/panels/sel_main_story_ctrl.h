// SelMainStoryCtrl: the hub's panel of the three main-story lines: the chapter's maps as points on the line's map,
// joined by lines, with the vehicle parked on the selected one, and around the map the chapter's title, the mission
// badge, the campaign banner and the lock of the difficulty button.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/animation/ex_animator.h"
#include "data/quest/quest_util.h"
#include "engine/ui/view.h"
#include "quest/hub/hub_panel.h"
#include "quest/panels/main_story_rules.h"
#include "ui/ae/bezier_line.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/ae/mark_lock_ctrl.h"
#include "ui/quest/i_map_data.h"
#include "ui/quest/quest_util_widgets.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

// The point select hands the panel the hub's callbacks of the main story too.
struct SelMainStoryInitParam : HubPanelInitParam {
  Callback<> reqRewardsCB;
  // True while the hub shows its quest top.
  Callback<bool()> checkQuestTopCB;
  Callback<> reqIncSelectDifficultCountCB;
  Callback<int()> getSelectDifficultCountCB;
};
struct SelMainStorySetupParam {};

class SelMainStoryCtrl : public HubPanel<SelMainStoryInitParam, SelMainStorySetupParam> {
 public:
  using QuestCarType = IMapData::QuestCarType;
  // Its name is the map id once the map is filled.
  using PointTouchCB = Callback<void(Node&)>;

  static constexpr std::string_view MainStory1MapNamePrefix = MainStoryRules::MainStory1MapNamePrefix;
  static constexpr std::string_view MabrinMapNamePrefix = MainStoryRules::MabrinMapNamePrefix;
  static constexpr std::string_view MainStory2MapNamePrefix = MainStoryRules::MainStory2MapNamePrefix;
  static constexpr float MabrinMapOffsetPosX = MainStoryRules::MabrinMapOffsetPosX;

  struct ItemInfoIcon : View<ItemInfoIcon> {
    using View::View;

    void SetItemInfo(bool isGet, const std::string& text) const;
    void SetEmptyStr() const;

    Ref<Node> baseObj = root;
    Ref<CguiTextCtrl> Txt_Episodes = Bind<CguiTextCtrl>("Txt_Day");
    Ref<CguiTextCtrl> Txt_Ato = BindOptional<CguiTextCtrl>("Txt_Day/Txt_Ato");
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
    Ref<Node> Mission_Badge = Bind("Right/Btn_Mission/BaseImage/Badge");
    Ref<CguiTextCtrl> Txt_Mission_Num = Bind<CguiTextCtrl>("Right/Btn_Mission/BaseImage/Badge/Cmn_Badge/Num");
    Ref<CguiButtonCtrl> Btn_Sel_Difficult = Bind<CguiButtonCtrl>("Right/Btn_Sel_Difficult");
    QuestUtil::CampaignInfo campaignInfo = BindView<QuestUtil::CampaignInfo>("Right/Campaign");
    Ref<MarkLockCtrl> markLock = Bind<MarkLockCtrl>("Right/Btn_Sel_Difficult/BaseImage/Mark_Lock");
    Ref<Node> Mode_Normal = BindOptional("Right/Btn_Sel_Difficult/BaseImage/Mode_Normal");
    Ref<Node> Mode_Hard = BindOptional("Right/Btn_Sel_Difficult/BaseImage/Mode_Hard");
    Ref<Node> Mark_Hard = Bind("Left/Mark_Hard");
    std::array<ChapterInfo, 3> chapterInfoList = {BindView<ChapterInfo>("Left/ChapterInfo"),
                                                  BindView<ChapterInfo>("Left/ChapterInfo_Mabrinn"),
                                                  BindView<ChapterInfo>("Left/ChapterInfo02")};
  };

  // One point of the map: an instance of the point template under the point's picture, whose name it keeps.
  struct MapPoint : View<MapPoint> {
    static constexpr ViewPlace kPlaces[] = {{"SceneQuest/GUI/Prefab/Quest_MapPoint", ""}};
    // Makes the tap area and hides the marks.
    explicit MapPoint(Node& instance);

    std::string GetName() const { return baseObj->Parent()->Name(); }

    Ref<Node> baseObj = root;
    Ref<Node> pointObj = root;
    Ref<Node> baseRtf = root;
    Ref<Node> pointRtf;
    Ref<CguiRawImageCtrl> Tex = Bind<CguiRawImageCtrl>("Tex");
    Ref<CguiImageCtrl> Mark_Batch = Bind<CguiImageCtrl>("Mark_Batch");
    Ref<CguiAECtrl> Mark_NewPoint = Bind<CguiAECtrl>("Mark_NewPoint");
    Ref<CguiAECtrl> Mark_NewPoint2 = Bind<CguiAECtrl>("Mark_NewPoint2");
    Ref<Node> Img_NameBase = Bind("Img_NameBase");
    Ref<CguiTextCtrl> Txt_MapName = Bind<CguiTextCtrl>("Img_NameBase/Txt_MapName");
    Ref<Node> Mark_Complete = Bind("Mark_Complete");
    Ref<ExAnimator> anim = Bind<ExAnimator>("Img_NameBase");
    Ref<Node> Img_DayBase = Bind("Img_DayBase");
    Ref<CguiTextCtrl> Txt_DayName = Bind<CguiTextCtrl>("Img_DayBase/Txt_MapName");
  };

  // The line's map: the chapter maps of its art, of which one shows with its points and lines.
  class GuiMapData : public IMapData {
   public:
    GuiMapData(Node& mapObj, std::vector<Ref<Node>> carObj) : IMapData(mapObj, std::move(carObj)) {}

    // Shows the chapter's map with a point on each of its first `points` pictures, and moves the vehicles onto it.
    void SetupMapData(const QuestStaticChapter& chapter, int points);
    void OutAnim() override;
    void InAnim() override;
    void Destroy();

    std::vector<Ref<BezierLine>> mapLineList;
    std::vector<MapPoint> mapPointList;
    // The picture of the backdrop, whose width the scroll to the car keeps within.
    Ref<Node> bgPicture;
  };

  struct GUI {
    explicit GUI(Node& root) : pointSelect(root) {}
    void SetupMapData(Node& mapObj, std::vector<Ref<Node>> carObj);

    GuiPointSelect pointSelect;
    std::unique_ptr<GuiMapData> mapData;
  };

  static std::unique_ptr<GuiMapData> SetupMapGUI(Node& mapObj, std::vector<Ref<Node>> carObj);
  static QuestCarType GetQuestCarType(int chapterId);

  void Init(InitParam initParam, SetupParam setupParam) override;
  void Setup(SetupParam setupParam) override;
  bool HasGuiData() const override { return GuiData_.has_value(); }

  GuiMapData* MapData() const { return GuiData_ ? GuiData_->mapData.get() : nullptr; }
  // The hub hands over the map view that it built over the loaded map.
  void SetMapData(std::unique_ptr<GuiMapData> mapData);
  bool IsNotNullMapObj() const { return MapData() != nullptr; }
  bool IsNotNullMapBaseObj() const { return MapData() && MapData()->baseObj; }

  // Rebuilds the map for the chapter; a tap on a point hands `pointTouchCB` the point's tap area.
  void UpdateMapdata(int chapterId, QuestUtil::Category questCategory, PointTouchCB pointTouchCB);
  float GetMapOffsetPosX(QuestUtil::Category category) const;
  void RemoveTouchEventTriggger() const;

  // The chapter's title panel, then the hub's reward icons.
  void UpdatePointSelect(int chapterId);
  // The hard mark and the lock of the difficulty button.
  void UpdatePointSelect();
  void UpdateMission();
  void UpdateMapButtonLR(int chapterId);
  void SetMapBoxObject(Ref<Node> go) { mapBoxObject = std::move(go); }

  const std::optional<GUI>& GuiData() const { return GuiData_; }
  std::optional<GUI>& GuiData() { return GuiData_; }
  bool TouchMoving() const { return TouchMoving_; }
  void SetTouchMoving(bool moving) { TouchMoving_ = moving; }

  const MainStoryRules::ChapterAddFiles mainStoryChapterAddFiles = MainStoryRules::MainStoryChapterAddFiles();
  const MainStoryRules::ChapterAddFiles mabrinQuestChapterAddFiles = MainStoryRules::MabrinQuestChapterAddFiles();
  const MainStoryRules::ChapterAddFiles mainStory2ChapterAddFiles = MainStoryRules::MainStory2ChapterAddFiles();

 private:
  void SetupMapData(int chapterId, QuestUtil::Category category, const PointTouchCB& pointTouchCB);
  void ScrollToCar() const;
  bool IsNormalMode() const;
  QuestUtil::SelectData& Selection() const;

  std::optional<GUI> GuiData_;
  SetupParam setupParam;
  InitParam initParam;
  Ref<Node> mapBoxObject;
  bool TouchMoving_ = false;
};
