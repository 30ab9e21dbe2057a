// SelBattleHelperCtrl: the helper list of the battle selector: the quest's facts or its obtainable items, seven tabs of
// helpers sorted for the quest, and the choice of one, which it hands back to the scene.
#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "battle/selector/selector_rules.h"
#include "core/animation/ex_animator.h"
#include "engine/ui/view.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/icons/icon_photo_ctrl.h"
#include "ui/icons/info_photo_item_effect_ctrl.h"
#include "ui/icons/photo_pocket_level_ctrl.h"
#include "ui/quest/enemy_attribute_info.h"
#include "ui/quest/quest_util_widgets.h"
#include "ui/scroll/reuse_scroll.h"
#include "ui/scroll/row_cells.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_tab_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

// Binds the helper screen's widgets and holds the lists that its two scrolls draw from. Setup
// receives the quest and the callback. helperList_ keeps one list per tab, indexed like the tab
// buttons, and selector::TabList uses that same index to pick a helper's character set. The friend
// scroll and the drop scroll each have a start handler and an update handler, and both take the
// row's node. rowFriendIds_ leads from a row's node to the helper it shows, while dropIcons_ keeps
// the icons of the drop rows. The rules for filtering, sorting and marking live in the selector
// namespace.
class SelBattleHelperCtrl : public Component {
 public:
  using DispItem = selector::DispItem;
  using OnFriendSelect = Callback<void(Shared<HelperPackData> helper, int attrIndex)>;

  static constexpr std::string_view kTemplate = "SceneQuest/GUI/Prefab/GUI_Friend_Select";

  struct GUI : View<GUI> {
    static constexpr ViewPlace kPlaces[] = {{kTemplate, "FriendSelect"}};
    // Taken from the rules so that the layout and DropRowCount divide by the same row width; a
    // separate value here would make the row count disagree with the icons per row.
    static constexpr int ITEM_INFO_DROP_H = selector::ITEM_INFO_DROP_H;

    // One helper's row.
    struct FriendChip : View<FriendChip> {
      static constexpr ViewPlace kPlaces[] = {{"SceneQuest/GUI/Prefab/Quest_ListBar_Friend", ""}};
      explicit FriendChip(Node& row);

      // The View base is constructed before these initialisers run, so root and Bind can already
      // be used here. The fields are then filled in the order in which they are declared.
      Ref<Node> baseObj = root;
      Ref<CguiButtonCtrl> Quest_ListBar_Friend = Bind<CguiButtonCtrl>("");
      Ref<CguiImageCtrl> Mark_Friend = Bind<CguiImageCtrl>("BaseImage/Mark_Friend");
      // Same node as Mark_Friend, seen through a second component: one handle is for the image,
      // the other for choosing its sprite. FriendMark gives 1 to 3 for that choice, or nothing
      // when neither side follows.
      Ref<CguiReplaceSpriteCtrl> Mark_FriendSprites = Bind<CguiReplaceSpriteCtrl>("BaseImage/Mark_Friend");
      Ref<CguiTextCtrl> Txt_FriendName = Bind<CguiTextCtrl>("BaseImage/Txt_FriendName");
      Ref<CguiTextCtrl> Num_Rank = Bind<CguiTextCtrl>("BaseImage/Num_Rank");
      Ref<CguiTextCtrl> Num_FriendPont = Bind<CguiTextCtrl>("BaseImage/FriendPoint/Num_FriendPont");
      Ref<CguiTextCtrl> Txt_LastLogin = Bind<CguiTextCtrl>("BaseImage/Txt_LastLogin");
      Ref<CguiImageCtrl> Mark_NPC = Bind<CguiImageCtrl>("BaseImage/Mark_NPC");
      Ref<CguiRawImageCtrl> bonusIconImage = Bind<CguiRawImageCtrl>("BaseImage/Mark_EffectPhoto/Icon_Item");
      Ref<CguiTextCtrl> bonusText = Bind<CguiTextCtrl>("BaseImage/Mark_EffectPhoto/Txt_Effect");
      Ref<IconCharaCtrl> iconCharaCtrl = Bind<IconCharaCtrl>("BaseImage/Icon_Chara/Icon_Chara");
      // Exactly four slots, while a set's helpPhotoList has a length of its own, so a loop that
      // pairs the two has to respect both bounds.
      std::vector<Ref<IconPhotoCtrl>> iconPhotoList = {Bind<IconPhotoCtrl>("BaseImage/Icon_Photo01/Icon_Photo"),
                                                       Bind<IconPhotoCtrl>("BaseImage/Icon_Photo02/Icon_Photo"),
                                                       Bind<IconPhotoCtrl>("BaseImage/Icon_Photo03/Icon_Photo"),
                                                       Bind<IconPhotoCtrl>("BaseImage/Icon_Photo04/Icon_Photo")};
      Ref<InfoPhotoItemEffectCtrl> Info_PhotoItemEffect =
          Bind<InfoPhotoItemEffectCtrl>("BaseImage/Info_PhotoItemEffect");
      Ref<PhotoPocketLevelCtrl> Mark_PhotoPocketLevel = Bind<PhotoPocketLevelCtrl>("BaseImage/Mark_PhotoPocketLevel");
    };

