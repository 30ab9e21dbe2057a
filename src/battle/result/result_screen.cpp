/*
 * Picks the party rows in use, orders the touch area against the board and ends the victory
 * voices; the rows and the voices read the record, which must be set by then.
 */
#include "battle/result/result_screen.h"

#include "core/sound/sound_manager.h"
#include "engine/ui/graphic.h"

namespace battle::result {

void TakeHits(Node& root, bool take) {
  for (const Ref<ui::Graphic>& graphic : root.GetAllInChildren<ui::Graphic>(Search::kAll)) graphic->raycast = take;
}

GUIChara& ResultScreen::Rows() {
  // Training is tested first, so its rows win even when the record also has a PvP deck.
  if (Training()) return gui->charaTraining;
  if (Pvp()) return Args().battleArgs.pvpTraining < 1 ? gui->charaPvp : gui->charaPvpTraining;
  return gui->charaNorm;
}

void ResultScreen::TouchInFront(bool front) const {
  if (front) {
    gui->Touch->SetAsLastSibling();
  } else {
    gui->Touch->SetAsFirstSibling();
  }
}

void ResultScreen::StopResultVoice() const {
  SceneBattleResultArgs& args = Args();
  for (std::string* sheet : {&args.resultVoiceFirstSheet, &args.resultVoiceSecondSheet}) {
    if (sheet->empty()) continue;
    SoundManager::Stop(*sheet);
    SoundManager::UnloadCueSheet(*sheet);
  }
  // With the names emptied, a second call finds nothing to stop.
  args.resultVoiceFirstSheet.clear();
  args.resultVoiceFirst.clear();
  args.resultVoiceSecondSheet.clear();
  args.resultVoiceSecond.clear();
}

}  // namespace battle::result
