// SelCharaGrowKizuna: the bond tab of the growth screen. At her bond cap, with a further level in her table, one
// ribbon raises the cap by a level: the tab shows the ribbon with the owned count, the cap and a note, and its release
// button opens the confirmation, whose flow sends the release and plays a short presentation.
#pragma once

#include <optional>

#include "chara/grow/sel_chara_grow_tab.h"
#include "engine/base/routine_host.h"
#include "engine/ui/view.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

class SelCharaGrowKizuna final : public chara_grow::SelCharaGrowTab, public Tracked {
 public:
  using TabType = chara_grow::TabType;
  static constexpr std::string_view kWindows = "SceneCharaEdit/GUI/Prefab/GUI_CharaEdit_Window_HeartLimitOpen";
  static constexpr int KizunaLimitItemId = 17101;
  static constexpr int KizunaLimitRequiredNum = 1;

  struct KizunaTab : View<KizunaTab> {
    static constexpr ViewPlace kPlaces[] = {{chara_grow::kScreen, chara_grow::kTabContents[ToInt(TabType::Kizuna)]}};
    using View::View;
    Ref<Node> baseObj = root;
    Ref<CguiTextCtrl> Txt_ItemName = Bind<CguiTextCtrl>("Txt_ItemName");
    Ref<CguiTextCtrl> Num_Item = Bind<CguiTextCtrl>("Num_Own");
    Ref<Node> Icon_Item = Bind("ItemIcon/Icon_Item");
    Ref<CguiButtonCtrl> ReleaseButton = Bind<CguiButtonCtrl>("ButtonC");
    Ref<CguiTextCtrl> NowLimitLevelText = Bind<CguiTextCtrl>("Num_Own_Level");
    Ref<CguiTextCtrl> HeartInfoText = Bind<CguiTextCtrl>("Txt_HeartInfo");
    Ref<CguiAECtrl> AEImage_result = Bind<CguiAECtrl>("AEImage_result");
  };

  struct WindowKizunaLimit : View<WindowKizunaLimit> {
    static constexpr ViewPlace kPlaces[] = {{kWindows, "Window_HeartLimitOpen"}};
    using View::View;
    Ref<CguiOpenWindowCtrl> owCtrl = Bind<CguiOpenWindowCtrl>("");
    Ref<CguiTextCtrl> BeforeLevelText = Bind<CguiTextCtrl>("Base/Window/Txt/Num_Lv_Before");
    Ref<CguiTextCtrl> AfterLevelText = Bind<CguiTextCtrl>("Base/Window/Txt/Num_Lv_After");
    Ref<CguiTextCtrl> ItemNameText = Bind<CguiTextCtrl>("Base/Window/ItemInfo/Txt01");
    Ref<CguiTextCtrl> ItemBeforeNumText = Bind<CguiTextCtrl>("Base/Window/ItemInfo/Num_BeforeTxt");
    Ref<CguiTextCtrl> ItemAfterNumText = Bind<CguiTextCtrl>("Base/Window/ItemInfo/Num_AfterTxt");
    Ref<CguiRawImageCtrl> Icon_Tex = Bind<CguiRawImageCtrl>("Base/Window/ItemInfo/Icon_Tex");
  };

  SelCharaGrowKizuna(chara_grow::SelCharaGrowHost& host, Node& content);
  ~SelCharaGrowKizuna() override;

  TabType Type() const override { return TabType::Kizuna; }
  Ref<Node> Content() const override { return kizunaTab.baseObj; }
  std::string TabInfoText(const CharaPackData& chara) const override;
  void OnSwitch(const CharaPackData& chara) override { SetupItemKizuna(chara.id); }
  chara_grow::StrengthButtons GetStrengthButtons(const CharaPackData& chara) override;
  int NeedGold(const CharaPackData& /*chara*/) const override { return 0; }
  std::optional<std::string> MaxInfo(const CharaPackData& chara) const override;
  // The tab has its own release button; the shared ones are hidden on it.
  void OnClickButton(chara_grow::GrowButton /*button*/, const CharaPackData& /*chara*/) override {}

  void Initialize(CguiOpenWindowCtrl::Callback windowCallBack);
  std::string TabInfoText() const;
  void SetupItemKizuna(int charaId);
  void UpdateItemKizuna(int charaId) { SetupItemKizuna(charaId); }
  void OnClickReleaseButton();
  bool ExecuteKizunaLimitOver(int index);
  Routine IEKizunaLimitOver();

  const KizunaTab& Tab() const { return kizunaTab; }
  const WindowKizunaLimit& Window() const { return *kizunaWindow; }

 private:
  chara_grow::SelCharaGrowHost& host_;
  KizunaTab kizunaTab;
  Ref<IconItemCtrl> icon_;
  std::optional<WindowKizunaLimit> kizunaWindow;
  RoutineHost motionHost_;
};
