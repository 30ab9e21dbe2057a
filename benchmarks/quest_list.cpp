// QuestList/Setup: filling the hub's quest list for a map of ten quest groups of twenty released quests each, in the
// pool of bars and buttons that the list built once, alternating between two such maps as a player who changes map.
#include <benchmark/benchmark.h>

#include "data/mst/mst_quest.h"
#include "data/quest/data_manager_quest.h"
#include "engine/templates/resources.h"
#include "quest/chapters/chapter_select_views.h"
#include "tests/support/ui/shell_test.h"

namespace {

constexpr int kGroups = 10;
constexpr int kQuests = 20;
constexpr int kMaps[] = {11, 12};

class QuestListWorld final : public ShellTest {
 public:
  QuestListWorld() {
    AddRows<MstQuestChapterData>({{.chapterId = 1, .category = 1, .chapterName = "1章"}});
    AddRows<MstQuestMapData>({{kMaps[0], 1}, {kMaps[1], 1}});
    std::vector<MstQuestQuestgroupData> groups;
    std::vector<MstQuestQuestoneData> quests;
    std::vector<Protocol::Quest> held;
    for (const int map : kMaps) {
      for (int group = 0; group < kGroups; ++group) {
        const int groupId = map * 100 + group;
        groups.push_back({.questGroupId = groupId, .mapId = map, .titleName = "第1話", .storyName = "霧裡的足跡"});
        for (int quest = 0; quest < kQuests; ++quest) {
          const int questId = groupId * 100 + quest;
          quests.push_back({.questOneId = questId, .questGroupId = groupId, .questOneName = "風起的早晨"});
          held.push_back({.quest_id = questId, .clear_num = quest % 2});
        }
      }
    }
    AddRows(groups);
    AddRows(quests);
    BuildTables();
    DataManager::DmQuest().UpdateUserDataByServer(held);
    Node& panel = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Screen");
    view.emplace(Resources::Instantiate(kChapterSelectTemplate, panel));
    view->questButtonGroup->Init(nullptr);
    RunFrames();
  }

  void TestBody() override {}

  void Show(int mapId) const {
    view->questButtonGroup->Setup(
        {.selectData = {.chapterId = 1, .mapId = mapId, .questCategory = QuestStaticChapter::Category::STORY}});
  }

  std::optional<ChapterSelect> view;
};

void Setup(benchmark::State& state) {
  QuestListWorld world;
  int shown = 0;
  for ([[maybe_unused]] auto iteration : state) world.Show(kMaps[shown++ % 2]);
}

BENCHMARK(Setup)->Name("QuestList/Setup")->Unit(benchmark::kMillisecond);

}  // namespace
