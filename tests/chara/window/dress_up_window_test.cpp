// The dress-up mirror as the closet opens it, touched as a player touches it, against a scripted server.
#include "chara/window/dress_up_window_ctrl.h"
#include "chara/window/dress_up_wipe_ctrl.h"
#include "data/mst/mst_chara.h"
#include "engine/scene/engine_path.h"
#include "net/protocol/chara.h"
#include "render/render_texture/render_texture_chara.h"
#include "tests/support/ui/chara_shell.h"
#include "tests/support/ui/games_shell.h"

namespace {

using Preset = DressUpWindowCtrl::Preset;
using ORVFW::Http::ActionTypeMask;

// The hero wears kClothes and also owns the festival costume. Both are held as items and stand in
// her own clothes list, since an item missing from that list does not count as hers. The scripted
// server must be told its reply before the tap that sends the request.
class DressUpWindowTest : public CharaShell {
 protected:
  static constexpr int kFestival = 71002;

  DressUpWindowTest() {
    // The festival costume's master row goes in before the shell is built and before she is given
    // the costume, so its id is known wherever it is used later. Sort 2 is what places it after
    // kClothes.
    AddRows<ORVFW::Mst::MstCharaClothesData>(
        {{.id = kFestival, .clothesPresetId = kHero, .sort = 2, .name = "祭典服裝", .hpBonus = 50}});
    BuildShell();
    Hold({{kClothes, 1}, {kFestival, 1}});
    hero = Own({.chara_id = kHero, .rank = 4, .equip_clothes_id = kClothes, .clothes_list = {kClothes, kFestival}});
    RunFrames();
  }

