// SelEventCharaGrowCtrl: the panel of a growth event, in which the player picks one owned friend as partner to earn
// the event's growth bonus. Two views: the partner choice (the event's host in 3D, her line, and a grid of the owned
// friends with the shared sort window), and a block beside the chapter select's quests (the partner with a change
// button, the event's growth friends, banner, coins and shop). The partner may be changed as the event's periods
// allow; three one-time windows are remembered in the event's stored record.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "data/chara/chara_pack_data.h"
#include "data/sort_filter/sort_filter_define.h"
#include "data/sort_filter/sort_target.h"
#include "engine/base/routine.h"
#include "engine/base/routine_host.h"
#include "engine/ui/view.h"
#include "event/chara_grow/chara_grow_rules.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/lists/chara_list_rows.h"
#include "ui/quest/quest_util_widgets.h"
#include "ui/scroll/reuse_scroll.h"
#include "ui/shell/event_panel.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

class ExAnimator;
class RenderTextureChara;

class SelEventCharaGrowCtrl : public Component, public EventPanel {
 public:
  static constexpr std::string_view TutorialWindowTitle = "關於隊長選擇";
  static constexpr std::string_view kSerif = "一起努力的朋友要選誰呢？\n之後也可以再做變更！";
  using TutorialFlags = CharaGrowRules::TutorialFlags;
  using TutorialType = CharaGrowRules::TutorialType;
  using SortType = SortFilterDefine::SortType;
  using CharaList = std::vector<Shared<CharaPackData>>;

  struct CharaSelectGUI : View<CharaSelectGUI> {
    static constexpr int SCROLL_ITEM_NUN_H = CharaGrowRules::kIconsPerRow;
    static constexpr ViewPlace kPlaces[] = {{"SceneEvent/GUI/Prefab/GUI_Event_Gorw_CharaSelect", ""}};
    using View::View;

    Ref<Node> baseObj = root;
    Ref<CguiButtonCtrl> Btn_FilterOnOff = Bind<CguiButtonCtrl>("Right/Window/SortFilterBtnsAll/Btn_FilterOnOff");
    Ref<CguiButtonCtrl> Btn_Sort = Bind<CguiButtonCtrl>("Right/Window/SortFilterBtnsAll/Btn_Sort");
    Ref<CguiButtonCtrl> Btn_SortUpDown = Bind<CguiButtonCtrl>("Right/Window/SortFilterBtnsAll/Btn_SortUpDown");
    Ref<CguiTextCtrl> Txt_Serif = Bind<CguiTextCtrl>("Left/CharSerif/Txt_Serif");
    Ref<CguiTextCtrl> Txt_CharaName = Bind<CguiTextCtrl>("Left/CharSerif/NameBase/Txt_CharaName");
    Ref<Node> CharSerif = Bind("Left/CharSerif");
    Ref<ReuseScroll> ScrollView = Bind<ReuseScroll>("Right/Window/ScrollView");
    Ref<RenderTextureChara> renderTextureChara;
    // The view's motions, on its root.
    Ref<ExAnimator> Anim() const;
  };

  struct ChapterSelectGUI : View<ChapterSelectGUI> {
    static constexpr ViewPlace kPlaces[] = {{"SceneEvent/GUI/Prefab/Quest_ChapterLeft_EventGrow", ""}};
    using View::View;

    Ref<Node> baseObj = root;
    Ref<CguiButtonCtrl> Btn_Change = Bind<CguiButtonCtrl>("WindowBase/CharaInfo/Btn_Change");
    Ref<CguiButtonCtrl> Btn_ShopEvent = Bind<CguiButtonCtrl>("WindowBase/Btn_ShopEvent");
    Ref<IconCharaCtrl> Icon_Chara = Bind<IconCharaCtrl>("WindowBase/CharaInfo/Icon_Chara_UserSelect/Icon_Chara");
    std::array<Ref<IconCharaCtrl>, 3> Icon_Chara_List = {
        Bind<IconCharaCtrl>("WindowBase/CharaInfo/Grid/Icon_Chara01/Icon_Chara"),
        Bind<IconCharaCtrl>("WindowBase/CharaInfo/Grid/Icon_Chara02/Icon_Chara"),
        Bind<IconCharaCtrl>("WindowBase/CharaInfo/Grid/Icon_Chara03/Icon_Chara")};
    Ref<CguiRawImageCtrl> Banner = Bind<CguiRawImageCtrl>("WindowBase/Banner");
    std::array<QuestUtil::ItemOwnBase, 2> itemOwnBases = {
        BindView<QuestUtil::ItemOwnBase>("WindowBase/Grid/ItemOwnBase01"),
        BindView<QuestUtil::ItemOwnBase>("WindowBase/Grid/ItemOwnBase02")};
  };

  struct GUI {
    // Both views hidden until the hub shows them.
    GUI(Node& charaSelectRoot, Node& chapterSelectRoot);
    CharaSelectGUI charaSelect;
    ChapterSelectGUI chapterSelect;
  };

  void Init(InitParam initParam, SetupParam setupParam) override;
  void Setup(SetupParam setupParam) override;
  void UpdateDecoration() override;
  void Dest() override;
  void Destroy() override {}
  Ref<Node> ViewRoot() const override { return GuiData_ ? GuiData_->charaSelect.baseObj : Ref<Node>(); }
  bool IsShown() const override;
  std::string_view MenuTitle() const override { return "朋友選擇"; }
  BackTo OnBackFromView() override;
  BackTo OnBackFromChapterSelect() override { return BackTo::kQuestTop; }
  void OnQuestStart(int questId) override;

  void SetActiveChapterSelect(bool sw);
  void SetEnableChangeButton(bool sw);
  static bool IsEnableButtonChange(int eventId);
  static bool CanChangeChara(int eventId);
  static bool IsResettable(int eventId);
  static bool IsNextSequenceCharaSelect(int eventId);
  void RequestTutorialWindow();
  void OpenAttentionTurotialWindow();
  static void OpenHelpWindow();

  const std::optional<GUI>& GuiData() const { return GuiData_; }
  const CharaList& DispCharaPackList() const { return dispCharaPackList; }
  bool IsSelecting() const { return static_cast<bool>(actionCoroutine); }

 private:
  int EventId() const { return setupParam.eventData ? setupParam.eventData->eventId : 0; }
  void RegisterSortWindow();
  void Decide(const SortTarget& sorted);
  void OnStartItem(int index, Node& row);
  void OnUpdateItem(int index, Node& row);
  void OnClickCharaTopButton(int charaId);
  // The hub's wait after the event was picked: the partner asked of the server, then the partner choice or the quests.
  Routine WaitNextSequence();
  Routine SelectChara(int charaId);
  void ToChapterSelect();
  // Sets the phase of the event's stored record and sends the list, on a fresh copy of it.
  static void StorePhase(int eventId, int phase);
  static int StoredPhase(int eventId);

  std::optional<GUI> GuiData_;
  CharaList haveCharaPackList;
  CharaList dispCharaPackList;
  SortType sortType = SortType::LEVEL;
  // The character list's rows, with the icons that each made.
  CharaUtil::CharaRows charaRows_;
  InitParam initParam;
  SetupParam setupParam;
  RoutineHandle actionCoroutine;
  RoutineHandle waitNextSequence_;
  bool OpenedNoticeTutorialWindow = false;
  std::optional<EventData::Bonus> growCharaBonus;
  // The panel's routines end with it.
  RoutineHost runner_;
};
