// The picnic entered through the scene manager over the sample world's veteran and played by taps on its own buttons:
// a change of plays reloads the stage behind its wipe, a refill with energy left does not, and the stage items laid
// out start the stage rotation on the first of them.
#include "picnic/scene/scene_picnic.h"

#include <cstdio>
#include <string>

#include <gmock/gmock.h>

#include "core/scene/scene_manager.h"
#include "core/scene/scene_table.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/item/data_manager_item.h"
#include "data/item/item_def.h"
#include "data/picnic/data_manager_picnic.h"
#include "data/quest/data_manager_quest.h"
#include "data/quest/quest_one_pack_data.h"
#include "data/server_mst/data_manager_server_mst.h"
#include "data/user/data_manager_user_info.h"
#include "engine/platform/input.h"
#include "engine/scene/engine_path.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "net/protocol/picnic.h"
#include "picnic/energy/energy_rules.h"
#include "picnic/loop/slot_locks.h"
#include "picnic/scene/picnic_views.h"
#include "picnic/stage/stage_choice.h"
#include "render/effects/effect_manager.h"
#include "tests/support/ui/entered_scene_test.h"
#include "ui/ae/mark_lock_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace picnic {
namespace {

// The veteran lays out a rubber ball in the first play slot and the balloons in the second; the third is empty.
constexpr int kBouncyBall = 400001;
constexpr int kFireworks = 400301;
constexpr int kSnow = 400311;
constexpr const char* kFireworksStage = "SD_picnicfireworks_night_a";
constexpr const char* kSnowStage = "SD_picnicsnow_noon_a";
constexpr int kStageItemTab = 3;
// A window takes this many frames to open and take taps.
constexpr int kOpening = 30;
constexpr int kDragFrames = 10;
constexpr std::string_view kStagePrefix = "SD_picnic";
constexpr std::string_view kWindowTime = "Window_StaminaCharge/Base/Window/StaminaGage/Num_Time";

class ScenePicnicTest : public EnteredSceneTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(EnterScreen<ScenePicnic>(SceneName::ScenePicnic));
    SceneTable::Current().Add<BaseScene>(SceneName::SceneHome);
    // The first visit's pages.
    ASSERT_NO_FATAL_FAILURE(Tap("CmnFeedPageWindow/Base/Window/BtnClose"));
    ASSERT_TRUE(Settled());
  }

  // The shown node whose path ends so.
  static Ref<Node> Shown(std::string_view path) { return FindByPath(path, Search::kActive); }
  // Once what holds it has opened.
  void Tap(std::string_view path) {
    Ref<Node> node;
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(node = Shown(path)); })) << path;
    RunFrames(kOpening);
    IconTest::Tap(*node);
  }
  // Drags the list until the icon stands in its middle, as a player brings a later row into view.
  void Reveal(std::string_view scroll, std::string_view icon) {
    RunFrames(kOpening);
    const Ref<Node> list = Shown(scroll);
    const Ref<Node> item = Shown(icon);
    ASSERT_TRUE(list && item) << icon;
    const Rect view = ui::ScreenRect(*list);
    const Vec2 at = ui::ScreenRect(*item).Center();
    if (view.Contains(at)) return;
    const Vec2 from = view.Center();
    const Vec2 to = from + Vec2(0, from.y - at.y);
    platform::Input::Current().PressTouch(from);
    RunFrames();
    for (int frame = 1; frame <= kDragFrames; ++frame) {
      platform::Input::Current().MoveTouch(from + (to - from) * (static_cast<float>(frame) / kDragFrames));
      RunFrames();
    }
    platform::Input::Current().ReleaseTouch(to);
    RunFrames(kOpening);
  }
  static bool Wiping() {
    const Ref<Node> wipe = Shown("Wipe_All");
    return wipe && wipe->IsActiveInHierarchy();
  }
  // Until no request, window opening or stage change runs; whether the wipe showed meanwhile.
  bool Settled(bool* wiped = nullptr) {
    int quiet = 0;
    return RunUntil([&] {
      if (wiped && Wiping()) *wiped = true;
      quiet = DataManager::IsServerRequesting() || Wiping() ? 0 : quiet + 1;
      return quiet > 60;
    });
  }

  // The play slot (from 1) takes the play item of that tab (from 1).
  void Choose(int slot, int tab, int playId) {
    ASSERT_NO_FATAL_FAILURE(Tap(fmt::format("Picnic_PlayIcon_{:02}/Bace", slot)));
    ASSERT_NO_FATAL_FAILURE(Tap(fmt::format("PlaySelect/BtnAll/Btn_Tab{:02}", tab)));
    ASSERT_NO_FATAL_FAILURE(Reveal("PlaySelect/PlayAll/ScrollView", fmt::format("{}/Bace", playId)));
    ASSERT_NO_FATAL_FAILURE(Tap(fmt::format("{}/Bace", playId)));
  }
  // The picnic entered once more, as from another scene, until all has settled.
  void EnterAgain() {
    SceneManager::Instance()->SetNextScene(SceneName::ScenePicnic);
    ASSERT_TRUE(RunUntil([] { return SceneManager::Instance()->IsSceneChange(); }));
    ASSERT_TRUE(RunUntil([] {
      return !SceneManager::Instance()->IsSceneChange() &&
             SceneManager::Instance()->CurrentSceneName() == SceneName::ScenePicnic;
    }));
    ASSERT_TRUE(Settled());
  }
  // OK and yes to the question; whether the stage went behind its wipe until all had settled.
  bool Confirm() {
    Tap("PlaySelect/Btn_PlayOK");
    EXPECT_TRUE(RunUntil([] { return CanvasManager::HdlOpenWindowBasic().FinishedOpen(); }));
    RunFrames(kOpening);
    IconTest::Tap(CanvasManager::HdlOpenWindowBasic().GetNode().At("Base/Window/ButtonR"_path));
    bool wiped = false;
    EXPECT_TRUE(Settled(&wiped));
    return wiped;
  }

  // An answer of the server with this much energy, the slots as they are.
  static void AnswerEnergy(int energy) {
    const DataManagerPicnic::PicnicDynamic& now = DataManager::DmPicnic().PicnicDynamicData();
    Protocol::Picnic answer{.energy = energy};
    for (const auto& slot : now.CharaDataList)
      answer.charalist.push_back({slot.CharaId, slot.RestTime, slot.IsRankMax});
    for (const auto& slot : now.PlayDataList) answer.playlist.push_back({slot.PlayId, slot.RestTime});
    DataManager::DmPicnic().UpdatePicnicDataByServer(answer);
  }
  static int Energy() { return DataManager::DmPicnic().PicnicDynamicData().EnergyAt(TimeManager::Now()); }
  // The seconds that a shown time reads, or -1.
  static int ShownSeconds(std::string_view path) {
    const Ref<Node> time = Shown(path);
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    if (!time || std::sscanf(time->Require<CguiTextCtrl>().Text().c_str(), "%d:%d:%d", &hours, &minutes, &seconds) != 3)
      return -1;
    return (hours * 60 + minutes) * 60 + seconds;
  }
  // Whether the label shows the colour that its table holds under the id.
  static bool ShowsColour(const Node& label, const std::string& id) {
    return label.Require<ui::Label>().GetColor() == label.Require<CguiColorCtrl>().GetGameObjectById(id);
  }
  // Whole hours from the picnic's start to now, as the server keeps it.
  static std::int64_t HoursSinceStart() {
    return (TimeManager::Now() - DataManager::DmPicnic().StartDateTime()).ticks / TimeSpan::FromHours(1).ticks;
  }
  // The stage on the field, named as its template.
  static std::string StageShown() {
    const Ref<Node> field = Shown("FieldScenePicnic");
    if (!field) return "";
    for (const Ref<Node>& child : field->Children()) {
      if (child->Name().starts_with(kStagePrefix) && child->IsActive()) return Uncopied(child->Name());
    }
    return "";
  }
};

