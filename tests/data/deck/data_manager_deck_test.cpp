/*
 * Parties come in as server records, are kept by id and are handed out as shared objects that
 * later answers update in place. Edits go to a clone, which reaches the held party only through an
 * answered update command. Characters and photos have to be given to the player before a party's
 * totals count them.
 */
#include "data/deck/data_manager_deck.h"

#include "tests/support/data/chara_world.h"

namespace {

using Category = UserDeckData::Category;
using testing::ElementsAre;
using testing::IsEmpty;

class Parties : public CharaWorld {
 protected:
  Parties() { BuildTables(); }

  static DataManagerDeck& Decks() { return DataManager::DmDeck(); }
};

TEST_F(Parties, AreFiledByTheRangeOfTheirIds) {
  // Both ends of each range are tried: 101 to 200 is PVP, 201 to 300 is TRAINING, and 301 is not
  // kept. Within a category the order of arrival stays, so 100 comes before 0.
  for (const int id : {100, 0, 101, 200, 201, 300, 301}) Decks().UpdateUserDataByServer({{.deck_id = id}});
  const auto held = Decks().GetUserDeckById(200);
  server.Answer<DeckListCmd>({.decks = {{.deck_id = 200, .deck_name = "renamed"}}});
  Decks().RequestActionGetPvpDeck();
  ASSERT_TRUE(Answered());

  const auto ids = [](Category category) {
    return Select(Decks().GetUserDeckList(category), [](const auto& deck) { return deck->id; });
  };
  EXPECT_THAT(ids(Category::INVALID), ElementsAre(100, 0));
  EXPECT_THAT(ids(Category::PVP), ElementsAre(101, 200));
  EXPECT_THAT(ids(Category::TRAINING), ElementsAre(201, 300));
  EXPECT_FALSE(Decks().GetUserDeckById(301));
  EXPECT_EQ(held->name, "renamed");
}

TEST_F(Parties, SlotsThatTheServerLeavesOutAreEmpty) {
  UserDeckData deck;
  // Rows name their slot from 1, so {3, kHero, ...} fills index 2, and slots 0 and 6 are ignored.
  // The last number is 2 for a waiting skill turned off and 1 for one turned on.
  deck.UpdateByServer({.deck = {{3, kHero, 0, 8, 0, 0, 2}, {1, -1, 0, 0, 0, 9, 1}, {0, 7}, {6, 7}}});
  EXPECT_THAT(deck.charaIdList, ElementsAre(-1, 0, kHero, 0, 0));
  EXPECT_THAT(deck.waitSkillList, ElementsAre(true, true, false, true, true));
  EXPECT_THAT(deck.equipPhotoList[1], IsEmpty());
  EXPECT_EQ(deck.GetHelperIndex(), 0);
  EXPECT_EQ(deck.IsEquipPhoto(8), kHero);
  EXPECT_EQ(deck.IsEquipPhoto(9), -1);
  EXPECT_EQ(deck.IsEquipPhoto(10), 0);
  EXPECT_THAT(deck.CreateByServer().deck.at(1), testing::FieldsAre(2, 0, 0, 0, 0, 0, 1));
}

TEST_F(Parties, AnEditedCloneReplacesThePartyOnceTheServerHasTakenIt) {
  for (const int id : {kHero, kPartnerVariant}) Own({.chara_id = id, .level = 1, .rank = 3, .photo_frame_step = 1});
  DataManager::UpdateUserAssetByAssets({.update_photo_list = {{{.photo_id = 8, .item_id = kPhoto, .level = 1}}}});
  Decks().UpdateUserDataByServer({{.deck_id = 1}});
  const auto held = Decks().GetUserDeckById(1);
  const auto edited = held->Clone();
  edited->charaIdList = {-1, kHero, 0, kPartnerVariant, kHeroGroupMate};
  edited->equipPhotoList.assign(5, {0, 0, 0, 0});
  edited->equipPhotoList[1][0] = 8;
  edited->waitSkillList[3] = false;
  edited->pvpTacticsTermsValueId = 2;
  // 1099, 250, 120 with the photo. The last slot's character is not owned.
  EXPECT_EQ(edited->CalcDeckPelkaStatusWithPhoto(true), 1870);
  EXPECT_EQ(edited->CalcTotalPlasmPoint(true), 7);
  EXPECT_EQ(edited->CalcTotalPlasmPoint(false), 14);

  server.Answer<DeckUpdateCmd>();
  Decks().RequestActionUpdateDeck(*edited);
  EXPECT_NE(*held, *edited);
  ASSERT_TRUE(Answered());
  EXPECT_EQ(*held, *edited);
  EXPECT_EQ(server.Requests<DeckUpdateCmd>().at(0).decks.at(0).pelkastatus, 1870 + 1600);

  Decks().UpdateUserDataByTutorial(1, {0, 0, kPartner, 0, 0}, true, 80001);
  EXPECT_EQ(held->IsEquipPhoto(-1), kPartner);
  EXPECT_EQ(held->IsEquipPhoto(8), 0);
}

}  // namespace
