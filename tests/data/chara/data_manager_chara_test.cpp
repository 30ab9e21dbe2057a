/*
 * Feeds server records, item counts and command answers into the player's data and checks what the
 * character packs, the outgoing requests and the stored results then hold. The fixture adds its
 * rows before it builds the tables; the tests then give the player characters with Own() and items
 * with Hold(). Where a command is sent, its answer is laid out beforehand, and Answered() has to
 * come back true before the request or its effect is read.
 */
#include "data/accessory/owned_accessory.h"
#include "data/item/data_manager_item.h"
#include "net/protocol/helper.h"
#include "tests/support/data/chara_world.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

class PlayerCharas : public CharaWorld {
 protected:
  PlayerCharas() {
    AddRows<MstCharaLevelItemData>({{13001, 0, 100, 100, 1}, {13002, 3, 100, 150, 1}});
    AddRows<MstCharaMotionItemData>({{.id = 500001, .charaId = kHero, .defaultFlag = 1},
                                     {.id = 500002, .charaId = kHero},
                                     {.id = 500003, .charaId = kHero}});
    BuildTables();
  }
};

TEST_F(PlayerCharas, AServerRecordUpdatesThePackInPlace) {
  const auto hero = Own(
      {.chara_id = kHero, .rank = 5, .limit_over_num = 2, .accessory = Share(Protocol::Accessory{.accessory_id = 7})});
  // This reference has to outlive the second record: the pack returned below is the same one, so
  // data shows the new values without being fetched again.
  const CharaDynamicData& data = *hero->dynamicData;
  EXPECT_EQ(data.OwnerType, CharaDynamicData::CharaOwnerType::User);
  EXPECT_EQ(data.limitLevel, 60);
  // Reading the flag also clears it, so the check after the second record shows that updating a
  // known character does not raise it again.
  EXPECT_TRUE(std::exchange(Charas().CharaMissionUpdateRequired, false));

  EXPECT_EQ(hero, Own({.chara_id = kHero,
                       .level = 3,
                       .exp = 350,
                       .rank = 6,
                       .kizuna_exp = 24,
                       .equip_clothes_id = kClothes,
                       .select_faceicon_id = 3,
                       .limit_over_num = 2,
                       .accessory = Share(Protocol::Accessory{.accessory_id = 8}),
                       .accessory_effect = 1,
                       .favorite_flag = 2}));
  EXPECT_FALSE(Charas().CharaMissionUpdateRequired);
  EXPECT_EQ(data.limitLevel, 76);
  // The record's exp is a running total: reaching level 3 has used up 300, so 350 leaves 50. In
  // the same way a kizuna_exp of 24 leaves 4.
  EXPECT_EQ(data.exp, 50);
  EXPECT_EQ(data.kizunaExp, 4);
  EXPECT_EQ(data.accessory->UniqId, 7);
  // In the record, 1 switches the accessory effect off, and a favorite_flag of 2 reads as false.
  EXPECT_FALSE(data.dispAccessoryEffect || data.favoriteFlag);
  EXPECT_EQ(data.IconName(), "Texture2D/Icon_Chara/Chara/icon_chara_0045_03");
  EXPECT_EQ(hero->equipClothImageId(), 9);
  EXPECT_TRUE(hero->equipLongSkirt());
}

// Shown where the player has not met the character yet: as one just met, at the first level of its lowest rank.
TEST_F(PlayerCharas, ACharacterNotYetMetShowsAsJustMet) {
  const auto pack = CharaPackData::MakeInitial(kHero);
  const CharaDynamicData& data = *pack->dynamicData;
  EXPECT_EQ(std::tuple(data.level, data.kizunaLevel, data.artsLevel, data.limitMiracleLevel()), std::tuple(1, 1, 1, 1));
  EXPECT_EQ(std::pair(data.rank, data.limitLevel), std::pair(3, 40));
}

TEST_F(PlayerCharas, PocketStepsAreDealtOutInTurn) {
  using Pocket = CharaDynamicData::PPParam;
  CharaDynamicData data;
  data.id = kHero;
  EXPECT_THAT(Select(data.PhotoPocket(), &Pocket::Flag), ElementsAre(true, false, false, false));
  // Steps go round the four pockets one at a time: 4 gives one to each, and 7 gives 2, 2, 2, 1.
  // One step leaves Hp at 100; the second lifts it to 105 in the first pocket but not in the
  // others.
  data.SetPhotoFrameTotalStep(4);
  EXPECT_EQ(data.PhotoPocket()[0].Hp, 100);
  data.SetPhotoFrameTotalStep(7);
  EXPECT_THAT(Select(data.PhotoPocket(), &Pocket::Step), ElementsAre(2, 2, 2, 1));
  EXPECT_THAT(Select(data.PhotoPocket(), &Pocket::Hp), ElementsAre(105, 100, 100, 100));
  data.UpdateByServer(Protocol::FollowsChara{.chara_id = kHero, .rank = 4});
  EXPECT_THAT(data.PhotoPocket(), testing::Each(FieldsAre(false, 0, 100, 100, 100)));
  EXPECT_EQ(data.limitLevel, 50);
}