TEST_F(ScenePicnicTest, ANewPlayReloadsTheStageBehindItsWipe) {
  ASSERT_NO_FATAL_FAILURE(Choose(3, 1, kBouncyBall));
  EXPECT_TRUE(Confirm());
}

TEST_F(ScenePicnicTest, ARefillWithEnergyLeftKeepsTheStage) {
  const int before = Energy();
  ASSERT_NO_FATAL_FAILURE(Tap("Stamina/Btn_Add_Food"));
  ASSERT_NO_FATAL_FAILURE(Tap("Food01/Btn_Charge"));
  ASSERT_TRUE(Settled());
  EXPECT_GT(Energy(), before) << "the refill has landed";
  ASSERT_NO_FATAL_FAILURE(Tap("Window_StaminaCharge/Base/Window/BtnClose"));
  bool wiped = false;
  ASSERT_TRUE(Settled(&wiped));
  EXPECT_FALSE(wiped);
}

// A food tapped in the refill window shows at once in its gauge's time, while the refill waits to be sent.
TEST_F(ScenePicnicTest, AFoodTappedAddsItsOwnTimeToTheRefillWindowsGauge) {
  ASSERT_NO_FATAL_FAILURE(Tap("Stamina/Btn_Add_Food"));
  const auto shownSeconds = [] { return ShownSeconds(kWindowTime); };
  // The first food is the smaller of the sample's two, an hour against four.
  ASSERT_TRUE(RunUntil([&] { return Shown("Food01/Btn_Charge") && Shown("Food02/Btn_Charge"); }));
  RunFrames(kOpening);
  EXPECT_EQ(Shown("Food01/Titlebase/Title")->Require<CguiTextCtrl>().Text(), "+60分");
  const int before = shownSeconds();
  ASSERT_GE(before, 0);
  IconTest::Tap(*Shown("Food01/Btn_Charge"));
  RunFrames(2);
  EXPECT_NEAR(shownSeconds() - before, 3600, 2);
}

