// SelCharaStoryCtrl: the hub's panel of the friends' stories: a grid of three icons a row, first the owned friends
// with a story to play, in the shared sort window's order, then under a heading the friends still to meet. A tap asks
// the hub for that friend's story map.
#pragma once

#include <optional>
#include <vector>

#include "data/chara/chara_pack_data.h"
#include "data/chara/chara_static_data.h"
#include "data/quest/quest_util.h"
#include "data/sort_filter/sort_filter_define.h"
#include "data/sort_filter/sort_target.h"
#include "engine/ui/view.h"
#include "quest/hub/hub_panel.h"
#include "ui/lists/chara_list_rows.h"
#include "ui/quest/quest_util_widgets.h"
#include "ui/scroll/reuse_scroll.h"
#include "ui/widgets/cgui_button_ctrl.h"

struct SelCharaStoryInitParam {
  Callback<> reqBackSequenceCB;
  Callback<> selectObjsCB;
  // The character select under the hub's base panel.
  Ref<Node> prefabPath;
  Callback<Shared<QuestUtil::SelectData>()> getSelectDataCB;
  Callback<bool()> isPlayingAnimCB;
  // Asks the hub for the chapter select of the friend's map.
  Callback<void(Shared<QuestStaticMap>)> reqNextSequenceCB;
};
struct SelCharaStorySetupParam {};

class SelCharaStoryCtrl : public HubPanel<SelCharaStoryInitParam, SelCharaStorySetupParam> {
 public:
  using SortType = SortFilterDefine::SortType;
  using CharaList = std::vector<Shared<CharaPackData>>;

  struct CharaSelect : View<CharaSelect> {
    static constexpr ViewPlace kPlaces[] = {{"SceneQuest/GUI/Prefab/CharaSelect", ""}};
    using View::View;

    void UpdateCampaignInfoCategory(QuestUtil::Category category, int chapterId);
    void ResetCampaignInfoCategory();

    Ref<Node> baseObj = root;
    Ref<CguiButtonCtrl> Btn_FilterOnOff = Bind<CguiButtonCtrl>("All/WindowAll/SortFilterBtnsAll/Btn_FilterOnOff");
    Ref<CguiButtonCtrl> Btn_Sort = Bind<CguiButtonCtrl>("All/WindowAll/SortFilterBtnsAll/Btn_Sort");
    Ref<CguiButtonCtrl> Btn_SortUpDown = Bind<CguiButtonCtrl>("All/WindowAll/SortFilterBtnsAll/Btn_SortUpDown");
    Ref<ReuseScroll> ScrollView = Bind<ReuseScroll>("All/WindowAll/ScrollView");
    QuestUtil::CampaignInfo campaignInfo = BindView<QuestUtil::CampaignInfo>("All/WindowAll/Campaign");
    Ref<Node> Txt_CharaSelect = Bind("All/WindowAll/Txt_CharaSelect");
  };

  struct GUI {
    explicit GUI(Node& root) : charaSelect(root) {}
    CharaSelect charaSelect;
  };

  // The character maps that the player can play: of an owned friend, or of one still to meet who may show.
  static std::vector<Shared<QuestStaticMap>> GetPlayableMapDataList();

  void Init(InitParam initParam, SetupParam setupParam) override;
  void Setup(SetupParam setupParam) override;
  bool HasGuiData() const override { return GuiData_.has_value(); }
  void SetupCharaPackList();
  void SetupCharaQuestSortWindow();

  const std::optional<GUI>& GuiData() const { return GuiData_; }
  std::optional<GUI>& GuiData() { return GuiData_; }
  int SelectCharaId = 0;
  const CharaList& HaveCharaPackList() const { return HaveCharaPackList_; }
  const CharaList& DispCharaPackList() const { return DispCharaPackList_; }
  const CharaList& OriginalDispCharaPackList() const { return OriginalDispCharaPackList_; }

 private:
  void CreateGUI();
  void OnStartCharaTop(int index, Node& row);
  void OnUpdateCharaTop(int index, Node& row);
  void OnClickCharaQuestTopButton(int charaId);
  void Decide(const SortTarget& sorted);
  void ResizeList();

  std::optional<GUI> GuiData_;
  InitParam initParam;
  SetupParam setupParam;
  CharaList HaveCharaPackList_;
  CharaList DispCharaPackList_;
  std::vector<Shared<CharaStaticData>> notHaveCharaStaticDataList;
  CharaList OriginalDispCharaPackList_;
  SortType sortType = SortType::LEVEL;
  // The character list's rows, with the icons that each made.
  CharaUtil::CharaRows charaRows_;
};
