// The profile's edits that concern the player's friends (the favourite and the lent ones), touched as a player touches
// them.
#include <gmock/gmock.h>

#include "chara/loan/loan_editing.h"
#include "core/scene/scene_manager.h"
#include "core/scene/scene_table.h"
#include "core/upcall.h"
#include "data/scene_args/scene_profile_args.h"
#include "data/user/data_manager_user_info.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "net/protocol/gacha.h"
#include "social/profile/scene_profile.h"
#include "social/profile/sel_profile_ctrl.h"
#include "tests/support/ui/chara_shell.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/scroll/reuse_scroll.h"
#include "ui/shell/canvas_manager.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace {

using Mode = SelProfileCtrl::Mode;
using ORVFW::Http::ActionTypeMask;
using testing::ElementsAre;

class ProfileFriendsScreen : public CharaShell {
 protected:
  ProfileFriendsScreen() {
    Upcall<LoanEditor>::Wire<PartyPanelLoanEditor>();
    BuildShell();
    RunFrames();
    screen =
        &SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Screen").Add<SelProfileCtrl>();
    DataManager::UpdateUserOption({});
    Own({.chara_id = kPartner});
    Own({.chara_id = kHero});
    Protocol::PlayerInfo player{.player_name = "旅人", .player_type = 1, .favorite_chara_id = kPartner};
    DataManager::UpdateUserAssetByAssets({Share(player)});
    // A stored list shorter than the seven slots, one photo lent.
    DataManager::DmUserInfo().loanPackList = {{kPartner, {55}}, {0, {}}};
    screen->Init();
    screen->Setup(false, false, false);
    RunFrames(15);
  }

  static CguiOpenWindowCtrl& Basic() { return CanvasManager::HdlOpenWindowBasic(); }
  static const std::string& Message() { return Basic().m_MassageText->Text(); }
  void Choose(std::string_view button) {
    ASSERT_TRUE(RunUntil([] { return Basic().FinishedOpen(); }));
    Tap(Basic().GetNode().At("Base/Window"_path).At(EnginePath(button)));
  }

  Node& Gui() const { return screen->GetNode().Child(0); }
  Node& Deck() const { return Gui().At("HelperChange/All/DeckSelect"_path); }
  void OpenEditing() {
    Tap(Gui().At("ProfileAll/All/Helper/Btn_Helper"_path));
    ASSERT_TRUE(RunUntil([this] { return screen->currentMode() == Mode::HELPER_CHANGE; }));
    RunFrames(15);
  }
  void RemoveAllPhotos() {
    Tap(Deck().At("RadioBtns/Btn_Right"_path));
    Tap(Deck().At("Btn_PhotoCansel/Btn_Base"_path));
    EXPECT_EQ(Message(), "將把選定隊伍的所有相片解除。\n\n確定進行嗎？");
    Choose("ButtonR");
    RunFrames(15);
  }
  void Back() {
    screen->OnClickReturnButton();
    RunFrames(15);
  }

  SelProfileCtrl* screen = nullptr;
};

// The card's helper row: the lent friend in the first slot, and every empty slot names the attribute that it takes.
TEST_F(ProfileFriendsScreen, EachEmptyHelperSlotNamesItsAttribute) {
  const auto slot = [this](int number) -> Node& {
    return Gui().At(EnginePath(fmt::format("ProfileAll/All/Helper/Chara_All/Icon_0{}", number)));
  };
  for (const char* note : {"Empty/Icon_Atr", "Empty/Txt_Attr", "Empty/Txt_None"}) {
    EXPECT_FALSE(slot(1).At(EnginePath(note)).IsActiveInHierarchy()) << note;
  }
  const std::pair<int, const char*> empty[] = {{2, "有趣"}, {3, "友善"}, {4, "輕鬆"},
                                               {5, "可愛"}, {6, "活潑"}, {7, "自由"}};
  for (const auto& [number, attribute] : empty) {
    EXPECT_EQ(slot(number).At<ui::Label>("Empty/Txt_Attr"_path).Text(), attribute) << number;
    EXPECT_TRUE(slot(number).At("Empty/Txt_Attr"_path).IsActiveInHierarchy()) << number;
    EXPECT_TRUE(slot(number).At("Empty/Txt_None"_path).IsActiveInHierarchy()) << number;
  }
  // 有趣's slot shows her icon.
  EXPECT_EQ(slot(2).At<ui::Image>("Empty/Icon_Atr"_path).GetSprite().Get(),
            ui::Sprite::Named(IconCharaCtrl::Attribute2IconName(CharaDef::AttributeType::RED)).Get());
}

