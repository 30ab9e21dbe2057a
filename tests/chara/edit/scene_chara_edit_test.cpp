// The character scene entered as other screens enter it, and left as the player leaves it.
#include "chara/edit/scene_chara_edit.h"

#include "chara/grow/sel_chara_grow_ctrl.h"
#include "chara/party/sel_chara_deck_ctrl.h"
#include "chara/window/dress_up_window_ctrl.h"
#include "core/scene/scene_manager.h"
#include "core/scene/scene_table.h"
#include "data/chara/data_manager_chara.h"
#include "data/deck/data_manager_deck.h"
#include "data/scene_args/scene_battle_selector_args.h"
#include "data/scene_args/scene_home_args.h"
#include "data/scene_args/scene_shop_args.h"
#include "data/sort_filter/sort_filter_manager.h"
#include "data/user/data_manager_user_info.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/canvas.h"
#include "net/protocol/gacha.h"
#include "net/protocol/mission.h"
#include "net/protocol/player.h"
#include "net/protocol/shop.h"
#include "net/protocol/training.h"
#include "render/render_texture/render_texture_chara.h"
#include "tests/support/ui/chara_shell.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"
#include "ui/sort/sort_window_ctrl.h"
#include "ui/windows/chara/chara_window_ctrl.h"

namespace {

using Mode = CharaEditMode;

// A scene that keeps the record that it was entered with.
template <class Args>
class RecordingScene : public BaseScene {
 public:
  void OnEnableScene(const Shared<SceneArgs>& args) override { received = args.As<Args>(); }
  static inline Shared<Args> received;
};

class SceneCharaEditTest : public CharaShell {
 protected:
  SceneCharaEditTest() {
    BuildShell();
    CanvasManager::HdlOpenWindowSortFilter().Initialize();
    for (const int id : {kPartner, kHero}) Own({.chara_id = id, .level = 10});
    Protocol::Decks party{.deck_id = 1, .deck_name = "隊伍1", .master_skil_id = 80001};
    for (const int member : {kPartner, kHero, 0, 0, -1}) {
      party.deck.push_back({.deck_idx = static_cast<int>(party.deck.size()) + 1, .chara_id = member});
    }
    DataManager::DmDeck().UpdateUserDataByServer({party});
    DataManager::DmUserInfo().optionData = MakeShared<UserOptionData>();
    server.AlwaysAnswer<GachaCmd>();
    server.AlwaysAnswer<TrainingInfoCmd>();
    // Characters that joined ask for the missions and the shops anew.
    server.AlwaysAnswer<MissionListCmd>();
    server.AlwaysAnswer<ShopListCmd>();
    SceneTable& scenes = SceneTable::Current();
    scenes.Add<SceneCharaEdit, SceneCharaEditArgs>(SceneName::SceneCharaEdit);
    scenes.Add<RecordingScene<SceneHomeArgs>, SceneHomeArgs>(SceneName::SceneHome);
    scenes.Add<RecordingScene<SceneBattleSelectorArgs>, SceneBattleSelectorArgs>(SceneName::ScenePelkaBoard);
    scenes.Add<RecordingScene<SceneBattleSelectorArgs>, SceneBattleSelectorArgs>(SceneName::SceneBattleSelector);
    scenes.Add<RecordingScene<SceneShopArgs>, SceneShopArgs>(SceneName::SceneShop);
    RecordingScene<SceneHomeArgs>::received = nullptr;
    RecordingScene<SceneBattleSelectorArgs>::received = nullptr;
    RecordingScene<SceneShopArgs>::received = nullptr;
    Go(SceneName::SceneHome);
  }

