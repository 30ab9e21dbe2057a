// EventModePage: what the top pages of the story events and the tower events share: the hard and extra modes behind
// their lock marks, the release-condition window of a locked mode, the guide character, the event's term, the mission
// badge, and the way to the gacha or the missions that brings the hub back to the page.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "data/event/event_data.h"
#include "data/event/event_scenario_rules.h"
#include "engine/base/callback.h"
#include "engine/base/date_time.h"
#include "engine/base/ref.h"
#include "engine/base/routine.h"
#include "engine/base/shared.h"
#include "ui/ae/mark_lock_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

class RenderTextureChara;
struct SceneQuestArgs;

namespace EventModePage {

// The asset of an event's page, loaded for the quest selector: kept while the same event of the same layout opens
// again, released and loaded anew for another.
class PageAsset {
 public:
  bool IsBuiltFor(const EventData& event) const {
    return prefabObj && event.modeUIType == UIType && event.eventId == EventId;
  }
  // Records the event and its layout and loads `path`; the previous page is released first.
  Routine Load(int uiType, int eventId, std::string path);
  // The page made under `parent` once it is loaded.
  Node& Instantiate(Node& parent);
  // Destroys the page and unloads its asset; nothing without one.
  void Release();
  // Forgets the event, as at the panel's first build.
  void Reset();

  Ref<Node> prefabObj;
  int UIType = -1;
  int EventId = -1;
  std::string LoadAssetPath;
};

// The locks of the hard and the extra mode of one built page. A lock's release flag follows the event's stored
// record, and the unlock that this page has played: so an unlock plays once, and not again at a refresh, nor when
// the page is built anew after the record was stored.
class ModeLocks : public Tracked {
 public:
  struct Mode {
    Ref<CguiButtonCtrl> button;
    Ref<MarkLockCtrl> lock;
  };

  // When the page is built: the locks show what the stored record and the quests say, without their motion.
  // `after` follows the time in the lock's text and the window's line.
  void Setup(Shared<EventData> event, Mode hard, Mode extra, Callback<DateTime()> enteredHub, std::string_view after);
  // At each refresh: a lock whose mode has opened since plays its unlock, once.
  void Refresh();
  // The mode that a tap on the page's `normal`, hard or extra button picks. A locked mode picks none and opens the
  // window of its conditions instead, so that the map picked before stays; any other button picks none.
  std::optional<int> Pick(const CguiButtonCtrl& button, const CguiButtonCtrl& normal) const;

 private:
  // The mode of a hard or extra button; none for any other.
  std::optional<int> ModeOf(const CguiButtonCtrl& button) const;
  // The mark still covers the mode's button.
  bool IsLocked(int index) const;
  // The window of the mode's two conditions, each shown as met or not.
  void OpenCondition(int index) const;
  static int SlotOf(int index) { return index == EventScenarioRules::HardIndex ? 0 : 1; }
  // The stored record says that the player has seen the mode open.
  bool IsStoredAsSeen(int slot) const;
  MarkLockCtrl::SetupParam ParamOf(int index);
  // The player has seen the mode open: the quests are read again and the record is stored, on a fresh copy of the
  // list, so that what other events wrote since is kept.
  void RecordUnlock(int index);

  Shared<EventData> event_;
  std::array<Mode, 2> modes_;
  std::array<bool, 2> unlockedHere_{};
  Callback<DateTime()> enteredHub_;
  std::string_view after_;
};

// The id of the mode's map in the event's chapter; 0 without one.
int ModeMapId(const EventData& event, int index);
// The normal mode's map has a quest to play now.
bool IsNormalModePlayable(const EventData& event);
// "M/d ～ M/d HH:mm 為止" of the normal mode's first group; empty without one.
void ShowTerm(CguiTextCtrl& text, const EventData& event, std::string_view dash);
// The count of the event's missions whose reward waits, in a badge that shows only above 0.
void ShowMissionBadge(CguiTextCtrl& count, const EventData& event);
// The event's guide character, made under `parent` behind its other children when missing, in the event's motion and
// face.
void ShowGuideChara(Ref<RenderTextureChara>& chara, Node& parent, const EventData& event);
void DestroyGuideChara(Ref<RenderTextureChara>& chara);

// What brings the hub back to the event's page from another scene.
Shared<SceneQuestArgs> BackToPage(const EventData& event, const Ref<Node>& page);
void OpenGacha(const EventData& event, const Ref<Node>& page);
void OpenMissions(const EventData& event, const Ref<Node>& page);

}  // namespace EventModePage
