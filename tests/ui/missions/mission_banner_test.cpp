// The mission banner lies above everything but the fade, so it waits while a window or a guide shows, and on every
// shape of screen it must keep clear of what the player needs while it shows: the header's title, buttons, level and
// stamina, the back button of the character view, the tabs of screens, the footer and the buttons at a
// screen's foot, and the period and prompt of a login campaign. With QUORREL_PICTURES set to a folder, each case is
// kept as a picture there.
#include <algorithm>
#include <cstdlib>
#include <functional>

#include "core/scene/scene_manager.h"
#include "data/mission/user_mission_one.h"
#include "engine/audio/mixer.h"
#include "engine/platform/screen.h"
#include "engine/render/display.h"
#include "engine/scene/engine_path.h"
#include "engine/templates/resources.h"
#include "engine/ui/button.h"
#include "tests/support/ui/icon_test.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/item_windows/cmn_feed_page_window_ctrl.h"
#include "ui/item_windows/cmn_item_window_ctrl.h"
#include "ui/item_windows/get_multi_item_window_ctrl.h"
#include "ui/missions/sel_mission_progress_ctrl.h"
#include "ui/shell/help/help_window_ctrl.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"
#include "ui/tutorial/tutorial_mask_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_graphics.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace {

using platform::ScreenOrientation;

constexpr int kAcorn = 14001;

class MissionBanner : public IconTest, public testing::WithParamInterface<Vec2Int> {
 protected:
  void SetUp() override {
    platform::Screen::Current().SetNativeSize(GetParam());
    IconTest::SetUp();
  }

  // A notice of the longest kind; at 80,000 its mission is achieved.
  void PushNotice(int numerator = 11529) {
    UserMissionOne mission;
    mission.missionId = ++lastMissionId_;
    mission.missionContents = "全體朋友的能力值合計達到80,000";
    mission.numerator = numerator;
    mission.denominator = 80000;
    Banners().PushProgress(Share(mission));
  }
  // It slides in; this is where it rests.
  Rect ShowNotice(std::string_view name) {
    PushNotice();
    const Node& banner = Banners().GetNode().Child(0).At("MissionInfo"_path);
    EXPECT_TRUE(RunUntil([&] { return banner.IsActiveInHierarchy(); }, 60));
    RunFrames(20);
    Keep(name);
    return ui::ScreenRect(banner);
  }
  void PutNoticeAway() {
    Banners().OnTouchRect();
    const Node& root = Banners().GetNode().Child(0);
    ASSERT_TRUE(RunUntil([&] { return !root.IsActiveInHierarchy(); }, 60));
  }

  // Only the nodes that show count, but at least one must.
  static void ExpectClear(const Rect& covered, Node& root, std::initializer_list<std::string_view> paths,
                          std::string_view name) {
    int shown = 0;
    for (const std::string_view path : paths) {
      const Node& node = root.At(EnginePath(path));
      if (!node.IsActiveInHierarchy()) continue;
      ++shown;
      const Rect free = ui::ScreenRect(node);
      EXPECT_FALSE(covered.Overlaps(free)) << fmt::format("on {}, the banner from {} {} to {} {} covers {}", name,
                                                          covered.x, covered.y, covered.Max().x, covered.Max().y, path);
    }
    EXPECT_GT(shown, 0) << name;
  }

  // A notice lies above every window, so over one that is open it waits, and one that shows gives way to a window
  // that opens over it; each comes once the window has closed.
  void ExpectWaitsOver(const std::function<void()>& open, const std::function<bool()>& opened,
                       const std::function<void()>& close, std::string_view name) {
    const Node& banner = Banners().GetNode().Child(0).At("MissionInfo"_path);
    for (const bool showing : {false, true}) {
      if (showing) ShowNotice(name);
      open();
      ASSERT_TRUE(RunUntil(opened, 60)) << name;
      if (!showing) PushNotice();
      RunFrames(10);
      EXPECT_FALSE(banner.IsActiveInHierarchy())
          << fmt::format("a notice covers {}, {}", name, showing ? "which opened over it" : "which was open");
      close();
      ASSERT_TRUE(RunUntil([&] { return !opened(); }, 60)) << name;
      EXPECT_TRUE(RunUntil([&] { return banner.IsActiveInHierarchy(); }, 60))
          << fmt::format("the notice never came after {} closed", name);
      PutNoticeAway();
    }
  }

