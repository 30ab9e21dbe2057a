// WindowGrowthAchievementReward: the growth screen's list of a friend's growth achievements whose reward has not been
// received, the receivable ones first. A row's get button sends the receive, shows the item received and refreshes
// the list and the present button's badge; one receive at a time.
#pragma once

#include <optional>

#include "chara/grow/growth_reward_rules.h"
#include "chara/grow/sel_chara_grow_tab.h"
#include "engine/base/routine_host.h"
#include "engine/ui/view.h"
#include "ui/scroll/reuse_scroll.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

class WindowGrowthAchievementReward final : public Tracked {
 public:
  static constexpr std::string_view kWindow = "SceneCharaEdit/GUI/Prefab/GUI_CharaEdit_Window_GrowPresent";
  static constexpr int kListRowsAtStart = 10;

  struct Gui : View<Gui> {
    static constexpr ViewPlace kPlaces[] = {{kWindow, "Window_GrowPresent"}};
    using View::View;
    Ref<Node> baseObj = root;
    Ref<CguiTextCtrl> CautionText = Bind<CguiTextCtrl>("Base/Window/Txt_Caution");
    Ref<CguiTextCtrl> Num_List = Bind<CguiTextCtrl>("Base/Window/Num_List");
    Ref<ReuseScroll> ScrollView = Bind<ReuseScroll>("Base/Window/ListAll/ScrollView");
    Ref<CguiOpenWindowCtrl> owCtrl = Bind<CguiOpenWindowCtrl>("");
  };

  explicit WindowGrowthAchievementReward(chara_grow::SelCharaGrowHost& host);

  // The number that can be received now, for the present button's badge.
  static int GetCanReceiveGrowthAchievementRewardCount(int charaId);
  void Open();
  void Refresh(int chId);
  void OnAchievementRewardStart(int index, Node& row);
  void OnAchievementRewardUpdate(int index, Node& row);
  Routine GrowthAchievementRewardEffect(Shared<chara_grow::MissionOne> dmo,
                                        Shared<DataManagerCharaMission::StaticMission> sbd);

  void StopEffect() const { growthAchievementRewardEffect.Stop(); }

  // From the press of a get button until the received item's window is closed.
  bool GettingAchievement = false;
  const Gui& Window() const { return *gui_; }

 private:
  chara_grow::SelCharaGrowHost& host_;
  std::optional<Gui> gui_;
  // The receive, which the host steps before its Update.
  RoutineHandle growthAchievementRewardEffect;
};