TEST_F(ProfileFriendsScreen, WithoutChangesBackReturnsToTheCardAndSendsNothing) {
  OpenEditing();
  Back();
  ASSERT_TRUE(RunUntil([this] { return screen->currentMode() == Mode::TOP; }));
  EXPECT_TRUE(server.Requests<MyHelperChangeCmd>().empty());
}

// The blue slot lists only blue friends; the one chosen goes into the slot, and 決定 sends the seven slots once.
TEST_F(ProfileFriendsScreen, ASlotListsItsAttributeAndTheChosenFriendIsSentOnOK) {
  OpenEditing();
  // An empty slot answers on its blank base.
  Tap(Deck().At("DeckWindow/Icon_Chara04"_path).Child(0).At("Base_CharaBlank"_path));
  const auto candidate = [this](int charaId) -> Node* {
    for (const Ref<IconCharaCtrl>& icon : Deck().At("CharaAll/ScrollView"_path).GetAllInChildren<IconCharaCtrl>()) {
      if (icon->charaPackData && icon->charaPackData->id == charaId) return &icon->GetNode();
    }
    return nullptr;
  };
  EXPECT_EQ(candidate(kPartner), nullptr) << "she is not blue";
  ASSERT_NE(candidate(kHero), nullptr);
  Tap(*candidate(kHero));
  EXPECT_TRUE(server.Requests<MyHelperChangeCmd>().empty());

  server.Answer<MyHelperChangeCmd>();
  Tap(Deck().At("Btn_EditOk"_path));
  ASSERT_TRUE(RunUntil(ScriptedServer::IsIdle));
  RunFrames(15);
  ASSERT_EQ(server.Requests<MyHelperChangeCmd>().size(), 1U);
  const auto sent = server.Requests<MyHelperChangeCmd>()[0].helperList;
  ASSERT_EQ(sent.size(), 7U);
  EXPECT_EQ(sent[0].chara_id, kPartner);
  EXPECT_EQ(sent[0].photo_id00, 55) << "the slot keeps its photo";
  EXPECT_EQ(sent[3].chara_id, kHero);
  EXPECT_EQ(screen->currentMode(), Mode::HELPER_CHANGE);

  // Nothing is left unsent: back returns to the card without asking.
  Back();
  ASSERT_TRUE(RunUntil([this] { return screen->currentMode() == Mode::TOP; }));
  EXPECT_EQ(server.Requests<MyHelperChangeCmd>().size(), 1U);
}

// The blue slot's list holds its remove entry and the one blue friend: one full row, and the row more that the
// candidate list keeps past its full rows.
TEST_F(ProfileFriendsScreen, TheCandidateListKeepsOneRowMoreThanItsFullRows) {
  OpenEditing();
  Tap(Deck().At("DeckWindow/Icon_Chara04"_path).Child(0).At("Base_CharaBlank"_path));
  EXPECT_EQ(Deck().At("CharaAll/ScrollView"_path).Require<ReuseScroll>().ItemNum(), 2);
}

TEST_F(ProfileFriendsScreen, AShortcutWithChangesAsksAndDiscardingMovesWithoutSending) {
  OpenEditing();
  RemoveAllPhotos();
  EXPECT_TRUE(screen->OnClickMoveSequenceButton(SceneName::SceneMission, nullptr));
  RunFrames(15);
  EXPECT_EQ(Message(), "隊伍編成已變更");
  Choose("ButtonL");
  ASSERT_TRUE(RunUntil([] { return SceneManager::Instance()->RequestNextScene() == SceneName::SceneMission; }));
  EXPECT_TRUE(server.Requests<MyHelperChangeCmd>().empty());
  EXPECT_THAT(DataManager::DmUserInfo().loanPackList.at(0).photoDataIdList, ElementsAre(55));
}