 protected:
  static SelMissionProgressCtrl& Banners() { return CanvasManager::HdlMissionProgressCtrl(); }

  void Keep(std::string_view name) {
    if (!pictures_) return;
    const Vec2Int size = platform::Screen::Current().Size();
    gfx::Display::Get().SetTarget(size);
    RunFrames();
    gfx::Display::Get().SavePng(fmt::format("{}/banner-{}-{}x{}.png", pictures_, name, size.x, size.y));
  }

 private:
  int lastMissionId_ = 0;
  const char* pictures_ = std::getenv("QUORREL_PICTURES");
};

TEST_P(MissionBanner, WaitsWhileAWindowOrAGuideShows) {
  const auto modal = [this](CguiOpenWindowCtrl& window, const std::function<void()>& open, std::string_view name) {
    ExpectWaitsOver(open, [&window] { return window.FinishedOpen(); }, [&window] { window.ForceClose(); }, name);
  };
  GetMultiItemWindowCtrl& many = CanvasManager::HdlGetItemSetWindowCtrl();
  modal(
      many.Window(),
      [&many] {
        many.Setup({{kAcorn, 2}},
                   {.titleText = "確認", .messageText = "已獲得任務「新手」\n的獎勵", .innerTitleText = "獲得的物品"});
        many.Open();
      },
      "the rewards");
  modal(
      CanvasManager::HdlSellItemInfoWindowCtrl(),
      [] { CanvasManager::HdlCmnItemWindowCtrl().OpenBuyInfoWindow(DataManager::DmItem().GetUserItemData(kAcorn)); },
      "the sale");
  CmnFeedPageWindowCtrl& feed = CanvasManager::HdlCmnFeedPageWindowCtrl();
  modal(
      feed.Window(),
      [&feed] { feed.Open(CmnFeedPageWindowCtrl::Type::SHOP_ESCORT, "說明", {Item(2001)->GetIconName()}, nullptr); },
      "the pages");

  Node& rates = Resources::Instantiate("SceneGacha/GUI/Prefab/GUI_GachaWindow_Info", panel);
  rates.SetActive(false);
  ExpectWaitsOver([&rates] { rates.SetActive(true); }, [&rates] { return rates.IsActiveInHierarchy(); },
                  [&rates] { rates.SetActive(false); }, "the rates");

  Node& loading = Resources::Instantiate("SceneLoading/GUI/Prefab/GUI_Loading", panel);
  loading.SetActive(false);
  ExpectWaitsOver([&loading] { loading.SetActive(true); }, [&loading] { return loading.IsActiveInHierarchy(); },
                  [&loading] { loading.SetActive(false); }, "the loading's tips");

  HelpWindowCtrl& help = CanvasManager::HdlHelpWindowCtrl();
  ExpectWaitsOver([&help] { help.Open(); }, [&help] { return help.IsWindowOpen(); }, [&help] { help.Close(); },
                  "the help");

  TutorialMaskCtrl& guide = CanvasManager::HdlTutorialMaskCtrl();
  ExpectWaitsOver([&guide] { guide.SetEnable(true); }, [&guide] { return guide.GetNode().IsActiveInHierarchy(); },
                  [&guide] { guide.SetEnable(false); }, "a guide");
}

