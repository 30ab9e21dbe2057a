// HubVisit: the part of the quest hub that begins and ends each visit: the entry's request for the player's quests,
// the wait for its answer and the restore of the panel, the selection, the map, the music and the guide that the
// arguments ask for; and the leave, which hides the hub and releases what the visit made.
#pragma once

#include "core/scene/scene_part.h"
#include "data/scene_args/scene_quest_args.h"
#include "engine/base/routine.h"
#include "quest/hub/hub_entry.h"
#include "quest/hub/quest_hub_state.h"

class ChapterChangeEffects;
class HubMap;
class HubPanels;
class HubTutorial;
class QuestTopMenu;

class HubVisit final : public ScenePart {
 public:
  HubVisit(QuestHubState& state, QuestHubGui& gui, HubPanels& panels, HubMap& map, HubTutorial& tutorial,
           ChapterChangeEffects& showings, QuestTopMenu& topMenu);
  HubVisit(const HubVisit&) = delete;

  // The two music cues.
  static void MainStoryPlayBGM();
  static void DefaultPlayBGM();

  // The scene's entry: takes the arguments and, unless the player comes back from party selection, asks for the
  // player's quests.
  void Enter(const Shared<SceneQuestArgs>& args);
  // The entry waits for the answer, then restores.
  void OnEnableScene() override { Prepare(Arrive()); }
  void OnDisableScene() override { Leave(); }

 private:
  // The entry's request, then the wait for its answer and the restore.
  Routine Arrive();
  void Leave();
  // The entry restore: the panel, the selection, the map and the music that the arguments ask for.
  void RestoreFromArgs();
  Ref<Node> RestoredPanel(quest_hub::EntryPanel panel);
  void PlayRestoredEffect(quest_hub::EntryEffect effect);
  void ShowRestoredPanel(const quest_hub::EntryRestore& restore);

  QuestHubState& state_;
  QuestHubGui& gui_;
  HubPanels& panels_;
  HubMap& map_;
  HubTutorial& tutorial_;
  ChapterChangeEffects& showings_;
  QuestTopMenu& topMenu_;
};
