/*
 * Drives GachaAuthCtrl through whole gacha presentations, frame by frame, tapping its cards and
 * greetings as a player would. A test builds a pull or a list of items, starts the controller's
 * routine on the fixture's RoutineHost and watches the handle, which turns false once the routine
 * is over. In between it polls the controller's nodes and players to learn which stage is on. The
 * controller has to be initialized before a routine starts.
 */
#include "gacha/auth/gacha_auth_ctrl.h"

#include <cstdlib>

#include <fmt/format.h>

#include "assets/asset_manager.h"
#include "data/chara/data_manager_chara.h"
#include "data/gacha/data_manager_gacha.h"
#include "engine/base/routine_host.h"
#include "engine/platform/screen.h"
#include "engine/render/display.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/raw_image.h"
#include "gacha/auth/gacha_auth_views.h"
#include "render/chara/chara_model_handle.h"
#include "render/effects/effect_manager.h"
#include "render/production/auth_chara_data.h"
#include "render/production/auth_player.h"
#include "tests/support/ui/icon_test.h"
#include "ui/shell/loading/load_and_tips_ctrl.h"

namespace {

// The sample's gacha of friends and photos.
constexpr int kGacha = 1;
constexpr int kPhoto = 2001;
constexpr int kGoodPhoto = 2008;
// The waits for an ending stop after 3600 frames, so a presentation that hangs fails its test
// instead of blocking the run.
constexpr int kFrames = 30 * 120;

// Owns the controller and the host that steps its routines. routines is declared after ctrl and so
// is destroyed first, before the controller its routines work on.
class GachaAuthCtrlTest : public IconTest {
 protected:
  void SetUp() override {
    IconTest::SetUp();
    if (pictures_) gfx::Display::Get().SetTarget({1280, 720});
    root.GetNode().Add<EffectManager>();
    ctrl.Initialize();
  }
  // After the test that destroys the controller's objects itself this is a second call, so
  // DestroyAllObject has to bear being repeated.
  void TearDown() override { ctrl.DestroyAllObject(); }

  // A friend of rank four or more whom the veteran has not met, and one whom she has.
  static int Stranger() {
    for (const auto& chara : DataManager::DmChara().CharaStaticDataList()) {
      if (chara->baseData.rankLow >= 4 && !DataManager::DmChara().GetUserCharaData(chara->GetId())) {
        return chara->GetId();
      }
    }
    return 0;
  }
  static int Acquaintance() {
    for (const auto& chara : DataManager::DmChara().CharaStaticDataList()) {
      if (DataManager::DmChara().GetUserCharaData(chara->GetId())) return chara->GetId();
    }
    return 0;
  }

  Shared<PlayResult> Pull(std::vector<PlayResult::OneData> drawn) const {
    auto result = MakeShared<PlayResult>();
    result->gachaId = kGacha;
    result->gachaType = 2;
    result->gachaResult = std::move(drawn);
    return result;
  }

  GUIGachaAuth& Gui() const { return *ctrl.guiDataGachaAuth; }
  // The card that shows, if any.
  Ref<CguiAECtrl> ShownCard() const {
    // The first card found active together with its parents is the answer; null means that no card
    // is up and there is nothing to tap.
    for (const auto* list : {&Gui().ResultFriendsList, &Gui().ResultPhotoList, &Gui().ResultFurnitureList}) {
      for (const Ref<CguiAECtrl>& card : *list) {
        if (card->GetNode().IsActiveInHierarchy()) return card;
      }
    }
    return nullptr;
  }
  bool Greeting() const { return ctrl.gachaAeGreeting->baseObj->IsActiveInHierarchy(); }
  bool Miracle() const {
    return std::ranges::any_of(ctrl.gachaAuth_miracle,
                               [](const Ref<AuthPlayer>& player) { return player->IsPlaying(); });
  }
  // Cards and greetings both take their touch on the base layer, so one target serves for either.
  void TapLayer() { Tap(*Gui().baseObj); }

  // Does nothing unless a picture folder is given. With one, frames run before the save, so such a
  // run goes a little further than a plain one.
  void Keep(std::string_view name) {
    if (!pictures_) return;
    RunFrames();
    gfx::Display::Get().SavePng(fmt::format("{}/gacha-auth-{}.png", pictures_, name));
  }