// The places kept clear are kept clear of the pill: nothing of the notice may reach out of it, the stamp of a mission
// achieved neither, once it has come down.
TEST_P(MissionBanner, EveryPartOfANoticeLiesWithinItsPill) {
  PushNotice(80000);
  const Node& banner = Banners().GetNode().Child(0).At("MissionInfo"_path);
  ASSERT_TRUE(RunUntil([&] { return banner.IsActiveInHierarchy(); }, 60));
  RunFrames(40);
  Keep("a mission achieved");
  const Rect pill = ui::ScreenRect(banner);
  int shown = 0;
  std::function<void(const Node&)> within = [&](const Node& node) {
    for (const Node* part : node.RawChildren()) {
      if (!part->IsActiveInHierarchy()) continue;
      ++shown;
      const Rect rect = ui::ScreenRect(*part);
      EXPECT_TRUE(rect.x >= pill.x && rect.y >= pill.y && rect.Max().x <= pill.Max().x && rect.Max().y <= pill.Max().y)
          << fmt::format("{} from {} {} to {} {} reaches out of the pill from {} {} to {} {}", part->Name(), rect.x,
                         rect.y, rect.Max().x, rect.Max().y, pill.x, pill.y, pill.Max().x, pill.Max().y);
      within(*part);
    }
  };
  within(banner);
  EXPECT_TRUE(Banners().GetNode().Child(0).At("MissionInfo/AEImage_Clear"_path).IsActiveInHierarchy())
      << "no stamp for a mission achieved";
  EXPECT_GT(shown, 5);
}

// A mission achieved comes down as a stamp with its sound, once the banner has come in; one not achieved makes none.
// Either rests for its hold of two seconds of the game's clock, which steps in whole seconds: more than one and at
// most two, between its entrance and its exit of a quarter of a second each.
TEST_P(MissionBanner, AMissionAchievedIsStampedWithItsSoundAndEachNoticeRestsForItsHold) {
  std::vector<std::string> cues;
  audio::Mixer::Current().cuePlayed.Add(Unowned([&cues](const std::string& cue) { cues.push_back(cue); }));
  Node& root = Banners().GetNode().Child(0);
  const CguiAECtrl& stamp = root.At<CguiAECtrl>("MissionInfo/AEImage_Clear"_path);
  for (const bool achieved : {true, false}) {
    cues.clear();
    PushNotice(achieved ? 80000 : 11529);
    ASSERT_TRUE(RunUntil([&] { return root.IsActiveInHierarchy(); }, 60));
    int frames = 0;
    bool stamped = false;
    while (root.IsActiveInHierarchy() && frames < 10 * TimeManager::DEF_FRAME_RATE) {
      RunFrames();
      ++frames;
      stamped = stamped || (stamp.GetNode().IsActiveInHierarchy() && stamp.GetImage().playTime() > 0);
    }
    EXPECT_EQ(stamped, achieved);
    EXPECT_EQ(std::ranges::count(cues, "prd_se_selector_mission_progress_clear"), achieved ? 1 : 0);
    EXPECT_GT(frames, 1.5F * TimeManager::DEF_FRAME_RATE) << achieved;
    EXPECT_LE(frames, 2.5F * TimeManager::DEF_FRAME_RATE + 6) << achieved;
  }
}

// A notice goes after its hold and does not come again; one that gave way to a window comes once after it, and only
// as the newest count of its mission.
TEST_P(MissionBanner, EachNoticeShowsOnceWhole) {
  Node& root = Banners().GetNode().Child(0);
  const Node& banner = root.At("MissionInfo"_path);
  ShowNotice("alone");
  ASSERT_TRUE(RunUntil([&] { return !root.IsActiveInHierarchy(); }, 300));
  RunFrames(90);
  EXPECT_FALSE(root.IsActiveInHierarchy()) << "a notice came again after its hold";

  UserMissionOne mission;
  mission.missionId = 100;
  mission.missionContents = "全體朋友的能力值合計達到80,000";
  mission.numerator = 11529;
  mission.denominator = 80000;
  Banners().PushProgress(Share(UserMissionOne(mission)));
  ASSERT_TRUE(RunUntil([&] { return banner.IsActiveInHierarchy(); }, 60));
  // While it shows, a newer count of its mission comes, and then a window opens over it.
  mission.numerator = 20000;
  Banners().PushProgress(Share(UserMissionOne(mission)));
  CmnFeedPageWindowCtrl& feed = CanvasManager::HdlCmnFeedPageWindowCtrl();
  feed.Open(CmnFeedPageWindowCtrl::Type::SHOP_ESCORT, "說明", {Item(2001)->GetIconName()}, nullptr);
  ASSERT_TRUE(RunUntil([&] { return feed.Window().FinishedOpen(); }, 60));
  feed.Window().ForceClose();
  ASSERT_TRUE(RunUntil([&] { return feed.Window().FinishedClose(); }, 60));
  int shown = 0;
  for (int frame = 0; frame < 600 && shown < 3; ++frame) {
    const bool was = banner.IsActiveInHierarchy();
    RunFrames();
    if (!was && banner.IsActiveInHierarchy()) ++shown;
  }
  EXPECT_EQ(shown, 1) << "the notices that came after the window";
  EXPECT_EQ(root.At("MissionInfo/Num_Mission"_path).Require<CguiTextCtrl>().Text(), "20,000/80,000");
}

