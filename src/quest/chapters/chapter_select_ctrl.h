// ChapterSelectCtrl: the hub's share of chapters, maps and difficulty: how the selection moves between the chapters
// and maps of a story line (the chapter-select panel's map arrows, the main story's chapter arrows and map points),
// what the chapter-select panel and its location box show for it, and the difficulty buttons that switch a main-story
// line between its normal chapters and their hard twins.
#pragma once

#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "quest/chapters/chapter_select_views.h"
#include "quest/chapters/difficulty.h"
#include "quest/hub/quest_hub_state.h"

class HubChapterHost;
class HubFlow;
class HubPanels;
class SelCharaStoryCtrl;
class SelMainStoryCtrl;

class ChapterSelectCtrl : public Tracked {
 public:
  using Category = QuestStaticChapter::Category;

  // The point select and the friend list are the hub's panels, asked for as they are made; the chapter window is
  // the hub's.
  ChapterSelectCtrl(QuestHubState& state, ChapterSelect& chapterSelect, LocationInfo& locationInfo,
                    SideStory& sideStory, HubPanels& panels, HubChapterHost& chapterWindow, HubFlow& flow);

  // The quest list's calls: the character and the comment of the group that became current (0 for none).
  void UpdateChapterChara(int groupQuestId);
  void UpdateChapterCharaText(int groupQuestId);
  void UpdateLocation();
  void UpdateButtonLR();
  void OnClickButtonLR(CguiButtonCtrl& button);
  // The point select's chapter arrows.
  void OnClickMapButtonLR(bool left);
  // A touched map point, whose name is its map id.
  void OnClickButtonPointSelect(Node& point);
  // The point select's chapter change, mission and difficulty buttons.
  void OnClickButtonPointSelect(CguiButtonCtrl& button);
  void OnClickButtonLocation(CguiButtonCtrl& button);
  void UpdateMapdata();

  // Difficulty.
  bool IsNormalMode() const { return Difficulty::IsNormalMode(difficulty.selectDifficultCount); }
  bool IsEnableHardMode(bool isRewrite) { return Difficulty::IsEnableHardMode(*state_.selectData, isRewrite); }
  void SwitchDifficultButton();
  // The chapter-select panel's difficulty button, which keeps the map's place within the chapter.
  void OnClickChapterSelectDifficult();
  // The button's own listener.
  void OnClickButtonDifficult(CguiButtonCtrl& /*button*/) { OnClickChapterSelectDifficult(); }
  // A difficulty button's lock: it opens once the line's hard-mode release quest has been cleared.
  void SetupDifficultLock(MarkLockCtrl& lock, Ref<Node> target) const;

  // The hub's one difficulty state, which the quest top and the presentations read too.
  Difficulty::DifficultyState& difficulty;

 private:
  void OnClickPointSelectDifficult();
  void ShowDifficultFaces(const Ref<Node>& normalFace, const Ref<Node>& hardFace) const;
  void MoveCarTo(int pointIndex) const;
  void SetChara(RenderTextureChara* texture, int charaId, int layer, const std::string& body, const std::string& face,
                const StoryLines::RenderTextureTransform& place) const;
  bool IsBusy() const { return state_.IsPlayingAnim; }
  void OpenHardModeConditions() const;
  // The main story's point select and the character story's list, none until the hub has made them.
  SelMainStoryCtrl* PointSelect() const;
  SelCharaStoryCtrl* Friends() const;
  // The point select's map points in the order of the chapter's playable maps, none for a map without its point.
  std::vector<Ref<Node>> MapPoints() const;

  QuestHubState& state_;
  ChapterSelect& chapterSelect_;
  LocationInfo& locationInfo_;
  SideStory& sideStory_;
  // The quest top's events: what shows beside an event's list, and its location box.
  QuestEventEntries& Events() const { return *state_.events; }

  HubPanels& panels_;
  HubChapterHost& chapterWindow_;
  HubFlow& flow_;
};
