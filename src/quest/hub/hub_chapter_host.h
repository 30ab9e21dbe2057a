// HubChapterHost: the hub's chapter window, which the chapter select's point-select button opens; its decision plays
// the change to the chosen chapter.
#pragma once

#include "data/quest/quest_static_data.h"
#include "engine/base/callback.h"
#include "quest/hub/quest_hub_state.h"
#include "quest/top/quest_chapter_change_window_ctrl.h"

class ChapterChangeEffects;

class HubChapterHost : public Tracked {
 public:
  using Category = QuestStaticChapter::Category;

  HubChapterHost(QuestHubState& state, ChapterChangeEffects& showings) : state_(state), showings_(showings) {}
  HubChapterHost(const HubChapterHost&) = delete;

  // Makes the chapter window, once.
  void InitChapterWindow();
  // Opens it on a line's chapters in a difficulty, with the chapter shown.
  void OpenChapterChangeWindow(Category category, int selectDifficultCount, int chapterId);
  // The chapter window's answer: its decision plays the change to the chosen chapter; any answer closes the window.
  bool OnQuestChapterChangeWindow(int index);

 private:
  QuestHubState& state_;
  ChapterChangeEffects& showings_;
  QuestChapterChangeWindowCtrl chapterWindow_;
};
