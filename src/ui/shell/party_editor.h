// PartyEditor: what a scene asks of the shared party editor (SelCharaDeckCtrl), which lies in a later room.
//
// There is one editor, made on first use and hidden by CanvasManager::HdlSelCharaDeck; every host sets it up when it
// shows it. The hosts are the battle selector, the PvP and training party scenes and the character edit scene.
#pragma once

#include <vector>

#include "core/scene/scene_name.h"
#include "data/deck/user_deck_data.h"
#include "engine/base/callback.h"
#include "engine/base/shared.h"

class Node;
struct HelperPackData;

class PartyEditor {
 public:
  // Called after the party has been saved when the to-battle button is pressed; its result is not used.
  using OnClickGotoBattle = Callback<bool()>;

  struct SetupParam {
    // Decides the to-battle and quest-skip buttons.
    SceneName callScene = SceneName::None;
    OnClickGotoBattle callbackGotoBattle;
    // The borrowed helper, or none.
    Shared<HelperPackData> helperPackData;
    // Rebuild the party copies from the data manager.
    bool isReload = true;
    UserDeckData::Category deckCategory = UserDeckData::Category::NORMAL;
    int pvpSeasonId = 0;
    // Sunday 0 to Saturday 6.
    int trainingDay = 0;
    // Which of the helper's character sets (all, then one per attribute).
    int attrIndex = 0;
  };

  // What the host takes into the battle.
  struct EditResultData {
    int currentDeckId = 0;
    // The editor's own copies of the category's parties.
    std::vector<Shared<UserDeckData>> editDeck;
    Shared<HelperPackData> helperData;
  };

  // Sets the editor up for a host; -1 for no quest.
  virtual void Setup(const SetupParam& param, int questOneId) = 0;
  // Hiding also hides its photo panel.
  virtual void SetActive(bool shown, bool quick) = 0;
  // The party being edited; 0 for none.
  virtual int GetDeckId() const = 0;
  virtual EditResultData GetEditResultData() const = 0;
  // In the to-battle mode, back to the mode before it; otherwise nothing.
  virtual void CancelBattleStart() = 0;
  // Returns and clears the editor's wish that the host leave it.
  virtual bool ForceReturnTop() = 0;
  // The host's menu return. False: the editor is closing, and `cb` runs when its closing has played. True: the editor
  // handled it (a confirmation, a step back) and stays.
  virtual bool OnClickMenuReturn(Callback<> cb) = 0;
  // The host's menu jump. True: a confirmation opened and the host must not move; false: it may move at once.
  virtual bool OnClickMoveSequenceButton(SceneName sceneName, const Shared<SceneArgs>& sceneArgs) = 0;

  // For the tutorials that point at the to-battle button.
  virtual Node& GetCharaDeckEditToBattleBtnRectTransform() = 0;
  virtual bool IsPlayingAnimCharaDeckEditToBattleBtn() const = 0;
  // Read and clear: a touch was handled; a slot's animation finished.
  virtual bool TouchRect() = 0;
  virtual bool AnimeFinished() = 0;

 protected:
  ~PartyEditor() = default;
};
