// PartyRows: the party rows of a result board: each slot's level and bond counting up from before the battle to after
// it, the flashes of the levels and bonds gained, and the jump to the final values that a tap asks for.
#pragma once

#include "battle/result/result_rules.h"
#include "battle/result/result_screen.h"
#include "core/scene/scene_part.h"

class QuestStaticQuestOne;

namespace battle::result {

class PartyRows final : public ScenePart {
 public:
  // Makes the character icons of the four boards' rows, which the scene keeps until it goes.
  explicit PartyRows(ResultScreen& screen);
  ~PartyRows() override;

  // The rows of the board in use, as they stood before the battle.
  void OnEnableScene() override;

  // Fills the slots' counts and shows the rows as they stood before the battle.
  void Setup(GUIChara& gc);
  // One frame of count-up; true when every row is final.
  bool UpdateChara(GUIChara& gc);
  // Jumps every row to its final values; true only when every row was final already and all flashes have been shown.
  bool SkipChara(GUIChara& gc);
  // One step of the flashes; true when all have been shown.
  bool LevelupChara(GUIChara& gc);

 private:
  bool IsHelperSlot(int slot) const;
  bool LevelRose(int slot) const;
  bool BondRose(int slot) const;
  void ShowLevel(const CharaRowView& row, const Ref<IconCharaCtrl>& icon, const SlotCount& count) const;
  void ShowBond(const CharaRowView& row, const SlotCount& count) const;
  // A development battle's slot shows a level and a bond gained, since such a battle grants nothing.
  void ShowDevelopmentGains(const QuestStaticQuestOne& quest, int slot, const Requirement& levels,
                            const Requirement& bonds, SlotCount& count);

  ResultScreen& screen_;
};

}  // namespace battle::result