TEST_P(MissionBanner, LeavesTheHeadersButtonsLevelAndStaminaFree) {
  CguiCmnMenuCtrl& menu = CanvasManager::HdlCmnMenu();
  Node& bar = menu.GetNode();
  const std::initializer_list<std::string_view> status = {
      "Header/InfoAll/Btn_Profile", "Header/InfoAll/Num_Rank", "Header/InfoAll/StaminaGage",
      "Header/InfoAll/StoneInfo",   "Header/Btn_Menu",         "TitleBase/Btn_Question"};
  menu.SetupMenuByHome(nullptr);
  RunFrames(30);
  ExpectClear(ShowNotice("the home"), bar, status, "the home");
  PutNoticeAway();

  menu.SetupMenu(true, "任務", nullptr, "完成任務就能領取獎勵");
  RunFrames(30);
  const Rect covered = ShowNotice("a screen");
  ExpectClear(covered, bar, status, "a screen");
  ExpectClear(covered, bar, {"TitleBase/Btn_Back", "Btn_Home", "Btn_Home/BaseImage/Cmn_Badge"}, "a screen");
}

TEST_P(MissionBanner, LeavesTheBackButtonOfTheCharacterViewFree) {
  Node& view = Resources::Instantiate("SelCmn/GUI/Prefab/GUI_CharaCamera");
  SceneManager::AddPanelByBaseCanvas(SceneManager::CanvasType::FRONT, view, false);
  for (const ScreenOrientation orientation : {ScreenOrientation::LandscapeLeft, ScreenOrientation::Portrait}) {
    platform::Screen::Current().SetOrientation(orientation);
    RunFrames(2);
    ExpectClear(ShowNotice(EnumName(orientation)), view, {"Horizontal/Btn_Back"}, EnumName(orientation));
    PutNoticeAway();
  }
}

TEST_P(MissionBanner, LeavesTheCampaignsPeriodFree) {
  Node& sheet = Resources::Instantiate("SceneLoginBonus/GUI/Prefab/GUI_LoginCanpaign", panel);
  RunFrames(2);
  ExpectClear(ShowNotice("the campaign"), sheet,
              {"Fukidashi", "Btn_Skip", "Txt_Touch", "LoginCanpaign_ListSet_Short", "LoginCanpaign_ListSet_Long"},
              "the campaign");
}

TEST_P(MissionBanner, LeavesTheTabsOfScreensFree) {
  Node& screen = Resources::Instantiate("ScenePresent/GUI/Prefab/GUI_Present", panel);
  RunFrames(30);
  ExpectClear(ShowNotice("the presents"), screen, {"Base/TabGroup"}, "the presents");
}

// The footer and the buttons at a screen's foot are what a player reaches for next, as the banner comes: after a
// draw, its result's ways on.
TEST_P(MissionBanner, LeavesTheFooterAndTheButtonsAtAScreensFootFree) {
  CguiCmnMenuCtrl& menu = CanvasManager::HdlCmnMenu();
  menu.SetupMenuByHome(nullptr);
  // The home's bar shows its footer once the scene's frames ask for it.
  for (int frame = 0; frame < 30; ++frame) {
    menu.UpdateMenu(true);
    RunFrames();
  }
  ExpectClear(ShowNotice("the footer"), menu.GetNode(),
              {"FooterMenu/Btn_01", "FooterMenu/Btn_02", "FooterMenu/Btn_03", "FooterMenu/Btn_04", "FooterMenu/Btn_05",
               "FooterMenu/Btn_06"},
              "the footer");
  PutNoticeAway();

  Node& result = Resources::Instantiate("SceneGacha/GUI/Prefab/GUI_GachaResult", panel);
  result.SetActive(true);
  RunFrames(30);
  ExpectClear(ShowNotice("the draw's result"), result,
              {"Buttons/Btn_Friends", "Buttons/Btn_Party", "Buttons/Btn_Onemore", "Buttons/Btn_Next"},
              "the draw's result");
}

