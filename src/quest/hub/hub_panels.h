// HubPanels: the hub's panels and menus: which panel a root is, whether a line's panel exists and making it, the
// refresh after each switch, and the menu bar's title and return button.
#pragma once

#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/ref.h"
#include "engine/base/shared.h"
#include "quest/hub/hub_menu_rules.h"
#include "quest/hub/hub_panel.h"
#include "quest/hub/quest_hub_state.h"

class CguiButtonCtrl;
struct EventData;
class ChapterSelectCtrl;
class IMapData;

class HubPanels : public Tracked {
 public:
  explicit HubPanels(QuestHubState& state) : state_(state) {}
  HubPanels(const HubPanels&) = delete;

  bool IsNotNullMainStoryObj() const;
  bool IsNotNullSideStoryObj() const;
  bool IsNotNullEtcetraStoryObj() const;
  bool IsNotNullCharaStoryObj() const;
  bool IsNotNullEventScenarioObj() const;
  // The main story's map view exists, and with its base object.
  bool IsNotNullMapObj() const;
  bool IsNotNullMapBaseObj() const;
  // The main story's map view, or none.
  IMapData* MainStoryMapData() const;
  // The first point of the main story's map, or none while it has none.
  Ref<Node> FirstMapPoint() const;

  // Which of the selectable panels a root is; kNone for none or a root of no panel that the rules know.
  quest_hub::HubPanelId PanelIdOf(const Ref<Node>& root) const;
  // The root of a panel, or none while the panel does not exist.
  Ref<Node> RootOf(quest_hub::HubPanelId panel) const;

  // Each makes its line's panel, once: a full-stretch node under the main screen with the panel's component,
  // initialised with the hub's callbacks.
  void InitMainStory();
  void InitSideStory();
  void InitEtcetraStory();
  void InitCharaQuest();
  // A story event's press: its page is made, or set up again for the event, and shows once it is built.
  void EnterScenarioEvent(const Shared<EventData>& event);
  // Another kind of event's press: its panel is made at the first opening of its kind, else set up again; the panels
  // of other events go first. False when no panel of that kind is built.
  bool EnterEventPanel(const Shared<EventData>& event);
  // Each line's panel that has been made, for a hook that every one of them takes.
  std::vector<HubPanelBase*> MadeStoryPanels() const;
  // Every event panel made, for the hub's leave and end.
  void DestEventPanels();
  // The panel of the event in use, or none.
  EventPanel* CurrentEventPanel() const;
  bool HasEventPanel(EventCategory category) const {
    return state_.EventPanelOf(EventPanelKindOf(category)) != nullptr;
  }
  // The panel of that kind of event has been made, the story event's page among them.
  bool IsEventPanelMade(EventCategory category) const;
  void DestroyEventPanels();
  // The quest top's press closes the side, other and event panels that exist, in this order.
  void DestSelectionPanels();
  // The side story's and the other stories' presses: the panel is made, or set up again, and asks for its map select.
  void EnterSideStory();
  void EnterEtcetraStory();
  // The main story's and the character stories' presses: the panel is made, or set up again, and asks for its first
  // page (the point select, the character list).
  void EnterMainStory();
  void EnterCharaStory();
  // Asks for a panel, none while it does not exist.
  void Request(quest_hub::HubPanelId panel);

  // The refresh after every switch: the main story's map, then the decorations of the panel shown.
  void UpdateSwitchSelector();
  void UpdateMenuTitle(const Ref<Node>& scene);
  void OnClickButtonMenuReturn();

  // The chapter select's seen-story playback setting, information switch and event missions.
  void OnClickButtonOther(CguiButtonCtrl& button);

  // The main story's map drawn again for the selection, with the point taps.
  void UpdateMapdata();
  // Lets the point select's difficulty button play its unlock, with that lock text; nothing without the panel.
  void ReleasePointSelectDifficulty(const std::string& lockText);

  // The quest top's full redraw, which the refresh calls while the quest top shows.
  Callback<> updateQuestTopDecoration;
  // The chapter rewards of the main story's chapter block.
  Callback<> reqRewardsCB;
  // The seen-story playback window's answer, with the switch that shows the setting.
  Callback<bool(int index, CguiButtonCtrl& sortFilterOnOff)> seenStoryAnswerCB;
  // The chapter select's moves, which the main story's point select buttons and map points ask for; set by the hub
  // before it makes a panel.
  ChapterSelectCtrl* chapters = nullptr;

 private:
  // Makes an empty node that fills the main screen, for a panel's component.
  Node& PanelNode(std::string_view name) const;
  // A mode or map picked in an event panel's view: the chapter select of its map.
  void ToEventChapterSelect(EventPanel::Kind kind);
  // The back button over an event panel's view, or the chapter select of its event, as the panel says; false when
  // the hub's own rules decide.
  bool ReturnToEventPanel();
  // The set-up of a line whose panel shows its maps: its map select asked for, over the hub's live selection.
  HubPanelSetupParam MapSelectSetup(quest_hub::HubPanelId mapSelect);
  template <class Panel>
  void InitMapSelectLine(Ref<Panel>& slot, std::string_view name, quest_hub::HubPanelId mapSelect,
                         const Ref<Node>& panelObjects);

  QuestHubState& state_;
};
