/*
 * Drives the shell's shared party editor on behalf of the scene: Enter sets it up, Leave or
 * Disable puts it away, and the menu bar's calls are passed straight on. shown_ records whether
 * this scene has it up.
 */
#include "chara/edit/deck_screen.h"

#include "chara/window/dress_up_window_ctrl.h"
#include "core/time/time_manager.h"
#include "core/upcall.h"
#include "ui/icons/detail_windows.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/party_editor.h"
#include "ui/windows/chara/chara_window_ctrl.h"

namespace {

constexpr int kNoQuest = -1;

}  // namespace

PartyEditor& DeckScreen::Editor() { return CanvasManager::HdlSelCharaDeck(); }

void DeckScreen::Enter(const CharaEditEntry& entry) {
  PartyEditor& editor = Editor();
  shown_ = true;
  editor.SetActive(true, false);
  editor.Setup({.callScene = SceneName::SceneCharaEdit,
                .deckCategory = entry.deckCategory,
                .trainingDay = ToInt(TimeManager::Now().Weekday()),
                .attrIndex = 0},
               kNoQuest);
  // Windows are reopened only when the record itself chose this screen, not when the player comes
  // here from the top menu later in the same visit.
  if (!entry.atOnce || !entry.args) return;
  // The window that the player left from.
  if (entry.args->openDetailWindow) CanvasManager::HdlCharaWindowCtrl().OpenPrev();
  if (entry.args->openDressWindow) CanvasManager::HdlDressUpWindowCtrl().OpenPrev();
  if (entry.args->detailPhotoId != 0) Upcall<PhotoDetailWindow>::Get().OpenPrev();
}

void DeckScreen::Leave() {
  // Whichever of Leave and Disable runs first clears shown_, and the other then does nothing.
  if (!shown_) return;
  shown_ = false;
  Editor().SetActive(false, false);
}

void DeckScreen::Disable() {
  if (!shown_) return;
  shown_ = false;
  Editor().SetActive(false, true);
}

void DeckScreen::OnClickMenuReturn(Callback<> backToTop) { Editor().OnClickMenuReturn(std::move(backToTop)); }

bool DeckScreen::OnClickMoveSequenceButton(SceneName name, const Shared<SceneArgs>& args) {
  return Editor().OnClickMoveSequenceButton(name, args);
}

// shown_ is tested first, so the editor's request is not consumed while this scene has it put
// away.
bool DeckScreen::ForceReturnTop() { return shown_ && Editor().ForceReturnTop(); }