// The notice rests in one place on every screen, in the header's band where the header writes only the screen's name:
// clear of every screen's buttons, tabs, lists, faces and words, the panels that come over a screen while it is in
// use among them, and of the header's buttons.
TEST_P(MissionBanner, RestsInOnePlaceClearOfEveryScreen) {
  struct Screen {
    std::string_view name;
    std::string_view path;
    // Parts of the screen that show when it is in use, and those that do not show then.
    std::initializer_list<std::string_view> shown;
    std::initializer_list<std::string_view> content;
    std::initializer_list<std::string_view> hidden = {};
  };
  const Screen screens[] = {
      {"the binding",
       "Prefabs/GUI_Menu_Bind",
       {},
       {"Window/Base/Window/Background/Title", "Window/Base/Window/Background/Text", "Window/Base/Window/Google",
        "Window/Base/Window/Line", "Window/Base/Window/Phone"}},
      {"the shops", "SceneShop/GUI/Prefab/GUI_Shop", {}, {"ShopList/ScrollView", "Deco_All/Sign", "RenderChara"}},
      {"the goods",
       "SceneShop/GUI/Prefab/GUI_Shop",
       {"Window0"},
       {"Window0/Title/Txt", "Window0/ItemOwnBase", "Window0/Num_Txt", "Window0/InBase/ScrollView"}},
      {"the party",
       "SelCmn/GUI/Prefab/GUI_CharaDeck",
       {},
       {"DeckSelect/DeckWindow", "DeckSelect/RadioBtns", "DeckSelect/EnemyInfo", "DeckSelect/Campaign",
        "DeckSelect/Btn_ToBattle"}},
      {"the party's owned list",
       "SelCmn/GUI/Prefab/GUI_CharaDeck",
       {"DeckSelect/CharaAll"},
       {"DeckSelect/DeckWindow", "DeckSelect/CharaAll"}},
      {"a picnic's friends", "ScenePicnic/GUI/Prefab/GUI_Picnic", {"CharaSelect"}, {"CharaSelect"}},
      {"a picnic's plays", "ScenePicnic/GUI/Prefab/GUI_Picnic", {"PlaySelect"}, {"PlaySelect"}},
      {"who lives in a room", "SceneTreeHouse/GUI/Prefab/GUI_TreeHouse", {"CharaSelect"}, {"CharaSelect"}},
      {"the gacha",
       "SceneGacha/GUI/Prefab/GUI_GachaTop",
       {},
       {"BannerList", "Title/Txt_GachaName", "Title/Txt_Term", "Title/Btn_GachaDetailInfo", "Center", "UseItems",
        "Buttons/GachaBtnSet_Left", "Buttons/GachaBtnSet_Right"}},
      {"the helpers",
       "SceneQuest/GUI/Prefab/GUI_Friend_Select",
       {},
       {"FriendSelect/Left/QuestInfoAll/Txt_ChapterName", "FriendSelect/Left/QuestInfoAll/QuestInfo",
        "FriendSelect/Right/Campaign", "FriendSelect/Right/TabGroup"}},
      {"the furniture",
       "SceneTreeHouse/GUI/Prefab/GUI_TreeHouse",
       {"FurnitureList"},
       {"FurnitureList/Furniture_BtnList", "FurnitureList/Furniture_IconList", "FurnitureList/BtnClose"},
       {"CharaSelect"}},
      {"an accessory's growth",
       "SceneAccessory/GUI/Prefab/GUI_AccessoryGrow",
       {"AccessoryGrow_Main"},
       {"AccessoryGrow_Main/All/BaseAccessory/StatusInfo/Icon_Accessory",
        "AccessoryGrow_Main/All/BaseAccessory/StatusInfo/Param01",
        "AccessoryGrow_Main/All/BaseAccessory/StatusInfo/Param02",
        "AccessoryGrow_Main/All/BaseAccessory/StatusInfo/Param03", "AccessoryGrow_Main/All/UseInfo/ButtonL",
        "AccessoryGrow_Main/All/UseInfo/ButtonR", "AccessoryGrow_Main/All/AccessoryAll"}},
      {"a photo's growth",
       "SceneCharaEdit/GUI/Prefab/PhotoGrowAuth",
       {},
       {"Card_Photo", "Result/AEImage_Result/Content/Text", "ResultWindow"}},
      {"the quest top",
       "SceneQuest/GUI/Prefab/QuestTop",
       {},
       {"Btn_StoryQuest", "Btn_GrowQuest", "Btn_AnotherStory", "Btn_EtceteraQuest", "Btn_Training",
        "EventGroup/Btn_Event01", "EventGroup/Btn_Event02"}},
      {"the chapters",
       "SceneQuest/GUI/Prefab/ChapterSelect",
       {"Left/CharSerif"},
       {"Left/CharSerif", "Right/Btn_Sel_Difficult", "Right/OffsetGameObject/Btn_Info",
        "Right/OffsetGameObject/ScrollView"}},
      {"the dojo",
       "SceneTraining/GUI/Prefab/GUI_Training_Top",
       {},
       {"Base/BtnStart", "Base/Coin", "Base/SerifL", "Base/SerifR", "Base/Menu/BtnInfo", "Base/Menu/BtnMission",
        "Base/Menu/BtnShop", "Base/Menu/BtnSeason"}},
      {"the lobby",
       "ScenePvp/GUI/Prefab/GUI_Pvp_Select",
       {},
       {"Base/InfoNormal/Stamina", "Base/InfoNormal/Party", "Base/EnemyNormal/Txt_Title", "Base/EnemyNormal/Btn_Update",
        "Base/EnemyNormal/ScrollView"},
       {"Base/EnemySpecial", "Base/InfoSpecial"}},
      {"the other menu",
       "SceneMenu/GUI/Prefab/GUI_Menu",
       {},
       {"All/Profile_Btn", "All/Option_Btn", "All/Help_Btn", "All/Mail_Btn", "All/Termsofuse_Btn"}},
      {"the profile",
       "SceneMenu/GUI/Prefab/GUI_Menu_Profile",
       {},
       {"ProfileAll/All/Profile", "ProfileAll/All/FavoriteBase", "ProfileAll/All/Helper"}},
      {"the draw's result",
       "SceneGacha/GUI/Prefab/GUI_GachaResult",
       {},
       {"Back", "ResultAll", "Buttons/Btn_Friends", "Buttons/Btn_Party", "Buttons/Btn_Onemore", "Buttons/Btn_Next"}},
      {"one draw's result",
       "SceneGacha/GUI/Prefab/GUI_GachaResult",
       {"Spotlight"},
       {"Spotlight/Glow", "Buttons/Btn_Friends", "Buttons/Btn_Party", "Buttons/Btn_Onemore", "Buttons/Btn_Next"},
       {"Back"}},
  };
  CguiCmnMenuCtrl& menu = CanvasManager::HdlCmnMenu();
  menu.SetupMenu(true, "選擇協助者", nullptr, "");
  RunFrames(30);
  const Rect alone = ShowNotice("the header alone");
  std::vector<Rect> places = {alone};
  PutNoticeAway();
  for (const Screen& screen : screens) {
    Node& root = Resources::Instantiate(screen.path, panel);
    root.SetActive(true);
    for (const std::string_view path : screen.shown) root.At(EnginePath(path)).SetActive(true);
    for (const std::string_view path : screen.hidden) root.At(EnginePath(path)).SetActive(false);
    RunFrames(30);
    const Rect covered = ShowNotice(screen.name);
    EXPECT_EQ(covered, alone) << screen.name;
    places.push_back(covered);
    ExpectClear(covered, root, screen.content, screen.name);
    ExpectClear(
        covered, menu.GetNode(),
        {"Header/InfoAll/Btn_Profile", "Header/InfoAll/Num_Rank", "Header/InfoAll/StaminaGage",
         "Header/InfoAll/StoneInfo", "Header/Btn_Menu", "TitleBase/Btn_Question", "TitleBase/Btn_Back", "Btn_Home"},
        screen.name);
    PutNoticeAway();
    root.Destroy();
    RunFrames(2);
  }

  // The options' choice of which notices show says where they show: a place that it names holds for all of them.
  // Screen rectangles count upward.
  const Vec2 screen = Vec2(platform::Screen::Current().Size());
  const struct {
    std::string_view words;
    bool (*holds)(Vec2 centre, Vec2 screen);
  } said[] = {
      {"左下角", [](Vec2 c, Vec2 s) { return c.x < s.x / 2 && c.y < s.y / 2; }},
      {"左上角", [](Vec2 c, Vec2 s) { return c.x < s.x / 2 && c.y > s.y / 2; }},
      {"右下角", [](Vec2 c, Vec2 s) { return c.x > s.x / 2 && c.y < s.y / 2; }},
      {"右上角", [](Vec2 c, Vec2 s) { return c.x > s.x / 2 && c.y > s.y / 2; }},
      {"上方", [](Vec2 c, Vec2 s) { return c.y > s.y / 2; }},
      {"下方", [](Vec2 c, Vec2 s) { return c.y < s.y / 2; }},
      {"左側", [](Vec2 c, Vec2 s) { return c.x < s.x / 2; }},
      {"右側", [](Vec2 c, Vec2 s) { return c.x > s.x / 2; }},
      {"中央", [](Vec2 c, Vec2 s) { return std::abs(c.x - s.x / 2) < s.x / 6; }},
  };
  Node& options = Resources::Instantiate("SceneOption/GUI/Prefab/GUI_Option", panel);
  const std::string& note = options.At<ui::Label>("All/Base/Main_Etc/Box03/Note"_path).Text();
  ASSERT_THAT(note, testing::HasSubstr("提示"));
  for (const auto& [words, holds] : said) {
    if (note.find(words) == std::string::npos) continue;
    for (const Rect& place : places) {
      EXPECT_TRUE(holds(place.Center(), screen))
          << fmt::format("the options say that the notice shows at {}, but it shows at {} {}", words, place.x, place.y);
    }
  }
}