    // One tab button with its two marks. They are separate nodes because MarkOfTab can report good
    // and bad at once when the enemies have mixed attributes.
    struct FilterTab : View<FilterTab> {
      using View::View;

      Ref<CguiTabCtrl> tab = Bind<CguiTabCtrl>("");
      Ref<Node> Mark_Good = Bind("Mark_Good_Bad/Mark_Good");
      Ref<Node> Mark_Bad = Bind("Mark_Good_Bad/Mark_Bad");
    };

    using View::View;

    // Shows `campaignInfo` for the category's campaigns on the chapter.
    void UpdateCampaignInfoCategory(QuestStaticChapter::Category category, int chapterId);
    // Shows Txt_None for an empty tab.
    void ResizeScrollView(int count) const;

    Ref<Node> baseObj = root;
    // Lies outside both the QuestInfo and the ItemInfo nodes, so hiding either block leaves the
    // button on screen.
    Ref<CguiButtonCtrl> Btn_InfoSwitch = Bind<CguiButtonCtrl>("Left/QuestInfoAll/Btn_InfoSwitch");
    // Parent of both attribute rows, so switching this node off hides the six icons of
    // enemyInfoList together.
    Ref<Node> AtrInfo = Bind("Left/QuestInfoAll/QuestInfo/AtrInfo");
    Ref<CguiImageCtrl> Mark_Night = Bind<CguiImageCtrl>("Left/QuestInfoAll/QuestInfo/Mark_Night");
    Ref<CguiTextCtrl> Txt_ChapterName = Bind<CguiTextCtrl>("Left/QuestInfoAll/Txt_ChapterName");
    Ref<CguiTextCtrl> Num_Quest = Bind<CguiTextCtrl>("Left/QuestInfoAll/ScenarioBase/Num_Quest");
    Ref<CguiTextCtrl> Txt_QuestName = Bind<CguiTextCtrl>("Left/QuestInfoAll/Txt_QuestName");
    Ref<CguiTextCtrl> Num_Stamina = Bind<CguiTextCtrl>("Left/QuestInfoAll/QuestInfo/Contents01/Num_01");
    Ref<Node> Stamina1 = Bind("Left/QuestInfoAll/QuestInfo/Contents01/Base/Txt_01");
    Ref<Node> Stamina2 = Bind("Left/QuestInfoAll/QuestInfo/Contents01/Base/Txt_02");
    // A child of Stamina2, so it can only be seen while that node is active.
    Ref<CguiRawImageCtrl> Stamina2Icon =
        Bind<CguiRawImageCtrl>("Left/QuestInfoAll/QuestInfo/Contents01/Base/Txt_02/Icon_Item");
    Ref<CguiTextCtrl> Num_Difficulty = Bind<CguiTextCtrl>("Left/QuestInfoAll/QuestInfo/Contents02/Num_02");
    Ref<CguiTextCtrl> Txt_TerrainInfo = Bind<CguiTextCtrl>("Left/QuestInfoAll/QuestInfo/Contents04/Txt_Info");
    Ref<CguiTextCtrl> Num_Wave = Bind<CguiTextCtrl>("Left/QuestInfoAll/QuestInfo/Contents05/Num");
    Ref<CguiTextCtrl> Txt_ButtonInfo = Bind<CguiTextCtrl>("Left/QuestInfoAll/Btn_InfoSwitch/BaseImage/Txt");
    Ref<ExAnimator> FriendSelectAnim = Bind<ExAnimator>("");
    Ref<ReuseScroll> ScrollView1 = Bind<ReuseScroll>("Right/ScrollView");
    Ref<ReuseScroll> ScrollView2 = Bind<ReuseScroll>("Left/QuestInfoAll/ItemInfo/ScrollView");
    Ref<CguiTabGroupCtrl> TabGroup = Bind<CguiTabGroupCtrl>("Right/TabGroup");
    // All, then one per attribute, in the order of the attribute types.
    std::vector<FilterTab> Btn_Filter_List = {BindView<FilterTab>("Right/TabGroup/Btn_Filter_all"),
                                              BindView<FilterTab>("Right/TabGroup/Btn_Filter_funny"),
                                              BindView<FilterTab>("Right/TabGroup/Btn_Filter_friendly"),
                                              BindView<FilterTab>("Right/TabGroup/Btn_Filter_relax"),
                                              BindView<FilterTab>("Right/TabGroup/Btn_Filter_lovely"),
                                              BindView<FilterTab>("Right/TabGroup/Btn_Filter_active"),
                                              BindView<FilterTab>("Right/TabGroup/Btn_Filter_mypace")};
    // Holds the stamina, difficulty, terrain, wave, night and attribute widgets. The chapter name,
    // the quest name and the Mark_Hard and Mark_Not marks sit beside it under QuestInfoAll, so
    // they stay when this block is hidden.
    Ref<Node> questInfoObj = Bind("Left/QuestInfoAll/QuestInfo");
    Ref<Node> itemInfoObj = Bind("Left/QuestInfoAll/ItemInfo");
    // In the order of EnemyAttributeInfo::attributeMaskList.
    std::vector<EnemyAttributeInfo> enemyInfoList = {
        BindView<EnemyAttributeInfo>("Left/QuestInfoAll/QuestInfo/AtrInfo/AtrInfo01/Icon_Atr_R"),
        BindView<EnemyAttributeInfo>("Left/QuestInfoAll/QuestInfo/AtrInfo/AtrInfo01/Icon_Atr_G"),
        BindView<EnemyAttributeInfo>("Left/QuestInfoAll/QuestInfo/AtrInfo/AtrInfo01/Icon_Atr_B"),
        BindView<EnemyAttributeInfo>("Left/QuestInfoAll/QuestInfo/AtrInfo/AtrInfo02/Icon_Atr_R"),
        BindView<EnemyAttributeInfo>("Left/QuestInfoAll/QuestInfo/AtrInfo/AtrInfo02/Icon_Atr_G"),
        BindView<EnemyAttributeInfo>("Left/QuestInfoAll/QuestInfo/AtrInfo/AtrInfo02/Icon_Atr_B")};
    QuestUtil::CampaignInfo campaignInfo = BindView<QuestUtil::CampaignInfo>("Right/Campaign");
    Ref<CguiImageCtrl> Mark_Hard = Bind<CguiImageCtrl>("Left/QuestInfoAll/Mark_Hard");
    Ref<CguiImageCtrl> Mark_NotContinue = Bind<CguiImageCtrl>("Left/QuestInfoAll/Mark_NotContinue");
    Ref<CguiImageCtrl> Mark_NotTavi = Bind<CguiImageCtrl>("Left/QuestInfoAll/Mark_NotTavi");
    Ref<CguiImageCtrl> Mark_NotLeader = Bind<CguiImageCtrl>("Left/QuestInfoAll/Mark_NotLeader");
    Ref<Node> Txt_None = Bind("Right/Txt_None");
    // One per helper row, as the list makes them.
    std::vector<FriendChip> friendChipList;
  };