  // The canvas manager hands out the same window every time, so a reference from an earlier call
  // stays good after the mirror is closed and opened again. The 60 frames let the opening play out
  // before a test touches anything.
  DressUpWindowCtrl& OpenMirror() {
    DressUpWindowCtrl& mirror = CanvasManager::HdlDressUpWindowCtrl();
    mirror.Open(hero, {Preset::HOME, std::nullopt});
    RunFrames(60);
    return mirror;
  }
  // The row of the costume, found by its data holder.
  Node& Row(const DressUpWindowCtrl& mirror, int clothesId) {
    // Inactive holders are passed over, so a hidden row with the same id is not tapped by mistake.
    // A missing row throws, which ends the test there instead of handing back an empty reference.
    for (const Ref<CguiDataHolder>& holder : mirror.GetNode().GetAllInChildren<CguiDataHolder>()) {
      if (holder->id == clothesId && holder->GetNode().IsActiveInHierarchy()) return holder->GetNode();
    }
    throw Error("no row shows the costume");
  }
  Shared<CharaPackData> hero;
};

TEST_F(DressUpWindowTest, ListsTheOwnedCostumesBySortAndShowsWhatTheyAdd) {
  DressUpWindowCtrl& mirror = OpenMirror();
  ASSERT_EQ(mirror.HaveClothes().size(), 2U);
  EXPECT_EQ(mirror.HaveClothes()[0]->Id, kClothes);
  EXPECT_EQ(mirror.HaveClothes()[1]->Id, kFestival);
  EXPECT_EQ(mirror.EquipClothId(), kClothes);
  // The festival costume brings 50 of this total, so the label sums up the whole list and not just
  // the worn costume.
  EXPECT_EQ(mirror.GetNode().At<ui::Label>("Mirror/ParamInfo/Param01/Num_Param"_path).Text(), "+ 150");
  // HOME shows no arrows, but the view button.
  EXPECT_FALSE(mirror.GetNode().At("Btn_Yaji_Left"_path).IsActive());
  EXPECT_TRUE(mirror.GetNode().At("Btn_View"_path).IsActive());
}

// Over the home, with the game's own shells: the refusal's window enters the home anew, which closes the mirror; she
// wears the old costume, and the mirror opened again shows it worn.
TEST_F(DressUpWindowTest, ARefusedChangePutsTheOldCostumeBackOnHerAndInTheMirror) {
  ASSERT_NO_FATAL_FAILURE(Enter(SceneName::SceneHome));
  UseTheGamesShells();
  DressUpWindowCtrl& mirror = OpenMirror();
  // The tap waits until her picture is set up, so that the change starts from a mirror at rest.
  ASSERT_TRUE(RunUntil([&] { return mirror.GetNode().GetInChildren<RenderTextureChara>()->FinishedSetup; }));
  server.Refuse<CharaChangeClothesCmd>(ActionTypeMask::REFRESH);
  Tap(Row(mirror, kFestival));
  // The tap shows the change before the server has spoken, so the request must have gone out with
  // the new costume for the refusal to have something to undo.
  ASSERT_EQ(server.Requests<CharaChangeClothesCmd>().size(), 1U);
  EXPECT_EQ(server.Requests<CharaChangeClothesCmd>()[0].clothes_id, kFestival);
  ASSERT_TRUE(RunUntil(ServerErrorShown));
  const std::vector<Ref<Node>> buttons = ServerErrorButtons();
  ASSERT_EQ(buttons.size(), 1U);
  Tap(*buttons.front());
  // The home is entered from the home, so the scene's name alone cannot tell the new entry from
  // the old one. The start of the change is awaited first, then its end.
  ASSERT_TRUE(RunUntil([] { return SceneManager::Instance()->IsSceneChange(); }));
  ASSERT_TRUE(RunUntil([] { return Reentered(SceneName::SceneHome); }));
  RunFrames(30);
  EXPECT_FALSE(mirror.IsActive()) << "closed by the home's entry";
  // Read before the mirror is opened again, so it is her own data that went back and not something
  // the opening repaired.
  EXPECT_EQ(hero->dynamicData->equipClothesId, kClothes);

  // Opened again, the mirror shows the old costume worn.
  ASSERT_EQ(&OpenMirror(), &mirror);
  EXPECT_EQ(mirror.EquipClothId(), kClothes);
  EXPECT_TRUE(Row(mirror, kClothes).At("BaseImage/All/Mark_Wear"_path).IsActive());
  EXPECT_FALSE(Row(mirror, kFestival).At("BaseImage/All/Mark_Wear"_path).IsActive());
}

TEST_F(DressUpWindowTest, AnAnsweredChangeStaysAndATapOnTheWornCostumeSendsNothing) {
  DressUpWindowCtrl& mirror = OpenMirror();
  ASSERT_TRUE(RunUntil([&] { return mirror.GetNode().GetInChildren<RenderTextureChara>()->FinishedSetup; }));
  server.Answer<CharaChangeClothesCmd>();
  Tap(Row(mirror, kFestival));
  // Leaves time for the answer to arrive and be applied; a costume put back late would show up in
  // the checks that follow.
  RunFrames(90);
  EXPECT_EQ(hero->dynamicData->equipClothesId, kFestival);
  EXPECT_TRUE(Row(mirror, kFestival).At("BaseImage/All/Mark_Wear"_path).IsActive());
  // The new costume sets her picture up again. Waiting for it means that the second tap is ignored
  // because the costume is worn, and not because the mirror is still busy.
  ASSERT_TRUE(RunUntil([&] { return mirror.GetNode().GetInChildren<RenderTextureChara>()->FinishedSetup; }));
  Tap(Row(mirror, kFestival));
  // The list holds the requests since the start of the test, so one means the first tap's and no
  // other.
  EXPECT_EQ(server.Requests<CharaChangeClothesCmd>().size(), 1U);
}

TEST_F(DressUpWindowTest, OkClosesTheMirrorOnceUnderTheWipe) {
  DressUpWindowCtrl& mirror = OpenMirror();
  Tap(mirror.GetNode().At("Btn_OK"_path), 1);
  const DressUpWipeCtrl& wipe = CanvasManager::HdlDressUpWipeCtrl();
  ASSERT_TRUE(wipe.IsActive());
  // Until the trigger the mirror stays; at it, the wipe still covers the screen.
  EXPECT_TRUE(mirror.IsActive());
  // The mirror goes first while the wipe is still playing, and the wipe ends by itself later.
  // Swapping these two would let the player see the mirror vanish.
  ASSERT_TRUE(RunUntil([&] { return !mirror.IsActive(); }));
  EXPECT_TRUE(wipe.IsPlaying());
  ASSERT_TRUE(RunUntil([&] { return !wipe.IsActive(); }));
  EXPECT_FALSE(mirror.GetNode().GetInChildren<RenderTextureChara>());
}

TEST_F(DressUpWindowTest, TheClosetsSecondTapUnderTheWipeOpensTheMirrorOnce) {
  DressUpMirrorWindows mirrors;
  int triggers = 0;
  // Stands for the caller that the callback belongs to. It lives through all the frames run below,
  // so a count of one cannot come from an owner that has gone.
  const Tracked owner;
  const auto count = [&] { ++triggers; };
  mirrors.OpenUnderWipe(hero, {Preset::HOME, std::nullopt}, {&owner, count});
  // Few enough frames for the first wipe to be still under way when the second call comes.
  RunFrames(3);
  mirrors.OpenUnderWipe(hero, {Preset::HOME, std::nullopt}, {&owner, count});
  ASSERT_TRUE(RunUntil([&] { return !mirrors.IsWipeActive(); }));
  EXPECT_EQ(triggers, 1);
  EXPECT_TRUE(mirrors.IsOpen());
  // Here the wipe is over but the mirror is open, and the call is ignored as well: a running wipe
  // and an open mirror each block a new opening, and the callback is not run again.
  mirrors.OpenUnderWipe(hero, {Preset::HOME, std::nullopt}, {&owner, count});
  RunFrames(30);
  EXPECT_EQ(triggers, 1);
}

}  // namespace