// A screen often shows after the notice has come (the quest list after a battle's result): the notice stays where it
// rests, clear of the screen that came.
TEST_P(MissionBanner, StaysInItsPlaceWhenAScreenComesWhileItRests) {
  const Rect alone = ShowNotice("before the screen");
  const Node& banner = Banners().GetNode().Child(0).At("MissionInfo"_path);
  Node& lobby = Resources::Instantiate("ScenePvp/GUI/Prefab/GUI_Pvp_Select", panel);
  RunFrames(3);
  ASSERT_TRUE(banner.IsActiveInHierarchy());
  EXPECT_EQ(ui::ScreenRect(banner), alone);
  ExpectClear(ui::ScreenRect(banner), lobby, {"Base/InfoNormal/Stamina", "Base/EnemyNormal/Btn_Update"},
              "the lobby that came");
}

// A touch on the banner answers for what lies below it, and only the cross puts it away.
TEST_P(MissionBanner, ATouchGoesThroughTheBannerAndOnlyItsCrossPutsItAway) {
  Node& below = Node::CreatePanel("Below", panel);
  below.Add<ui::Button>();
  below.Add<CguiCollider>();
  int taps = 0;
  below.Add<CguiButtonCtrl>().AddOnClickListener(Unowned([count = &taps] { ++*count; }));
  ShowNotice("over a button");
  Node& root = Banners().GetNode().Child(0);
  Tap(root.At("MissionInfo/Txt_Mission"_path));
  EXPECT_EQ(taps, 1);
  EXPECT_TRUE(root.IsActiveInHierarchy());
  Tap(root.At("MissionInfo/Cmn_Btn_Close"_path));
  EXPECT_EQ(taps, 1);
  EXPECT_TRUE(RunUntil([&] { return !root.IsActiveInHierarchy(); }, 10));
}

INSTANTIATE_TEST_SUITE_P(Screens, MissionBanner,
                         testing::Values(Vec2Int(1280, 720), Vec2Int(1024, 768), Vec2Int(1680, 720)));

}  // namespace
