// MenuStatus: the header's rank, stamina and stones, the stamina details, and the offers that hang below them.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/view.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

// The paths are looked up from the node given to the constructor, so renaming or moving a node in
// the template needs the same change here.
struct MenuStatusView : View<MenuStatusView> {
  static constexpr ViewPlace kPlaces[] = {{"Cmn/GUI/Prefab/GUI_CmnMenu", "Header/InfoAll"}};
  using View::View;

  Ref<CguiTextCtrl> Num_Rank = Bind<CguiTextCtrl>("Num_Rank");
  Ref<ui::Image> RankGage_Gage = Bind<ui::Image>("RankGage_base/RankGage_Gage");
  Ref<CguiTextCtrl> Num_Stone = Bind<CguiTextCtrl>("StoneInfo/Num_Stone");
  Ref<CguiTextCtrl> Num_Stamina = Bind<CguiTextCtrl>("StaminaGage/Num_Stamina");
  // The same node as Num_Stamina, bound a second time for its set of colours, from which
  // ShowStamina picks one by id.
  Ref<CguiColorCtrl> Num_StaminaColors = Bind<CguiColorCtrl>("StaminaGage/Num_Stamina");
  Ref<ui::Image> StaminaGage_Gage = Bind<ui::Image>("StaminaGage/StaminaGage_Gage");
  Ref<CguiTextCtrl> Next_Stamina = Bind<CguiTextCtrl>("StaminaGage/Next_Stamina");
  Ref<Node> Collision_Stamina = Bind("Collision_Stamina");
  Ref<Node> Window_Stamina = Bind("Window_Stamina");
  // This text and the next two lie inside the details window; they are kept current even while it
  // is hidden.
  Ref<CguiTextCtrl> Num_NextRank = Bind<CguiTextCtrl>("Window_Stamina/Num_NextRank");
  Ref<CguiTextCtrl> Time_RecoveryStamina = Bind<CguiTextCtrl>("Window_Stamina/Time_RecoveryStamina");
  Ref<CguiTextCtrl> Num_PlusStanima = Bind<CguiTextCtrl>("Window_Stamina/Num_PlusStanima");
  Ref<Node> popup_Limited = Bind("popup_Limited");
  Ref<Node> popup_Campaign_StaminaRecovery = Bind("popup_Campaign_StaminaRecovery");
  Ref<CguiTextCtrl> Txt_Campaign = Bind<CguiTextCtrl>("popup_Campaign_StaminaRecovery/Txt_Campaign");
};

class MenuStatus : public Tracked {
 public:
  // `infoAll` must hold all the nodes that the view names, as the constructor goes straight to the
  // gauge's touch area.
  explicit MenuStatus(Node& infoAll);

  // Closes the details only at the next Update. It is also the gauge's own callback for the end of
  // a touch.
  void Reset() { isWinStamina_ = false; }
  void Update() const;
  void UpdateOffers() const;
  void HideOffers() const;

 private:
  void ShowRank() const;
  void ShowStamina() const;

  MenuStatusView view_;
  // A finger rests on the stamina gauge.
  bool isWinStamina_ = false;
};