  bool Go(SceneName scene, Shared<SceneArgs> args = nullptr) {
    SceneManager::Instance()->SetNextScene(scene, std::move(args));
    return Reached(scene);
  }
  bool Reached(SceneName scene) {
    return RunUntil([scene] {
      return !SceneManager::Instance()->IsSceneChange() && SceneManager::Instance()->CurrentSceneName() == scene;
    });
  }
  static SceneCharaEdit& Scene() { return dynamic_cast<SceneCharaEdit&>(*SceneManager::Instance()->CurrentScene()); }
  static SelCharaDeckCtrl& Editor() { return dynamic_cast<SelCharaDeckCtrl&>(CanvasManager::HdlSelCharaDeck()); }
  static std::string Title() {
    return CanvasManager::HdlCmnMenu().GetNode().At<ui::Label>("TitleBase/Txt_Title"_path).Text();
  }
  // The line under the title.
  static std::string SubInfo() {
    return CanvasManager::HdlCmnMenu().GetNode().At<ui::Label>("TitleBase/AssistInfo/Txt_Info"_path).Text();
  }
  void Tap(const Node& node) { CharaShell::Tap(node, 30); }
  void TapReturn() { Tap(CanvasManager::HdlCmnMenu().GetNode().At("TitleBase/Btn_Back"_path)); }
};

TEST_F(SceneCharaEditTest, WithoutARecordTheTopMenuShowsAndItsReturnLeadsHome) {
  ASSERT_TRUE(Go(SceneName::SceneCharaEdit));
  RunFrames(30);
  EXPECT_EQ(Scene().CurrentMode(), Mode::TOP);
  EXPECT_TRUE(Scene().Gui().baseObj->IsActive());
  EXPECT_EQ(Title(), "朋友");
  // Photo growth, and back from its base list to the top menu.
  Tap(Scene().Gui().Btn_PhotoGrow->GetNode());
  EXPECT_EQ(Scene().CurrentMode(), Mode::PHOTO_GROW);
  EXPECT_EQ(Title(), "相片強化");
  EXPECT_EQ(SubInfo(), "請選擇要作為強化基底的相片");
  TapReturn();
  EXPECT_EQ(Scene().CurrentMode(), Mode::TOP);
  EXPECT_TRUE(Scene().Gui().baseObj->IsActive());
  TapReturn();
  EXPECT_TRUE(Reached(SceneName::SceneHome));
}

// A growth tile names its kind, so the balloon of a campaign over it keeps the kind's text hidden.
TEST_F(SceneCharaEditTest, TheCampaignBalloonsOfTheGrowthTilesKeepTheirKindsHidden) {
  ASSERT_TRUE(Go(SceneName::SceneCharaEdit));
  RunFrames(30);
  const SceneCharaEdit::GUI& gui = Scene().Gui();
  for (const auto& [kind, text] :
       {std::pair{gui.CharaGrowCampaignKind, "朋友成長"}, std::pair{gui.PhotoGrowCampaignKind, "相片強化"}}) {
    EXPECT_EQ(kind->GetLabel().Text(), text);
    EXPECT_FALSE(kind->GetNode().IsActive()) << text;
  }
}

// The training screen is not open yet: once the entry's requests are answered its button shows the lock with
// "敬請期待", and a tap on it neither brings a screen up nor leaves.
TEST_F(SceneCharaEditTest, TheTrainingButtonShowsItsLockAndATapOnItDoesNothing) {
  ASSERT_TRUE(Go(SceneName::SceneCharaEdit));
  RunFrames(30);
  MarkLockCtrl& lock = *Scene().Gui().markLockTraining;
  EXPECT_TRUE(lock.GetNode().IsActiveInHierarchy());
  EXPECT_EQ(lock.GetText(), "敬請期待");
  Tap(Scene().Gui().Btn_Training->GetNode());
  RunFrames(30);
  EXPECT_EQ(Scene().CurrentMode(), Mode::TOP);
  EXPECT_TRUE(Scene().Gui().baseObj->IsActive());
  EXPECT_EQ(SceneManager::Instance()->CurrentSceneName(), SceneName::SceneCharaEdit);
  EXPECT_FALSE(SceneManager::Instance()->IsSceneChange());
}

// A tag on a tile, the training's lock and a growth campaign's balloon, stands clear of the tile's name and disc and of
// the party button above, so that each reads whole. The menu keeps to the screen's centred 16:9 area, scaled alike at
// every shape, so one shape shows it.
TEST_F(SceneCharaEditTest, TheTagsOnTheTilesStandClearOfTheirNamesDiscsAndThePartyButton) {
  ASSERT_TRUE(Go(SceneName::SceneCharaEdit));
  RunFrames(30);
  const SceneCharaEdit::GUI& gui = Scene().Gui();
  for (const Ref<Node>& campaign : {gui.CampaignIcon_CharaGrow, gui.CampaignIcon_PhotoGrow}) campaign->SetActive(true);
  RunFrames(2);
  // The lock's tag and the balloons, with their texts; the lock's padlock lies on the tile's disc.
  const auto isTag = [](const Node& node) {
    const std::string path = node.Path();
    return path.find("/Mark_Lock/Content/") != std::string::npos || path.find("/Campaign/") != std::string::npos;
  };
  int tags = 0;
  for (const Ref<CguiButtonCtrl>& tile :
       {gui.Btn_CharaGrow, gui.Btn_PhotoGrow, gui.Btn_MasterSkillGrow, gui.Btn_CharaAll, gui.Btn_PhotoSell,
        gui.Btn_Accessory, gui.Btn_HelperChange, gui.Btn_PelkaBoard, gui.Btn_Training}) {
    // The tile's name and disc, and the party button above the tiles.
    const Node* covered[] = {&tile->GetNode().At("BaseImage/Text"_path), &tile->GetNode().At("BaseImage/Disc"_path),
                             &gui.Btn_CharaDeck->GetNode()};
    for (const Ref<ui::Graphic>& shown : tile->GetNode().GetAllInChildren<ui::Graphic>()) {
      const Node& node = shown->GetNode();
      if (!node.IsActiveInHierarchy() || !isTag(node)) continue;
      ++tags;
      for (const Node* under : covered) {
        EXPECT_FALSE(ui::ScreenRect(node).Overlaps(ui::ScreenRect(*under)))
            << node.Path() << " lies over " << under->Path();
      }
    }
  }
  // The lock's tag and its text, and each balloon with its text.
  EXPECT_EQ(tags, 6);
}

// A friend who joined leaves the shops and the friends' missions to be asked for anew: the entry asks for each that
// is due, and for neither when none is.
TEST_F(SceneCharaEditTest, TheEntryAsksAnewForTheShopsAndMissionsThatAFriendsJoiningMadeDue) {
  struct Case {
    bool shopsDue;
    bool missionsDue;
  };
  for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
    SCOPED_TRACE(testing::Message() << "shops due " << c.shopsDue << ", missions due " << c.missionsDue);
    const std::size_t shops = server.Requests<ShopListCmd>().size();
    const std::size_t missions = server.Requests<MissionListCmd>().size();
    DataManager::DmChara().ShopUpdateRequired = c.shopsDue;
    DataManager::DmChara().CharaMissionUpdateRequired = c.missionsDue;
    ASSERT_TRUE(Go(SceneName::SceneCharaEdit));
    RunFrames(30);
    EXPECT_EQ(server.Requests<ShopListCmd>().size() - shops, c.shopsDue ? 1U : 0U);
    EXPECT_EQ(server.Requests<MissionListCmd>().size() - missions, c.missionsDue ? 1U : 0U);
    EXPECT_FALSE(DataManager::DmChara().ShopUpdateRequired);
    ASSERT_TRUE(Go(SceneName::SceneHome));
  }
}

