// ChapterChangeEffects: the hub's presentations on the way back from a battle and between chapters: the end of a
// chapter, the items and modes a first clear has brought, the opening of hard mode, the first-clear pages, the start
// of the next chapter or the line's mode end, and the change to a chapter picked in the chapter change window. Each
// is a routine of this part, named by its slot; one that waits for another waits until that one's slot has ended.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/scene/scene_part.h"
#include "data/quest/quest_util.h"
#include "data/scene_args/scene_quest_args.h"
#include "engine/base/callback.h"
#include "engine/base/routine.h"
#include "engine/base/routine_host.h"
#include "quest/chapters/difficulty.h"
#include "quest/hub/quest_hub_state.h"
#include "quest/showings/chapter_change_views.h"
#include "quest/showings/quest_first_clear_event.h"

class HubMap;
class HubPanels;

// A part of the hub's frame: its presentations are its routines, which step before its Update, in the order in which
// they began. A chapter start asks the panels for the panel it shows and the map for the line it moves to.
class ChapterChangeEffects final : public ScenePart {
 public:
  using Category = QuestStaticChapter::Category;
  using JustBeforeBattle = SceneQuestArgs::JustBeforeBattle;

  // `difficulty` is the hub's: a chapter change lists the chapters of the mode in force.
  ChapterChangeEffects(QuestHubState& state, GuiChapterChange gui, HubPanels& panels, HubMap& map,
                       const Difficulty::DifficultyState& difficulty);

  // Begins a presentation in its slot, in place of the one there.
  void Play(RoutineHandle& slot, Routine presentation);

  // New sequences, for Play to begin in the matching slot.
  Routine MainChapterChangeEffect();
  Routine SideStoryChapterChangeEffect();
  Routine CharaStoryEffect();
  Routine EventLargeScaleEffect();
  // The change to a chapter picked in the chapter change window, opened for the line `windowCategory`: a chapter of
  // another line loads that line's map first.
  Routine ChapterChangeEffect(Shared<QuestStaticChapter> chapterData, Category windowCategory);
  // The mode end's own sequence (GuiChapterChange.ModeEnd.SequenceCtrl).
  Routine ModeEndSequenceCtrl(QuestUtil::SelectData selectData);
  // The after-battle item windows.
  Routine GetItemWindowCtrl(Shared<JustBeforeBattle> args);
  // After a mode end: home, when the chapter closes its line.
  void ChangeSceneModeEnd();
  void OnTouchMask() { state_.touchScreenAuth = true; }

  // Tells when the main story's chapter presentation has ended of itself.
  bool Update() override;
  // The presentations end with the visit.
  void OnDisableScene() override { mainChapterChanging_ = false; }
  // Whether any presentation runs.
  bool IsPlaying() const;

  const GuiChapterChange& Gui() const { return gui_; }

  RoutineHandle mainChapterChangeEffect;
  RoutineHandle sideStoryChapterChangeEffect;
  RoutineHandle charaStoryEffect;
  RoutineHandle modeEndSequenceCtrl;
  RoutineHandle getItemWindowCtrl;
  RoutineHandle chapterChangeEffect;
  RoutineHandle questFirstClearEvent;
  RoutineHandle eventLargeScaleEffect;
  // Called in the frame in which the main story's chapter presentation has ended.
  Callback<> mainChapterChangeEnded;
  // The chapter that the last presentation moved to or tested.
  int nextChapterId = 0;
  // The mode end's own go-on flag.
  bool touch = false;

 private:
  Shared<JustBeforeBattle> AfterBattle() const;
  void ClearAfterBattle() const;
  Routine WaitForTouch(Ref<Node> area);
  Routine ItemWindow(Shared<JustBeforeBattle> args);
  Routine FirstClearFollowUp(int questId);
  Routine ModeReleaseNotices(int questId);
  // True when it showed the hard-mode notice.
  Task<bool> HardModeNotice(int questId);
  Routine Notice(std::string title, std::string text);
  // The next chapter, and whether it opens with a chapter start or a mode end.
  int NextChapter(int endedChapterId) const;
  Routine ModeEnd();
  // The main lines' start of the next chapter, which it makes the selection's.
  Routine MainChapterStart(int nextChapterId, Shared<QuestStaticChapter> nextChapter);
  // The chapter-add animation at `index` of the line's list, under `holder`.
  Task<Ref<Node>> ChapterAdd(Category category, std::optional<int> index, Ref<Node> holder);

  QuestHubState& state_;
  GuiChapterChange gui_;
  HubPanels& panels_;
  HubMap& map_;
  const Difficulty::DifficultyState& difficulty_;
  std::unique_ptr<QuestFirstClearEvent> firstClear_;
  bool mainChapterChanging_ = false;
};
