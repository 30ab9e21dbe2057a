// SelRouletteCtrl: presents the spin of the daily roulette, whose result the server has decided.
#pragma once

#include "data/home/home_check_result.h"
#include "engine/base/routine.h"
#include "engine/scene/node.h"
#include "engine/ui/view.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

class CguiAECtrl;

// Dropping one of its routines removes what that shows.
namespace SelRouletteCtrl {

// The sheet of the presentation, bound once from its template.
struct GuiRoulette : View<GuiRoulette> {
  static constexpr std::string_view kTemplate = "SceneLoginBonus/GUI/Prefab/GUI_Roulette";
  static constexpr ViewPlace kPlaces[] = {{kTemplate, ""}};
  using View::View;

  Ref<Node> baseObj = root;
  Ref<CguiButtonCtrl> Btn_Skip = Bind<CguiButtonCtrl>("Btn_Skip");
  Ref<CguiRawImageCtrl> FrontBG = Bind<CguiRawImageCtrl>("FrontBG");
  Ref<Node> Touch = Bind("Txt_Touch");
  Ref<Node> performanceParent = Bind("PerformanceParent");
  Ref<Node> RenderChara = Bind("RenderChara");
  Ref<CguiImageCtrl> CharSerif = Bind<CguiImageCtrl>("CharSerif");
  Ref<CguiTextCtrl> Txt_Serif = Bind<CguiTextCtrl>("CharSerif/Txt_Serif");
  Ref<CguiTextCtrl> Txt_CharaName = Bind<CguiTextCtrl>("CharSerif/NameBase/Txt_CharaName");
  Ref<Node> cutInParent = Bind("CutIn");
  Ref<CguiRawImageCtrl> cutInBG = Bind<CguiRawImageCtrl>("CutIn/CutInMask/CutInBg");
};

// Ends at once when the home check has brought no spin.
Routine ExeRoulette(Ref<Node> parentTr);
Routine ExeRoulettePerformance(Ref<Node> parentTr, HomeCheckResult::RouletteData rouletteData);
// Removes the sheet and the leaves of the last run.
void Uninit();

}  // namespace SelRouletteCtrl
