// Each place that keeps a party of its own, the quests, the normal PvP season and the special one, at the edge where
// they differ: a party edited in one is stored as that place's party, and the others keep theirs.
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
    auto& options = DataManager::DmUserInfo().optionData = MakeShared<UserOptionData>();
    options->CurrentQuestParty = kQuestParty;
    options->CurrentPvpParty = kPvpParty;
    options->CurrentSpPvpParty = kSpecialParty;
    server.AlwaysAnswer<DeckUpdateCmd>();
    server.AlwaysAnswer<OptionSetCmd>();
    RunFrames();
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

// The party shown is edited, a second member put in, and kept by the edit's OK, which stores it as the place's party
// too: as each place opens on its own, the three stay as they were.
TEST_F(PartyContextsTest, APartyEditedInOnePlaceIsThatPlacesPartyAndTheOthersKeepTheirs) {
  struct Place {
    const char* name;
    PartyEditor::SetupParam setup;
    int party;
  };
  const Place places[] = {
      {"the quests", {.callScene = SceneName::SceneCharaEdit}, kQuestParty},
      {"the normal PvP season", {.callScene = SceneName::ScenePvpDeck, .deckCategory = Category::PVP}, kPvpParty},
      {"the special PvP season",
       {.callScene = SceneName::ScenePvpDeck, .deckCategory = Category::PVP, .pvpSeasonId = kSpecialSeason},
       kSpecialParty},
  };
  for (const Place& place : places) {
    auto& editor = static_cast<SelCharaDeckCtrl&>(CanvasManager::HdlSelCharaDeck());
    editor.Setup(place.setup, -1);
    editor.SetActive(true, true);
    RunFrames(15);
    EXPECT_EQ(editor.GetDeckId(), place.party) << place.name << " opens on its own party";
    CharaDeckGUI::IconChara& second = *editor.guiData->charaDeck.iconCharaPacks.at(1).iconChara;
    Tap(second.Base_CharaBlank->GetNode());
    CharaDeckGUI::IconChara* partner = editor.guiData->SearchIconChara(CharaDeckGUI::FrameType::RESERVE, kPartner);
    ASSERT_NE(partner, nullptr) << place.name;
    Tap(partner->iconCharaSet.iconCharaCtrl->GetNode());
    const std::size_t sent = server.Requests<DeckUpdateCmd>().size();
    Tap(editor.guiData->charaDeck.Btn_EditOk->GetNode());
    ASSERT_TRUE(Answered()) << place.name;
    ASSERT_EQ(server.Requests<DeckUpdateCmd>().size(), sent + 1) << place.name << ": the edit is sent";
    EXPECT_EQ(DataManager::DmDeck().GetUserDeckById(place.party)->charaIdList.at(1), kPartner) << place.name;
    EXPECT_EQ(Stored(), (Current{kQuestParty, kPvpParty, kSpecialParty})) << "after an edit in " << place.name;
    editor.SetActive(false, true);
    RunFrames(15);
  }
}

}  // namespace
