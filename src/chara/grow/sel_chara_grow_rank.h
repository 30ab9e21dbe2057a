// SelCharaGrowRank: the rank-up tab of the growth screen. It shows the small gems the next ★ takes against those
// owned; its confirmation shows the stars and the parameters before and after, and a rank-up plays RankUpAuth with
// her figure, the result, and the news of a costume the new rank unlocks.
#pragma once

#include <optional>
#include <vector>

#include "chara/grow/sel_chara_grow_tab.h"
#include "engine/ui/image.h"
#include "engine/ui/view.h"
#include "ui/auth/rank_up_auth.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

class SelCharaGrowRank final : public chara_grow::SelCharaGrowTab, public Tracked {
 public:
  using TabType = chara_grow::TabType;
  using EffectStatus = chara_grow::EffectStatus;
  static constexpr std::string_view kWindows = "SceneCharaEdit/GUI/Prefab/GUI_CharaEdit_Window_Rank";

  // What the next ★ takes of one item, and how many are owned.
  struct RankUpItem {
    explicit RankUpItem(const GrowItemData& cost);
    Shared<ItemStaticBase> itemStatic;
    int itemOwnNum = 0;
    int itemNeedNum = 0;
  };

  struct RankUpTab : View<RankUpTab> {
    static constexpr ViewPlace kPlaces[] = {{chara_grow::kScreen, chara_grow::kTabContents[ToInt(TabType::RankUp)]}};
    using View::View;
    Ref<Node> baseObj = root;
    Ref<CguiTextCtrl> Txt_ItemName = Bind<CguiTextCtrl>("Txt_ItemName");
    Ref<CguiTextCtrl> Num_Item = Bind<CguiTextCtrl>("Num_Item");
    Ref<Node> Icon_Item = Bind("Icon_Item");
    Ref<Node> ReadyMadeIcon = Bind("Icon_Item/Icon_Item");
    Ref<ui::Image> GageAll = Bind<ui::Image>("GageAll/Gage");
    Ref<Node> GageUp = Bind("GageAll/Gage_Up");
    Ref<IconItemCtrl> ItemIconCtrl;
  };

  // A star of the confirmation, with the mark of the one about to be gained.
  struct StarAdd : View<StarAdd> {
    using View::View;
    Ref<CguiImageCtrl> star = Bind<CguiImageCtrl>("");
    Ref<CguiAECtrl> add = Bind<CguiAECtrl>("Icon_Add");
  };

  // The four parameters of both windows; the fifth row stays hidden.
  struct RankParams : View<RankParams> {
    using View::View;
    std::vector<Ref<CguiTextCtrl>> texts = {
        Bind<CguiTextCtrl>("Info01/Num_After"), Bind<CguiTextCtrl>("Info02/Num_After"),
        Bind<CguiTextCtrl>("Info03/Num_After"), Bind<CguiTextCtrl>("Info04/Num_After")};
    Ref<Node> Info05 = Bind("Info05");
  };

  struct WindowRankUp : View<WindowRankUp> {
    using View::View;
    Ref<CguiOpenWindowCtrl> owCtrl = Bind<CguiOpenWindowCtrl>("");
    Ref<Node> iconCharaObject = Bind("Base/Window/Icon_Chara");
    Ref<CguiTextCtrl> Txt_CharaName = Bind<CguiTextCtrl>("Base/Window/Txt_CharaName");
    Ref<CguiTextCtrl> UseItem_Num_Before = Bind<CguiTextCtrl>("Base/Window/UseItem/Img_Yaji/Num_BeforeTxt");
    Ref<CguiTextCtrl> UseItem_Num_After = Bind<CguiTextCtrl>("Base/Window/UseItem/Img_Yaji/Num_AfterTxt");
    Ref<CguiTextCtrl> UseCoin_Num_Before = Bind<CguiTextCtrl>("Base/Window/UseCoin/Img_Yaji/Num_BeforeTxt");
    Ref<CguiTextCtrl> UseCoin_Num_After = Bind<CguiTextCtrl>("Base/Window/UseCoin/Img_Yaji/Num_AfterTxt");
    std::vector<StarAdd> StarAll = BindViews<StarAdd>("Base/Window/Icon_StarAll/Icon_Star");
    RankParams ParamAll = BindView<RankParams>("Base/Window/ParamAll");
    Ref<IconCharaCtrl> iconChara;
  };

  struct WindowRankUpResult : View<WindowRankUpResult> {
    using View::View;
    Ref<CguiOpenWindowCtrl> owCtrl = Bind<CguiOpenWindowCtrl>("");
    Ref<Node> iconCharaObject = Bind("Base/Window/Icon_Chara");
    Ref<CguiTextCtrl> Txt_CharaName = Bind<CguiTextCtrl>("Base/Window/Txt_CharaName");
    std::vector<Ref<CguiImageCtrl>> StarAll = BindList<CguiImageCtrl>("Base/Window/Icon_StarAll/Icon_Star");
    RankParams ParamAll = BindView<RankParams>("Base/Window/ParamAll");
    Ref<CguiTextCtrl> Txt_GetInfo = Bind<CguiTextCtrl>("Base/Window/Txt_GetInfo");
    Ref<IconCharaCtrl> iconChara;
  };

  // The tab's windows and the presentation of a rank-up, all in one template.
  struct Windows : View<Windows> {
    static constexpr ViewPlace kPlaces[] = {{kWindows, ""}};
    using View::View;
    Ref<Node> CharaRankUpAuth = Bind("CharaRankUpAuth");
    WindowRankUp Window_RankUp = BindView<WindowRankUp>("Window_RankUp");
    WindowRankUpResult Window_RankUp_After = BindView<WindowRankUpResult>("Window_RankUp_After");
  };

  SelCharaGrowRank(chara_grow::SelCharaGrowHost& host, Node& content, Node& windowParent);
  ~SelCharaGrowRank() override;

  TabType Type() const override { return TabType::RankUp; }
  Ref<Node> Content() const override { return rankUpTab.baseObj; }
  std::string TabInfoText(const CharaPackData& chara) const override;
  void OnSwitch(const CharaPackData& chara) override;
  chara_grow::StrengthButtons GetStrengthButtons(const CharaPackData& chara) override;
  int NeedGold(const CharaPackData& chara) const override;
  std::optional<std::string> MaxInfo(const CharaPackData& chara) const override;
  void OnClickButton(chara_grow::GrowButton button, const CharaPackData& chara) override;

  void SetupItemRank(int charaId);
  void UpdateItemRankUp(int charaId) { SetupItemRank(charaId); }
  bool OnSelectRankupWindowButtonCallback(int index);
  bool OnResultRankupWindowButtonCallback(int index);
  // The request, the presentation and the result.
  Routine RankUpGageEffect();

  const RankUpTab& Tab() const { return rankUpTab; }
  const WindowRankUp& ConfirmWindow() const { return *rankUpWindow; }
  const WindowRankUpResult& ResultWindow() const { return *rankUpResultWindow; }
  const RankUpAuth& Auth() const { return *rankUpAuth; }

 private:
  void OpenConfirm(const CharaPackData& chara);
  void ShowResult(const CharaPackData& chara, int oldRank, const std::vector<ItemInput>& pelkaItems);

  chara_grow::SelCharaGrowHost& host_;
  RankUpTab rankUpTab;
  Ref<Node> windowsRoot_;
  std::optional<RankUpAuth> rankUpAuth;
  std::optional<WindowRankUp> rankUpWindow;
  std::optional<WindowRankUpResult> rankUpResultWindow;
  // The rank the last rank-up reached, for the costume it unlocks.
  int rankReached_ = 0;
};
