// HubChapterHost: what the chapter select asks of the hub, answered from the hub's panels, its quest top's events and
// its main screen: the main story's point select and map, the character story's list, and the event blocks. It keeps
// the chapter window, whose decision plays the change to the chosen chapter.
#pragma once

#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "quest/chapters/chapter_select_ctrl.h"
#include "quest/hub/event_boxes.h"
#include "quest/hub/quest_hub_state.h"
#include "quest/top/quest_chapter_change_window_ctrl.h"

class ChapterChangeEffects;
class HubFlow;
class HubPanels;

class HubChapterHost : public ChapterSelectHost, public Tracked {
 public:
  HubChapterHost(QuestHubState& state, HubPanels& panels, HubFlow& flow, ChapterChangeEffects& showings)
      : state_(state), panels_(panels), flow_(flow), showings_(showings) {}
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

  bool IsUseSubAnim() const override;
  bool IsLargeScaleEvent() const override;
  bool HidesChapterChara() const override;
  bool NamesCharaInEventBox() const override;
  void SetEventBoxName(const std::string& name) override;
  void SetEventBoxComment(const std::string& comment) override;
  bool HidesLocationBoxes() const override;
  bool ShowEventLocation() override;
  void HideEventLocation() override;
  void ShowGrowthItems(const std::vector<int>& dispItemIconId) override;

  // Makes the chapter window, once.
  void InitChapterWindow();
  // The chapter window's answer: its decision plays the change to the chosen chapter; any answer closes the window.
  bool OnQuestChapterChangeWindow(int index);

 private:
  // What the chapter select shows beside the event in use.
  quest_hub::EventBoxes Boxes() const;

  QuestHubState& state_;
  HubPanels& panels_;
  HubFlow& flow_;
  ChapterChangeEffects& showings_;
  QuestChapterChangeWindowCtrl chapterWindow_;
};
