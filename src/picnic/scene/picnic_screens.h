// PicnicScreens: the picnic's interface objects: the screen with its slots and panels, the window layer (the drops,
// the energy window, the wipe), the food purchase window, the play reward window and the 3D field. They are built once
// with the scene and kept between visits; each entry resets them, the menu bar included, and the leave hides them.
#pragma once

#include <optional>

#include "core/animation/ex_animator.h"
#include "core/scene/scene_part.h"
#include "engine/base/ref.h"
#include "picnic/scene/picnic_state.h"
#include "picnic/scene/picnic_views.h"

class CguiAECtrl;
class CguiOpenWindowCtrl;
class Node;

namespace picnic {

class PicnicScreens final : public ScenePart {
 public:
  static constexpr const char* kBasePanel = "ScenePicnic/GUI/Prefab/GUI_Picnic";
  static constexpr const char* kWindowPanel = "ScenePicnic/GUI/Prefab/GUI_Picnic_Window";
  static constexpr const char* kBuyPanel = "Cmn/GUI/Prefab/GUI_Picnic_Buy_Food";
  static constexpr const char* kPlayPanel = "ScenePicnic/GUI/Prefab/GUI_Picnic_PlayItemWindow";
  static constexpr const char* kField = "ScenePicnic/FieldScenePicnic";

  explicit PicnicScreens(PicnicState& state);
  ~PicnicScreens() override;

  void OnEnableScene() override;
  void OnDisableScene() override;
  bool OnDisableSceneWait() override;

  // The frame's step of the menu bar.
  bool UpdateMenu();

  // The windows of the scene and the shared basic window, closed to the last frame of their closing.
  bool ItemGetClosed() const;
  bool StaminaChargeClosed() const;
  bool BuyClosed() const;
  bool PlayClosed() const;
  static bool BasicClosed();

  ExAnimator& basePanel() const { return *basePanel_; }
  Node& base() const { return basePanel_->GetNode(); }
  Node& windowPanel() const { return *windowPanel_; }
  Node& buyPanel() const { return *buyPanel_; }
  Node& playPanel() const { return *playPanel_; }
  Node& field() const { return *field_; }
  // Where list icons that no row shows wait.
  Node& hidePanel() const { return *hidePanel_; }
  // The screen's nodes, the slots among them.
  const PicnicView& view() const { return *view_; }
  // The windows' nodes.
  const EnergyWindowView& energyWindow() const { return *energyWindow_; }
  const DropWindowView& dropWindow() const { return *dropWindow_; }
  const BuyWindowView& buyWindow() const { return *buyWindow_; }
  const PlayRewardView& playWindow() const { return *playWindow_; }
  Node& charaIconAll() const { return *charaIconAll_; }
  Node& charaSelect() const { return *charaSelect_; }
  Node& playIconAll() const { return *playIconAll_; }
  Node& playSelect() const { return *playSelect_; }
  Node& leftTop() const { return *leftTop_; }
  Node& rightBtn() const { return *rightBtn_; }
  CguiAECtrl& wipe() const { return *wipe_; }
  CguiOpenWindowCtrl& winItemGet() const { return *winItemGet_; }
  CguiOpenWindowCtrl& winStaminaCharge() const { return *winStaminaCharge_; }
  CguiOpenWindowCtrl& winBuy() const { return *winBuy_; }
  CguiOpenWindowCtrl& winPlay() const { return *winPlay_; }

  // What the return button and the menu bar's moves call first: the panels' own closing (their OK buttons). Each
  // answers whether it acted.
  Callback<> closeCharaPanel;
  Callback<> closePlayPanel;
  // True while a slot of that kind is edited.
  Callback<bool()> charaEdited;
  Callback<bool()> playEdited;

 private:
  void OnClickButtonMenuRetrun();
  bool OnClickMoveSequenceButton(SceneName sceneName, const Shared<SceneArgs>& sceneArgs);

  PicnicState& state_;
  Ref<ExAnimator> basePanel_;
  std::optional<PicnicView> view_;
  std::optional<EnergyWindowView> energyWindow_;
  std::optional<DropWindowView> dropWindow_;
  std::optional<BuyWindowView> buyWindow_;
  std::optional<PlayRewardView> playWindow_;
  Ref<Node> windowPanel_, buyPanel_, playPanel_, field_;
  Ref<Node> hidePanel_, charaIconAll_, charaSelect_, playIconAll_, playSelect_, leftTop_, rightBtn_;
  Ref<CguiAECtrl> wipe_;
  Ref<CguiOpenWindowCtrl> winItemGet_, winStaminaCharge_, winBuy_, winPlay_;
};

}  // namespace picnic
