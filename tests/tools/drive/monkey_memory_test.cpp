#include "tools/drive/monkey_memory.h"

#include <gmock/gmock.h>

namespace drive {
namespace {

const std::vector<std::string> kFour = {"a", "b", "c", "d"};

// The buttons that the first `choices` choices touched.
std::set<std::string> Touched(MonkeyMemory& memory, RandomSource& random, int choices,
                              const std::vector<std::string>& buttons = kFour) {
  std::set<std::string> touched;
  for (int choice = 0; choice < choices; ++choice) {
    if (const auto chosen = memory.Choose(buttons, random)) touched.insert(buttons.at(*chosen));
  }
  return touched;
}

TEST(MonkeyMemory, TriesEveryButtonOfAScreenSoonAndEachSceneAfresh) {
  // Taken at random, four buttons are often not all touched in ten choices; the untried first, they are, in every run.
  for (std::uint64_t seed = 1; seed <= 50; ++seed) {
    SeededRandom random(seed);
    MonkeyMemory memory;
    memory.Enter("SceneShop");
    EXPECT_EQ(Touched(memory, random, 10).size(), 4U) << "seed " << seed;
    memory.Enter("SceneQuest");
    EXPECT_EQ(Touched(memory, random, 10).size(), 4U) << "seed " << seed;
  }
}

TEST(MonkeyMemory, RemembersWhatItTriedOnASceneWhenItComesBack) {
  // Back in the shop, where only "c" is new, the first button touched is mostly "c"; had the shop been forgotten, it
  // would be one time in three.
  const std::vector<std::string> three = {"a", "b", "c"};
  int firstIsNew = 0;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    SeededRandom random(seed);
    MonkeyMemory memory;
    memory.Enter("SceneShop");
    Touched(memory, random, 20, {"a", "b"});
    memory.Enter("SceneQuest");
    Touched(memory, random, 20, three);
    memory.Enter("SceneShop");
    std::optional<std::size_t> chosen;
    while (!chosen) chosen = memory.Choose(three, random);
    if (three.at(*chosen) == "c") ++firstIsNew;
  }
  EXPECT_GT(firstIsNew, 28);
}

TEST(MonkeyMemory, NeverTakesTheWayOutForANewButton) {
  // The home and back buttons of the menu are left for when it has stayed long enough, or for a random choice: the
  // first button touched on a new scene is rarely one of them, where at random it would be every other time.
  const std::vector<std::string> buttons = {"Canvas/GUI_CmnMenu/Btn_Home|", "Canvas/GUI_CmnMenu/TitleBase/Btn_Back|",
                                            "Canvas/Btn_Buy|買", "Canvas/Btn_Sell|賣"};
  int waysOut = 0;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    SeededRandom random(seed);
    MonkeyMemory memory;
    memory.Enter("SceneShop");
    std::optional<std::size_t> chosen;
    while (!chosen) chosen = memory.Choose(buttons, random);
    if (*chosen < 2) ++waysOut;
  }
  EXPECT_LT(waysOut, 10);
}

TEST(MonkeyMemory, StaysOnTheSameSceneBetweenScenes) {
  MonkeyMemory memory;
  memory.Enter("SceneShop");
  EXPECT_FALSE(memory.Enter(""));
  EXPECT_EQ(memory.Scene(), "SceneShop");
  EXPECT_EQ(memory.Reached().size(), 1U);
}

TEST(MonkeyMemory, StillTouchesAnywhereAndTriedButtonsNowAndThen) {
  SeededRandom random(5);
  MonkeyMemory memory;
  memory.Enter("SceneShop");
  int anywhere = 0;
  std::map<std::string, int> counts;
  for (int choice = 0; choice < 400; ++choice) {
    const auto chosen = memory.Choose(kFour, random);
    chosen ? ++counts[kFour.at(*chosen)] : ++anywhere;
  }
  EXPECT_GT(anywhere, 20);
  for (const std::string& button : kFour) EXPECT_GT(counts[button], 40) << button;
  EXPECT_EQ(memory.Choose({}, random), std::nullopt);
}

TEST(MonkeyMemory, LooksForTheWayOutOfAnySceneButTheHomeAndABattleAfterAWhile) {
  struct Case {
    std::string scene;
    int touches;
    bool tooLong;
  };
  const Case cases[] = {{"SceneShop", 150, false},
                        {"SceneShop", 151, true},
                        {"SceneQuest", 400, true},
                        {"SceneHome", 1000, false},
                        {"SceneBattle", 1000, false}};
  for (const Case& c : cases) {
    SeededRandom random(1);
    MonkeyMemory memory;
    memory.Enter("SceneTitle");
    memory.Enter(c.scene);
    for (int touch = 0; touch < c.touches; ++touch) memory.Choose(kFour, random);
    EXPECT_EQ(memory.HasStayedTooLong(), c.tooLong) << c.scene << " " << c.touches;
    // Another scene starts the count again.
    memory.Enter("SceneMission");
    EXPECT_FALSE(memory.HasStayedTooLong());
  }
}

TEST(MonkeyMemory, ListsEachSceneOnceWithTheTouchThatFirstReachedIt) {
  SeededRandom random(1);
  MonkeyMemory memory;
  EXPECT_TRUE(memory.Enter("SceneTitle"));
  Touched(memory, random, 3);
  EXPECT_TRUE(memory.Enter("SceneHome"));
  Touched(memory, random, 2);
  EXPECT_TRUE(memory.Enter("SceneShop"));
  EXPECT_FALSE(memory.Enter("SceneHome"));
  using Reached = std::vector<std::pair<std::string, int>>;
  EXPECT_EQ(memory.Reached(), (Reached{{"SceneTitle", 0}, {"SceneHome", 3}, {"SceneShop", 5}}));
}

TEST(MonkeyMemory, NamesAButtonByItsPathAndTextsWithoutCountsOrClones) {
  struct Case {
    std::string path;
    std::vector<std::string> texts;
    std::string name;
  };
  const Case cases[] = {
      {"Canvas/List/Row(Clone)/Btn", {"領取"}, "Canvas/List/Row/Btn|領取"},
      {"Canvas/Btn_Shop", {"剩餘12:04", "x3"}, "Canvas/Btn_Shop|剩餘:|x"},
      {"Canvas/Btn_Tab", {}, "Canvas/Btn_Tab"},
  };
  for (const Case& c : cases) EXPECT_EQ(ButtonName(c.path, c.texts), c.name) << c.path;
  EXPECT_EQ(ButtonName("A/Btn", {"剩餘12:04"}), ButtonName("A/Btn", {"剩餘11:59"}));
  EXPECT_NE(ButtonName("A/Btn", {"商店"}), ButtonName("A/Btn", {"任務"}));
}

}  // namespace
}  // namespace drive
