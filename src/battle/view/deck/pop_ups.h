// PopUps: the battle's pop-up lines: a wave's scripted lines (a hint for the player, an announcement of the enemy, a
// line when the party falls) and the information line of an ability whose condition has come true. They pass through
// one queue and one widget; CheckPopupInfo, once a frame after the display, queues the ability lines, runs the
// widget's show and hide and picks the next line. The steps queue the wave's lines and wait on the kinds they read.
#pragma once

#include <memory>
#include <set>
#include <vector>

#include "battle/flow/battle_scene_state.h"
#include "battle/view/deck/deck_rules.h"
#include "battle/view/field/battle_camera.h"
#include "core/scene/scene_part.h"

namespace battle {

class CommandDeck;
struct NoticesView;

class PopUps final : public ScenePart, public Presenter {
 public:
  using DispType = PopUpData::DispType;

  PopUps(BattleSceneState& state, const CommandDeck& deck, const BattleCamera& camera);
  ~PopUps() override;

  // The widget waits in a hidden holder of its own on the HUD, and shows under the HUD's `PopUpInfoCard` for the
  // player's lines and under its `PopUpInfoAction` for the others.
  void Setup(const NoticesView& notices);
  void OnEnableScene() override;
  // A stored battle resumes in its wave, whose start does not run again: that wave's lines.
  void OnStartSceneFade() override;
  // CheckPopupInfo.
  bool Update() override;
  void CheckPopupInfo();

  // ----- Producers.

  // An ability that fired.
  void ShowAbility(const std::string& message, int time) override;
  void Queue(PopUpData data) { popupData.push_back(std::move(data)); }
  // A wave starts: the scripted lines of its entry in the quest, or none when the quest has fewer waves.
  void SetWaveText(int wave);
  // A turn's selection opens: the wave's lines of this wave turn, but those of a loss.
  void QueueTurnLines(int waveTurn);
  // A clear or a retirement: nothing more shows.
  void Clear();
  // A loss: only the wave's lines of a loss.
  void QueueLoseLines();

  // ----- Consumers.

  // A line of this kind is queued or showing.
  bool Pending(DispType typ) const;
  // A turn ends without a target: the enemy's lines go, a shown one ends at once.
  void DropEnemyLines();
  // The close button: the line shown ends.
  void OnClickClose() { popupTime = 0; }

  std::vector<PopUpData> popupData;
  // The kind on screen; SKILL while the widget is idle.
  DispType popupType = DispType::SKILL;
  float popupTime = 0;
  std::vector<WaveTextInfoData> waveTextInfo;
  // The abilities whose line was queued and whose condition still holds.
  std::set<int> abilityInfoKey;
  // A developer's switch: lines without a time show for 2 s.
  bool debugPopup = false;

 private:
  struct Widget;

  void QueueAbilityLines();
  void QueueAbilityLine(Chara& chr, int key);
  bool Showing() const;

  BattleSceneState& state_;
  const CommandDeck& deck_;
  const BattleCamera& camera_;
  std::unique_ptr<Widget> widget_;
};

}  // namespace battle
