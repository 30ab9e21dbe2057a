#include <cstdlib>

#include <gmock/gmock.h>
#include <utf8.h>

#include "data/chara/data_manager_chara.h"
#include "data/mst/mst_chara.h"
#include "data/mst/mst_event.h"
#include "data/mst/mst_photo.h"
#include "data/sort_filter/sort_filter_manager.h"
#include "engine/render/display.h"
#include "engine/scene/engine_path.h"
#include "engine/templates/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/hit_test.h"
#include "tests/data/sort_filter/sort_records.h"
#include "tests/support/ui/shell_test.h"
#include "ui/sort/friends_filter_window_ctrl.h"
#include "ui/sort/photo_filter_window_ctrl.h"
#include "ui/sort/sort_window_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace {

using CharaDef::AttributeType;
using SortFilterDefine::AndOrState;
using SortFilterDefine::RegisterType;
using SortFilterDefine::SortType;
using testing::ElementsAre;
using testing::IsEmpty;
using Toggle = CguiToggleButtonCtrl;

// With QUORREL_PICTURES set to a folder, the windows are kept there as pictures.
struct Pictures {
  // Does nothing without a folder. The fixture calls it in its constructor body, when the
  // ShellTest base is already built, and before it creates its own nodes.
  void Draw() const {
    if (folder) gfx::Display::Get().SetTarget({1280, 720});
  }
  void Keep(World& world, const std::string& name) const {
    if (!folder) return;
    // One more frame, so that the picture shows the state the test has just reached.
    world.RunFrame();
    gfx::Display::Get().SavePng(fmt::format("{}/{}.png", folder, name));
  }
  // Null when the variable is not set, which turns both methods off.
  const char* folder = std::getenv("QUORREL_PICTURES");
};

// The texts of a window that the layout could not place whole.
std::vector<std::string> CutShort(const Node& root) {
  // Compares the letters that the layout placed with the letters of the text; a label with fewer
  // placed than written is reported with its node path, so that a failure names the place.
  std::vector<std::string> cut;
  for (const Ref<ui::Label>& label : root.GetAllInChildren<ui::Label>()) {
    const std::string text = label->PlainText();
    // An inactive label is not on view, and neither it nor an empty one can be cut.
    if (text.empty() || !label->GetNode().IsActiveInHierarchy()) continue;
    // Counts code points, not bytes: 名字排序 has 4 letters but 12 bytes in UTF-8, and a byte count
    // would report it as cut even when it fits.
    const auto letters = static_cast<std::size_t>(utf8::distance(text.begin(), text.end()));
    if (label->Layout().letters.size() < letters) cut.push_back(text + " at " + label->GetNode().Path());
  }
  return cut;
}

// A list screen with the bar of buttons, which shows what the sort window hands back.
class ListScreen : public Tracked {
 public:
  ListScreen(RegisterType type, SortTarget target) : type_(type), target_(std::move(target)) {
    // Static, so that the screens of one test share a panel. A Ref turns false once its node is
    // gone, and the check below then makes a new panel, as it does for the very first screen.
    static Ref<Node> panel;
    if (!panel) panel = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Screen");
    bar = Resources::Instantiate("SelCmn/GUI/Prefab/SortFilterBtnsAll", panel);
  }
  // The callbacks capture this screen, so it has to stay where it is while the window can call
  // them. Registering already brings a first decision: the tests read the sorted list right after
  // it, with no tap between.
  void Register(SortWindowCtrl& window) {
    window.Register({.registerType = type_,
                     .filterButton = bar->At<CguiButtonCtrl>("Btn_FilterOnOff"_path),
                     .sortButton = bar->At<CguiButtonCtrl>("Btn_Sort"_path),
                     .sortUdButton = bar->At<CguiButtonCtrl>("Btn_SortUpDown"_path),
                     .funcGetTargetBaseList = {this, [this] { return target_; }},
                     .funcDisideTarget = {this,
                                          [this](const SortTarget& sorted) {
                                            shown = sorted;
                                            ++decided;
                                          }}},
                    true);
  }
  // Dereferences the list, so a decision that carries characters must have come first; Photos
  // needs one with photos in the same way.
  std::vector<int> Charas() const { return IdsOf(*shown.charaList); }
  std::vector<std::int64_t> Photos() const { return IdsOf(*shown.photoList); }
  const std::string& SortLabel() const { return bar->At<ui::Label>("Btn_Sort/BaseImage/Txt_btn"_path).Text(); }
  // Reads the lit image on the bar, which is what the player sees, and not the saved data.
  bool Filtering() const { return bar->At("Btn_FilterOnOff/BaseImage/On"_path).IsActive(); }

