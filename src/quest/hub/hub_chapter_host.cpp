/*
 * Opens the chapter window and turns a decision in it into the change effect for the chosen
 * chapter.
 */
#include "quest/hub/hub_chapter_host.h"

#include "quest/showings/chapter_change_effects.h"

void HubChapterHost::OpenChapterChangeWindow(Category category, int selectDifficultCount, int chapterId) {
  chapterWindow_.CategoryByOpenWindow = category;
  chapterWindow_.Setup(category, selectDifficultCount, chapterId);
}

void HubChapterHost::InitChapterWindow() {
  chapterWindow_.Init(QuestChapterChangeWindowCtrl::CreateWindowObject(),
                      {this, &HubChapterHost::OnQuestChapterChangeWindow});
}

bool HubChapterHost::OnQuestChapterChangeWindow(int index) {
  constexpr int kDecide = 1;
  if (index != kDecide) return true;
  const Shared<QuestStaticChapter> chapter = chapterWindow_.GetCurrentChapterData();
  if (!chapter) return true;
  // The hub takes the window's difficulty only after a decision with a chapter; any other answer
  // leaves the state as it was.
  state_.difficulty.selectDifficultCount = chapterWindow_.selectDifficultCount;
  showings_.Play(showings_.chapterChangeEffect,
                 showings_.ChapterChangeEffect(chapter, chapterWindow_.CategoryByOpenWindow));
  return true;
}
