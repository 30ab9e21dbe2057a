/*
 * Checks which help entries the shared window lists and when it gives way to an event's own pages.
 * The fixture fills the help table and builds it first; a test then sets the scene, the event or
 * the cooperative flag, opens the window, and reads the labels that show. EventHelpWindows is
 * wired to a recorder, so a hand-over is seen as a panel and an event id.
 */
#include "core/upcall.h"
#include "data/mst/mst_event.h"
#include "engine/scene/engine_path.h"
#include "tests/support/ui/shell_test.h"
#include "ui/shell/help/help_window_ctrl.h"

namespace {

class Help : public ShellTest {
 protected:
  Help() {
    // Two chapters with label type 1 and their topics with type 2, joined by parentId. Chapters
    // 300 and 100 have equal priority, yet 100 is expected on top, so the order of the rows does
    // not decide. Topic 901 names a parent that has no row, and it is expected nowhere.
    AddRows<MstHelpData>(
        {{.id = 300, .labelType = 1, .priority = 1, .title = "招待"},
         {.id = 100, .labelType = 1, .priority = 1, .title = "探險"},
         {.id = 102, .labelType = 2, .priority = 2, .title = "空白", .parentId = 100},
         {.id = 101, .labelType = 2, .priority = 3, .title = "戰鬥", .parentId = 100, .partsText01 = "出牌"},
         {.id = 301, .labelType = 2, .title = "機率", .parentId = 300},
         {.id = 901, .labelType = 2, .title = "孤兒", .parentId = 900}});
    BuildTables();
  }

  static HelpWindowCtrl& Window() { return CanvasManager::HdlHelpWindowCtrl(); }
  static Node& Content() { return Window().GetNode().At("Base/Window/Scroll View/Viewport/Content"_path); }
  static Node& Chapter(const char* index) { return Content().At("BigGroup"_path).At(EnginePath(index)); }
  static Node& Topic(const char* index) { return Content().FindDescendant("SamllGroup"_path)->At(EnginePath(index)); }

  // What shows, from the top down.
  static std::string Lines() {
    auto labels = Content().GetAllInChildren<ui::Label>();
    // Sorted by height on the screen, not by place in the tree, so a topic laid out under the
    // wrong chapter changes the text.
    SortByDescending(labels, [](const Ref<ui::Label>& label) { return label->GetNode().Position().y; });
    std::string lines;
    for (const Ref<ui::Label>& label : labels) lines += label->Text() + " ";
    return lines;
  }
  void Open() {
    Window().Open();
    RunFrames(15);
  }
};

TEST_F(Help, OneChapterAndOneTopicAreOpenAtATime) {
  Open();
  EXPECT_EQ(Lines(), "探險 招待 ");
  Tap(Chapter("0"), 1);
  Tap(Chapter("1"));
  EXPECT_EQ(Lines(), "探險 空白 戰鬥 招待 ") << "a click during an effect does nothing";
  Tap(Topic("0"));
  // Topic 0 has no partsText01, yet its text area must still take a height of 20.
  EXPECT_EQ(Content().At("Help_Txt"_path).GetRect().Size().y, 20);
  Tap(Topic("1"));
  EXPECT_EQ(Lines(), "探險 空白 戰鬥 出牌 招待 ");
  // The next chapter's upper edge may not lie above the text's lower edge, or the two would
  // overlap.
  EXPECT_LE(ui::ScreenRect(Chapter("1")).Max().y, ui::ScreenRect(Content().At("Help_Txt"_path)).y);
  // Opening the second chapter closes the first along with its topic's text. A further tap on the
  // open chapter closes it.
  Tap(Chapter("1"), 20);
  EXPECT_EQ(Lines(), "探險 招待 機率 ");
  Tap(Chapter("1"));
  EXPECT_EQ(Lines(), "探險 招待 ");
}

struct EventHelps : EventHelpWindows {
  void Open(Panel panel, int eventId) override { opened.emplace_back(panel, eventId); }
  std::vector<std::pair<Panel, int>> opened;
};

TEST_F(Help, OpensWhatFitsTheScene) {
  const auto& events = Upcall<EventHelpWindows>::Wire<EventHelps>();
  Enter(SceneName::SceneQuest);
  Window().SetCurrentOpenHelpByCoop(true, 7);
  Open();
  EXPECT_EQ(events.opened, (std::vector{std::pair(EventHelpWindows::Panel::kCoop, 7)}));
  EXPECT_FALSE(Window().IsWindowOpen());

  // The event id is the same, but with the flag false the window opens its own list, at the
  // chapter that suits the quest scene.
  Window().SetCurrentOpenHelpByCoop(false, 7);
  Open();
  EXPECT_EQ(Lines(), "探險 空白 戰鬥 招待 ");
  Tap(Window().GetNode().At("Base/Window/BtnClose"_path));
  EXPECT_FALSE(Window().IsWindowOpen());
  Enter(SceneName::SceneGacha);
  Open();
  EXPECT_EQ(Lines(), "探險 招待 機率 ");
}

TEST_F(Help, ThePartySelectionOfAnEventsQuestOpensTheEventsPages) {
  using Panel = EventHelpWindows::Panel;
  auto& events = Upcall<EventHelpWindows>::Wire<EventHelps>();
  Enter(SceneName::SceneBattleSelector);
  const std::tuple<EventCategory, std::optional<Panel>> cases[] = {
      {EventCategory::Coop, Panel::kCoop},
      {EventCategory::Large, Panel::kLargeScale},
      {EventCategory::Tower, Panel::kTower},
      {EventCategory::Growth, Panel::kCharaGrow},
      {EventCategory::WildRelease, Panel::kWildRelease},
      // A story event has no pages of its own: the quests' help opens.
      {EventCategory::Scenario, std::nullopt}};
  int eventId = 40;
  for (const auto& [category, panel] : cases) {
    events.opened.clear();
    // The ids run from 41 to 46, one for each case, so an event kept from the case before would
    // show up as a wrong id.
    const EventData event(ORVFW::Mst::MstEventData{.eventId = ++eventId, .eventCategory = ToInt(category)});
    Window().SetCurrentOpenHelpByEvent(event);
    Open();
    if (panel) {
      EXPECT_EQ(events.opened, (std::vector{std::pair(*panel, eventId)})) << EnumName(category);
      EXPECT_FALSE(Window().IsWindowOpen());
    } else {
      EXPECT_TRUE(events.opened.empty());
      EXPECT_EQ(Lines(), "探險 空白 戰鬥 招待 ");
      // Only this case leaves the window open, so it is closed before Open is called again.
      Tap(Window().GetNode().At("Base/Window/BtnClose"_path));
    }
  }
  // Another scene forgets the event.
  Window().SetCurrentOpenHelpByEvent(EventData(ORVFW::Mst::MstEventData{.eventId = 7, .eventCategory = 6}));
  Window().SetCurrentOpenHelpId(HelpWindowCtrl::kNoHelp);
  events.opened.clear();
  Open();
  EXPECT_TRUE(events.opened.empty());
}

}  // namespace