// The energy's time shows in its plain colour, at the top and in the refill window, up to the most that it holds, and
// in its over colour past it, as an answer of the server leaves it.
TEST_F(ScenePicnicTest, TheEnergyPastItsMostShowsInTheOverColour) {
  const struct {
    int energy;
    bool over;
  } cases[] = {{DataManagerPicnic::active_time_max, false}, {DataManagerPicnic::active_time_max + 3600, true}};
  const struct {
    std::string_view path;
    const char* plain;
    const char* over;
  } times[] = {{"Stamina/Num_Time", "01", "02"}, {kWindowTime, "0", "1"}};
  for (const auto& [energy, over] : cases) {
    AnswerEnergy(energy);
    RunFrames(2);
    for (const auto& time : times) {
      const Ref<Node> label = FindByPath(time.path);
      ASSERT_TRUE(label) << time.path;
      EXPECT_TRUE(ShowsColour(*label, over ? time.over : time.plain)) << time.path << " at " << energy;
    }
  }
}

// With the energy used up the friends have left the field; the lamp over the gauge blinks and says why until a refill
// brings energy back, from one second on.
TEST_F(ScenePicnicTest, TheEmptyLampTellsWhyTheFriendsHaveLeftUntilEnergyComesBack) {
  const struct {
    int energy;
    bool lit;
  } cases[] = {{0, true}, {1, false}, {3600, false}, {0, true}};
  for (const auto& [energy, lit] : cases) {
    AnswerEnergy(energy);
    // Within the second, before the placed friends drain the last of it.
    RunFrames(2);
    const Ref<Node> lamp = Shown("Stamina/Chargelamp");
    EXPECT_EQ(static_cast<bool>(lamp), lit) << energy;
    if (!lamp) continue;
    const Ref<Node> words = FindByPath("Stamina/Chargelamp/Content/Lamp/Text", Search::kActive);
    ASSERT_TRUE(words);
    EXPECT_THAT(words->Require<ui::Label>().Text(), testing::HasSubstr("元氣用完了"));
    // It lies over the gauge, and the food button stays clear of it.
    const Rect said = ui::ScreenRect(*words);
    EXPECT_TRUE(said.Overlaps(ui::ScreenRect(*Shown("Stamina/StaminaGage"))));
    EXPECT_FALSE(said.Overlaps(ui::ScreenRect(*Shown("Stamina/Btn_Add_Food"))));
  }
}

// A friend's rank-item counter shows whether her next rank is within reach: in one colour while the items fall short,
// in another once they are enough.
TEST_F(ScenePicnicTest, ARankItemCounterShowsWhetherTheNextRankIsWithinReach) {
  const int placed = DataManager::DmPicnic().PicnicDynamicData().CharaDataList.front().CharaId;
  const Shared<CharaPackData> chara = DataManager::DmChara().GetUserCharaData(placed);
  ASSERT_TRUE(chara);
  const std::optional<GrowItemData> next = chara->GetNextItemByRankup();
  ASSERT_TRUE(next) << "the first friend's rank can rise";
  const struct {
    int held;
    const char* colour;
  } cases[] = {{next->item.num - 1, "1"}, {next->item.num, "2"}};
  for (const auto& [held, colour] : cases) {
    DataManager::DmItem().InsertUpdateUserMap(next->item.id, held);
    ASSERT_NO_FATAL_FAILURE(EnterAgain());
    const Ref<Node> counter = Shown("CharaIconAll/Picnic_CharaIcon_01/Icon_Chara_Picnic/Kiseki_Num/Num_Txt");
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->Require<ui::Label>().Text(), fmt::format("{}/{}", held, next->item.num));
    EXPECT_TRUE(ShowsColour(*counter, colour)) << held;
  }
}

