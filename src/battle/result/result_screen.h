// ResultScreen: what the result scene's collaborators share: the panels and their widget holders, the icons made once
// at the scene's creation, the bond window's preview, and the state of the result on show.
#pragma once

#include <optional>
#include <vector>

#include "battle/result/result_flows.h"
#include "battle/result/result_gui.h"
#include "battle/result/result_state.h"

class IconItemCtrl;
class RenderTextureChara;

namespace battle::result {

// Whether the graphics under `root` take touches: the boards' pictures take none, their buttons do.
void TakeHits(Node& root, bool take);

struct ResultScreen {
  // False for a visit that came without a record: it shows nothing and goes home.
  bool Shows() const { return static_cast<bool>(s.resultArgs); }
  SceneBattleResultArgs& Args() const { return *s.resultArgs; }
  bool Training() const { return Args().battleArgs.trainingTurn >= 1; }
  bool Pvp() const { return Args().pvpDeck.has_value(); }
  // The party rows of the board in use.
  GUIChara& Rows();
  // Puts the touch area in front of the board's elements, or behind them.
  void TouchInFront(bool front) const;
  // Stops the victory voices and unloads their sheets; the record keeps none.
  void StopResultVoice() const;

  // Runs the result's sequences (rematch, follow offer, PvP rank-up), which end when the scene is left.
  ResultFlows flows;
  Ref<Node> basePanel;
  Ref<Node> backPanel;
  Ref<Node> windowPanel;
  std::optional<GUI> gui;
  std::optional<WindowGUI> win;
  Ref<IconItemCtrl> missionIcon;
  std::vector<Ref<IconItemCtrl>> rewardIcon;
  Ref<RenderTextureChara> kizunaWinChara;
  ResultState s;
};

}  // namespace battle::result