TEST_F(SceneCharaEditTest, ARecordForAPhotoNotHeldOpensPhotoGrowthOnItsBaseList) {
  auto args = MakeShared<SceneCharaEditArgs>();
  args->growPhotoId = 999999;
  ASSERT_TRUE(Go(SceneName::SceneCharaEdit, args));
  RunFrames(30);
  EXPECT_EQ(Scene().CurrentMode(), Mode::PHOTO_GROW);
  EXPECT_EQ(SubInfo(), "請選擇要作為強化基底的相片");
  EXPECT_EQ(args->growPhotoId, 0);
}

TEST_F(SceneCharaEditTest, AGrowthRecordOpensTheGrowthScreenOnItsFriend) {
  auto args = MakeShared<SceneCharaEditArgs>();
  args->growCharaId = kHero;
  // Her level tab's first visit tells the server of its tips.
  server.AlwaysAnswer<NewFlgUpdateCmd>();
  ASSERT_TRUE(Go(SceneName::SceneCharaEdit, args));
  RunFrames(30);
  EXPECT_EQ(Scene().CurrentMode(), Mode::CHARA_GROW);
  EXPECT_FALSE(Scene().Gui().baseObj->IsActive());
  EXPECT_EQ(Title(), "朋友成長");
  EXPECT_EQ(args->growCharaId, 0);
}

TEST_F(SceneCharaEditTest, ARequestedEditorIsUpBeforeTheFadeInAndItsReturnLandsOnTheTopMenu) {
  auto args = MakeShared<SceneCharaEditArgs>();
  args->requestMode = Mode::DECK;
  SceneManager::Instance()->SetNextScene(SceneName::SceneCharaEdit, args);
  ASSERT_TRUE(RunUntil([] { return SceneManager::Instance()->CurrentSceneName() == SceneName::SceneCharaEdit; }));
  EXPECT_EQ(Scene().CurrentMode(), Mode::DECK);
  EXPECT_FALSE(Scene().Gui().baseObj->IsActive());
  EXPECT_TRUE(Editor().GetNode().IsActiveInHierarchy());
  ASSERT_TRUE(Reached(SceneName::SceneCharaEdit));
  RunFrames(30);
  EXPECT_EQ(Title(), "隊伍");
  TapReturn();
  ASSERT_TRUE(RunUntil([] { return Scene().CurrentMode() == Mode::TOP; }));
  RunFrames(30);
  EXPECT_TRUE(Scene().Gui().baseObj->IsActive());
  EXPECT_FALSE(Editor().GetNode().IsActiveInHierarchy());
  EXPECT_EQ(Title(), "朋友");
}