  Ref<Node> bar;
  SortTarget shown;
  // Lets a test tell that no callback came, even where the list would look the same.
  int decided = 0;

 private:
  RegisterType type_;
  // Kept in its first order and handed out anew each time, so a sort starts from this list and not
  // from the last result.
  SortTarget target_;
};

// Pictures stands before ShellTest among the bases, so its folder is read first; the members below
// it reach the windows through CanvasManager at each call.
class SortWindows : public Pictures, public ShellTest {
 protected:
  SortWindows() {
    Draw();
    Node::Create("SortFilter").Add<SortFilterManager>();
    // Ten miracle effects, one of which is hidden, and the four groups of the characteristics.
    std::vector<MstCharaFilterData> rows;
    // Rows 0 to 9, of which row 2 carries the text that hides it. From there on, button positions
    // and row numbers differ by one: button 2 stands for row 3.
    for (int k = 0; k < 10; ++k) {
      rows.push_back({.category = 3,
                      .filterName = "HEAL",
                      .categoryName = "效果",
                      .labelTextMiracle = k == 2 ? "不顯示" : fmt::format("效果{}", k),
                      .priority = k});
    }
    // The one row with both a miracle and a characteristic text; the ten above have only the
    // first, the three below only the second.
    rows.push_back({.category = 2,
                    .filterName = "MY_SIDE_ALL",
                    .categoryName = "對象",
                    .labelTextMiracle = "我方",
                    .labelTextCharacteristic = "我方",
                    .priority = 20});
    rows.push_back({.category = 1,
                    .filterName = "night",
                    .categoryName = "條件",
                    .labelTextCharacteristic = "夜晚",
                    .priority = 21});
    rows.push_back({.category = 3,
                    .filterName = "AVOID",
                    .categoryName = "效果",
                    .labelTextCharacteristic = "迴避",
                    .priority = 22});
    rows.push_back({.category = 4,
                    .filterName = "POISON",
                    .categoryName = "抗性",
                    .labelTextCharacteristic = "中毒",
                    .priority = 23});
    AddRows(rows);
    AddRows<MstPhotoCharacteristicData>(
        {{.category = 3, .categoryName = "效果", .filterName = "HEAL", .labelText = "回復"},
         {.category = 4, .categoryName = "異常", .filterName = "POISON", .labelText = "中毒"}});
    // The tables come before Initialize. The event test adds rows later and therefore repeats both
    // calls in this order.
    BuildTables();
    window().Initialize();
  }
  static SortWindowCtrl& window() { return CanvasManager::HdlOpenWindowSortFilter(); }
  static FriendsFilterWindowCtrl& friends() { return CanvasManager::HdlFriendsFilterWindowCtrl(); }
  static PhotoFilterWindowCtrl& photos() { return CanvasManager::HdlPhotoFilterWindowCtrl(); }
  // Takes the choice over with ButtonR. The second wait lets the caller read the saved data and
  // the screen's list straight after the call.
  void Decide(const CguiOpenWindowCtrl& modal) {
    ASSERT_TRUE(RunUntil([&] { return modal.FinishedOpen(); }));
    Tap(modal.GetNode().At("Base/Window/ButtonR"_path));
    ASSERT_TRUE(RunUntil([&] { return modal.FinishedClose(); }));
  }
  // The same path as Decide, but through BtnClose, which drops what was chosen.
  void Cancel(const CguiOpenWindowCtrl& modal) {
    ASSERT_TRUE(RunUntil([&] { return modal.FinishedOpen(); }));
    Tap(modal.GetNode().At("Base/Window/BtnClose"_path));
    ASSERT_TRUE(RunUntil([&] { return modal.FinishedClose(); }));
  }
  // For a choice that lies further down the scroll view than the window shows: its click, without the touch.
  void Press(const Ref<Toggle>& toggle) {
    // Calls the handler directly, so this says nothing about whether a touch would reach the
    // toggle.
    toggle->GetNode().Require<ui::Button>().onClick();
    RunFrames();
  }
  // Positions count from 0, the node names from 1 with two digits: Key(0) is Btn01 and Key(7) is
  // Btn08.
  static Node& Key(int position) {
    return window().GetNode().At(EnginePath(fmt::format("Base/Window/Sort/Btn{:02}", position + 1)));
  }
  // By level, 30, 20 and 10 give 2, 3, 1; by name, C, B and A give 1, 3, 2. Each character has its
  // own attribute, so that a filter can part them.
  static SortTarget Charas() {
    return {.charaList = std::vector{MakeChara({.id = 1, .level = 10, .name = "C", .attribute = AttributeType::RED}),
                                     MakeChara({.id = 2, .level = 30, .name = "A", .attribute = AttributeType::AQUA}),
                                     MakeChara({.id = 3, .level = 20, .name = "B", .attribute = AttributeType::BLUE})}};
  }
};