  GachaAuthCtrl ctrl;
  RoutineHost routines;
  const char* pictures_ = std::getenv("QUORREL_PICTURES");
};

// On a 4:3 screen the game keeps to the 16:9 band in its middle, with bars above and below.
class GachaAuthOnATallerScreen : public GachaAuthCtrlTest {
 protected:
  // The screen size has to be set before the base set-up, because that initializes the controller
  // whose layout is measured.
  void SetUp() override {
    platform::Screen::Current().SetNativeSize({1024, 768});
    GachaAuthCtrlTest::SetUp();
  }
};

TEST_F(GachaAuthOnATallerScreen, TheSkipButtonAndTheCardsPromptStayOffTheBars) {
  // A 16:9 band across 1024 pixels is 1024 * 9 / 16 = 576 high, which leaves (768 - 576) / 2 = 96
  // above and below it.
  const Rect band = {0, 96, 1024, 576};
  for (const Node* shown : {&Gui().skipButton->GetNode(), &Gui().baseObj->At("ResultFriends_01/Txt_Touch"_path)}) {
    const Rect rect = ui::ScreenRect(*shown);
    EXPECT_TRUE(band.Contains(rect.Min()) && band.Contains(rect.Max())) << shown->Name() << " at " << rect.y;
  }
}

TEST_F(GachaAuthCtrlTest, TapsRevealEveryCardAndGreetTheNewFriend) {
  const int stranger = Stranger();
  const int acquaintance = Acquaintance();
  ASSERT_NE(stranger, 0);
  ASSERT_NE(acquaintance, 0);
  // A photo, a new friend, a stack that gets no card and a known friend with a replacement: four
  // entries drawn, three cards expected.
  const auto pull = Pull({{.itemId = kPhoto},
                          {.itemId = stranger, .isNew = true},
                          {.itemId = 30100, .itemNum = 5},
                          {.itemId = acquaintance, .replaced = true, .replaceItem = ItemData(100001, 1)}});
  const RoutineHandle playing = routines.Start(ctrl.SetupPlayAuth(pull, false));
  EXPECT_TRUE(ctrl.IsPlaying());
  std::vector<std::string> seen;
  bool sawMiracle = false;
  bool greeted = false;
  std::string miracleCast;
  for (int frame = 0; playing && frame < kFrames; ++frame) {
    // The cast is read only on the first frame that shows the miracle, before sawMiracle is set
    // below. If the model handle were missing then, miracleCast would stay empty and the
    // comparison at the end would fail.
    if (!sawMiracle && Miracle()) {
      // The shared miracle, which the sample's friends play, is played by the new friend herself.
      const Shared<AuthCharaData> cast = ctrl.gachaAuth_miracle.at(1)->GetCharaData(1);
      if (cast && cast->charaModelHandle) miracleCast = cast->charaModelHandle->initializeParam.bodyModelName;
    }
    sawMiracle = sawMiracle || Miracle();
    if (const Ref<CguiAECtrl> card = ShownCard()) {
      const std::string name = card->GetNode().Parent()->Name();
      // A card can stay up over several turns of the loop, so its name is noted only when it
      // differs from the last one. Two neighbouring cards under one parent name would count once.
      if (seen.empty() || seen.back() != name) {
        seen.push_back(name);
        RunFrames(20);
        Keep("card-" + name);
      }
      TapLayer();
    } else if (Greeting()) {
      if (!greeted) {
        RunFrames(10);
        Keep("greeting");
      }
      greeted = true;
      TapLayer();
    } else {
      RunFrames();
    }
  }
  EXPECT_FALSE(playing) << "the presentation never ended";
  // The stones are no thing to present.
  EXPECT_EQ(seen.size(), 3U) << testing::PrintToString(seen);
  EXPECT_TRUE(sawMiracle);
  EXPECT_EQ(miracleCast, CharaModelParam::CreaateByCharaId(stranger).bodyModelName);
  EXPECT_TRUE(greeted);
  EXPECT_FALSE(ctrl.IsPlaying());
  EXPECT_FALSE(Gui().baseObj->IsActive());
  EXPECT_FALSE(ctrl.loadData);
  EXPECT_FALSE(ctrl.gachaAuthStage);
}

TEST_F(GachaAuthCtrlTest, TheSkipEndsTheItemsButTheNewFriendIsStillGreeted) {
  const int stranger = Stranger();
  std::vector<PlayResult::OneData> ten(9, {.itemId = kPhoto});
  // Nine photos and a friend put in at index 5 make ten items, with the friend sixth, so the skip
  // has to pass over the photos on both sides of her.
  ten.insert(ten.begin() + 5, {.itemId = stranger, .isNew = true});
  const RoutineHandle playing = routines.Start(ctrl.SetupPlayAuth(Pull(ten), false));
  ASSERT_TRUE(RunUntil([this] { return Gui().skipButton->GetNode().IsActiveInHierarchy(); }));
  Tap(Gui().skipButton->GetNode());
  bool greeted = false;
  for (int frame = 0; playing && frame < kFrames; ++frame) {
    EXPECT_FALSE(ShownCard()) << "a card shows after the skip";
    if (Greeting()) {
      greeted = true;
      TapLayer();
    } else {
      RunFrames();
    }
  }
  // Skipped during its loads, the loader ends with the playback: nothing is left behind the loading screen.
  EXPECT_FALSE(playing) << "the presentation never ended";
  EXPECT_TRUE(greeted);
  EXPECT_FALSE(ctrl.loadData);
  EXPECT_FALSE(CanvasManager::HdlLoadAndTipsCtrl().isActive());
}

TEST_F(GachaAuthCtrlTest, AfterASkipTheLoaderEndsFromItsWaitForTheItemsAhead) {
  // Ten photos: the loader waits for item 3 while item 0 shows; the skip must end that wait.
  const RoutineHandle playing =
      routines.Start(ctrl.SetupPlayAuth(Pull(std::vector<PlayResult::OneData>(10, {.itemId = kGoodPhoto})), false));
  // Either sign will do: a card is up, or the playback has already moved past item 0.
  ASSERT_TRUE(RunUntil([this] { return ShownCard() || ctrl.playAuthIdx > 0; }));
  EXPECT_TRUE(ctrl.loadData) << "the loader waits for the items ahead";
  Tap(Gui().skipButton->GetNode());
  ASSERT_TRUE(RunUntil([&] { return !playing; }, kFrames)) << "the closing waits for the loader for ever";
  EXPECT_FALSE(ctrl.loadData);
  EXPECT_FALSE(CanvasManager::HdlLoadAndTipsCtrl().isActive());
}

TEST_F(GachaAuthCtrlTest, OnlyAFriendAlreadyMetShowsTheItemsGivenInHerPlace) {
  // The rows differ from the first in one respect each: the second lacks the replaced flag, the
  // third is a photo. Kind and flag therefore both decide.
  const struct {
    const char* name;
    PlayResult::OneData drawn;
    bool shown;
  } cases[] = {
      {"a friend met before", {.itemId = Acquaintance(), .replaced = true, .replaceItem = ItemData(100001, 1)}, true},
      {"a friend not replaced", {.itemId = Acquaintance(), .replaceItem = ItemData(100001, 1)}, false},
      {"a photo", {.itemId = kPhoto, .replaced = true, .replaceItem = ItemData(100001, 1)}, false},
  };
  for (const auto& test : cases) {
    const RoutineHandle playing = routines.Start(ctrl.SetupPlayAuth(Pull({test.drawn}), false));
    bool carded = false;
    bool shown = false;
    // The condition also does the playing: each check taps whatever is up, and it holds once the
    // routine has ended.
    ASSERT_TRUE(RunUntil(
        [&] {
          if (ShownCard()) {
            carded = true;
            RunFrames(10);
            // Once true it stays true, so a later check without the panel cannot wipe the result.
            shown = shown || Gui().gachaAeItemGet.baseObj->IsActiveInHierarchy();
            TapLayer();
          } else if (Greeting()) {
            TapLayer();
          }
          return !playing;
        },
        kFrames))
        << test.name;
    // Without this, a presentation that showed no card at all would pass the rows that expect no
    // replacement.
    EXPECT_TRUE(carded) << test.name;
    EXPECT_EQ(shown, test.shown) << test.name;
  }
}

TEST_F(GachaAuthCtrlTest, DestroyingTheControllerMidWaitGivesTheMusicBack) {
  const RoutineHandle playing =
      routines.Start(ctrl.SetupPlayAuth(Pull({{.itemId = Stranger(), .isNew = true}}), false));
  // Read before the miracle turns the music down. A volume of 0.5 would drop to 0.1 during the
  // miracle and has to be back at 0.5 afterwards.
  const float volume = SoundManager::GetCategoryVolume(SoundCategory::BGM);
  ASSERT_TRUE(RunUntil(
      [this] {
        if (ShownCard()) TapLayer();
        return Miracle();
      },
      kFrames));
  Keep("miracle");
  EXPECT_FLOAT_EQ(SoundManager::GetCategoryVolume(SoundCategory::BGM), volume * 0.2F);
  // The miracle still holds the volume down here and the routine will not reach its ordinary
  // ending, so destroying the objects has to restore it.
  ctrl.DestroyAllObject();
  RunFrames(2);
  EXPECT_FALSE(playing);
  EXPECT_FLOAT_EQ(SoundManager::GetCategoryVolume(SoundCategory::BGM), volume);
}

TEST_F(GachaAuthCtrlTest, OpeningsByDayAndByNight) {
  // This draw must be able to open under both kinds of sky, because the search below stops only
  // when the wanted kind comes up.
  const std::vector<GachaAuthItem> items = {{.itemId = Stranger(), .isNew = true}, {.itemId = kGoodPhoto}};
  for (const bool night : {false, true}) {
    // The lottery seeds itself from the clock's milliseconds: find a millisecond that draws this sky.
    const auto sky = [&] { return GachaAuthCtrl::GetBeforeGachaParam(items, DefaultResultRarity()).skyType; };
    while ((sky() != AuthGachaParam::SkyType::NORMAL) != night) clock.Advance(TimeSpan::FromMilliseconds(1));
    // Nothing may advance the clock between the search and this start, or PlayAuth could draw
    // another sky.
    const RoutineHandle playing = routines.Start(ctrl.PlayAuth(items, kGacha, false));
    ASSERT_TRUE(RunUntil([this] { return ctrl.gachaAuth_common->IsPlaying(); }, kFrames));
    ASSERT_TRUE(ctrl.gachaAuthStage);
    EXPECT_EQ(ctrl.gachaAuthStage->GetNode().Name().find(night ? "night" : "noon") != std::string::npos, true)
        << ctrl.gachaAuthStage->GetNode().Name();
    RunFrames(45);
    Keep(night ? "opening-night" : "opening-day");
    ASSERT_TRUE(RunUntil([this] { return ctrl.gachaAuthFirstList[0]->IsPlaying(); }, kFrames));
    RunFrames(30);
    if (!night) Keep("reveal");
    // The skip cuts the items short, but the new friend's greeting still waits for a tap before
    // the routine can end.
    Tap(Gui().skipButton->GetNode());
    ASSERT_TRUE(RunUntil(
        [&] {
          if (Greeting()) TapLayer();
          return !playing;
        },
        kFrames));
  }
}

TEST_F(GachaAuthCtrlTest, AJoinGreetingReplaysOnItsBackgroundAndTheBackKeyEndsIt) {
  // Switched on beforehand, so that the test can see the button hidden during the replay and
  // restored after it.
  Gui().skipButton->GetNode().SetActive(true);
  const RoutineHandle playing =
      routines.Start(ctrl.PlayGreetingByCommunication({{.itemId = Acquaintance(), .isNew = true}}));
  ASSERT_TRUE(RunUntil([this] { return Greeting(); }));
  EXPECT_FALSE(Gui().skipButton->GetNode().IsActiveInHierarchy());
  EXPECT_TRUE(Gui().BG->IsActiveInHierarchy());
  const Shared<gfx::Texture> shown = Gui().BG->Require<ui::RawImage>().GetTexture();
  ASSERT_TRUE(shown) << "the replay stands on the gacha's background";
  EXPECT_EQ(shown.Get(), AssetManager::GetAssetData<gfx::Texture>("Texture2D/Bg_Scene/selbg_Gacha").Get());
  RunFrames(45);
  Keep("join-greeting");
  // The key stays down over a frame step, so that the controller has a chance to see it before the
  // release.
  platform::Input::Current().PressKey(platform::Key::Back);
  RunFrames();
  platform::Input::Current().ReleaseKey(platform::Key::Back);
  ASSERT_TRUE(RunUntil([&] { return !playing; }, kFrames)) << "the back key is the greeting's touch";
  // This asks for the button's own switch and not its state in the hierarchy, since the layer
  // itself is hidden by now.
  EXPECT_TRUE(Gui().skipButton->GetNode().IsActive()) << "the skip button is as it was";
  EXPECT_FALSE(Gui().baseObj->IsActive());
  EXPECT_FALSE(Gui().BG->IsActive());
  EXPECT_FALSE(ctrl.gachaWipe_End->IsActive());
}

}  // namespace
