/*
 * Drives the hub's panel switching directly, with no scene or server request, and checks what one
 * switch does to the side blocks and to the map's touch handlers. Each test passes a target panel
 * and its options to SwitchSelector, then reads either the active flags of the blocks or the order
 * in which the callbacks ran. The gui is built anew for each test but shared by the cases inside
 * one, so a case starts from what the previous one left.
 */
#include "quest/hub/quest_hub_gui.h"

#include <gtest/gtest.h>

#include "data/quest/quest_util.h"
#include "engine/templates/resources.h"
#include "tests/support/ui/shell_test.h"

namespace {

using QuestUtil::Category;

class QuestHubGuiTest : public ShellTest {
 protected:
  QuestHubGuiTest() : gui(Resources::Instantiate(QuestHubGui::kPlaces[0].templatePath)) {}

  void Switch(const Ref<Node>& next, Category category) {
    auto selection = MakeShared<QuestUtil::SelectData>();
    selection->questCategory = category;
    gui.SwitchSelector({.nextObj = next, .selectData = selection});
  }

  QuestHubGui gui;
};

// Beside the quest list, the growth quests show their block of materials and the side story its title card; neither
// shows on another line or on another panel.
TEST_F(QuestHubGuiTest, TheGrowthAndSideStoryBlocksShowOnlyBesideTheirOwnQuestList) {
  struct Case {
    bool onTheList;
    Category category;
    bool growth, side;
  };
  // The order matters: SIDE_STORY right after GROW passes only if the growth block is hidden
  // again, and STORY after it only if the title card is.
  for (const Case& each :
       {Case{true, Category::GROW, true, false}, Case{true, Category::SIDE_STORY, false, true},
        Case{true, Category::STORY, false, false}, Case{true, Category::EVENT, false, false},
        Case{false, Category::GROW, false, false}, Case{false, Category::SIDE_STORY, false, false}}) {
    Switch(each.onTheList ? gui.chapterSelectRoot : gui.questTopRoot, each.category);
    EXPECT_EQ(gui.charaGrow.root->IsActive(), each.growth) << EnumName(each.category) << " " << each.onTheList;
    EXPECT_EQ(gui.sideStory.root->IsActive(), each.side) << EnumName(each.category) << " " << each.onTheList;
  }
}

TEST_F(QuestHubGuiTest, WithoutASelectionNeitherBlockShows) {
  Switch(gui.chapterSelectRoot, Category::GROW);
  // No selectData is given here, so the growth block from the switch before must go although the
  // panel is the same.
  gui.SwitchSelector({.nextObj = gui.chapterSelectRoot});
  EXPECT_FALSE(gui.charaGrow.root->IsActive());
  EXPECT_FALSE(gui.sideStory.root->IsActive());
}

// The map is dragged only while it shows: switching to a panel with the map takes its touches, any other lets them go.
TEST_F(QuestHubGuiTest, TheMapTakesTheTouchesOnlyWhileItShows) {
  struct Case {
    bool onTheList;
    bool needsMap;
    std::vector<std::string> calls;
  };
  for (const Case& each : {Case{true, true, {"start taken", "touch taken", "release taken"}},
                           Case{true, false, {"start let go", "touch let go", "release let go"}},
                           Case{false, true, {"start let go", "touch let go", "release let go"}}}) {
    const auto calls = MakeShared<std::vector<std::string>>();
    // The lambda holds the list by shared pointer, so every callback of a case appends to the same
    // one.
    const auto note = [calls](const char* what) { return Unowned([calls, what] { calls->emplace_back(what); }); };
    gui.SwitchSelector({.nextObj = each.onTheList ? gui.chapterSelectRoot : gui.questTopRoot,
                        .isMapNeedQuest = each.needsMap,
                        .touchRegistCb = note("touch taken"),
                        .touchReleaseCb = note("touch let go"),
                        .releaseRegistCb = note("release taken"),
                        .releaseReleaseCb = note("release let go"),
                        .startRegistCb = note("start taken"),
                        .startReleaseCb = note("start let go")});
    // Vector equality also checks the order, start then touch then release, and that no callback
    // of the opposite set ran.
    EXPECT_EQ(*calls, each.calls) << each.onTheList << " " << each.needsMap;
  }
}

}  // namespace
