// SelRouletteCtrl: presents the spin of the daily roulette, whose result the server has decided.
#pragma once

#include "data/home/home_check_result.h"
#include "engine/base/routine.h"
#include "engine/scene/node.h"

class CguiAECtrl;
class CguiButtonCtrl;
class CguiImageCtrl;
class CguiRawImageCtrl;
class CguiTextCtrl;

// Dropping one of its routines removes what that shows.
namespace SelRouletteCtrl {

// The sheet of the presentation, bound once from its template.
struct GuiRoulette {
  static constexpr std::string_view kTemplate = "SceneLoginBonus/GUI/Prefab/GUI_Roulette";
  explicit GuiRoulette(Node& root);

  Ref<Node> baseObj;
  Ref<CguiButtonCtrl> Btn_Skip;
  Ref<CguiRawImageCtrl> FrontBG;
  Ref<Node> Touch;
  Ref<Node> performanceParent;
  Ref<CguiImageCtrl> CharSerif;
  Ref<CguiTextCtrl> Txt_Serif;
  Ref<CguiTextCtrl> Txt_CharaName;
  Ref<Node> cutInParent;
  Ref<CguiRawImageCtrl> cutInBG;
};

// Ends at once when the home check has brought no spin.
Routine ExeRoulette(Ref<Node> parentTr);
Routine ExeRoulettePerformance(Ref<Node> parentTr, HomeCheckResult::RouletteData rouletteData);
// Removes the sheet and the leaves of the last run.
void Uninit();

}  // namespace SelRouletteCtrl
