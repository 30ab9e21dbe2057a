/*
 * Runs the home room's furniture and characters frame by frame on the sample data. The fixture
 * loads the stage's locators, places a camera and connects the two controllers; Show then sets up
 * the furniture, sets up the characters and waits until they are ready. After that the tests step
 * frames or wait for a condition, and look at who is in the room, where she is and what a touch
 * returns. Changes that the setup has to see, such as emptied places or a flying flag, are made
 * before Show. A second fixture does the same for the view mode, where one character stands alone.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "data/chara/data_manager_chara.h"
#include "data/home/data_manager_home.h"
#include "engine/base/waits.h"
#include "engine/render/camera.h"
#include "engine/scene/engine_path.h"
#include "engine/templates/resources.h"
#include "engine/ui/label.h"
#include "home/chara/home_chara_ctrl.h"
#include "home/furniture/home_furniture_ctrl.h"
#include "render/effects/effect_manager.h"
#include "tests/support/problems.h"
#include "tests/support/ui/icon_test.h"

namespace {

// How long the tests that watch the whole room look on. It has to be long enough for a second
// character to come in and for someone to be sent to a piece of furniture, as both are asserted.
constexpr int kShownFrames = 600;

// The sample world's veteran in the home room, with its furniture and characters but without the scene around them.
class RoomWorld : public IconTest {
 protected:
  // A fatal failure leaves only the function it happens in, so the base SetUp is wrapped to stop
  // this one as well. The order matters further down: the locator must have loaded before it is
  // instantiated, and the furniture controller must exist before the characters are given it.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(IconTest::SetUp());
    Node::Create("Effects").Add<EffectManager>();
    base = Resources::Instantiate("SceneHome/GUI/Prefab/GUI_Home", CanvasManager::SystemMiddleArea());
    windows = Resources::Instantiate("SceneHome/GUI/Prefab/GUI_Home_Window", CanvasManager::SystemMiddleArea());
    const std::string path = "Stage/Stage/st_room_locator_a";
    AssetManager::LoadAssetData(path, AssetManager::OWNER::HomeStage);
    ASSERT_TRUE(RunUntil([&] { return AssetManager::IsLoadFinishAssetData(path); }));
    locator = AssetManager::InstantiateAssetData(path);
    ASSERT_TRUE(locator);
    // The locator serves only for the places of its nodes, which are read while it is inactive.
    locator->SetActive(false);
    Node& eye = Node::Create("Camera");
    camera = eye.Add<gfx::Camera>();
    camera->fieldOfView = 40;
    // The camera takes the stage's own first position, so the screen points that the tap tests
    // compute come from a view that the room really has.
    eye.SetLocalPosition(locator->At("cam_pos_a"_path).LocalPosition());
    eye.SetLocalRotation(locator->At("cam_pos_a"_path).LocalRotation());
    furniture = Node::Create("furnitureCtrl").Add<HomeFurnitureCtrl>();
    furniture->Init(*locator, *base, *windows);
    characters = Node::Create("CharaCtrl").Add<HomeCharaCtrl>();
    characters->Init(*locator, *camera, *furniture);
    characters->SetRandom(random);
    // The fixture's own vector, so a test can empty places in it without changing the data
    // manager's list.
    map = DataManager::DmHome().GetUserHomeeFurnitureMappingList();
  }

  // The null is the view mode's character, so this opens the ordinary room, and 0 stands for no
  // chosen friend. Callers wrap it in ASSERT_NO_FATAL_FAILURE, since a failed wait in here would
  // otherwise let them go on with a room that is not ready.
  void Show(int stayFriends = 0) {
    furniture->Setup(map, seen);
    characters->Setup(map, nullptr, false, stayFriends);
    ASSERT_TRUE(RunUntil([&] { return characters->isSetup(); }));
  }

  // A fixed seed, so that the random choices do not change from one run to the next.
  SeededRandom random{7};
  Ref<Node> base;
  Ref<Node> windows;
  Ref<Node> locator;
  Ref<gfx::Camera> camera;
  Ref<HomeFurnitureCtrl> furniture;
  Ref<HomeCharaCtrl> characters;
  // The room follows this vector after Setup too: a test below changes an entry in place and
  // expects the piece to go and come without another call.
  std::vector<HomeFurnitureMapping> map;
  std::vector<int> seen;
};

TEST_F(RoomWorld, TheChosenFriendStaysAndNoCharacterStandsThereTwice) {
  const int stayFriends = DataManager::DmChara().GetUserCharaMap().begin()->first;
  ASSERT_NO_FATAL_FAILURE(Show(stayFriends));
  ASSERT_FALSE(characters->Characters().empty());
  EXPECT_EQ(characters->Characters().front()->id, stayFriends);

  bool walkerCame = false;
  for (int frame = 0; frame < kShownFrames; ++frame) {
    RunFrames();
    const std::vector<Shared<CharaCtrl>> room = characters->Characters();
    ASSERT_LE(room.size(), 5U);
    // Someone must have joined the friend, or the check for doubles would have passed on a room
    // with her alone.
    walkerCame |= room.size() > 1;
    for (const Shared<CharaCtrl>& one : room) {
      // The list may hold her own id, which must be found once; another id of the same character
      // must not be found at all.
      for (const int same : DataManager::DmChara().GetSameCharaList(one->id, true)) {
        EXPECT_EQ(std::ranges::count(room, same, &CharaCtrl::id), same == one->id ? 1 : 0) << one->id << " " << same;
      }
    }
  }
  EXPECT_TRUE(walkerCame);
}

// A behaviour that waits for her next frame holds her, as a walker's next walk does.
Routine WaitsWith(Shared<CharaCtrl> cc) {
  // The parameter is taken by value, so the suspended coroutine's frame keeps a shared pointer to
  // her.
  co_await NextFrame();
  cc->place = 0;
}

// The room that goes takes its characters with it, also one whose next behaviour waits for a frame that never comes.
TEST_F(RoomWorld, TheRoomThatGoesLetsEveryCharacterGo) {
  ASSERT_NO_FATAL_FAILURE(Show());
  // Weak pointers watch the characters without keeping them alive. The block below ends before the
  // room is destroyed for the same reason: its list holds shared ones.
  std::vector<std::weak_ptr<CharaCtrl>> all;
  {
    const std::vector<Shared<CharaCtrl>> shown = characters->Characters();
    ASSERT_FALSE(shown.empty());
    for (const Shared<CharaCtrl>& cc : shown) {
      // This closes a ring: she owns the routine, and the routine's frame owns her. Unless the
      // room breaks it as it goes, her count never falls to zero.
      cc->ctrl.next = WaitsWith(cc);
      all.push_back(cc.Pointer());
    }
  }
  characters->GetNode().Destroy();
  RunFrames(2);
  for (const std::weak_ptr<CharaCtrl>& cc : all) EXPECT_TRUE(cc.expired()) << "a character outlives her room";
}

TEST_F(RoomWorld, OneFlyerAtMostCrossesTheRoomAndLeavesIt) {
  // Set on the whole collection before Show, so that whoever the room picks is able to fly.
  for (const auto& [id, chara] : DataManager::DmChara().GetUserCharaMap())
    chara->staticData->baseData.homeTypeFlying = CharaStaticBase::kHomeTypeApplies;
  ASSERT_NO_FATAL_FAILURE(Show());
  // A flyer is told by her height, over 1, and only once her model is initialized, as before that
  // there is no position to go by.
  const auto flyers = [&] {
    return Where(characters->Characters(), [](const Shared<CharaCtrl>& cc) {
      return cc->chara && cc->chara->IsFinishInitialize() && cc->chara->GetNode().Position().y > 1;
    });
  };
  ASSERT_TRUE(RunUntil([&] { return !flyers().empty(); }));
  const int flyer = flyers().front()->id;
  ASSERT_TRUE(RunUntil([&] {
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and this lambda has
    // to return a bool.
    EXPECT_LE(flyers().size(), 1U);
    return !std::ranges::any_of(characters->Characters(), [&](const auto& cc) { return cc->id == flyer; });
  }));
}

// She flies the whole of her path: she comes by its far end (or its turning point) before she leaves the room.
TEST_F(RoomWorld, AFlyerReachesTheFarEndOfHerPath) {
  for (const auto& [id, chara] : DataManager::DmChara().GetUserCharaMap())
    chara->staticData->baseData.homeTypeFlying = CharaStaticBase::kHomeTypeApplies;
  std::vector<Vec3> waypoints;
  for (const Ref<Node>& child : locator->Children()) {
    if (child->Name().starts_with("root_fly_")) waypoints.push_back(child->Position());
  }
  ASSERT_GE(waypoints.size(), 2U);
  ASSERT_NO_FATAL_FAILURE(Show());
  Shared<CharaCtrl> flyer;
  ASSERT_TRUE(RunUntil([&] {
    for (const Shared<CharaCtrl>& cc : characters->Characters()) {
      if (cc->typ == CharaCtrl::Kind::kFlyer && cc->chara && cc->chara->IsFinishInitialize()) flyer = cc;
    }
    return flyer != nullptr;
  }));
  // Where she is first seen marks the near end. Waypoints within 1 of it are left out below, or
  // the one she starts from would satisfy the test at once.
  const Vec3 start = flyer->chara->GetNode().Position();
  float nearest = std::numeric_limits<float>::max();
  ASSERT_TRUE(RunUntil([&] {
    // Asked first, so that her model's position is read only while she is still in the room.
    if (!std::ranges::any_of(characters->Characters(), [&](const auto& cc) { return cc == flyer; })) return true;
    const Vec3 at = flyer->chara->GetNode().Position();
    for (const Vec3& waypoint : waypoints) {
      if (glm::distance(waypoint, start) > 1) nearest = std::min(nearest, glm::distance(waypoint, at));
    }
    return false;
  }));
  // Her position is sampled between frames, so she need not be seen exactly on the waypoint.
  EXPECT_LT(nearest, 0.5F);
}

// Walkers and residents go only to places where a piece of furniture stands.
TEST_F(RoomWorld, NoOneIsSentToAPlaceWithoutFurniture) {
  std::vector<int> furnished;
  // Entries 0, 2, 4 and so on are emptied, and the others are noted if they hold a piece. The room
  // thus has both kinds of place, and has them before Show reads the map.
  for (size_t i = 0; i < map.size(); ++i) {
    if (i % 2 == 0) {
      map[i].furnitureId = HomeFurnitureMapping::NONE_FURNITURE_ID;
    } else if (map[i].furnitureId != HomeFurnitureMapping::NONE_FURNITURE_ID) {
      furnished.push_back(map[i].placementId);
    }
  }
  ASSERT_NO_FATAL_FAILURE(Show());
  int sent = 0;
  for (int frame = 0; frame < kShownFrames; ++frame) {
    RunFrames();
    for (const Shared<CharaCtrl>& cc : characters->Characters()) {
      // A walker with place 0 has no piece of furniture as her goal and is passed over.
      const bool toFurniture =
          cc->typ == CharaCtrl::Kind::kAtFurniture || (cc->typ == CharaCtrl::Kind::kWalker && cc->place != 0);
      if (!toFurniture) continue;
      ++sent;
      // The place can be negative, and its sign does not change which place is meant: -3 is looked
      // up as 3.
      EXPECT_TRUE(std::ranges::count(furnished, std::abs(cc->place)) == 1) << cc->id << " at " << cc->place;
    }
    // Stops at the first bad frame, or one wrong place would be reported again for the rest of the
    // 600.
    if (HasFailure()) break;
  }
  // Without anyone sent, the loop above would have checked nothing.
  EXPECT_GT(sent, 0);
}

// Her routines run beside her behaviour: her voice sheets load, and a costume that her owner puts on while she stands
// in the room comes on a new model, which takes the old one's place once it has loaded.
TEST_F(RoomWorld, AResidentsVoicesLoadAndANewCostumeComesOnANewModel) {
  int id = 0;
  Shared<CharaClothStatic> costume;
  for (const auto& [charaId, chara] : DataManager::DmChara().GetUserCharaMap()) {
    for (const Shared<CharaClothStatic>& cloth : DataManager::DmChara().GetClothListByChara(charaId)) {
      // Takes the first costume that looks different from the one she wears, since a change is
      // noticed by its image id. Long skirts are left out.
      if (!costume && cloth->ImageId != chara->equipClothImageId() && !cloth->LongSkirt) {
        id = charaId;
        costume = cloth;
      }
    }
  }
  ASSERT_TRUE(costume) << "the sample world has a character with a costume of her own";
  ASSERT_NO_FATAL_FAILURE(Show(id));
  const Shared<CharaCtrl> resident = characters->Characters().front();
  ASSERT_EQ(resident->id, id);
  // all_of is true for an empty list, so the wait below would prove nothing without this.
  ASSERT_FALSE(resident->voiceSheet.empty());
  EXPECT_TRUE(RunUntil([&] { return std::ranges::all_of(resident->voiceSheet, &CharaCtrl::VoiceSheet::loaded); }))
      << "her voice sheets load";

  const Ref<CharaModelHandle> before = resident->chara;
  // Only the player's data changes here. The room is not told; she has to notice the new costume
  // by herself in the next frame.
  DataManager::DmChara().GetUserCharaMap().at(id)->dynamicData->equipClothesId = costume->Id;
  RunFrames();
  EXPECT_TRUE(resident->dressup) << "the change begins in her next frame";
  EXPECT_EQ(resident->dress, costume->ImageId);
  ASSERT_TRUE(RunUntil([&] { return !resident->dressup; }));
  // The old model gets one more frame to go after the new one has taken its place.
  RunFrames();
  EXPECT_FALSE(before) << "the old model has gone";
  ASSERT_TRUE(resident->chara);
  EXPECT_TRUE(resident->chara->IsFinishInitialize());
  // The same controller is still in the room: only her model was exchanged.
  EXPECT_TRUE(std::ranges::any_of(characters->Characters(), [&](const auto& cc) { return cc == resident; }));
}

// In the view mode she greets the player first: until her greeting's voice has ended she takes no tap.
TEST_F(RoomWorld, TheViewCharacterGreetsThePlayerBeforeSheTakesATap) {
  // Show passes no view character, so the setup is written out here.
  furniture->Setup(map, seen);
  characters->Setup(map, DataManager::DmChara().GetUserCharaMap().begin()->second, false, 0);
  ASSERT_TRUE(RunUntil([&] { return characters->isSetup(); }));
  const Shared<CharaCtrl> her = characters->ViewCharacter();
  ASSERT_TRUE(her);
  // Her greeting takes at least the first frame of her reactions.
  RunFrames();
  EXPECT_EQ(her->busy, CharaCtrl::Busy::kUntouchable) << "she greets";
  EXPECT_TRUE(RunUntil([&] { return her->busy == CharaCtrl::Busy::kIdle; }, 600));
}

TEST_F(RoomWorld, ATapPicksTheCharacterThatItFalls) {
  ASSERT_NO_FATAL_FAILURE(Show());
  Shared<CharaCtrl> resident = characters->Characters().front();
  // A tap on her while she is untouchable would not count, so the test first waits until she can
  // be touched.
  ASSERT_TRUE(RunUntil([&] {
    return resident->busy == CharaCtrl::Busy::kIdle ||
           characters->GetCharaStat(resident->id) != CharaStat::kUntouchable;
  }));
  const Vec3 chest = camera->WorldToScreen(resident->chara->GetNode().Position() + Vec3(0, 0.8F, 0));
  // The largest float as the distance of the room's own hit means that nothing stands before her.
  const int touched = characters->OnTap({chest.x, chest.y}, std::numeric_limits<float>::max(), false);
  // The sign tells whether she takes the tap or is busy; either way the id shows that she was the
  // one picked.
  EXPECT_EQ(std::abs(touched), resident->id);
  EXPECT_EQ(characters->OnTap({chest.x, chest.y}, 0.5F, false), 0) << "a nearer hit of the room keeps the tap";
  EXPECT_EQ(characters->GetCharaStat(-1), CharaStat::kUntouchable);
}

TEST_F(RoomWorld, APieceWhoseModelCannotLoadLeavesTheRoomOpen) {
  const int placementId = map.front().placementId;
  const Shared<HomeFurnitureStatic> piece = DataManager::DmHome().GetHomeFurnitureStaticData(map.front().furnitureId);
  ASSERT_TRUE(piece);
  // The name is changed on the shared static data before Show, so the room asks for a model that
  // does not exist.
  piece->modelFileName = "room_obj_lost";
  // Must stand before Show, so that the message about the failed load is collected in its texts.
  const ExpectedProblems problems;
  ASSERT_NO_FATAL_FAILURE(Show());
  EXPECT_TRUE(furniture->isSetup());
  // Walkers still find the place.
  const Ref<Node> standIn = furniture->GetFurnitureModel(placementId);
  ASSERT_TRUE(standIn);
  EXPECT_EQ(standIn->LocalPosition(),
            locator->At(EnginePath(DataManager::DmHome().GetHomePlacementStaticData(placementId)->locatorName))
                .LocalPosition());
  EXPECT_TRUE(std::ranges::any_of(problems.texts, [](const std::string& text) {
    return text.find("Stage/Furniture/room_obj_lost") != std::string::npos;
  }));
}

// The places are found once for a stage: a piece that comes after the stage has changed, or has been rebuilt, stands
// at the new stage's place.
TEST_F(RoomWorld, APieceComesToThePlaceOfTheStageThatTheRoomHasNow) {
  ASSERT_NO_FATAL_FAILURE(Show());
  ASSERT_TRUE(RunUntil([&] { return furniture->isSetup(); }));
  HomeFurnitureMapping& entry = map.front();
  const int piece = entry.furnitureId;
  const std::string name = DataManager::DmHome().GetHomePlacementStaticData(entry.placementId)->locatorName;
  // Takes the piece away, sees its model go, gives it back and compares where the new model
  // stands. Emptying the place first matters: a model that simply stayed would show nothing about
  // the stage in use.
  const auto comesTo = [&](const Node& place) {
    entry.furnitureId = HomeFurnitureMapping::NONE_FURNITURE_ID;
    RunFrames();
    EXPECT_FALSE(furniture->GetFurnitureModel(entry.placementId));
    entry.furnitureId = piece;
    EXPECT_TRUE(RunUntil([&] { return furniture->GetFurnitureModel(entry.placementId); }));
    const Ref<Node> model = furniture->GetFurnitureModel(entry.placementId);
    return model && model->LocalPosition() == place.LocalPosition();
  };
  ASSERT_TRUE(comesTo(locator->At(EnginePath(name))));

  const Ref<Node> other = AssetManager::InstantiateAssetData("Stage/Stage/st_room_locator_a");
  other->SetActive(false);
  Node& moved = other->At(EnginePath(name));
  // Moved by 1, so that a piece put at the first stage's place would not match.
  moved.SetLocalPosition(moved.LocalPosition() + Vec3(1, 0, 0));
  furniture->SetStage(*other);
  EXPECT_TRUE(comesTo(moved));

  // The new node takes the same name and parent, moved once more. It is made before the old one is
  // destroyed because it reads its parent and position from it.
  Node& rebuilt = Node::Create(name, moved.Parent());
  rebuilt.SetLocalPosition(moved.LocalPosition() + Vec3(0, 0, 1));
  moved.Destroy();
  EXPECT_TRUE(comesTo(rebuilt));
}

TEST_F(RoomWorld, PastTheLastStepTheBondBonusCountsToNothing) {
  ASSERT_NO_FATAL_FAILURE(Show());
  Node& window = windows->At("Window_FurnitureEffect/Base/Window"_path);
  const int owned = Count(DataManager::DmHome().GetUserHomeFurnitureList());
  // No data for a next step means that the count of pieces is past the last one, so the window
  // hides its line about the next effect.
  ASSERT_FALSE(DataManager::DmHome().GetHomeFurnitureCountData(owned, true)) << "the veteran has passed every step";
  EXPECT_FALSE(window.At("Txt_NextEffect"_path).IsActive());
  EXPECT_EQ(window.At<ui::Label>("Txt_Effect"_path).Text(), "友好值點數 +4%");
}

}  // namespace

class ViewWorld : public RoomWorld {
 protected:
  // The view position is given before the characters are set up. The second wait lets her greeting
  // end, as she takes no touch until then. The chest point is computed once, so the tests rely on
  // her staying where she stands.
  void ShowView() {
    chara = DataManager::DmChara().GetUserCharaMap().begin()->second;
    furniture->Setup(map, seen);
    characters->SetViewPos(locator->At("cam_pos_view_a_char"_path));
    characters->Setup(map, chara, false, 0);
    ASSERT_TRUE(RunUntil([&] { return characters->isSetup(); }));
    view = characters->ViewCharacter();
    ASSERT_TRUE(RunUntil([&] { return view->busy == CharaCtrl::Busy::kIdle; }));
    const Vec3 at = camera->WorldToScreen(view->chara->GetNode().Position() + Vec3(0, 0.8F, 0));
    chest = {at.x, at.y};
  }
  // The finger stays on her chest; only the distance it moved differs between calls.
  ORVFW::Touch::Info Finger(Vec2 delta = {}) const { return {.CurrentPosition = chest, .DeltaPosition = delta}; }

  Shared<CharaPackData> chara;
  Shared<CharaCtrl> view;
  Vec2 chest{0};
};

TEST_F(ViewWorld, SheStandsAloneAndAnswersATap) {
  ASSERT_NO_FATAL_FAILURE(ShowView());
  EXPECT_TRUE(characters->Characters().empty());
  EXPECT_EQ(characters->OnTap(chest, std::numeric_limits<float>::max(), true), chara->id);
  // Her answer shows in her state only after a frame.
  RunFrames();
  EXPECT_EQ(view->busy, CharaCtrl::Busy::kBusy);
  EXPECT_EQ(characters->ContactId(), chara->id);
  // While she answers, another tap is hers but starts nothing.
  EXPECT_EQ(characters->OnTap(chest, std::numeric_limits<float>::max(), true), -chara->id);
  EXPECT_TRUE(RunUntil([&] { return view->busy == CharaCtrl::Busy::kIdle; }));
}

TEST_F(ViewWorld, EnoughStrokingCallsForHerReaction) {
  ASSERT_NO_FATAL_FAILURE(ShowView());
  ASSERT_TRUE(characters->OnTouchStart(Finger()));
  // A drag beside her keeps the stroke alive without counting.
  EXPECT_TRUE(characters->OnTouchMove({.CurrentPosition = chest + Vec2(400, 0), .DeltaPosition = {900, 0}}));
  RunFrames();
  EXPECT_EQ(view->busy, CharaCtrl::Busy::kIdle);
  // Twelve strokes of 100 make 1200 on her before any scaling. The 900 dragged beside her left her
  // idle, so the reaction has to come from these.
  for (int step = 0; step < 12; ++step) {
    EXPECT_TRUE(characters->OnTouchMove(Finger({0, 100})));
    RunFrames();
  }
  EXPECT_EQ(view->busy, CharaCtrl::Busy::kBusy);
  EXPECT_FALSE(characters->OnTouchEnd(Finger()));
  EXPECT_TRUE(RunUntil([&] { return view->busy == CharaCtrl::Busy::kIdle; }));
}