TEST_F(SortWindows, AChosenKeyReordersTheListAndWaitsForTheSceneChange) {
  ListScreen screen(RegisterType::CHARA_ALL, Charas());
  screen.Register(window());
  EXPECT_THAT(screen.Charas(), ElementsAre(2, 3, 1));
  EXPECT_EQ(screen.SortLabel(), "Ｌｖ排序");

  Tap(screen.bar->At("Btn_Sort"_path));
  // Counts the active children only, as the window may hold more key nodes than this kind of list
  // uses.
  const auto shownKeys = Count(Where(window().GetNode().At("Base/Window/Sort"_path).Children(),
                                     [](const Ref<Node>& key) { return key->IsActive(); }));
  EXPECT_EQ(shownKeys, SortFilterDefine::CharaSortTypeList.size());
  EXPECT_EQ(Key(0).Require<Toggle>().GetToggleIndex(), 1);
  Tap(Key(7));  // 名字排序.
  Tap(Key(7));
  EXPECT_EQ(Key(7).Require<Toggle>().GetToggleIndex(), 1) << "the chosen key cannot be switched off";
  EXPECT_EQ(Key(0).Require<Toggle>().GetToggleIndex(), 0);
  Decide(window().Window());
  EXPECT_THAT(screen.Charas(), ElementsAre(1, 3, 2));
  EXPECT_EQ(screen.SortLabel(), "名字排序");
  // In the order that the key starts with, Signed is the plain number of the key.
  EXPECT_EQ(window().SortTypeDataMap.at(RegisterType::CHARA_ALL).Signed(), ToInt(SortType::NAME));

  // The order flips at once; twice is where it began, with one pending setting.
  Tap(screen.bar->At("Btn_SortUpDown"_path));
  // By name from A to C: 2, 3, 1.
  EXPECT_THAT(screen.Charas(), ElementsAre(2, 3, 1));
  EXPECT_TRUE(screen.bar->At("Btn_SortUpDown/BaseImage/Img_Up"_path).IsActive());
  Tap(screen.bar->At("Btn_SortUpDown"_path));
  EXPECT_THAT(screen.Charas(), ElementsAre(1, 3, 2));
  EXPECT_EQ(window().SortTypeDataMap.size(), 1);

  // The answer has to be in place before SaveWindow sends its request.
  server.AlwaysAnswer<NewFlgUpdateCmd>();
  window().SaveWindow();
  ASSERT_TRUE(Answered());
  // The pending settings are gone once the answer is in; until then they wait in the map.
  EXPECT_TRUE(window().SortTypeDataMap.empty());
  window().Initialize();
  EXPECT_EQ(window().SaveData(RegisterType::CHARA_ALL)->sortType, SortType::NAME) << "back from the server";
}

