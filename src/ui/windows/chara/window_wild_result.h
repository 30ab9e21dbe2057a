// WindowWildResult: the window that tells a friend's parameters after a wild release, each with its change. The
// growth screen shows it after a release; the shop shows its own copy as the preview of a slot ("強化後數值").
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/chara/chara_pack_data.h"
#include "data/chara/param_preset.h"
#include "engine/ui/view.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

class IconCharaCtrl;

// A tenth-of-a-percent value with one decimal: 15 is "1.5".
std::string TenthsText(int value);
// One stat line: "117(-3)", "120(+0)"; from the fifth value on, tenths of a percent: "1.5%(+0.5%)".
std::string StatLine(int index, int before, int after);
// The eight values of the wild release's window: total, hp, atk, def, avoid, beat, action, try.
std::vector<int> WildParamValues(const PrjUtil::ParamPreset& param);
// The four of the rank-up's windows: total, hp, atk, def.
std::vector<int> RankParamValues(const PrjUtil::ParamPreset& param);
// Hides every text, then shows a line in each that both lists reach.
void SetWindowParam(const std::vector<int>& before, const std::vector<int>& after,
                    const std::vector<Ref<CguiTextCtrl>>& texts);

class WindowWildResult : public Component {
 public:
  struct GUI : View<GUI> {
    static constexpr ViewPlace kPlaces[] = {
        {"SceneShop/GUI/Prefab/Shop_Window_Yasei_After", ""},
        {"SceneCharaEdit/GUI/Prefab/GUI_CharaEdit_Window_Yasei", "Window_Yasei_After"}};
    using View::View;
    Ref<CguiOpenWindowCtrl> owCtrl = Bind<CguiOpenWindowCtrl>("");
    Ref<Node> Icon_Chara = Bind("Base/Window/Icon_Chara");
    Ref<CguiTextCtrl> Txt_CharaName = Bind<CguiTextCtrl>("Base/Window/Icon_Chara/Txt_CharaName");
    Ref<CguiTextCtrl> Txt_Num = Bind<CguiTextCtrl>("Base/Window/Icon_Chara/Num");
    std::vector<Ref<CguiTextCtrl>> ParamAll = {Bind<CguiTextCtrl>("Base/Window/ParamAll/Info01/Num_After"),
                                               Bind<CguiTextCtrl>("Base/Window/ParamAll/Info02/Num_After"),
                                               Bind<CguiTextCtrl>("Base/Window/ParamAll/Info03/Num_After"),
                                               Bind<CguiTextCtrl>("Base/Window/ParamAll/Info04/Num_After"),
                                               Bind<CguiTextCtrl>("Base/Window/ParamAll/Info05/Num_After"),
                                               Bind<CguiTextCtrl>("Base/Window/ParamAll/Info_Flag_Beat/Num_After"),
                                               Bind<CguiTextCtrl>("Base/Window/ParamAll/Info_Flag_Action/Num_After"),
                                               Bind<CguiTextCtrl>("Base/Window/ParamAll/Info_Flag_Try/Num_After")};
  };

  // Her icon, her name and her stage of wild release.
  void SetupChara(const Shared<CharaPackData>& chara);
  // Eight values each, as WildParamValues gives them.
  void SetWindowParam(const std::vector<int>& before, const std::vector<int>& after);
  // The shop's preview: her parameters now, and with the slot `promoteIndex` of her stage filled.
  void OpenPreview(const Shared<CharaPackData>& chara, int promoteIndex);

  CguiOpenWindowCtrl& Window() { return *Gui().owCtrl; }
  const GUI& Gui();

 private:
  std::optional<GUI> gui_;
  Ref<IconCharaCtrl> iconChara_;
};