TEST_F(SceneCharaEditTest, TheTopMenusPartyButtonOpensTheEditorAfterTheMenuHasClosed) {
  ASSERT_TRUE(Go(SceneName::SceneCharaEdit));
  RunFrames(30);
  Tap(Scene().Gui().Btn_CharaDeck->GetNode());
  EXPECT_EQ(Scene().CurrentMode(), Mode::DECK);
  EXPECT_FALSE(Scene().Gui().baseObj->IsActive());
  EXPECT_TRUE(Editor().GetNode().IsActiveInHierarchy());
  EXPECT_EQ(Editor().setupParam.callScene, SceneName::SceneCharaEdit);
}

// 露米 stands on the top menu only: she goes as soon as a screen is asked for, while the menu still plays its closing,
// and comes back with the menu.
TEST_F(SceneCharaEditTest, TheFigureGoesAsTheTopMenuClosesAndComesBackWithIt) {
  ASSERT_TRUE(Go(SceneName::SceneCharaEdit));
  RunFrames(30);
  const auto figure = [] {
    const auto figures = Scene().Gui().RenderChara->GetAllInChildren<RenderTextureChara>(Search::kAll);
    return figures.size() == 1 && figures.front()->GetNode().IsActive();
  };
  EXPECT_TRUE(figure());
  CharaShell::Tap(Scene().Gui().Btn_CharaDeck->GetNode(), 1);
  ASSERT_EQ(Scene().CurrentMode(), Mode::DECK);
  EXPECT_TRUE(Scene().Gui().baseObj->IsActive()) << "the top menu plays its closing";
  EXPECT_FALSE(figure());
  RunFrames(30);
  TapReturn();
  ASSERT_TRUE(RunUntil([] { return Scene().CurrentMode() == Mode::TOP; }));
  RunFrames(30);
  EXPECT_TRUE(figure());
}

TEST_F(SceneCharaEditTest, AVisitWithAReturnSceneCarriesItsRecordOnEveryDeparture) {
  auto back = MakeShared<SceneHomeArgs>();
  auto args = MakeShared<SceneCharaEditArgs>();
  args->menuBackSceneName = SceneName::SceneShop;
  args->menuBackSceneArgs = back;
  ASSERT_TRUE(Go(SceneName::SceneCharaEdit, args));
  RunFrames(30);
  TapReturn();
  ASSERT_TRUE(Reached(SceneName::SceneHome));
  EXPECT_EQ(RecordingScene<SceneHomeArgs>::received, back);
}

TEST_F(SceneCharaEditTest, ARecordThatStandsForTheBattleSelectorTakesTheReturnRecordsDetails) {
  auto current = MakeShared<SceneBattleSelectorArgs>();
  current->selectQuestOneId = 9;
  auto back = MakeShared<SceneBattleSelectorArgs>();
  back->detailCharaId = kHero;
  back->detailPhotoId = 77;
  back->recordCameSceneName = SceneName::SceneCharaEdit;
  back->menuBackSceneArgs = current;
  auto args = MakeShared<SceneCharaEditArgs>();
  args->menuBackSceneName = SceneName::SceneBattleSelector;
  args->menuBackSceneArgs = back;
  ASSERT_TRUE(Go(SceneName::SceneCharaEdit, args));
  RunFrames(30);
  Tap(Scene().Gui().Btn_PelkaBoard->GetNode());
  ASSERT_TRUE(Reached(SceneName::ScenePelkaBoard));
  const Shared<SceneBattleSelectorArgs>& received = RecordingScene<SceneBattleSelectorArgs>::received;
  ASSERT_EQ(received, current);
  EXPECT_EQ(received->selectQuestOneId, 9);
  EXPECT_EQ(received->detailCharaId, kHero);
  EXPECT_EQ(received->detailPhotoId, 77);
  EXPECT_EQ(received->recordCameSceneName, SceneName::SceneCharaEdit);
}

