// The saved-layout and charge windows through real taps: the locks without a pass, the order of the sends of a save,
// an answer of no, and the counts of the fuels.
#include <memory>

#include <gmock/gmock.h>

#include "data/home/data_manager_home.h"
#include "data/mst/mst_item.h"
#include "data/mst/mst_tree_house.h"
#include "data/tree_house/data_manager_tree_house.h"
#include "engine/render/camera.h"
#include "engine/scene/engine_path.h"
#include "engine/templates/resources.h"
#include "tests/support/ui/shell_test.h"
#include "tests/treehouse/test_flows.h"
#include "treehouse/furniture/ctrl_furniture.h"
#include "treehouse/furniture/furniture_map.h"
#include "treehouse/furniture/layout_save.h"
#include "treehouse/modes/tree_house_screens.h"
#include "treehouse/stage/tree_house_stage.h"
#include "treehouse/stage/tree_house_view.h"
#include "treehouse/windows/machine/charge_window.h"
#include "treehouse/windows/music/music_window.h"
#include "treehouse/windows/myset/myset_window.h"
#include "treehouse/windows/social/received_stamps_window.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

using testing::ElementsAre;

namespace {

using namespace treehouse;

// Steps the parts' flows and frames, as the scene's frame does.
class PartsStepper : public Component {
 public:
  // Calling an empty std::function throws, so a stepper without a step does nothing.
  void Update() override {
    if (step) step();
  }
  std::function<void()> step;
};

// The own room's pieces, as the saved layouts' loads rebuild them.
struct OwnRoom {
  // Members are built in the order of their declaration, so the field and its camera must stay
  // above the view, the stage and the furniture, which take them by reference.
  explicit OwnRoom(TreeHouseState& state)
      : view(state, *field, camera),
        stage(state, *field, camera),
        furniture(state, *field, *field, camera, view, stage) {}
  // The body runs before the members' destructors, so the view, the stage and the furniture still
  // exist when the field is told to go.
  ~OwnRoom() { field->Destroy(); }

  Ref<Node> field = Resources::Instantiate("SceneTreeHouse/FieldSceneTreeHouse");
  gfx::Camera& camera = field->At<gfx::Camera>("Camera"_path);
  TreeHouseView view;
  TreeHouseStage stage;
  CtrlFurniture furniture;
};

// These ids serve both as furniture and as music entries: the music list shows the id itself for a
// held piece and the negated id for a locked one.
constexpr int kOwnedTune = 501;
constexpr int kLockedTune = 502;

// Builds the windows over a few master rows and one answered room request, then steps them as
// parts of one list. Tests start a window's flow through flows and tap the real nodes; each frame
// that the shell runs moves the flows and windows on.
class TreeHouseWindowsTest : public ShellTest {
 protected:
  TreeHouseWindowsTest() {
    AddRows<MstItemCommon>(
        {{.id = 30790, .name = "螢火電池"}, {.id = 30791, .name = "螢火乾草"}, {.id = 30792, .name = "松脂塊"}});
    AddRows<MstMasterRoomMachineData>(
        {{.id = 1, .getItemTime = 480, .getItemId = 30790, .getItemNum = 1, .stackMax = 3}});
    // Minutes that one piece takes off: two of 30792 make the half hour that the fuel test reads.
    AddRows<MstMasterRoomFuelData>({{30791, 5}, {30792, 15}});
    // Two record players, each with a tune of its own.
    AddRows<MstMasterRoomFurnitureData>(
        {{.id = kOwnedTune, .bgmFilepath = "Sound/BGM/bgm_treehouse_rain", .bgmName = "雨"},
         {.id = kLockedTune, .bgmFilepath = "Sound/BGM/bgm_treehouse_snow", .bgmName = "雪"}});
    BuildTables();
    // The two of 30792 are the limit that the fuel test taps against.
    DataManager::UpdateUserAssetByAssets({.update_item_list = {{{30791, 12}, {30792, 2}}}});
    // Ten minutes to the next battery.
    DataManager::DmHome().SetHomeCheckResultByDebug(MakeShared<HomeCheckResult>());
    // The answer must be in place before the request below. Its single layout fills bar 1, and its
    // room name is the one that the save question quotes.
    server.Answer<MasterRoomGetDataCmd>({.myset_list = {{{1, "夏天的配置"}}},
                                         .public_info = Share(Protocol::MasterRoomPublicInfo{"橡果之家"}),
                                         .master_room_machine_nextsecond = 600});
    // This request stays in the server's record, so the save test finds it ahead of its own sends.
    DataManager::DmTreeHouse().RequestGetTreeHouseBase(true);
    EXPECT_TRUE(Answered());

    // Each part takes references to those made before it: the windows need the screens, the
    // layouts need the room's furniture, and the charge window needs the stamps.
    screens = std::make_unique<TreeHouseScreens>(state);
    stamps = std::make_unique<ReceivedStampsWindow>(state, *screens);
    room = std::make_unique<OwnRoom>(state);
    myset = std::make_unique<MysetWindow>(state, *screens, room->furniture);
    charge = std::make_unique<ChargeWindow>(state, *screens, *stamps);
    state.modes.Reset();
    myset->OnEnableScene();
    charge->OnEnableScene();
    // The list is given plain pointers, so the parts must exist before it and outlive it. As the
    // last member, it is destroyed first.
    frame = std::make_unique<ScenePartList>(
        std::initializer_list<ScenePart*>{&flows, screens.get(), myset.get(), charge.get()});
    // From here RunFrames and RunUntil also step the parts; without this no flow would move on and
    // Open would wait in vain.
    Node::Create("Frame").Add<PartsStepper>().step = [this] { frame->Update(); };
    RunFrames();
  }