// After a closed question the shortcut that asked was remembered, and a later back carried it out.
TEST_F(ProfileFriendsScreen, AClosedQuestionForgetsItsShortcutAndSavingSendsTheWholeListOnce) {
  OpenEditing();
  RemoveAllPhotos();
  EXPECT_TRUE(server.Requests<MyHelperChangeCmd>().empty()) << "nothing is sent before the list is confirmed";

  EXPECT_TRUE(screen->OnClickMoveSequenceButton(SceneName::SceneHome, nullptr));
  RunFrames(15);
  EXPECT_EQ(Message(), "隊伍編成已變更");
  Choose("BtnClose");
  RunFrames(15);
  EXPECT_EQ(screen->currentMode(), Mode::HELPER_CHANGE);
  EXPECT_TRUE(server.Requests<MyHelperChangeCmd>().empty());

  server.Answer<MyHelperChangeCmd>();
  Back();
  EXPECT_EQ(Message(), "隊伍編成已變更");
  Choose("ButtonR");
  ASSERT_TRUE(RunUntil([this] { return screen->currentMode() == Mode::TOP; }));
  EXPECT_NE(SceneManager::Instance()->RequestNextScene(), SceneName::SceneHome);

  ASSERT_EQ(server.Requests<MyHelperChangeCmd>().size(), 1U);
  const auto sent = server.Requests<MyHelperChangeCmd>()[0].helperList;
  ASSERT_EQ(sent.size(), 7U);
  EXPECT_EQ(sent[0].chara_id, kPartner);
  EXPECT_EQ(sent[0].photo_id00, 0);
  EXPECT_THAT(DataManager::DmUserInfo().loanPackList.at(0).photoDataIdList, ElementsAre(0, 0, 0, 0));
}

TEST_F(ProfileFriendsScreen, DiscardingKeepsTheStoredListAndTheNextVisitStartsFromIt) {
  OpenEditing();
  RemoveAllPhotos();
  Back();
  Choose("ButtonL");
  ASSERT_TRUE(RunUntil([this] { return screen->currentMode() == Mode::TOP; }));
  EXPECT_TRUE(server.Requests<MyHelperChangeCmd>().empty());
  EXPECT_THAT(DataManager::DmUserInfo().loanPackList.at(0).photoDataIdList, ElementsAre(55));

  // The working copy is read again from the stored list: its photo can be removed once more.
  OpenEditing();
  RemoveAllPhotos();
  Back();
  EXPECT_EQ(Message(), "隊伍編成已變更");
}

// The profile scene entered from the home through the scene manager, as the game enters it, in the place of the
// fixture's screen: a refusal's window enters it anew.
class ProfileFriendsScene : public ProfileFriendsScreen {
 protected:
  void SetUp() override {
    screen->GetNode().Destroy();
    // The gachas' list, which the menu bar fetches for its campaign marks once a scene shows it.
    server.AlwaysAnswer<GachaCmd>();
    SceneTable::Current().Add<SceneProfile, SceneProfileArgs>(SceneName::SceneProfile);
    ASSERT_NO_FATAL_FAILURE(Enter(SceneName::SceneHome));
    SceneManager::Instance()->SetNextScene(SceneName::SceneProfile);
    ASSERT_NO_FATAL_FAILURE(Entered());
  }
  // Waits for the profile scene to be the current one, and takes its screen.
  void Entered() {
    ASSERT_TRUE(RunUntil([] {
      return !SceneManager::Instance()->IsSceneChange() &&
             SceneManager::Instance()->CurrentSceneName() == SceneName::SceneProfile;
    }));
    RunFrames(15);
    const Ref<SelProfileCtrl> entered = SceneManager::Instance()
                                            ->GetBaseCanvas(SceneManager::CanvasType::FRONT)
                                            .FindDescendant("SceneProfile"_path)
                                            ->Get<SelProfileCtrl>();
    ASSERT_TRUE(entered);
    screen = &*entered;
  }
};

// A save whose answer never came left the editing, and showed the list, as if it had been saved. On the profile
// scene the refusal's window enters the screen anew: its card, with the stored list, whose editing holds the stored
// photo again.
TEST_F(ProfileFriendsScene, AnUnansweredSaveEntersTheScreenAnewWithTheStoredList) {
  OpenEditing();
  RemoveAllPhotos();
  server.Refuse<MyHelperChangeCmd>(ActionTypeMask::REFRESH);
  Back();
  Choose("ButtonR");
  ASSERT_TRUE(RunUntil([this] { return shell.window.has_value(); }));
  shell.Press(0);
  EXPECT_EQ(shell.requested, SceneName::SceneProfile);
  ASSERT_TRUE(RunUntil([] { return SceneManager::Instance()->IsSceneChange(); }));
  ASSERT_NO_FATAL_FAILURE(Entered());
  EXPECT_EQ(screen->currentMode(), Mode::TOP);
  EXPECT_THAT(DataManager::DmUserInfo().loanPackList.at(0).photoDataIdList, ElementsAre(55));
  // The editing holds the stored photo again: removing it asks again, and back then asks.
  OpenEditing();
  RemoveAllPhotos();
  Back();
  EXPECT_EQ(Message(), "隊伍編成已變更");
}