// A friend's growth opened from another screen's window returns there, but a quest or a shop that her item windows lead
// to is an errand of its own: it gets the record that the window made for it (the quest to select, the item to show,
// the way back to her window), not the record of the screen that the visit returns to.
TEST_F(SceneCharaEditTest, AGrowthVisitWithAReturnSceneLeavesForAnItemSourceWithTheSourcesRecord) {
  struct Case {
    const char* name;
    SceneName source;
  };
  for (const Case c : {Case{"a quest", SceneName::SceneBattleSelector}, Case{"a shop", SceneName::SceneShop}}) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Go(SceneName::SceneHome));
    auto args = MakeShared<SceneCharaEditArgs>();
    args->growCharaId = kHero;
    args->menuBackSceneName = SceneName::SceneHome;
    args->menuBackSceneArgs = MakeShared<SceneHomeArgs>();
    server.AlwaysAnswer<NewFlgUpdateCmd>();
    ASSERT_TRUE(Go(SceneName::SceneCharaEdit, args));
    RunFrames(30);
    ASSERT_EQ(Scene().CurrentMode(), Mode::CHARA_GROW);
    SelCharaGrowCtrl& grow = *CanvasManager::MainCanvasFront().GetNode().GetInChildren<SelCharaGrowCtrl>(Search::kAll);
    // What the item window's quest row and shop row ask for.
    Shared<SceneArgs> errand;
    if (c.source == SceneName::SceneBattleSelector) {
      auto selector = MakeShared<SceneBattleSelectorArgs>();
      selector->selectQuestOneId = 9;
      selector->menuBackSceneName = SceneName::SceneCharaEdit;
      errand = selector;
    } else {
      auto shop = MakeShared<SceneShopArgs>();
      shop->resultNextSceneName = SceneName::SceneCharaEdit;
      errand = shop;
    }
    static_cast<GrowItemWindows::Host&>(grow).RequestScene(c.source, errand);
    ASSERT_TRUE(Reached(c.source));
    const Shared<SceneArgs> received = c.source == SceneName::SceneShop
                                           ? Shared<SceneArgs>(RecordingScene<SceneShopArgs>::received)
                                           : Shared<SceneArgs>(RecordingScene<SceneBattleSelectorArgs>::received);
    EXPECT_EQ(received, errand);
  }
}

// Back from where a friend's window on the all-list led (a quest, the dress-up's way elsewhere): the list comes up at
// once with that window open again on her. She is shown once: the rest of the visit is the player's own, and the top
// menu's next screen comes after its closing.
TEST_F(SceneCharaEditTest, BackToTheAllListAFriendsWindowOpensAgainOnHerOnce) {
  struct Case {
    const char* name;
    bool detail;
    bool dress;
  };
  const Case cases[] = {
      {"her detail window", true, false},
      {"her dress-up window", false, true},
      {"neither, from her view at home", false, false},
  };
  // The all-list and the accessory screens keep their sorts there.
  Node::Create("SortFilter").Add<SortFilterManager>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Go(SceneName::SceneHome));
    auto args = MakeShared<SceneCharaEditArgs>();
    args->detailCharaId = kHero;
    args->openDetailWindow = c.detail;
    args->openDressWindow = c.dress;
    ASSERT_TRUE(Go(SceneName::SceneCharaEdit, args));
    RunFrames(30);
    EXPECT_EQ(Scene().CurrentMode(), Mode::CHARA_PHOTO_ALL);
    CharaWindowCtrl& detail = CanvasManager::HdlCharaWindowCtrl();
    DressUpWindowCtrl& dress = CanvasManager::HdlDressUpWindowCtrl();
    // The friend that each window shows, 0 for a window that is closed.
    const auto on = [](bool open, const Shared<CharaPackData>& chara) { return open && chara ? chara->id : 0; };
    EXPECT_EQ(on(detail.IsActive(), detail.CurrentChara()), c.detail ? kHero : 0);
    EXPECT_EQ(on(dress.IsActive(), dress.CurrentChara()), c.dress ? kHero : 0);
    EXPECT_EQ(args->detailCharaId, 0);
    if (detail.IsActive()) detail.Close();
    if (dress.IsActive()) dress.Close();
    RunFrames(30);
    TapReturn();
    ASSERT_TRUE(RunUntil([] { return Scene().CurrentMode() == Mode::TOP; }));
    RunFrames(30);
    CharaShell::Tap(Scene().Gui().Btn_CharaDeck->GetNode(), 1);
    ASSERT_EQ(Scene().CurrentMode(), Mode::DECK);
    EXPECT_TRUE(Scene().Gui().baseObj->IsActive()) << "the top menu plays its closing";
  }
}

TEST_F(SceneCharaEditTest, AnAccessoryRecordIsUsedOnce) {
  Node::Create("SortFilter").Add<SortFilterManager>();
  auto args = MakeShared<SceneCharaEditArgs>();
  args->growAccessoryId = 999999;
  ASSERT_TRUE(Go(SceneName::SceneCharaEdit, args));
  RunFrames(30);
  EXPECT_EQ(Scene().CurrentMode(), Mode::ACCESSORY_GROW);
  EXPECT_EQ(args->growAccessoryId, 0);
}

}  // namespace
