// PelkaBoardCtrl: the PelkaBoard behind its scene: six areas of panels around a start, dragged and zoomed as one
// board; a tapped panel's window with its bonus, costs and Open; the opening, the first visit's page, the way to the
// shop, and the reset of an area for stones or its item.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "chara/board/pelka_board_rules.h"
#include "chara/board/pelka_board_views.h"
#include "core/scene/scene_name.h"
#include "core/touch/touch_manager.h"
#include "data/item/item_data.h"
#include "data/pelka_board/data_manager_pelka_board.h"
#include "engine/base/routine_host.h"
#include "engine/scene/component.h"
#include "ui/windows/quest/stamina_recovery_window_ctrl.h"

class PelkaBoardCtrl : public Component {
 public:
  using PelkaBoardPanelData = DataManagerPelkaBoard::PelkaBoardPanelData;
  using PelkaBoardAreaData = DataManagerPelkaBoard::PelkaBoardAreaData;
  using AttributeType = CharaDef::AttributeType;

  // What the scene provides: a way to another scene.
  Callback<void(SceneRequest)> requestScene;

  // Builds the board from the master data once.
  void Init();
  // On every entry and exit of the scene.
  void Enable();
  Routine EnableWait();
  void Disable();
  void OnDestroy() override;
  void Update() override;

  // Nothing reacts while a window of the layer or the item-use window shows, or a step sequence runs.
  bool IsBusy() const;
  void OnClickButtonRetrun();
  bool OnClickButtonMenu() const { return IsBusy(); }

  // For tests.
  const PelkaBoardViews::GUI& Gui() const { return *guiData; }
  const PelkaBoardViews::Windows& WindowLayer() const { return *winPanel; }
  Ref<Node> ItemUseWindow() const { return useItem ? useItem->baseObj : nullptr; }
  Ref<Node> PointOf(AttributeType attribute, int index) const { return pelkaData.at(attribute).at(index).point.root; }
  float BoardScale() const;
  int DrawnPanelCount() const {
    int count = 0;
    for (const auto& [attribute, points] : pelkaData) count += static_cast<int>(points.size());
    return count;
  }

 private:
  struct DrawnPoint {
    Shared<PelkaBoardPanelData> panel;
    PelkaBoardViews::Point point;
    std::optional<PelkaBoardViews::Line> line;
  };

  // The board.
  void DispPelkaData(AttributeType attribute);
  void DispAllPelkaData();
  void DressPoint(const PelkaBoardViews::Point& point, const PelkaBoardPanelData& panel, bool lit, bool able,
                  bool affordable) const;
  bool IsLit(const DrawnPoint& drawn) const;
  PelkaBoardRules::DrawnArea DrawnAreaOf(AttributeType attribute) const;
  bool IsAffordable(const PelkaBoardPanelData& panel) const;
  int GetBonusIcon(const PelkaBoardPanelData& panel) const;
  void PlaceLines();

  // The open window.
  void SetWinOpen(const Shared<PelkaBoardPanelData>& panel);
  void CloseWinOpen();
  void OnClickPoint(Shared<PelkaBoardPanelData> panel);
  void OnClickPoint(bool pressed);
  void OnClickOpen();
  void OnClickCancel();
  void OnClickButton(CguiButtonCtrl& button);

  // Step sequences.
  void Start(Routine routine);
  Routine FirstTutorial();
  Routine PointOpen();
  Routine GoShop();

  // The reset (pelka_board_reset.cpp).
  void InitResetWindows();
  void SetupItemUseWindow();
  Routine InitReset();
  void SetPelkaBoardParam(AttributeType attribute, const PelkaBoardViews::ResetArea& grid) const;
  void OnClickReset(CguiButtonCtrl& button);
  bool OnClickResetCheck(int idx);
  bool OnClickResetOk(int idx);
  Routine PointReset(PelkaBoardAreaData area, bool stone);
  void ShowResetWindow();

  // Touches.
  void RegisterTouches();
  void UnregisterTouches();
  bool OnUiTap(Vec2 position) const;
  void OnTouchStart(const ORVFW::Touch::Info& info);
  void OnTouchEnd(const ORVFW::Touch::Info& info);
  void OnTouchMove(const ORVFW::Touch::Info& info);
  void OnPinch(const ORVFW::Touch::Info& a, const ORVFW::Touch::Info& b, float distance, float rotation);
  void OnWheel(const ORVFW::Touch::Info& info, float distance);
  void MoveBoard();
  void HideFinishedWindows();

  std::optional<PelkaBoardViews::GUI> guiData;
  std::optional<PelkaBoardViews::Windows> winPanel;
  std::optional<StaminaRecoveryWindowCtrl::GUI_StaminaRecoveryExecuteWindow> useItem;
  Ref<Node> iconStart;
  std::optional<PelkaBoardViews::Result> iconResult;
  Ref<Node> iconYaji;
  Ref<Node> lineRoot_;
  Ref<Node> pointRoot_;
  PelkaBoardRules::BoardBox box_;
  bool boardScroll = false;
  Vec2 moveBoard{};
  float pinchBoard = 0;
  float pinchScl = 1;
  float wheelBoard = 0;
  bool pinching_ = false;
  Shared<PelkaBoardPanelData> selPoint;
  std::optional<PelkaBoardAreaData> reset;
  ItemData resetStone;
  ItemData resetItem;
  int resetType = 0;
  std::string resetMsg;
  std::map<AttributeType, std::map<int, DrawnPoint>> pelkaData;
  bool tutorialClosed_ = false;
  RoutineHandle ienum;
};
