// WindowTokuseiInfo: the growth screen's news of a trait that a step has just unlocked: her trait, at the wild
// release's first stage, or her miracle trait, at the photo pocket step that opens it. The frame owns the one window;
// both tabs tell their news through it.
#pragma once

#include <string_view>

#include "chara/grow/sel_chara_grow_tab.h"
#include "engine/base/ref.h"
#include "engine/base/routine.h"
#include "engine/ui/view.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

class CharaStaticData;

namespace chara_grow {

// Which of her traits the news tells; each has its own section of the window.
NAMED_ENUM(TraitNews, Trait, Miracle);

struct WindowTokuseiInfo : View<WindowTokuseiInfo>, Tracked {
  static constexpr std::string_view kWindows = "SceneCharaEdit/GUI/Prefab/GUI_CharaEdit_Window_Tokusei";
  static constexpr ViewPlace kPlaces[] = {{kWindows, "Window_TokuseiInfo"}};
  using View::View;

  // Hides what neither news shows: levels, cards and costs.
  void HideUnused() const;
  // Opens the news of `news` about `chara` and waits until the player has closed it. The flow is in `Result` while
  // the window shows, and in `ResultEnd` once it has been answered, as after every result of the screen.
  Routine Tell(SelCharaGrowHost* host, TraitNews news, Shared<CharaStaticData> chara);

  Ref<CguiOpenWindowCtrl> owCtrl = Bind<CguiOpenWindowCtrl>("");
  Ref<Node> skill = Bind("Base/Window/CharaInfo_List_Skill");
  Ref<CguiTextCtrl> Txt_Kind = Bind<CguiTextCtrl>("Base/Window/CharaInfo_List_Skill/Txt_Kind");
  Ref<CguiTextCtrl> Txt_Name = Bind<CguiTextCtrl>("Base/Window/CharaInfo_List_Skill/Txt_Name");
  Ref<CguiTextCtrl> Txt_Info = Bind<CguiTextCtrl>("Base/Window/CharaInfo_List_Skill/Txt_Info");
  Ref<Node> Num_Lv = Bind("Base/Window/CharaInfo_List_Skill/Num_Lv");
  Ref<Node> Icon_OrderCard = Bind("Base/Window/CharaInfo_List_Skill/Icon_OrderCard");
  Ref<Node> Num_Mp = Bind("Base/Window/CharaInfo_List_Skill/Num_Mp");
  Ref<Node> skillKiseki = Bind("Base/Window/CharaInfo_List_Skill_05_kiseki");
  Ref<CguiTextCtrl> Txt_KindKiseki = Bind<CguiTextCtrl>("Base/Window/CharaInfo_List_Skill_05_kiseki/Txt_KindKiseki");
  Ref<CguiTextCtrl> Txt_NameKiseki = Bind<CguiTextCtrl>("Base/Window/CharaInfo_List_Skill_05_kiseki/Txt_NameKiseki");
  Ref<CguiTextCtrl> Txt_InfoKiseki = Bind<CguiTextCtrl>("Base/Window/CharaInfo_List_Skill_05_kiseki/Txt_InfoKiseki");
  Ref<Node> Num_LvKiseki = Bind("Base/Window/CharaInfo_List_Skill_05_kiseki/Num_LvKiseki");
  Ref<Node> disableKiseki = Bind("Base/Window/CharaInfo_List_Skill_05_kiseki/Disable");
};

}  // namespace chara_grow