// The third slot not yet released: on the next entry its lock names the quest that opens it; with that quest
// cleared, the lock springs open instead and the release is kept.
TEST_F(ScenePicnicTest, ALockedSlotNamesItsQuestAndOpensOnceTheQuestIsCleared) {
  using LockStatus = UserFlagData::ReleaseMode::LockStatus;
  const auto& releases = DataManager::DmServerMst().ModeReleaseDataList;
  const auto release = std::ranges::find(releases, DataManagerServerMst::ModeReleaseData::ModeCategory::Picnic2,
                                         &DataManagerServerMst::ModeReleaseData::Category);
  ASSERT_NE(release, releases.end());
  const auto enterLocked = [&] {
    UserFlagData flags = DataManager::DmGameStatus().MakeUserFlagData();
    flags.ReleaseModeFlag.Picnic2 = LockStatus::Locked;
    DataManager::DmGameStatus().RequestActionUpdateUserFlag(flags);
    ASSERT_TRUE(Settled());
    ASSERT_NO_FATAL_FAILURE(EnterAgain());
  };
  const auto lock = [] { return Shown("CharaIconAll/Picnic_CharaIcon_03/Mark_Lock"); };
  DataManager::DmQuest().UpdateUserDataByServer({{.quest_id = release->QuestId, .clear_num = 0}});
  ASSERT_NO_FATAL_FAILURE(enterLocked());
  ASSERT_TRUE(lock());
  EXPECT_TRUE(lock()->Require<MarkLockCtrl>().GetText().starts_with("主線"));
  // What opens the slot reads below its padlock, within the slot.
  const Rect padlock = ui::ScreenRect(*lock());
  const Rect info = ui::ScreenRect(lock()->At("Content/Txt_LockInfo"_path));
  EXPECT_FALSE(padlock.Overlaps(info)) << "the words lie over the padlock";
  const Rect slot = ui::ScreenRect(*Shown("CharaIconAll/Picnic_CharaIcon_03"));
  EXPECT_TRUE(slot.Contains(info.Min()) && slot.Contains(info.Max())) << "the words run out of the slot";
  EXPECT_FALSE(Shown("CharaIconAll/Picnic_CharaIcon_03/Img_Blank/Txt_Touch"));

  DataManager::DmQuest().UpdateUserDataByServer({{.quest_id = release->QuestId, .clear_num = 1}});
  ASSERT_NO_FATAL_FAILURE(enterLocked());
  EXPECT_TRUE(RunUntil([&] { return !lock(); }));
  EXPECT_TRUE(Settled());
  EXPECT_EQ(DataManager::DmGameStatus().MakeUserFlagData().ReleaseModeFlag.Picnic2, LockStatus::Released);
  EXPECT_TRUE(Shown("CharaIconAll/Picnic_CharaIcon_03/Img_Blank/Txt_Touch"));
}

// A slot beyond the server's list stays locked for good, and its lock still names the quest that opens it.
TEST_F(ScenePicnicTest, ASlotBeyondTheServersListNamesItsQuestAndStaysLocked) {
  const auto& releases = DataManager::DmServerMst().ModeReleaseDataList;
  const auto release = std::ranges::find(releases, DataManagerServerMst::ModeReleaseData::ModeCategory::Picnic3,
                                         &DataManagerServerMst::ModeReleaseData::Category);
  ASSERT_NE(release, releases.end());
  DataManager::DmQuest().UpdateUserDataByServer({{.quest_id = release->QuestId, .clear_num = 1}});
  const Shared<QuestOnePackData> quest = DataManager::DmQuest().GetQuestOnePackData(release->QuestId);
  ASSERT_TRUE(quest && quest->questChapter && quest->questGroup);

  const CharaSlotView view(views::EnginePart(*Shown("CharaIconAll/Picnic_CharaIcon_04")));
  view.Mark_Lock->SetText("");
  PicnicState state;
  state.tutorial = Tutorial::kDone;
  const auto beyond = MakeShared<CharaCtrl>();
  beyond->no = 4;
  beyond->slot = &view;
  beyond->lck = Lock::kLocked;
  state.charaList.push_back(beyond);
  SlotLocks locks(state);
  locks.Update();
  EXPECT_EQ(beyond->lck, Lock::kBeyondServer);
  EXPECT_TRUE(view.Mark_Lock->GetNode().IsActive());
  EXPECT_EQ(view.Mark_Lock->GetText(),
            LockText(quest->questChapter->category, quest->questChapter->chapterName, quest->questGroup->titleName));
  // Its quest cleared, it does not spring open.
  for (int frame = 0; frame < kOpening * 4; ++frame) {
    locks.Update();
    RunFrames(1);
  }
  EXPECT_EQ(beyond->lck, Lock::kBeyondServer);
  EXPECT_TRUE(view.Mark_Lock->GetNode().IsActive());
}