TEST_F(SortWindows, CancelChangesNothingAndTheLaterRegistrationOwnsTheButtons) {
  ListScreen first(RegisterType::CHARA_ALL, Charas());
  first.Register(window());
  Tap(first.bar->At("Btn_Sort"_path));
  // Lights another key in the window, which must stay without effect as the window is then
  // cancelled.
  Tap(Key(7));
  Cancel(window().Window());
  EXPECT_THAT(first.Charas(), ElementsAre(2, 3, 1));
  EXPECT_TRUE(window().SortTypeDataMap.empty());

  ListScreen second(RegisterType::CHARA_DECK, Charas());
  // The second screen gives up its own bar and takes the first one's, so that both registrations
  // name the very same buttons.
  second.bar->SetParent(nullptr);
  second.bar = first.bar;
  second.Register(window());
  const int before = first.decided;
  Tap(first.bar->At("Btn_SortUpDown"_path));
  EXPECT_EQ(first.decided, before);
  // The flipped order by level, 10, 20, 30. It goes to the second screen and is queued under its
  // type, CHARA_DECK, while the first screen's count stands still.
  EXPECT_THAT(second.Charas(), ElementsAre(1, 3, 2));
  EXPECT_TRUE(window().SortTypeDataMap.contains(RegisterType::CHARA_DECK));
}

TEST_F(SortWindows, TheCharacterFilterComesBackAsItWasSaved) {
  ListScreen screen(RegisterType::CHARA_ALL, Charas());
  screen.Register(window());
  // Written straight into the saved data, so that the window has to light its buttons from there
  // and not from earlier taps.
  window().SaveData(RegisterType::CHARA_ALL)->includeCharaAttribute = {AttributeType::RED, AttributeType::AQUA};
  Tap(screen.bar->At("Btn_FilterOnOff"_path));
  // The reference is used again after the window has been closed and reopened; unlike the
  // accessory windows, this one is kept between openings.
  const auto& gui = friends().GUI();
  // Of the six attribute buttons, RED is the first and AQUA the last.
  EXPECT_THAT(Select(gui.frameType.buttonList, FilterFrames::IsOn),
              ElementsAre(true, false, false, false, false, true));
  EXPECT_FALSE(gui.frameEvent.baseObj->IsActive()) << "no event is open";

  // Nine shown effects in three rows; the hidden one takes no place.
  ASSERT_TRUE(gui.frameMiracle);
  EXPECT_EQ(gui.frameMiracle->effect.buttons.size(), 9);
  EXPECT_EQ(gui.frameMiracle->effect.entries[2]->DisplayName1, "效果3");
  Press(gui.frameMiracle->effect.buttons[2]);
  EXPECT_EQ(friends().GetMiracleAndORStatus(), AndOrState::Or);
  Press(gui.frameMiracleEffect.orBtn);
  EXPECT_EQ(friends().GetMiracleAndORStatus(), AndOrState::Or) << "a lit switch stays lit";
  Press(gui.frameMiracleEffect.andBtn);
  EXPECT_EQ(friends().GetMiracleAndORStatus(), AndOrState::And);

  // At most one of the two nickname choices.
  Tap(gui.frameFriends.buttonList[0]->GetNode());
  Tap(gui.frameFriends.buttonList[1]->GetNode());
  EXPECT_THAT(friends().GetFriendButtonStatus(), ElementsAre(false, true));
  Decide(friends().Window());
  // A reference to the live record, not a copy: the checks after the reset read the new values
  // through it.
  const RegisterSaveData& saved = *window().SaveData(RegisterType::CHARA_ALL);
  EXPECT_THAT(saved.includeCharaAttribute, ElementsAre(AttributeType::RED, AttributeType::AQUA));
  // The index is the position among the nine shown buttons, not the row number, which is 3 for
  // this effect.
  EXPECT_THAT(saved.miracleEffectButtonIdxList, ElementsAre(2));
  EXPECT_EQ(saved.miracleEffectList.at(0)->DisplayName1, "效果3");
  EXPECT_EQ(saved.miracleEffectAndOrStatus, AndOrState::And);
  EXPECT_THAT(saved.isFilterRorevida, ElementsAre(false, true));
  EXPECT_TRUE(screen.Filtering());
  EXPECT_THAT(screen.Charas(), IsEmpty()) << "nobody has a miracle";

  // Changes that are cancelled do not come back; reset and 決定 clear every filter.
  Tap(screen.bar->At("Btn_FilterOnOff"_path));
  // Switches a third attribute on; after the cancel, the next opening lights the saved choice
  // again and this one is dark.
  Tap(gui.frameType.buttonList[2]->GetNode());
  Cancel(friends().Window());
  Tap(screen.bar->At("Btn_FilterOnOff"_path));
  EXPECT_FALSE(FilterFrames::IsOn(gui.frameType.buttonList[2]));
  EXPECT_TRUE(FilterFrames::IsOn(gui.frameMiracle->effect.buttons[2]));
  Tap(friends().GetNode().At("Base/Window/Btn_reset"_path));
  Decide(friends().Window());
  EXPECT_TRUE(saved.includeCharaAttribute.empty() && saved.miracleEffectList.empty());
  EXPECT_THAT(saved.isFilterRorevida, ElementsAre(false, false));
  EXPECT_EQ(saved.miracleEffectAndOrStatus, AndOrState::Or);
  EXPECT_FALSE(screen.Filtering());
  EXPECT_THAT(screen.Charas(), ElementsAre(2, 3, 1));
  EXPECT_TRUE(window().SortTypeDataMap.contains(RegisterType::CHARA_ALL)) << "a filter queues the sort setting too";
}

