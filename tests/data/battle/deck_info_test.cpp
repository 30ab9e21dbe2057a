/*
 * Checks how a DeckInfo is put together from four sources: the player's stored deck, a PvP
 * opponent's record, a debug party and a scenario party. The fixture registers a tactics table and
 * builds the master tables, after which a test may add owned characters and photos before it
 * constructs the deck. What differs between the sources is how many photo frames a slot gets,
 * where the helper stands and how levels are capped.
 */
#include "data/battle/deck_info.h"

#include "data/accessory/owned_accessory.h"
#include "data/battle/debug_party.h"
#include "data/deck/data_manager_deck.h"
#include "net/protocol/pvp.h"
#include "tests/support/data/chara_world.h"

namespace {

using Condition = TacticsParam::Tactics::Type;
using testing::ElementsAre;
using testing::IsEmpty;

// Reduces handles to booleans, so a matcher can state which places are taken without naming the
// objects in them.
template <class Handles>
std::vector<bool> Filled(const Handles& handles) {
  return Select(handles, [](const auto& handle) { return static_cast<bool>(handle); });
}

class BattleDecks : public CharaWorld {
 protected:
  BattleDecks() {
    // The first condition offers thresholds 3 and 5 and the second offers none. The table has to
    // be registered before BuildTables reads it.
    AddParameter("TacticsParam",
                 TacticsParam{{{.type = Condition::TURN_NUM, .param = {3, 5}}, {.type = Condition::HP_PER}}});
    BuildTables();
  }
};

TEST_F(BattleDecks, ThePlayersPartyKeepsOnlyPhotosInOpenPockets) {
  // One open frame is the point here: the deck names photos 8 and 9, yet the second one must be
  // dropped.
  const auto hero = Own({.chara_id = kHero, .photo_frame_step = 1});
  Hold({{80003, 1}});
  DataManager::UpdateUserAssetByAssets({.update_photo_list = {{{8, kPhoto}, {9, kPhoto}}}});
  DataManager::DmDeck().UpdateUserDataByServer({{.deck_id = 1,
                                                 .master_skil_id = 80003,
                                                 .deck = {{1, kHero, 8, 9}, {3, -1}},
                                                 .tactics_param2 = 1,
                                                 .tactics_param3 = 2}});

  const DeckInfo alone(1, nullptr, 0);
  EXPECT_THAT(alone.deckData, ElementsAre(hero, nullptr, nullptr, nullptr, nullptr));
  // The record's slot 3 holds -1 instead of a character, which marks the helper's place, index 2
  // counted from zero.
  EXPECT_EQ(alone.deckHelperIndex, 2);
  EXPECT_THAT(Filled(alone.equipPhotoList[0]), ElementsAre(true, false, false, false));
  EXPECT_THAT(alone.waitAction, ElementsAre(false, true, false, true, true));
  EXPECT_EQ(alone.masterSkill->id, 80003);
  EXPECT_EQ(alone.aiType, CharaDef::AiType::STUPID);
  // tactics_param3 counts from one, so 2 picks the second entry of {3, 5}.
  EXPECT_EQ(alone.tacticsValue, 5);

  const auto lent = PhotoPackData::MakeDummy(77, kPhoto);
  const DeckInfo helped(1, CharaPackData::MakeInitial(kPartner), {lent, lent});
  EXPECT_THAT(helped.equipPhotoList[2], ElementsAre(lent, nullptr, nullptr, nullptr));
  EXPECT_EQ(helped.CalcTotalPlasmPoint(), 14);
}

TEST_F(BattleDecks, AnOpponentHasFourFramesInEverySlot) {
  // The opponent's record gives no frame step, and still the photo in second place survives. The
  // list keeps its own length of two instead of being padded to five.
  const DeckInfo deck(
      Protocol::OppUser{.opp_chara_list = {{}, {.chara_id = kHero, .level = 9, .photo_list = {{}, {5, kPhoto, 3}}}},
                        .tactics_param2 = ToInt(Condition::HP_PER),
                        .tactics_param3 = 1});
  EXPECT_THAT(Filled(deck.deckData), ElementsAre(false, true));
  EXPECT_EQ(std::pair(deck.deckData[1]->id, deck.deckData[1]->dynamicData->level), std::pair(kHero, 9));
  EXPECT_THAT(Filled(deck.equipPhotoList[0]), ElementsAre(false, false, false, false));
  EXPECT_THAT(Filled(deck.equipPhotoList[1]), ElementsAre(false, true, false, false));
  // HP_PER has no thresholds in the table, so there is nothing for index 1 to pick and -1 results.
  EXPECT_EQ(deck.tacticsValue, -1);
}

TEST_F(BattleDecks, AComputerOpponentDrawsItsTactics) {
  // The set gathers fifty draws: all three values must turn up at least once and no other may,
  // although the record itself names fixed tactics.
  std::set<int> thresholds;
  for (int i = 0; i < 50; ++i) {
    thresholds.insert(
        DeckInfo(Protocol::OppUser{.tactics_param2 = 1, .tactics_param3 = 1, .npc_flag = 1}).tacticsValue);
  }
  EXPECT_THAT(thresholds, ElementsAre(-1, 3, 5));
}

TEST_F(BattleDecks, AuthoredPartiesAreHeldToTheLevelCaps) {
  DebugParty party{.masterSkill = 80003, .masterSkillLevel = 4};
  // Index 4 is the helper's place in a debug party. Level 99 is cut to 40 at rank 3, and the
  // photo's 99 to 12.
  party.friends[4] = {
      .id = kHero, .rank = 3, .level = 99, .miracleMax = true, .photo = {{kPhoto, 99, 0}, {}}, .accessory = {110001}};
  const DeckInfo deck(party);
  const CharaDynamicData& helper = *deck.deckData[4]->dynamicData;
  EXPECT_EQ(helper.OwnerType, CharaDynamicData::CharaOwnerType::Helper);
  EXPECT_EQ(helper.level, 40);
  EXPECT_EQ(helper.PhotoFrameTotalStep(), 2);
  EXPECT_TRUE(helper.isArtsMaxEnable());
  EXPECT_EQ(helper.accessory->CharaId, kHero);
  EXPECT_EQ(deck.equipPhotoList[4][0]->dynamicData.level, 12);
  EXPECT_FALSE(deck.equipPhotoList[4][0]->IsInvalid());
  EXPECT_THAT(deck.equipPhotoList[0], IsEmpty());
  EXPECT_EQ(deck.masterSkill->dynamicData.level, 4);

  // Rank 4 raises the cap to 50, and a scenario party has no helper, hence index -1.
  const DeckInfo story(Share(ScenarioParty{{{}, {.id = kHero, .clothItem = kClothes, .rank = 4, .level = 99}}}));
  EXPECT_EQ(story.deckData.at(1)->dynamicData->level, 50);
  EXPECT_EQ(story.deckData.at(1)->equipClothImageId(), 9);
  EXPECT_EQ(story.deckHelperIndex, -1);
}

}  // namespace
