// SceneQuest: the quest hub, where the player chooses a story line or an event, a chapter, a map and a quest, and is
// handed on to party selection or to the story scene. A thin scene over its collaborators (the panel switch and
// menus, the map and its touch, the entry, the flow of panel changes and the hand-off, the tutorial guide), which
// share a QuestHubState. It is kept when it is left, so its panels and selection live from one visit to the next.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/scene/base_scene.h"
#include "data/scene_args/scene_quest_args.h"
#include "engine/base/callback.h"
#include "engine/base/enums.h"
#include "engine/base/routine_host.h"
#include "quest/chapters/story_lines.h"
#include "quest/hub/quest_hub_state.h"
#include "quest/showings/chapter_change_effects.h"
#include "quest/top/quest_top_host.h"

class CguiButtonCtrl;
struct EventData;

class SceneQuest : public BaseScene, public QuestTopHost, public ChapterChangeHost {
 public:
  using Args = SceneQuestArgs;
  using GUI = QuestHubGui;
  using UpdateCallback = Callback<>;
  using TouchCallback = Callback<>;

  using Status = QuestHubState::Status;

  // Where a character render texture draws its character.
  using RenderTextureTransform = StoryLines::RenderTextureTransform;
  static constexpr RenderTextureTransform DEFAULT_RENDER_TEXTURE_TRANSFORM =
      StoryLines::DEFAULT_RENDER_TEXTURE_TRANSFORM;
  static constexpr RenderTextureTransform BRISA_STORY_RENDER_TEXTURE_TRANSFORM01 =
      StoryLines::BRISA_STORY_RENDER_TEXTURE_TRANSFORM01;
  static constexpr RenderTextureTransform BRISA_STORY_RENDER_TEXTURE_TRANSFORM02 =
      StoryLines::BRISA_STORY_RENDER_TEXTURE_TRANSFORM02;

  // The map templates of the three main-story lines.
  static constexpr std::string_view MainStoryMapPath = StoryLines::MainStoryMapPath;
  static constexpr std::string_view MabrinMapPath = StoryLines::MabrinMapPath;
  static constexpr std::string_view MainStory2MapPath = StoryLines::MainStory2MapPath;

  // The story lines' class operations, which every screen may ask without a hub.
  using MainStoryType = StoryLines::MainStoryType;
  static bool IsMainStory(Category category) { return StoryLines::IsMainStory(category); }
  static bool IsMainStoryPart1(Category category) { return StoryLines::IsMainStoryPart1(category); }
  static bool IsMainStoryPart1_5(Category category) { return StoryLines::IsMainStoryPart1_5(category); }
  static bool IsMainStoryPart2(Category category) { return StoryLines::IsMainStoryPart2(category); }
  static bool IsMainStoryPart1(int count) { return StoryLines::IsMainStoryPart1(count); }
  static bool IsMainStoryPart1_5(int count) { return StoryLines::IsMainStoryPart1_5(count); }
  static bool IsMainStoryPart2(int count) { return StoryLines::IsMainStoryPart2(count); }
  static std::string_view GetMainStoryMapPath(Category category) { return StoryLines::GetMainStoryMapPath(category); }
  static StoryLines::ChapterList GetChapterDataByCategory(Category category, int mode) {
    return StoryLines::GetChapterDataByCategory(category, mode);
  }
  static std::vector<Category> GetBtnLeftCategoryList(int currentIndex, const std::vector<Category>& categoryList) {
    return StoryLines::GetBtnLeftCategoryList(currentIndex, categoryList);
  }
  static std::vector<Category> GetBtnRightCategoryList(int currentIndex, const std::vector<Category>& categoryList) {
    return StoryLines::GetBtnRightCategoryList(currentIndex, categoryList);
  }

  SceneQuest();
  ~SceneQuest() override;

  void OnCreateScene() override;
  bool OnCreateSceneWait() override;
  void OnEnableScene(const Shared<SceneArgs>& args) override;
  bool OnEnableSceneWait() override;
  void OnStartControl() override;
  void Update() override;
  void OnDisableScene() override;
  void OnDestroyScene() override;