TEST_F(SortWindows, AnEventChoiceStandsForAnOpenEventWithBonusCharacters) {
  // Both events end in five days and so are open, but only event 2 gets a bonus character below.
  for (const int id : {1, 2}) {
    AddRows<MstEventData>({{.eventId = id, .eventName = fmt::format("活動{}", id), .endDatetime = TimeInDays(5)}});
  }
  AddRows<MstEventBonusCharaData>({{.eventId = 2, .charaId = 3, .endTime = TimeInDays(5)}});
  BuildTables();
  window().Initialize();
  ListScreen screen(RegisterType::CHARA_ALL, Charas());
  screen.Register(window());
  Tap(screen.bar->At("Btn_FilterOnOff"_path));
  const auto& buttons = friends().GUI().frameEvent.buttonList;
  EXPECT_TRUE(friends().GUI().frameEvent.baseObj->IsActive());
  // Buttons are given out to the events that qualify, not by event id: event 2 takes button 0, and
  // button 1 is left inactive.
  ASSERT_TRUE(buttons[0]->GetNode().IsActive());
  EXPECT_FALSE(buttons[1]->GetNode().IsActive()) << "the first event has no bonus characters";
  EXPECT_EQ(buttons[0]->GetNode().At<ui::Label>("BaseImage/Txt_Event"_path).Text(), "活動2");
  Press(buttons[0]);
  Decide(friends().Window());
  // Saved is the event id 2, not the button position 0. From that id comes the bonus character 3,
  // and the list keeps that one alone.
  EXPECT_THAT(window().SaveData(RegisterType::CHARA_ALL)->includeCharaBonus, ElementsAre(2));
  EXPECT_THAT(*window().GetBonusCharaIdList(RegisterType::CHARA_ALL), ElementsAre(3));
  EXPECT_THAT(screen.Charas(), ElementsAre(3));
  EXPECT_FALSE(window().GetBonusCharaIdList(RegisterType::CHARA_DECK)) << "not registered";
}