TEST(FavoriteRulesTest, TheConfirmationPutsANicknameOnItsOwnLine) {
  EXPECT_EQ(FavoriteRules::ConfirmMessage("", "栗栗"), "確定要把「栗栗」設定為助手嗎？");
  EXPECT_EQ(FavoriteRules::ConfirmMessage("探險家", "小楓"), "探險家\n確定要把「小楓」設定為助手嗎？");
}

TEST_F(ProfileFriendsScreen, TheCurrentFavouriteAgainAsksNothingAnotherAsksAndIsSentOnYes) {
  Tap(Gui().At("ProfileAll/All/Btn_Favorite"_path));
  ASSERT_TRUE(RunUntil([this] { return screen->currentMode() == Mode::FAVORITE_CHANGE; }));
  RunFrames(15);
  Node& list = Gui().At("Favorite/All/WindowAll/ScrollView"_path);
  const auto cellOf = [&list](int charaId) -> Node* {
    for (const Ref<IconCharaCtrl>& icon : list.GetAllInChildren<IconCharaCtrl>()) {
      if (icon->charaPackData && icon->charaPackData->id == charaId) return &icon->GetNode();
    }
    return nullptr;
  };
  ASSERT_NE(cellOf(kPartner), nullptr);
  Tap(*cellOf(kPartner));
  EXPECT_FALSE(screen->IsProcessing()) << "she is the favourite already";

  ASSERT_NE(cellOf(kHero), nullptr);
  Tap(*cellOf(kHero));
  EXPECT_THAT(Message(), testing::EndsWith("」設定為助手嗎？"));
  Choose("ButtonL");
  RunFrames(15);
  EXPECT_TRUE(server.Requests<PlayerInfoChangeCmd>().empty());
  EXPECT_EQ(screen->currentMode(), Mode::FAVORITE_CHANGE);

  Protocol::PlayerInfo answered{.player_name = "旅人", .player_type = 1, .favorite_chara_id = kHero};
  server.Answer<PlayerInfoChangeCmd>(
      {.assets = {.player_info = Share(answered)}, .result_name = 1, .result_comment = 1});
  Tap(*cellOf(kHero));
  Choose("ButtonR");
  ASSERT_TRUE(RunUntil([this] { return screen->currentMode() == Mode::TOP; }));
  ASSERT_EQ(server.Requests<PlayerInfoChangeCmd>().size(), 1U);
  EXPECT_EQ(server.Requests<PlayerInfoChangeCmd>()[0].playerInfo.favorite_chara_id, kHero);
  EXPECT_EQ(DataManager::DmUserInfo().favoriteCharaId, kHero);
}

// Two owned friends fill two of a row's three columns: a card past the list's end gives up nothing of its place, where
// the two once stretched across the whole row, and a single one across it all.
TEST_F(ProfileFriendsScreen, TheFavouritesOfAShortRowKeepTheirColumns) {
  Tap(Gui().At("ProfileAll/All/Btn_Favorite"_path));
  ASSERT_TRUE(RunUntil([this] { return screen->currentMode() == Mode::FAVORITE_CHANGE; }));
  RunFrames(15);
  std::vector<Rect> cards;
  Node* row = nullptr;
  for (const Ref<IconCharaCtrl>& icon :
       Gui().At("Favorite/All/WindowAll/ScrollView"_path).GetAllInChildren<IconCharaCtrl>()) {
    if (!icon->charaPackData) continue;
    cards.push_back(ui::ScreenRect(icon->GetNode()));
    row = icon->GetNode().RawParent();
  }
  ASSERT_EQ(cards.size(), 2U);
  ASSERT_NE(row, nullptr);
  EXPECT_FLOAT_EQ(cards[0].width, cards[1].width);
  EXPECT_LT(cards[0].x + cards[0].width, cards[1].x);
  // The third column stays empty beside them.
  EXPECT_GT(ui::ScreenRect(*row).x + ui::ScreenRect(*row).width - (cards[1].x + cards[1].width), cards[1].width);
}

}  // namespace