TEST_F(PlayerCharas, ClothesContactsAndSkillsFollowTheItemCounts) {
  const auto hero = Own({.chara_id = kHero, .clothes_list = {kClothes}})->dynamicData;
  EXPECT_THAT(hero->haveClothesIdList, IsEmpty());
  // 500002 is left out for its count of 0, while 500001 is listed without being held because its
  // row has the default flag.
  Hold({{kClothes, 1}, {500002, 0}, {500003, 1}, {80003, 1}});
  EXPECT_THAT(hero->haveClothesIdList, ElementsAre(kClothes));
  EXPECT_THAT(hero->haveContactItemIdList.values_container(), ElementsAre(500001, 500003));

  const auto skill = Charas().GetUserMasterSkillData(80003);
  Hold({{80003, 2}});
  EXPECT_THAT(ValuesOf(Charas().GetUserMasterSkillMap()), ElementsAre(skill));
}

TEST_F(PlayerCharas, TheTotalStrengthIsSentOncePerChange) {
  Own({.chara_id = kHero, .level = 1, .rank = 3});
  Own({.chara_id = kPartner, .level = 50, .rank = 3});
  server.Answer<UpdateTotalPelkaStatusCmd>();
  Charas().RequestUpdateTotalPelkaStatus();
  // The second call comes before any answer and with the same total, and it must not add another
  // command.
  Charas().RequestUpdateTotalPelkaStatus();
  ASSERT_TRUE(Answered());
  const auto sent = server.Requests<UpdateTotalPelkaStatusCmd>();
  ASSERT_EQ(sent.size(), 1);
  EXPECT_EQ(sent[0].pelkastatus, 1600 + 4800);
}

TEST_F(PlayerCharas, ALevelUpSendsItemsInUseOrderAndKeepsBeforeAndAfter) {
  Own({.chara_id = kHero, .level = 1, .exp = 20, .rank = 3});
  const Protocol::Chara grown{.chara_id = kHero, .level = 3, .exp = 420, .rank = 3};
  server.Answer<CharaLevelUpCmd>({.assets = {.update_chara_list = std::vector{grown}},
                                  .level_result = {.chara_id = kHero, .success_status = 2, .returnitem = 1}});
  // kRankItem is dropped because it does not count as a level item, and 13002 goes out ahead of
  // 13001 although it was passed last.
  Charas().RequestActionCharaLevelup(kHero, {{13001, 1}, {kRankItem, 5}, {13002, 2}});
  ASSERT_TRUE(Answered());
  EXPECT_THAT(server.Requests<CharaLevelUpCmd>().at(0).use_items,
              ElementsAre(FieldsAre(13002, 2), FieldsAre(13001, 1)));
  // The new state comes first, level 3 with 420 - 300 = 120 exp, then the old one, level 1 with
  // 20.
  EXPECT_THAT(Charas().GetCharaLevelupResult(),
              FieldsAre(kHero, 3, 120, 1, 20, true, DataManagerChara::CharaLevelupResult::Status::SPECIAL_L));
}

TEST_F(PlayerCharas, ARankUpReportsTheBoardItemsThatItAdded) {
  Hold({{15001, 2}});
  // The list gives new counts, so 15001 goes from 2 to 5 and the result reports the difference, 3.
  // kRankItem arrives in the same answer but stays out of the result.
  server.Answer<CharaRankUpCmd>({.assets = {.update_item_list = {{{15001, 5}, {kRankItem, 1}}}}});
  Charas().RequestActionCharaRankup(kHero, 4);
  ASSERT_TRUE(Answered());
  EXPECT_THAT(Charas().RankUpResultPelkaBoardItem(), ElementsAre(ItemInput{15001, 3}));
  EXPECT_EQ(DataManager::DmItem().GetUserItemData(15001).num, 5);
}

TEST_F(PlayerCharas, PlainCommandsEncodeTheirSwitchesAndApplyTheAssets) {
  server.Answer<CharaAccessoryEquipCmd>();
  server.Answer<CharaAccessoryEffectStatusCmd>();
  server.Answer<CharaWildRelCmd>({.assets = {.update_chara_list = {{{.chara_id = kHero, .promote_num = 2}}}}});
  // A null accessory is sent as id 0. The effect switch is inverted in the request, so false
  // becomes 1, whereas the promotion's true becomes 1 directly.
  Charas().RequestActoinCharaAccessoryEquip(kHero, nullptr);
  Charas().RequestActoinCharaAccessoryEffectStatus(kHero, false);
  Charas().RequestActionCharaPromote(kHero, 1, {0, 5}, true);
  ASSERT_TRUE(Answered());
  EXPECT_THAT(server.Requests<CharaAccessoryEquipCmd>().at(0).equip_accessory_list, ElementsAre(FieldsAre(kHero, 0)));
  EXPECT_EQ(server.Requests<CharaAccessoryEffectStatusCmd>().at(0).status, 1);
  EXPECT_EQ(server.Requests<CharaWildRelCmd>().at(0).is_promoteup_action, 1);
  EXPECT_EQ(Charas().GetUserCharaData(kHero)->dynamicData->promoteNum, 2);
}

}  // namespace
