// TrainingTop: the dojo's top panel: today's weekday, the hosts' lines, the boss, the coins and the play buttons.
#pragma once

#include "core/animation/ex_animator.h"
#include "data/training/training_pack_data.h"
#include "engine/ui/view.h"
#include "pvp/training/training_rules.h"
#include "render/render_texture/render_texture_chara.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

// The nodes of the top panel, each bound by its path in the prefab when the view is constructed.
// The paths must match the prefab's hierarchy, so renaming or moving a node there means changing
// its line here.
struct TrainingTopView : View<TrainingTopView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneTraining/GUI/Prefab/GUI_Training_Top", ""}};
  using View::View;

  Ref<Node> Base = Bind("Base");
  // The animator sits on the Base node itself, so both members refer to the same node.
  Ref<ExAnimator> anime = Bind<ExAnimator>("Base");
  Ref<CguiButtonCtrl> BtnStart = Bind<CguiButtonCtrl>("Base/BtnStart");
  Ref<CguiTextCtrl> BtnStartTxt = Bind<CguiTextCtrl>("Base/BtnStart/BaseImage/Text");
  // Shares its place with BtnStart: SetButton activates exactly one of the two.
  Ref<CguiButtonCtrl> BtnAgain = Bind<CguiButtonCtrl>("Base/BtnAgain");
  Ref<CguiRawImageCtrl> AgainIcon = Bind<CguiRawImageCtrl>("Base/BtnAgain/BaseImage/Inbase/Icon_Item");
  Ref<CguiTextCtrl> AgainNum = Bind<CguiTextCtrl>("Base/BtnAgain/BaseImage/Inbase/Num_Use");
  // A text with a parameter: SetButton fills in the number of recoveries left and leaves the
  // wording to the prefab.
  Ref<CguiTextCtrl> AgainLeft = Bind<CguiTextCtrl>("Base/BtnAgain/BaseImage/Txt02");
  Ref<CguiButtonCtrl> BtnInfo = Bind<CguiButtonCtrl>("Base/Menu/BtnInfo");
  Ref<CguiButtonCtrl> BtnMission = Bind<CguiButtonCtrl>("Base/Menu/BtnMission");
  Ref<CguiButtonCtrl> BtnShop = Bind<CguiButtonCtrl>("Base/Menu/BtnShop");
  Ref<CguiButtonCtrl> BtnSeason = Bind<CguiButtonCtrl>("Base/Menu/BtnSeason");
  Ref<CguiButtonCtrl> BtnRank = Bind<CguiButtonCtrl>("Base/Menu/BtnRank");
  Ref<CguiButtonCtrl> BtnScore = Bind<CguiButtonCtrl>("Base/Menu/BtnScore");
  Ref<CguiButtonCtrl> BtnItem = Bind<CguiButtonCtrl>("Base/Menu/BtnItem");
  Ref<CguiTextCtrl> week = Bind<CguiTextCtrl>("Base/Week/Txt");
  Ref<CguiTextCtrl> serifL = Bind<CguiTextCtrl>("Base/SerifL/Txt");
  Ref<CguiTextCtrl> serifR = Bind<CguiTextCtrl>("Base/SerifR/Txt");
  Ref<CguiTextCtrl> coin = Bind<CguiTextCtrl>("Base/Coin/Txt");
  Ref<CguiRawImageCtrl> coinIcon = Bind<CguiRawImageCtrl>("Base/Coin/Icon_Stone");
  Ref<CguiRawImageCtrl> icon = Bind<CguiRawImageCtrl>("Base/Boss/Icon");
  Ref<CguiImageCtrl> attr = Bind<CguiImageCtrl>("Base/Boss/Attr");
  // Only the parents of the host figures, which ShowHosts creates beneath them at run time.
  Ref<Node> charaL = Bind("Base/RenderCharaL");
  Ref<Node> charaR = Bind("Base/RenderCharaR");
};

// Owns the bound view and the host figures. It keeps neither the pack nor the day, so the caller
// passes them in on each update and decides when to refresh.
class TrainingTop {
 public:
  explicit TrainingTop(Node& panel);

  const TrainingTopView& Gui() const { return gui_; }
  // The nine buttons, in the order of the view.
  std::vector<Ref<CguiButtonCtrl>> Buttons() const;

  // Today's weekday, lines, boss and coins from the pack; `attrSprite` names the boss's attribute.
  void Fill(const TrainingPackData& pack, const Shared<TrainingStaticData::DayOfWeekData>& today,
            std::string_view attrSprite);
  // The play and recovery buttons from today's counts.
  void SetButton(const TrainingPackData& pack, bool hasEntry);
  // May be called while the hosts are showing; the existing figures are then set up again. Pair it
  // with HideHosts, as no destructor here removes the figures.
  void ShowHosts();
  void HideHosts();

 private:
  TrainingTopView gui_;
  // Null while the left host is not shown; ShowHosts takes null as the sign to create the figure.
  // The same goes for right_.
  Ref<RenderTextureChara> left_;
  Ref<RenderTextureChara> right_;
};