  QuestHubState& State() { return state_; }
  const QuestHubState& State() const { return state_; }

  // The two music cues; party selection plays them too.
  static void MainStoryPlayBGM();
  static void DefaultPlayBGM();
  // Whether the safe area has moved the node's left edge in, as on a screen with a cut-out; without a node, the map
  // box's.
  static bool IsiPhoneX(const Node& go);
  bool IsiPhoneX() const;

  // Whether a selection panel exists: its controller is there with its widgets.
  bool IsNotNullMainStoryObj() const;
  bool IsNotNullSideStoryObj() const;
  bool IsNotNullEtcetraStoryObj() const;
  bool IsNotNullCharaStoryObj() const;
  bool IsNotNullEventScenarioObj() const;

  // The chapter select uses its second set of clips: growth quests, and every event kind but the large one.
  bool IsUseSubAnim() const;
  // Whether the closure schedule of the last home check closes the menu of a quest top button.
  bool CheckSeal(const CguiButtonCtrl& button) const override;
  // The order of the listed events: open chapters first, then those with a banner on the quest top.
  static int SortFunc(const EventData& a, const EventData& b);

  // The quest list's choice: hands the quest on, unless a hand-off runs or party selection is already asked for.
  void QuestButtonCallback(int questId);
  // Sets the menu bar's title and return button for a panel root.
  void UpdateMenuTitle(const Ref<Node>& scene);
  void OnClickButtonMenuReturn();

  // Discards the map and its vehicles; party selection calls it when the player leaves elsewhere.
  void DestroyMap();
  // Discards the map and loads a line's template in its place, on the hub's runner.
  void StartMapInstantiation(std::string path);
  // The path of the map template last loaded.
  const std::string& LoadAssetPath() const;

  // What the quest top asks of the hub.
  QuestUtil::SelectData& selectData() override;
  int& selectDifficultCount() override;
  bool IsPlayingAnim() const override;
  bool IsQuestTopCurrent() const override;
  void RequestChapterSelect() override;
  RoutineHost& Runner() override;
  void DestSelectionPanels() override;
  void EnterMainStory(Category category, std::string_view mapPath) override;
  void EnterSideStory() override;
  void EnterCharaStory() override;
  void EnterEtcetraStory() override;
  void EnterTraining() override;
  void EnterScenarioEvent(const Shared<EventData>& event) override;
  bool EnterEventPanel(const Shared<EventData>& event) override;
  bool HasEventPanel(EventCategory category) const override;
  void SetupNextSceneChangeShop(int eventId) override;
  void OpenQuestScheduleWindow() override;
  std::vector<Shared<QuestStaticMap>> GetCharaStoryPlayableMapDataList() override;
  void RequestQuestCmd() override;

  // What the chapter-change presentations ask of the hub.
  Ref<Node> PointSelectPanel() const override;
  Ref<Node> SideStoryMapSelectPanel() const override;
  std::vector<std::string> ChapterAddFiles(Category category) const override;
  void LoadLineMap(Category category) override;
  bool IsLoadingMap() const override;
  void ReleasePointSelectDifficulty(const std::string& lockText) override;
  Category CategoryByOpenWindow() const override;

 private:
  struct Parts;

  // The entry's request, then the wait for its answer, on the runner: the entry restores once it has ended.
  Routine OnEnableSceneTask();
  // The frame's redraw of what may change while a panel shows: mission counts and campaign lines.
  void UpdateDecorations();
  // Binds the hub's item, schedule and chapter windows, and the point select's reward icons that open them.
  void SetupWindows();
  // The chapter window's decision plays the change to the chosen chapter; any answer closes the window.
  bool OnChapterWindowAnswer(int index);
  // The entry restore: the panel, the selection, the map and the music that the arguments ask for.
  void RestoreFromArgs();

  QuestHubState state_;
  std::unique_ptr<Parts> parts_;
  // The scene manager's runner: the entry, the panel changes, the hand-off, the map's loading, the polling and the
  // guide run on it, also while the hub is disabled, and die with the hub, before anything that they use.
  RoutineHost runner_;
};
