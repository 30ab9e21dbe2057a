// Each place that keeps a party of its own, the quests, the normal PvP season and the special one, at the edge where
// they differ: a party kept in one is stored as that place's party, and the others keep theirs.
#include "chara/party/sel_chara_deck_ctrl.h"
#include "data/deck/data_manager_deck.h"
#include "data/mst/mst_pvp.h"
#include "data/user/data_manager_user_info.h"
#include "engine/ui/hit_test.h"
#include "net/protocol/deck.h"
#include "net/protocol/player.h"
#include "tests/support/data/chara_world.h"
#include "tests/support/ui/shell_test.h"
#include "ui/sort/sort_window_ctrl.h"

namespace {

using Category = UserDeckData::Category;

constexpr int kQuestParty = 2;
constexpr int kPvpParty = 101;
constexpr int kSpecialParty = 102;
constexpr int kSpecialSeason = 7;

Protocol::Decks Party(int id, std::vector<int> members) {
  Protocol::Decks party{.deck_id = id, .deck_name = fmt::format("隊伍{}", id), .master_skil_id = 80001};
  for (const int member : members) {
    party.deck.push_back({.deck_idx = static_cast<int>(party.deck.size()) + 1, .chara_id = member, .wait_skill = 1});
  }
  return party;
}

// Which party each place opens on.
struct Current {
  bool operator==(const Current&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Current& c) {
    return out << "quests " << c.quest << ", PvP " << c.pvp << ", special PvP " << c.special;
  }
  int quest = 0;
  int pvp = 0;
  int special = 0;
};

class PartyContextsTest : public CharaWorld {
 protected:
  PartyContextsTest() {
    AddRows<ORVFW::Mst::MstPvpData>({{.pvpId = 3}});
    AddRows<ORVFW::Mst::MstPvpSeasonData>(
        {{.typeId = 2, .seasonId = kSpecialSeason, .pvpId = 3, .seasonEndDatetime = TimeInDays(10)}});
    BuildTables();
    InstallShell();
    CanvasManager::HdlOpenWindowSortFilter().Initialize();
    for (const int id : {kPartner, kHero, kHeroGroupMate}) Own({.chara_id = id, .level = 10});
    DataManager::DmDeck().UpdateUserDataByServer(
        {Party(1, {kHero, 0, 0, 0, -1}), Party(kQuestParty, {kHero, 0, 0, 0, -1}),
         Party(kPvpParty, {kHero, 0, 0, 0, 0}), Party(kSpecialParty, {kHero, 0, 0, 0, 0})});
    DataManager::DmUserInfo().optionData = MakeShared<UserOptionData>(Options());
    server.AlwaysAnswer<DeckUpdateCmd>();
    server.AlwaysAnswer<OptionSetCmd>();
    RunFrames();
  }

  // Each place on a party of its own.
  static UserOptionData Options() {
    UserOptionData options;
    options.CurrentQuestParty = kQuestParty;
    options.CurrentPvpParty = kPvpParty;
    options.CurrentSpPvpParty = kSpecialParty;
    return options;
  }
  static Current Stored() {
    const UserOptionData& options = *DataManager::DmUserInfo().optionData;
    return {options.CurrentQuestParty, options.CurrentPvpParty, options.CurrentSpPvpParty};
  }
  void Tap(const Node& node) {
    const Vec2 point = ui::ScreenRect(node).Center();
    platform::Input::Current().PressTouch(point);
    RunFrames();
    platform::Input::Current().ReleaseTouch(point);
    RunFrames(15);
  }
};

// In each place in turn, the player turns to the place's other party, puts a second member in and keeps it by the
// edit's OK, which stores that party as the place's own: the other places keep theirs.
TEST_F(PartyContextsTest, APartyKeptInOnePlaceIsThatPlacesPartyAndTheOthersKeepTheirs) {
  struct Place {
    const char* name;
    PartyEditor::SetupParam setup;
    int opensOn;
    int otherTab;
    Current after;
  };
  const Place places[] = {
      {"the quests", {.callScene = SceneName::SceneCharaEdit}, kQuestParty, 0, {1, kPvpParty, kSpecialParty}},
      {"the normal PvP season",
       {.callScene = SceneName::ScenePvpDeck, .deckCategory = Category::PVP},
       kPvpParty,
       1,
       {kQuestParty, kSpecialParty, kSpecialParty}},
      {"the special PvP season",
       {.callScene = SceneName::ScenePvpDeck, .deckCategory = Category::PVP, .pvpSeasonId = kSpecialSeason},
       kSpecialParty,
       0,
       {kQuestParty, kPvpParty, kPvpParty}},
  };
  for (const Place& place : places) {
    *DataManager::DmUserInfo().optionData = Options();
    auto& editor = static_cast<SelCharaDeckCtrl&>(CanvasManager::HdlSelCharaDeck());
    editor.Setup(place.setup, -1);
    editor.SetActive(true, true);
    RunFrames(15);
    EXPECT_EQ(editor.GetDeckId(), place.opensOn) << place.name << " opens on its own party";
    Tap(editor.guiData->charaDeck.DeckTab->Tabs().at(place.otherTab)->GetNode());
    CharaDeckGUI::IconChara& second = *editor.guiData->charaDeck.iconCharaPacks.at(1).iconChara;
    Tap(second.Base_CharaBlank->GetNode());
    CharaDeckGUI::IconChara* partner = editor.guiData->SearchIconChara(CharaDeckGUI::FrameType::RESERVE, kPartner);
    ASSERT_NE(partner, nullptr) << place.name;
    Tap(partner->iconCharaSet.iconCharaCtrl->GetNode());
    const std::size_t sent = server.Requests<DeckUpdateCmd>().size();
    Tap(editor.guiData->charaDeck.Btn_EditOk->GetNode());
    ASSERT_TRUE(Answered()) << place.name;
    ASSERT_EQ(server.Requests<DeckUpdateCmd>().size(), sent + 1) << place.name << ": the edit is sent";
    EXPECT_EQ(Stored(), place.after) << "after an edit in " << place.name;
    editor.SetActive(false, true);
    RunFrames(15);
  }
}

}  // namespace
