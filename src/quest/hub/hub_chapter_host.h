// HubChapterHost: what the chapter select asks of the hub's panels, answered from them: the main story's point select
// and map, and the character story's list. It keeps the chapter window, whose decision plays the change to the chosen
// chapter.
#pragma once

#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "quest/chapters/chapter_select_ctrl.h"
#include "quest/hub/quest_hub_state.h"
#include "quest/top/quest_chapter_change_window_ctrl.h"

class ChapterChangeEffects;
class HubPanels;

class HubChapterHost : public ChapterSelectHost, public Tracked {
 public:
  HubChapterHost(QuestHubState& state, HubPanels& panels, ChapterChangeEffects& showings)
      : state_(state), panels_(panels), showings_(showings) {}
  HubChapterHost(const HubChapterHost&) = delete;

  Ref<Node> PointSelectPanel() const override;
  IMapData* MainStoryMap() const override;
  std::vector<Ref<Node>> MapPoints() const override;
  void UpdateMainStoryMap(int chapterId, Category category, PointHandler pointHandler) override;
  void ShowPointSelectCampaign(Category category, int chapterId) override;
  Ref<CguiButtonCtrl> PointSelectDifficultButton() const override;
  std::pair<Ref<Node>, Ref<Node>> PointSelectDifficultFaces() const override;
  Ref<MarkLockCtrl> PointSelectDifficultLock() const override;
  Ref<CguiButtonCtrl> PointSelectChapterChangeButton() const override;
  Ref<CguiButtonCtrl> PointSelectMissionButton() const override;
  void OpenChapterChangeWindow(Category category, int selectDifficultCount, int chapterId) override;

  bool HasCharaStoryPanel() const override;
  int SelectCharaId() const override;
  void SetSelectCharaId(int charaId) override;
  std::vector<int> DispCharaIds() const override;
  std::vector<int> HaveCharaIds() const override;
  void RefreshCharaStoryList() override;

  // Makes the chapter window, once.
  void InitChapterWindow();
  // The chapter window's answer: its decision plays the change to the chosen chapter; any answer closes the window.
  bool OnQuestChapterChangeWindow(int index);

 private:
  QuestHubState& state_;
  HubPanels& panels_;
  ChapterChangeEffects& showings_;
  QuestChapterChangeWindowCtrl chapterWindow_;
};
