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
#include "ui/quest/i_map_data.h"

class HubFlow;

// What the chapter select asks of the hub's panels.
class ChapterSelectHost {
 public:
  using Category = QuestStaticChapter::Category;
  using PointHandler = Callback<void(Node& point)>;

  virtual ~ChapterSelectHost() = default;

  // The main story's point select: its root, its map (none until loaded) and its buttons.
  virtual Ref<Node> PointSelectPanel() const = 0;
  virtual IMapData* MainStoryMap() const = 0;
  // The map point objects in the order of the chapter's playable maps.
  virtual std::vector<Ref<Node>> MapPoints() const = 0;
  virtual void UpdateMainStoryMap(int chapterId, Category category, PointHandler pointHandler) = 0;
  virtual void ShowPointSelectCampaign(Category category, int chapterId) = 0;
  virtual Ref<CguiButtonCtrl> PointSelectDifficultButton() const = 0;
  // The point select's difficulty button's two faces, either of which its template may lack.
  virtual std::pair<Ref<Node>, Ref<Node>> PointSelectDifficultFaces() const = 0;
  virtual Ref<MarkLockCtrl> PointSelectDifficultLock() const = 0;
  virtual Ref<CguiButtonCtrl> PointSelectChapterChangeButton() const = 0;
  virtual Ref<CguiButtonCtrl> PointSelectMissionButton() const = 0;
  virtual void OpenChapterChangeWindow(Category category, int selectDifficultCount, int chapterId) = 0;

  // The character story's panel, when it has been made.
  virtual bool HasCharaStoryPanel() const = 0;
  virtual int SelectCharaId() const = 0;
  virtual void SetSelectCharaId(int charaId) = 0;
  // The characters the panel lists, sorted and filtered but not filled up to whole rows, and those of them the player
  // holds.
  virtual std::vector<int> DispCharaIds() const = 0;
  virtual std::vector<int> HaveCharaIds() const = 0;
  // Shows the list again, after the detail window may have changed a face.
  virtual void RefreshCharaStoryList() = 0;
};

class ChapterSelectCtrl : public Tracked {
 public:
  using Category = QuestStaticChapter::Category;

  ChapterSelectCtrl(QuestHubState& state, ChapterSelect& chapterSelect, LocationInfo& locationInfo,
                    SideStory& sideStory, ChapterSelectHost& host, HubFlow& flow);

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

  QuestHubState& state_;
  ChapterSelect& chapterSelect_;
  LocationInfo& locationInfo_;
  SideStory& sideStory_;
  // The quest top's events: what shows beside an event's list, and its location box.
  QuestEventEntries& Events() const { return *state_.events; }

  ChapterSelectHost& host_;
  HubFlow& flow_;
};