// A stage item laid out starts the rotation on its block: the start moves back five hours for each play slot before
// the first stage item of the change, and the stage item's stage shows at once.
TEST_F(ScenePicnicTest, TheFirstStageItemOfAChangeStartsTheRotationOnItsSlot) {
  ASSERT_NO_FATAL_FAILURE(Choose(1, 1, kBouncyBall));
  ASSERT_NO_FATAL_FAILURE(Choose(2, kStageItemTab, kSnow));
  EXPECT_TRUE(Confirm());
  EXPECT_EQ(HoursSinceStart(), StageChoice::kBlockHours);
  EXPECT_EQ(StageShown(), kSnowStage);
}

// Of two, the first, and a play after them moves nothing: the start moves to now, in whose block the first placed
// stage item shows; block 1 would show the second.
TEST_F(ScenePicnicTest, OfTwoStageItemsTheFirstStartsTheRotation) {
  ASSERT_NO_FATAL_FAILURE(Choose(1, kStageItemTab, kFireworks));
  ASSERT_NO_FATAL_FAILURE(Choose(2, kStageItemTab, kSnow));
  ASSERT_NO_FATAL_FAILURE(Choose(3, 1, kBouncyBall));
  EXPECT_TRUE(Confirm());
  EXPECT_EQ(HoursSinceStart(), 0);
  EXPECT_EQ(StageShown(), kFireworksStage);
}

// Each friend's slot shows the time she has left, as the server counts it down from the picnic's start.
TEST_F(ScenePicnicTest, EachFriendsSlotShowsHerTimeLeft) {
  const auto& slots = DataManager::DmPicnic().PicnicDynamicData().CharaDataList;
  const int friends = static_cast<int>(std::ranges::count_if(slots, [](const auto& slot) { return slot.CharaId > 0; }));
  ASSERT_GE(friends, 2);
  const std::int64_t rest = slots.front().RestTime;
  const std::int64_t elapsed =
      (TimeManager::Now() - DataManager::DmPicnic().StartDateTime()).ticks / TimeSpan::FromSeconds(1).ticks;
  for (int slot = 1; slot <= friends; ++slot) {
    const Ref<Node> time = Shown(fmt::format("CharaIconAll/Picnic_CharaIcon_{:02}/Num_Time", slot));
    ASSERT_TRUE(time) << slot;
    EXPECT_EQ(time->Require<ui::Label>().Text(), TimeText(rest - elapsed)) << slot;
  }
}

// The pass's bonus tag over a friend's slot stands clear of her icon, whose attribute and rank badges it would cover,
// and of the character and play panels that open above the slots.
TEST_F(ScenePicnicTest, ThePassBonusTagsStandClearOfTheFriendsIconsAndOfThePanels) {
  std::vector<Rect> tags;
  for (int slot = 1; slot <= 5; ++slot) {
    const Ref<Node> tag = Shown(fmt::format("CharaIconAll/Picnic_CharaIcon_{:02}/Txt_Buff", slot));
    if (!tag) continue;
    tags.push_back(ui::ScreenRect(*tag));
    const Ref<Node> icon = Shown(fmt::format("CharaIconAll/Picnic_CharaIcon_{:02}/Icon_Chara_Picnic/Icon_Chara", slot));
    if (icon)
      EXPECT_FALSE(tags.back().Overlaps(ui::ScreenRect(*icon))) << "the tag lies over the icon of slot " << slot;
  }
  // The veteran's pass gives its bonus to her first four slots.
  ASSERT_EQ(tags.size(), 4U);
  for (const auto& [slot, panel] : {std::pair{"Picnic_PlayIcon_03/Bace", "PlaySelect"},
                                    std::pair{"Picnic_CharaIcon_01/Icon_Chara_Picnic/Icon_Chara", "CharaSelect"}}) {
    ASSERT_NO_FATAL_FAILURE(EnterAgain());
    ASSERT_NO_FATAL_FAILURE(Tap(slot));
    RunFrames(kOpening);
    const Ref<Node> shown = Shown(panel);
    ASSERT_TRUE(shown) << panel;
    for (const Rect& tag : tags) EXPECT_FALSE(tag.Overlaps(ui::ScreenRect(*shown))) << "the tag lies under " << panel;
  }
}