TEST_F(SortWindows, ThePhotoFilterShowsTheFramesOfItsList) {
  const SortTarget target{.photoList =
                              std::vector{MakePhoto({.dataId = 1, .photoId = 2001, .rarity = ItemDef::Rarity::STAR2}),
                                          MakePhoto({.dataId = 2, .photoId = 2002, .rarity = ItemDef::Rarity::STAR3})}};
  const auto& gui = photos().GUI();
  // Registers the screen and opens the filter for it. The one photo filter window serves every
  // list, and the register type decides which of its frames are active.
  const auto open = [&](ListScreen& screen) {
    screen.Register(window());
    Tap(screen.bar->At("Btn_FilterOnOff"_path));
    ASSERT_TRUE(RunUntil([&] { return photos().Window().FinishedOpen(); }));
  };
  ListScreen all(RegisterType::PHOTO_ALL, target);
  open(all);
  EXPECT_TRUE(gui.frameSpecial.baseObj->IsActive());
  EXPECT_FALSE(gui.frameSpecial.buttonList[1]->GetNode().IsActive()) << "極限突破 is for the growth list";
  EXPECT_FALSE(gui.frameAlbum.baseObj->IsActive());
  EXPECT_EQ(gui.framePhotoType.buttonList.size(), 3);
  ASSERT_TRUE(gui.frameBuff);
  EXPECT_EQ(photos().GetAndORStatus(), AndOrState::Or);
  // The first rarity is a toggle as the others are.
  for (const int rarity : {0, 1, 0, 1}) Tap(gui.frameRarity.buttonList[rarity]->GetNode());
  // The four taps above put both rarities back to off, so this fifth one leaves the first alone
  // lit, and only STAR1 is saved.
  Tap(gui.frameRarity.buttonList[0]->GetNode());
  Press(gui.frameBuff->effect.buttons[0]);
  Decide(photos().Window());
  const RegisterSaveData& saved = *window().SaveData(RegisterType::PHOTO_ALL);
  EXPECT_THAT(saved.includePhotoRarityList, ElementsAre(ItemDef::Rarity::STAR1));
  // A characteristic is saved by its label, here that of the category 3 row from the fixture, and
  // not by its position.
  EXPECT_THAT(saved.enableButtonNameList, ElementsAre("回復"));
  EXPECT_THAT(all.Photos(), IsEmpty()) << "no photo has an ability";

  // The next opening lights the saved characteristic by its name.
  Tap(all.bar->At("Btn_FilterOnOff"_path));
  ASSERT_TRUE(RunUntil([&] { return photos().Window().FinishedOpen(); }));
  EXPECT_TRUE(FilterFrames::IsOn(gui.frameBuff->effect.buttons[0]));
  EXPECT_TRUE(FilterFrames::IsOn(gui.frameRarity.buttonList[0]));
  EXPECT_FALSE(FilterFrames::IsOn(gui.frameRarity.buttonList[1]));
  Tap(photos().GetNode().At("Base/Window/Btn_reset"_path));
  Decide(photos().Window());
  EXPECT_TRUE(saved.includePhotoRarityList.empty() && saved.BuffEffectList.empty());
  EXPECT_EQ(saved.AndORStatusAbnormal, AndOrState::Or);
  EXPECT_THAT(all.Photos(), ElementsAre(2, 1));

  ListScreen album(RegisterType::PHOTO_ALBUM, target);
  open(album);
  EXPECT_TRUE(gui.frameAlbum.baseObj->IsActive());
  EXPECT_FALSE(gui.frameSpecial.baseObj->IsActive());
  Cancel(photos().Window());
  ListScreen grow(RegisterType::PHOTO_GROW_MAIN, target);
  // Set before the window opens, so that the limit button, hidden in the PHOTO_ALL list, has to
  // come up lit from the saved data.
  window().SaveData(RegisterType::PHOTO_GROW_MAIN)->includePhotoLimit = true;
  open(grow);
  EXPECT_TRUE(FilterFrames::IsOn(gui.frameSpecial.buttonList[1]));
  Cancel(photos().Window());
}

// Every text of the windows fits, with the frames of the sample world's master data.
TEST_F(SortWindows, EveryWindowShowsItsTextsWhole) {
  const SortTarget photoList{.photoList = std::vector{MakePhoto({.dataId = 1, .photoId = 2001})}};
  // Opens one window from a fresh screen, checks its texts, keeps its picture and closes it again.
  // The picture has to be taken before Cancel, while the window is still up.
  const auto look = [&](RegisterType type, const SortTarget& target, std::string_view button,
                        const CguiOpenWindowCtrl& modal, const std::string& name) {
    ListScreen screen(type, target);
    screen.Register(window());
    Tap(screen.bar->At(EnginePath(button)));
    ASSERT_TRUE(RunUntil([&] { return modal.FinishedOpen(); })) << name;
    // A few more frames after the opening, so that the labels are laid out before their letters
    // are counted.
    RunFrames(10);
    EXPECT_THAT(CutShort(modal.GetNode()), IsEmpty()) << name;
    Keep(world, name);
    Cancel(modal);
    // Takes the bar out of the shared panel, so that it does not lie over the next screen's bar
    // and catch its taps.
    screen.bar->Destroy();
  };
  look(RegisterType::CHARA_ALL, Charas(), "Btn_Sort", window().Window(), "sort-window");
  look(RegisterType::CHARA_ALL, Charas(), "Btn_FilterOnOff", friends().Window(), "chara-filter-window");
  look(RegisterType::PHOTO_GROW_MAIN, photoList, "Btn_FilterOnOff", photos().Window(), "photo-filter-window");
  // The same window as the call before, but with the album frame in place of the special one,
  // whose texts need their own look.
  look(RegisterType::PHOTO_ALBUM, photoList, "Btn_FilterOnOff", photos().Window(), "album-filter-window");
}

}  // namespace