  Node& Window(std::string_view name) const { return screens->WindowPanel().At(EnginePath(name)); }
  // Waits for the state to be idle as well as for the window, since the flow started here counts
  // in the idle check and may run on after the window has opened.
  void Open(Routine open, std::string_view window) {
    flows.Run(std::move(open));
    ASSERT_TRUE(
        RunUntil([&] { return Window(window).Require<CguiOpenWindowCtrl>().FinishedOpen() && state.IsIdle(); }));
  }
  // Bars count from 1 and their node names have two digits: bar 1 is TreeHouse_MySet_ListBar_01.
  Node& Bar(int bar) const {
    return Window("Window_MySet").At(EnginePath(fmt::format("Base/Window/List/TreeHouse_MySet_ListBar_{:02}", bar)));
  }
  // The touch stays down for 45 frames so that it counts as a long press and not a tap; the frames
  // after the release let its effect play out.
  void Hold(const Node& node) {
    const Vec2 point = ui::ScreenRect(node).Center();
    platform::Input::Current().PressTouch(point);
    RunFrames(45);
    platform::Input::Current().ReleaseTouch(point);
    RunFrames(15);
  }
  int Chosen(int fuel) const { return charge->ChosenCount(fuel); }

  TreeHouseState state;
  std::unique_ptr<TreeHouseScreens> screens;
  std::unique_ptr<ReceivedStampsWindow> stamps;
  std::unique_ptr<OwnRoom> room;
  std::unique_ptr<MysetWindow> myset;
  std::unique_ptr<ChargeWindow> charge;
  TestFlows flows{state};
  // The flows and the parts' frames, as the scene's frame runs them.
  std::unique_ptr<ScenePartList> frame;
};

// With no extra slots only bar 1 is open. It already holds a layout, so its button offers to
// overwrite and its load is enabled.
TEST_F(TreeHouseWindowsTest, WithoutAPassOnlyTheFirstSlotTakesASave) {
  EXPECT_EQ(myset->ExtraSlots(), 0);
  Open(myset->MysetOpen(), "Window_MySet");
  EXPECT_FALSE(Bar(1).At("Disable"_path).IsActive());
  for (const int bar : {2, 3, 4}) {
    EXPECT_TRUE(Bar(bar).At("Disable"_path).IsActive()) << bar;
    EXPECT_FALSE(Bar(bar).At<CguiButtonCtrl>("BaseImage/Btn_Save"_path).ActEnable()) << bar;
  }
  EXPECT_EQ(TextAt(Bar(1), "BaseImage/MySet_Name"), "夏天的配置");
  EXPECT_EQ(TextAt(Bar(1), "BaseImage/Btn_Save/BaseImage/Txt"), "覆蓋存檔");
  EXPECT_TRUE(Bar(1).At<CguiButtonCtrl>("BaseImage/Btn_Load"_path).ActEnable());
}

// The map set here has one piece and the room has none, so the layout counts as changed and a yes
// must send it before the slot's save. The no comes first, to show that it sends nothing and opens
// the window again.
TEST_F(TreeHouseWindowsTest, ASaveSendsTheChangedLayoutFirstAndNoBringsTheWindowBack) {
  // The room was built with a piece that has since been put away.
  state.furnitureMapSave = FurnitureMap{{1, 600001, {0, 0, 0}, 0, false}};
  const auto layoutsSent = [this] { return std::ranges::count(server.Endpoints(), "MasterRoomSetFurniture.do"); };
  Open(myset->MysetOpen(), "Window_MySet");
  Tap(Bar(1).At("BaseImage/Btn_Save"_path));
  Choose("ButtonL");
  ASSERT_TRUE(RunUntil([&] { return Window("Window_MySet").Require<CguiOpenWindowCtrl>().FinishedOpen(); }));
  EXPECT_EQ(layoutsSent(), 0);

  server.Answer<MasterRoomSetFurnitureCmd>();
  // The answer's name differs from the slot's old one, which lets the last check see that the list
  // took it over.
  server.Answer<MasterRoomSaveMysetCmd>({.myset_name = "橡果之家", .update_time = TimeInDays(0)});
  Tap(Bar(1).At("BaseImage/Btn_Save"_path));
  EXPECT_EQ(Message(), "【夏天的配置】已被\n將以【橡果之家】\n覆蓋存檔\n\n確定進行嗎？");
  Choose("ButtonR");
  ASSERT_TRUE(RunUntil([&] { return state.IsIdle() && !DataManager::IsServerRequesting(); }));
  EXPECT_EQ(layoutsSent(), 1);
  // The room holds no pieces, so the expected map is made from an empty list.
  EXPECT_EQ(state.furnitureMapSave, MakeFurnitureMap({}, state.playBgm, false)) << "the sent room is the last saved";
  EXPECT_THAT(server.Endpoints(),
              ElementsAre("MasterRoomGetData.do", "MasterRoomSetFurniture.do", "MasterRoomSaveMyset.do"));
  EXPECT_FALSE(Window("Window_MySet").Require<CguiOpenWindowCtrl>().FinishedOpen()) << "a yes leaves it closed";
  EXPECT_EQ(DataManager::DmTreeHouse().MysetList.front()->name, "橡果之家");
}

// A load rebuilds the own room's pieces from the loaded layout, which is then the one last sent: the leave that follows
// sends nothing for it.
TEST_F(TreeHouseWindowsTest, ALoadRebuildsTheRoomFromTheSlot) {
  server.Answer<MasterRoomLoadMysetCmd>(
      {.room_name = "夏天的配置", .furniture_list = {{.index = 1, .furniture_id = kOwnedTune, .position_x = 500}}});
  Open(myset->MysetOpen(), "Window_MySet");
  Tap(Bar(1).At("BaseImage/Btn_Load"_path));
  Choose("ButtonR");
  ASSERT_TRUE(RunUntil([&] { return state.IsIdle() && !DataManager::IsServerRequesting(); }));
  ASSERT_EQ(state.room.furnitureList.size(), 1U);
  const FurnitureCtrl& piece = *state.room.furnitureList.front();
  EXPECT_EQ(piece.data->id(), kOwnedTune);
  EXPECT_EQ(piece.no, 1);
  // False means that nothing was sent, because the load also replaced the map that changes are
  // measured against.
  EXPECT_FALSE(SendChangedLayout(state)) << "the loaded room is the last saved";
  EXPECT_EQ(state.furniturePlace, 1);
}

TEST_F(TreeHouseWindowsTest, AFuelCountsUpToWhatIsOwnedAndTheCountWindowsCancelKeepsTheCount) {
  Open(charge->ChargeOpen(), "Window_Charge");
  CguiOpenWindowCtrl& window = Window("Window_Charge").Require<CguiOpenWindowCtrl>();
  EXPECT_FALSE(window.Choices()[2].m_Button->ActEnable()) << "nothing chosen yet";
  Node& resin = Window("Window_Charge").At("Base/Window/30792"_path);
  // The third tap finds both pieces chosen already and changes nothing.
  for (int tap = 0; tap < 3; ++tap) Tap(resin);
  EXPECT_EQ(Chosen(30792), 2) << "she owns two";
  EXPECT_TRUE(window.Choices()[2].m_Button->ActEnable());
  // The last digit of the seconds is left open because the clock has run on from 0:10:00 by a few
  // seconds. Two pieces of 15 minutes give the bracket.
  EXPECT_THAT(TextAt(Window("Window_Charge"), "Base/Window/Info_GetItem/Num_Time"),
              testing::MatchesRegex("0:09:5.<size=18> \\(-0:30:00\\)</size>"));

  Hold(resin);
  ASSERT_TRUE(RunUntil([&] { return Window("Window_Chage_ItemUse").Require<CguiOpenWindowCtrl>().FinishedOpen(); }));
  Tap(Window("Window_Chage_ItemUse").At("Base/Window/Btn_Minus"_path));
  Tap(Window("Window_Chage_ItemUse").At("Base/Window/Btn_Minus"_path));
  Tap(Window("Window_Chage_ItemUse").At("Base/Window/Btn_Minus"_path));
  // The minus button changes the charge window's own count at once: 2, 1, 0, and the third tap
  // stays at 0. Cancel must therefore put back the count from before the window opened.
  EXPECT_EQ(Chosen(30792), 0) << "never below none";
  Tap(Window("Window_Chage_ItemUse").At("Base/Window/ButtonL"_path));
  ASSERT_TRUE(RunUntil([&] { return window.FinishedOpen() && state.IsIdle(); }));
  EXPECT_EQ(Chosen(30792), 2);
}

// The music window lists the tune of a piece the player holds to be played, and one of a piece not held as locked.
TEST_F(TreeHouseWindowsTest, TheMusicListLocksTheTuneOfAPieceNotHeld) {
  DataManager::DmTreeHouse().UserFurniturePackList = {
      MakeShared<TreeHouseFurniturePackData>(TreeHouseFurniturePackData{.id = kOwnedTune, .num = 1})};
  // This window is not in the frame's list, so the test calls its entry steps itself, once the
  // held pieces are set.
  MusicWindow music(state, *screens);
  music.OnEnableScene();
  ASSERT_TRUE(RunUntil([&] { return music.OnEnableSceneWait(); }));
  EXPECT_THAT(music.Lineup(), ElementsAre(0, kOwnedTune, -kLockedTune));
}

}  // namespace