// The play panel's tab that is shown has the chosen look, as the panel opens and after a tap on another tab.
TEST_F(ScenePicnicTest, ThePlayPanelsShownTabLooksChosen) {
  const auto looks = [] {
    std::string shown;
    for (int tab = 1; tab <= 3; ++tab) {
      const Ref<Node> base = Shown(fmt::format("PlaySelect/BtnAll/Btn_Tab{:02}/BaseImage", tab));
      shown += base && base->Require<ui::Image>().GetSprite() == ui::Sprite::Named("cmn_tab_on") ? "on " : "off ";
    }
    return shown;
  };
  ASSERT_NO_FATAL_FAILURE(Tap("Picnic_PlayIcon_03/Bace"));
  ASSERT_NO_FATAL_FAILURE(Tap("PlaySelect/BtnAll/Btn_Tab01"));
  EXPECT_EQ(looks(), "on off off ");
  ASSERT_NO_FATAL_FAILURE(Tap("PlaySelect/BtnAll/Btn_Tab02"));
  EXPECT_EQ(looks(), "off on off ");
}

// The food purchase shows the food that comes in the colour of a gain and the coins that go in that of a cost, before
// the purchase and in its report, as the shop's windows do.
TEST_F(ScenePicnicTest, TheFoodPurchaseShowsTheFoodGainedAndTheCoinsSpentInTheirColours) {
  const Color gain = *Color::Parse("#1f6f78");
  const Color cost = *Color::Parse("#e5484d");
  ASSERT_NO_FATAL_FAILURE(Tap("Stamina/Btn_Add_Food"));
  ASSERT_NO_FATAL_FAILURE(Tap("Food01/BuyFood/Btn_Buy"));
  RunFrames(kOpening);
  for (const char* part : {"Base_BuyInfo/Parts_Exchange", "Base_BuyReport"}) {
    const auto after = [part](const char* row) {
      const Ref<Node> label = FindByPath(fmt::format("Window_BuyFood/Base/Window/{}/{}/Num_AfterTxt", part, row));
      return label ? label->Require<ui::Label>().GetColor() : Color::Clear();
    };
    EXPECT_EQ(after("Parts_ItemUseInfo").ToHex(), gain.ToHex()) << part;
    EXPECT_EQ(after("Parts_ItemUseCoin").ToHex(), cost.ToHex()) << part;
  }
}

// The veteran's coins, a million and more, read with their thousands separators in the refill window and in the
// purchase, before and after, as the shop shows them.
TEST_F(ScenePicnicTest, TheCoinsReadWithTheirThousandsSeparators) {
  constexpr const char* kGrouped = "[0-9]{1,3}(,[0-9]{3})+";
  const auto text = [](const std::string& path) {
    const Ref<Node> label = FindByPath(path);
    return label ? label->Require<CguiTextCtrl>().Text() : "";
  };
  ASSERT_NO_FATAL_FAILURE(Tap("Stamina/Btn_Add_Food"));
  RunFrames(kOpening);
  EXPECT_THAT(text("Window_StaminaCharge/Base/Window/Parts_ItemUseCoin/NumTxt"), testing::MatchesRegex(kGrouped));
  ASSERT_NO_FATAL_FAILURE(Tap("Food01/BuyFood/Btn_Buy"));
  RunFrames(kOpening);
  for (const char* number : {"Num_BeforeTxt", "Num_AfterTxt"}) {
    EXPECT_THAT(text(fmt::format("Base_BuyInfo/Parts_Exchange/Parts_ItemUseCoin/{}", number)),
                testing::MatchesRegex(kGrouped))
        << number;
  }
}