  void Init();
  // Fills the panel for the quest and plays its opening.
  void Setup(int selectQuestOneId, OnFriendSelect cb, bool isTutorial);
  bool IsPlayingAnim() const;
  // The helpers' rows that the list shows, top first.
  std::vector<Ref<Node>> ShownRows() const;
  // Its START, or its END when `start` is false.
  void PlayStartAnim(bool start);
  void SwitchCurrentTab(int index);

 private:
  bool OnSelectTab(int index);
  void OnClickButton();
  void OnStartItemFriend(int index, Node& go);
  // The index counts rows of a tab's list, which TabList has filtered and sorted. It is therefore
  // no position in the helpers as they were handed in, and the same index can mean another helper
  // on another tab.
  void OnUpdateItemFriend(int index, Node& go);
  void OnStartItemDropItem(int index, Node& go);
  // A row can begin past the last item: three items give two rows by DropRowCount, and the second
  // has nothing to show. Each cell's item index needs checking against dispItemIdList_.
  void OnUpdateItemDropItem(int index, Node& go);
  void OnClickButtonFriendSelect(CguiButtonCtrl& button);
  // Takes the quest data as a shared handle by value, so the routine keeps it alive for itself
  // even if the caller lets go of its own handle.
  Routine UpdateFriendSelectDisp(Shared<QuestOnePackData> questData);
  void ShowQuestInfo(const QuestOnePackData& quest);
  // Being const, it cannot change friendSelectInfoFlag_; whatever flips the flag has to do so
  // outside this method.
  void ShowInfoSwitch() const;
  // Has the parameters and result of selector::DropBonusOf, the form in which TabList takes its
  // bonus rule. The index is that of the helper's character set.
  int DropBonus(const HelperPackData& helper, int index) const;

  // Empty until a view is put in, so code that goes through it depends on that having happened.
  std::optional<GUI> guiData_;
  // One list per tab.
  std::vector<std::vector<Shared<HelperPackData>>> helperList_ =
      std::vector<std::vector<Shared<HelperPackData>>>(HelperPackData::HELP_ARRAY_SIZE);
  OnFriendSelect callback_;
  // Chooses between the two blocks of the left panel, the quest's facts and its items.
  bool friendSelectInfoFlag_ = false;
  // Starts on tab 0, the one for all. Index 2, for example, is Btn_Filter_friendly, the third list
  // in helperList_ and character set 2 of each helper, but row 1 of attrMatch, because the tab for
  // all has no row there.
  int currentAttrIndex_ = 0;
  // An item id may occur more than once, since BuildDispItems keeps duplicates between its passes.
  // Entries are told apart by position, not by id.
  std::vector<DispItem> dispItemIdList_;
  bool isTutorial_ = false;
  int selectQuestOneId_ = 0;
  // An empty mask shares no bit with any attribute, so MarkOfTab then sets neither mark.
  CharaDef::AttributeMask enemyAttribute_{};
  // Which helper each row shows, by the row's node.
  std::unordered_map<const Node*, int> rowFriendIds_;
  // The drop list's icons, by the row that made them.
  RowCells<Ref<IconItemCtrl>> dropIcons_;
  RoutineHandle display_;
};