// The purchase opened with coins for one food and with one coin less: its button is on and names no lack, then off
// and names the coins that it lacks.
class PicnicPurchaseTest : public ScenePicnicTest {
 protected:
  // The purchase of the first food, with the coins held set to its price and the change given.
  Ref<Node> OpenWithCoins(int change) {
    Tap("Stamina/Btn_Add_Food");
    RunFrames(kOpening);
    const Ref<Node> price = FindByPath("Food01/BuyFood/Price");
    if (!price) return nullptr;
    std::string digits = price->Require<CguiTextCtrl>().Text();
    std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
    DataManager::DmItem().InsertUpdateUserMap(ItemDef::ITEM_ID_T_COIN, std::stoi(digits) + change);
    Tap("Food01/BuyFood/Btn_Buy");
    RunFrames(kOpening);
    return FindByPath("Window_BuyFood/Base/Window/ButtonR");
  }
};

TEST_F(PicnicPurchaseTest, CoinsForExactlyOneFoodLeaveItsButtonOn) {
  const Ref<Node> button = OpenWithCoins(0);
  ASSERT_TRUE(button);
  EXPECT_TRUE(button->Require<CguiButtonCtrl>().ActEnable());
  const Ref<Node> lack = button->FindDescendant("DisableText"_path);
  ASSERT_TRUE(lack) << "the purchase has no label for what it lacks";
  EXPECT_FALSE(lack->IsActiveInHierarchy());
}

TEST_F(PicnicPurchaseTest, OneCoinShortTurnsItsButtonOffAndNamesTheCoins) {
  const Ref<Node> button = OpenWithCoins(-1);
  ASSERT_TRUE(button);
  EXPECT_FALSE(button->Require<CguiButtonCtrl>().ActEnable());
  const Ref<Node> lack = button->FindDescendant("DisableText"_path);
  ASSERT_TRUE(lack) << "the purchase has no label for what it lacks";
  EXPECT_TRUE(lack->IsActiveInHierarchy());
  EXPECT_EQ(lack->Require<CguiTextCtrl>().Text(), "金幣\n不足");
}

// The friend of a slot, taken out in the list and then kept by a no to the question, is marked as placed again.
TEST_F(ScenePicnicTest, AFriendKeptByANoToTheQuestionIsMarkedAsPlacedAgain) {
  const int placed = DataManager::DmPicnic().PicnicDynamicData().CharaDataList.front().CharaId;
  ASSERT_GT(placed, 0);
  const auto openList = [&] {
    ASSERT_NO_FATAL_FAILURE(Tap("CharaIconAll/Picnic_CharaIcon_01/Icon_Chara_Picnic/Icon_Chara"));
    ASSERT_TRUE(RunUntil([] {
      const Ref<Node> list = FindByPath("GUI_Picnic/CharaSelect");
      return list && list->IsActiveInHierarchy();
    }));
    RunFrames(kOpening);
  };
  // The list's icon of a friend, 0 for the one that takes a friend out; the icons stand in the rows' holders.
  const auto icon = [](int id) -> Ref<Node> {
    for (const Ref<Node>& node : FindByPath("CharaSelect/ScrollView/Viewport/Content")->Subtree(Search::kActive)) {
      if (node->Name() == std::to_string(id) && node->Parent()->Name().starts_with("Icon_Chara")) return node;
    }
    return nullptr;
  };
  const auto marked = [&] { return icon(placed)->At("Icon_CharaSet/Fnt_Selected"_path).IsActive(); };
  ASSERT_NO_FATAL_FAILURE(openList());
  ASSERT_TRUE(icon(0) && icon(placed));
  EXPECT_TRUE(marked());
  IconTest::Tap(*icon(0));
  EXPECT_FALSE(marked());
  ASSERT_NO_FATAL_FAILURE(Tap("CharaSelect/Btn_OK"));
  ASSERT_TRUE(RunUntil([] { return CanvasManager::HdlOpenWindowBasic().FinishedOpen(); }));
  RunFrames(kOpening);
  IconTest::Tap(CanvasManager::HdlOpenWindowBasic().GetNode().At("Base/Window/ButtonL"_path));
  ASSERT_TRUE(Settled());
  ASSERT_NO_FATAL_FAILURE(openList());
  EXPECT_TRUE(marked());
}

}  // namespace
}  // namespace picnic
