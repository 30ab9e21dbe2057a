/*
 * Checks what the sandbox accepts and refuses for parties, master skill growth, a character's
 * looks and lent characters, on two levels. The PartyRulesTest cases call the rule functions
 * directly with facts made from the constants at the top, so no account takes part. The endpoint
 * tests register a player, send requests through the fixture and compare the stored account with
 * what was sent or, after a refusal, with a snapshot. Such a snapshot is a copy and has to be read
 * before the request. State that a test needs beforehand is written into the account through
 * Apply().
 */
#include "sandbox/rules/parties.h"

#include <functional>
#include <map>

#include "data/item/item_def.h"
#include "data/mst/mst_chara.h"
#include "net/protocol/chara.h"
#include "net/protocol/master_skill.h"
#include "sandbox/rules/holdings.h"
#include "sandbox/rules/versions.h"
#include "tests/sandbox/sandbox_test.h"

namespace sandbox {
namespace {

using ORVFW::HttpRequest::Protocol::Deck;

constexpr int kSecondForm = 101;    // Another form of character 1.
constexpr int kGroupPartner = 404;  // Character 4's version by a row of the character groups.
// The two pairs of versions are tied by different tables: 101 points to 1 through originalId,
// while 404 names no original and meets 4 through the row in kGroups. A check that read one table
// alone would let one of the pairs into a party.
const std::vector<MstCharaData> kCharas{
    {.id = 1}, {.id = kSecondForm, .originalId = 1}, {.id = 4}, {.id = kGroupPartner}};
const std::vector<MstCharaGroupData> kGroups{{.charaId = 4, .groupcharaId = kGroupPartner}};
// Photo id to item id. Photos 11 and 14 are two copies of card 2001, which lets the cases tell
// "the same card twice in a slot" (refused) from "the same card in two slots" (allowed) and "the
// same photo in two slots" (refused).
const std::map<std::int64_t, int> kHeldPhotos{{11, 2001}, {12, 2004}, {13, 2009}, {14, 2001}, {21, 2002},
                                              {22, 2003}, {23, 2005}, {31, 9001}, {51, 5001}};
const std::map<int, PhotoKind> kKinds{{2001, PhotoKind::kParameter}, {2004, PhotoKind::kParameter},
                                      {2009, PhotoKind::kParameter}, {2002, PhotoKind::kAbility},
                                      {2003, PhotoKind::kAbility},   {2005, PhotoKind::kAbility},
                                      {5001, PhotoKind::kAbility},   {9001, PhotoKind::kOther}};

// Answers the questions that DeckRefusal() asks about an account. The lambdas capture nothing and
// read constants of this namespace, so the result may outlive the call. Character 2 is left out of
// the owned ones for the "not owned" case, while 22 is owned, so that the "no helper slot" case
// fails for the missing helper and not for the character put there.
PartyFacts Facts() {
  return {.ownsChara = [](int id) { return Contains(std::vector{1, 4, 7, 22, 29, kSecondForm, kGroupPartner}, id); },
          .areVersions = [](int id, int other) { return AreVersionsOfOneCharacter(kCharas, kGroups, id, other); },
          .heldPhotoItem = [](std::int64_t id) -> std::optional<int> {
            // Ids 99 and -11 of the cases end here without a match and give nullopt, which is how
            // a photo that is not held, or a tutorial's, gets refused.
            const auto found = kHeldPhotos.find(id);
            return found == kHeldPhotos.end() ? std::nullopt : std::optional(found->second);
          },
          .kindOf = [](int item) { return kKinds.contains(item) ? kKinds.at(item) : PhotoKind::kNone; },
          .ownsMasterSkill = [](int id) { return id == 80001; },
          .tacticsSkills = 4,
          .tacticsThresholds = {5, 4, 4}};
}

// Builds a party that passes the rules as long as its members do, so a case has to spell out just
// its own change.
Decks Party(std::array<int, kDeckSlots> members) {
  Decks party{.deck_id = 1, .deck_name = "隊伍1", .master_skil_id = 80001};
  // Skill, condition and threshold count from 1. The condition picks its limit from
  // tacticsThresholds {5, 4, 4}: threshold 5 passes with condition 1, whose limit is 5, and is
  // refused with condition 2, whose limit is 4.
  party.tactics_param1 = party.tactics_param2 = party.tactics_param3 = 1;
  // The number is taken from the size before the slot is added, so the slots are numbered 1 to 5.
  for (const int member : members) party.deck.push_back({.deck_idx = Count(party.deck) + 1, .chara_id = member});
  return party;
}

// Sets all four pockets of one slot, 0 leaving a pocket empty. The slot is a position in the
// vector and starts at 0, unlike deck_idx: slot 4 is the one numbered 5, where Party() is given
// the helper.
void Photos(Decks& party, int slot, std::array<std::int64_t, 4> ids) {
  Deck& at = party.deck.at(slot);
  // std::tie is assigned from a tuple, and tuple_cat makes one of the array.
  std::tie(at.photo_id1, at.photo_id2, at.photo_id3, at.photo_id4) = std::tuple_cat(ids);
}

// DeckRefusal() returns an optional that holds a value when the party is refused. The cases look
// at whether there is a refusal, not at its reason, so a change to a case should break one rule at
// a time or the case may pass for the wrong one.
TEST(PartyRulesTest, APartyIsRefusedForEachFaultAndAcceptedOtherwise) {
  // The helper's slot in the stored party matters: it is what makes a wanted party without one a
  // fault here.
  const Decks stored = Party({1, 29, 4, 7, kHelperSlotId});
  // The length of a name is counted in UTF-16 units, at most 15. An emoji outside the basic plane
  // takes a pair of them: seven emoji and one letter make 7 * 2 + 1 = 15 and pass, eight emoji
  // make 16 and are refused although they are just eight characters.
  const struct {
    const char* what;
    std::function<void(Decks&)> change;
    bool refused;
  } cases[] = {
      {"unchanged", [](Decks&) {}, false},
      {"another party's id", [](Decks& d) { d.deck_id = 2; }, true},
      {"four slots", [](Decks& d) { d.deck.pop_back(); }, true},
      {"six slots", [](Decks& d) { d.deck.push_back({.deck_idx = 5}); }, true},
      {"slot number 0", [](Decks& d) { d.deck.at(0).deck_idx = 0; }, true},
      {"slot number 6", [](Decks& d) { d.deck.at(4).deck_idx = 6; }, true},
      {"a slot number twice", [](Decks& d) { d.deck.at(1).deck_idx = 1; }, true},
      {"slots in another order", [](Decks& d) { std::swap(d.deck.at(0).deck_idx, d.deck.at(3).deck_idx); }, false},
      {"a character not owned", [](Decks& d) { d.deck.at(1).chara_id = 2; }, true},
      {"a negative id other than the helper's", [](Decks& d) { d.deck.at(1).chara_id = -2; }, true},
      {"a character twice", [](Decks& d) { d.deck.at(1).chara_id = 1; }, true},
      {"two forms of one character", [](Decks& d) { d.deck.at(1).chara_id = kSecondForm; }, true},
      {"the second form instead of the first", [](Decks& d) { d.deck.at(0).chara_id = kSecondForm; }, false},
      {"a pair of the character groups", [](Decks& d) { d.deck.at(1).chara_id = kGroupPartner; }, true},
      {"the group's partner instead", [](Decks& d) { d.deck.at(2).chara_id = kGroupPartner; }, false},
      {"the helper moved", [](Decks& d) { std::swap(d.deck.at(0).chara_id, d.deck.at(4).chara_id); }, false},
      {"no helper slot", [](Decks& d) { d.deck.at(4).chara_id = 22; }, true},
      {"two helper slots", [](Decks& d) { d.deck.at(3).chara_id = kHelperSlotId; }, true},
      {"empty slots beside one own character",
       [](Decks& d) { d.deck.at(1).chara_id = d.deck.at(2).chara_id = d.deck.at(3).chara_id = 0; }, false},
      {"no own character",
       [](Decks& d) {
         // This leaves the helper alone. The case before it keeps character 1 and passes, so one
         // own character is the least a party may have.
         d.deck.at(0).chara_id = d.deck.at(1).chara_id = d.deck.at(2).chara_id = d.deck.at(3).chara_id = 0;
       },
       true},
      {"two PARAMETER and two ABILITY photos", [](Decks& d) { Photos(d, 0, {11, 12, 21, 22}); }, false},
      {"three PARAMETER photos", [](Decks& d) { Photos(d, 0, {11, 12, 13, 0}); }, true},
      {"three ABILITY photos", [](Decks& d) { Photos(d, 0, {21, 22, 23, 0}); }, true},
      {"an OTHER photo", [](Decks& d) { Photos(d, 0, {31, 0, 0, 0}); }, true},
      {"one card twice in a slot", [](Decks& d) { Photos(d, 0, {11, 14, 0, 0}); }, true},
      {"one card in two slots", [](Decks& d) { Photos(d, 0, {11, 0, 0, 0}), Photos(d, 1, {14, 0, 0, 0}); }, false},
      {"one photo in two slots", [](Decks& d) { Photos(d, 0, {11, 0, 0, 0}), Photos(d, 1, {11, 0, 0, 0}); }, true},
      {"a photo not held", [](Decks& d) { Photos(d, 0, {99, 0, 0, 0}); }, true},
      {"a tutorial's photo", [](Decks& d) { Photos(d, 0, {-11, 0, 0, 0}); }, true},
      {"a photo in the helper's slot", [](Decks& d) { Photos(d, 4, {11, 0, 0, 0}); }, true},
      {"a photo in an empty slot", [](Decks& d) { d.deck.at(3).chara_id = 0, Photos(d, 3, {11, 0, 0, 0}); }, false},
      {"another character's bond photo", [](Decks& d) { Photos(d, 1, {51, 0, 0, 0}); }, false},
      {"a master skill not owned", [](Decks& d) { d.master_skil_id = 80002; }, true},
      {"no master skill", [](Decks& d) { d.master_skil_id = 0; }, true},
      {"the last tactics", [](Decks& d) { d.tactics_param1 = 4, d.tactics_param2 = 3, d.tactics_param3 = 4; }, false},
      {"no tactics skill", [](Decks& d) { d.tactics_param1 = 0; }, true},
      {"a tactics skill beyond the table", [](Decks& d) { d.tactics_param1 = 5; }, true},
      {"a condition beyond the table", [](Decks& d) { d.tactics_param2 = 4; }, true},
      {"a threshold beyond its condition", [](Decks& d) { d.tactics_param2 = 2, d.tactics_param3 = 5; }, true},
      {"the first condition's last threshold", [](Decks& d) { d.tactics_param3 = 5; }, false},
      {"an empty name", [](Decks& d) { d.deck_name = ""; }, true},
      {"a name of 15 units", [](Decks& d) { d.deck_name = "一二三四五六七八九十一二三四五"; }, false},
      {"a name of 16 units", [](Decks& d) { d.deck_name = "一二三四五六七八九十一二三四五六"; }, true},
      {"a name of 7 pairs and 1 unit", [](Decks& d) { d.deck_name = "😀😀😀😀😀😀😀a"; }, false},
      {"a name of 8 pairs", [](Decks& d) { d.deck_name = "😀😀😀😀😀😀😀😀"; }, true},
      {"a name with <", [](Decks& d) { d.deck_name = "<b>隊"; }, true},
      {"a name with >", [](Decks& d) { d.deck_name = "隊>"; }, true},
  };
  for (const auto& [what, change, refused] : cases) {
    // A fresh copy for each case, so that one case's change does not carry over into the next.
    Decks wanted = stored;
    change(wanted);
    EXPECT_EQ(DeckRefusal(stored, wanted, Facts()).has_value(), refused) << what;
  }
}

// The helper's slot may move but neither appear nor vanish: the stored party decides whether the
// wanted one has it. This is the reverse of the "no helper slot" case above.
TEST(PartyRulesTest, APartyWithoutAHelperSlotKeepsHavingNone) {
  const Decks stored = Party({1, 29, 4, 7, 22});
  EXPECT_FALSE(DeckRefusal(stored, stored, Facts()));
  Decks wanted = stored;
  wanted.deck.at(4).chara_id = kHelperSlotId;
  EXPECT_TRUE(DeckRefusal(stored, wanted, Facts()));
}

TEST(PartyRulesTest, GrowthItemsMayNotOutrunTheTopLevel) {
  // A feed is a count and the points of one item. The rows allow a feed when it would fall short
  // of the top without its smallest item. With 1 x 100 and 1 x 300 at 2,801 there are 399 to go
  // and the 300 alone falls short, so both are allowed; at 2,900 the 300 is enough and the 100
  // would be wasted. An empty feed and counts of 0 or less are refused.
  const struct {
    std::vector<GrowthFeed> feeds;
    std::int64_t exp;
    bool allowed;
  } cases[] = {
      {{{1, 100}}, 0, true},
      {{{0, 100}}, 0, false},
      {{{-1, 100}}, 0, false},
      {{}, 0, false},
      {{{32, 100}}, 0, true},     // 3,100 of 3,200: still short.
      {{{33, 100}}, 0, false},    // The 33rd would be wasted.
      {{{32, 100}}, 1, true},     // 3,199 to go: the 32nd item is the one that reaches it.
      {{{1, 100}}, 3200, false},  // At the top already.
      {{{1, 100}}, 3150, true},   // The last 50 take one item.
      {{{2, 100}}, 3150, false},
      {{{1, 100}, {1, 300}}, 2900, false},  // 300 to go: the larger item alone reaches it.
      {{{1, 100}, {1, 300}}, 2801, true},
  };
  for (const auto& [feeds, exp, allowed] : cases) {
    // The top level begins at 3,200 points in all rows. Count(feeds) in the message is the number
    // of entries, not of items.
    EXPECT_EQ(MayGrowMasterSkill(feeds, exp, 3200), allowed) << Count(feeds) << " " << exp;
  }
}

TEST(PartyRulesTest, FaceIconsOpenWithPromotions) {
  // Icon 0 is open from the start, and icons 2 to 4 need as many promotions as their number. Icon
  // 1 is refused even after five promotions, and 5 and -1 lie outside the range however many there
  // are.
  const struct {
    int icon;
    int promotions;
    bool allowed;
  } cases[] = {{0, 0, true}, {1, 5, false}, {2, 1, false}, {2, 2, true},  {3, 2, false},
               {3, 3, true}, {4, 4, true},  {4, 6, true},  {5, 6, false}, {-1, 6, false}};
  for (const auto& [icon, promotions, allowed] : cases) {
    EXPECT_EQ(MaySelectFaceIcon(icon, promotions), allowed) << icon << " " << promotions;
  }
  // The effect is a switch, so 0 and 1 pass and their neighbours on both sides are refused.
  EXPECT_TRUE(MaySetAccessoryEffect(0));
  EXPECT_TRUE(MaySetAccessoryEffect(1));
  EXPECT_FALSE(MaySetAccessoryEffect(2));
  EXPECT_FALSE(MaySetAccessoryEffect(-1));
}

constexpr int kFirstMasterSkill = 80001;
constexpr int kNote = 17001;  // A master skill's growth item: 100 points for 500 gold.
constexpr int kGoldPerNote = 500;

// Registers in its constructor, so a test body starts with the starter's account. The helpers read
// Stored() anew at each call; a value kept from before a request is therefore a snapshot.
class PartyEndpointTest : public SandboxTest {
 protected:
  PartyEndpointTest() { Register(); }

  // Returns a copy, which a test may edit and send; the stored party changes when the server
  // accepts the request, not before.
  Decks StoredParty(int id) const {
    return FirstWhere(Stored().party.decks, [=](const Decks& d) { return d.deck_id == id; });
  }
  int Held(int itemId) const { return CountOf(Stored().holdings, itemId); }
  // The pockets of a party name a photo by its own photo_id, so the item id has to be turned into
  // the id of a held copy first.
  std::int64_t HeldPhoto(int itemId) const {
    return FirstWhere(Stored().holdings.photos, [=](const Photo& photo) { return photo.item_id == itemId; }).photo_id;
  }
  void Give(int itemId, int count) {
    Apply([&](Call& call) { Grant(call, itemId, count); });
  }
};

TEST_F(PartyEndpointTest, APartyIsStoredExactlyAsSent) {
  Decks party = StoredParty(1);
  std::swap(party.deck.at(0).chara_id, party.deck.at(1).chara_id);
  party.deck.at(2).wait_skill = 0;
  party.deck_name = "探險隊";
  party.deck.at(0).photo_id1 = HeldPhoto(2001);
  // An arbitrary value that no rule here looks at. The comparison of the whole party as JSON shows
  // that such fields are kept too.
  party.pelkastatus = 1234;
  Send<DeckUpdateDescriptor>({.decks = {party}});
  EXPECT_EQ(ToJson(StoredParty(1)), ToJson(party));
}

TEST_F(PartyEndpointTest, OneRefusedPartyRefusesTheWholeRequest) {
  Decks first = StoredParty(1);
  // This party is valid by itself. Were the parties stored one by one as they are checked, the new
  // name would remain after the second one is refused.
  first.deck_name = "改好了";
  Decks second = StoredParty(2);
  second.deck.at(0).chara_id = 2;  // 雪鈴 is not the starter's.
  const Account before = Stored();
  EXPECT_TRUE(IsRefused<DeckUpdateDescriptor>({.decks = {first, second}}));
  EXPECT_TRUE(IsRefused<DeckUpdateDescriptor>({.decks = {}}));
  // A copy of the valid party, so that the unknown id is its one fault.
  Decks unknown = first;
  unknown.deck_id = 99;
  EXPECT_TRUE(IsRefused<DeckUpdateDescriptor>({.decks = {unknown}}));
  // Covers the three refusals together, as nothing was accepted since the snapshot.
  EXPECT_EQ(ToJson(Stored().party), ToJson(before.party));
}

// The sample world's tactics, as the party editor offers them: four skills, and conditions of five, four and four
// thresholds; a party asking for one beyond them is refused and leaves the stored one.
TEST_F(PartyEndpointTest, APartysTacticsStayWithinTheSampleWorldsSkillsAndThresholds) {
  const struct {
    int skill;
    int condition;
    int threshold;
    bool isRefused;
  } cases[] = {{4, 1, 1, false}, {5, 1, 1, true}, {1, 3, 4, false}, {1, 4, 1, true},
               {1, 1, 5, false}, {1, 1, 6, true}, {1, 2, 5, true}};
  for (const auto& [skill, condition, threshold, isRefused] : cases) {
    SCOPED_TRACE(fmt::format("tactics {} {} {}", skill, condition, threshold));
    // Read anew in each round, because an accepted case becomes the stored party: after {4, 1, 1}
    // is accepted, that is what the refused {5, 1, 1} has to leave in place.
    const Decks before = StoredParty(1);
    Decks party = before;
    party.tactics_param1 = skill;
    party.tactics_param2 = condition;
    party.tactics_param3 = threshold;
    EXPECT_EQ(IsRefused<DeckUpdateDescriptor>({.decks = {party}}), isRefused);
    EXPECT_EQ(ToJson(StoredParty(1)), ToJson(isRefused ? before : party));
  }
}

constexpr int kBobo = 4;
constexpr int kCaptainBobo = 404;

class VeteranPartyTest : public PartyEndpointTest {
 protected:
  // The base constructor has already registered a player when this body runs. So the kind is set
  // first, then the sandbox is restarted, and then the registration is repeated.
  VeteranPartyTest() {
    options.player = PlayerKind::Veteran;
    Restart();
    Register();
  }
  std::vector<MyHelper> Loans() const { return Stored().party.loans; }
};

// 船長波波 is 波波's second version by a row of the character groups, not by her original: a party takes one of them.
TEST_F(VeteranPartyTest, TwoVersionsOfOneFriendAreRefusedInOnePartyAndEitherTakenAlone) {
  const Decks stored = StoredParty(1);
  // The test rests on 波波 standing in this slot: otherwise the next lines would put 404 into a
  // party without her and prove nothing.
  ASSERT_EQ(stored.deck.at(2).chara_id, kBobo);
  Decks party = stored;
  party.deck.at(1).chara_id = kCaptainBobo;
  const Account before = Stored();
  EXPECT_TRUE(IsRefused<DeckUpdateDescriptor>({.decks = {party}}));
  EXPECT_EQ(ToJson(Stored().party), ToJson(before.party));
  // Starts from the stored party again, which puts the former character back into the second slot.
  party = stored;
  party.deck.at(2).chara_id = kCaptainBobo;
  // The acceptance also shows that the veteran owns 404, so the refusal above was for the pair and
  // not for a missing character.
  Send<DeckUpdateDescriptor>({.decks = {party}});
  EXPECT_EQ(ToJson(StoredParty(1)), ToJson(party));
}

TEST_F(PartyEndpointTest, AMasterSkillGrowsForItsItemsAndGold) {
  Give(kNote, 40);
  const int gold = Held(ItemDef::ITEM_ID_T_COIN);
  const auto answer = Send<MasterSkillGrowDescriptor>(
      {.master_skill_id = kFirstMasterSkill, .use_items = {{.use_item_id = kNote, .use_item_num = 3}}});
  // 300 points: level 2 begins at 200, level 3 at 800.
  EXPECT_EQ(answer.level_result.level, 2);
  EXPECT_EQ(answer.level_result.exp, 300);
  EXPECT_EQ(Held(kNote), 37);
  EXPECT_EQ(Held(ItemDef::ITEM_ID_T_COIN), gold - 3 * kGoldPerNote);
  // The answer alone could report a growth that was never stored, so the account is read as well.
  const MasterSkill skill =
      FirstWhere(Stored().holdings.master_skills, [](const MasterSkill& s) { return s.item_id == kFirstMasterSkill; });
  EXPECT_EQ(std::pair(skill.level, skill.exp), std::pair(2, std::int64_t{300}));
  ASSERT_TRUE(answer.assets.update_master_skill_list);
}

TEST_F(PartyEndpointTest, AMasterSkillRefusesWrongCountsAndShortStocks) {
  Give(kNote, 40);
  // Forty notes are in stock while the first refusals are tried, so 33 of them are refused for
  // passing the top level and not for a short stock.
  const auto feed = [](int skill, int count) {
    return MasterSkillGrowRequest{.master_skill_id = skill,
                                  .use_items = {{.use_item_id = kNote, .use_item_num = count}}};
  };
  const Account before = Stored();
  EXPECT_TRUE(IsRefused<MasterSkillGrowDescriptor>(feed(kFirstMasterSkill, 0)));
  EXPECT_TRUE(IsRefused<MasterSkillGrowDescriptor>(feed(kFirstMasterSkill, 33)));     // 32 reach the top level.
  EXPECT_TRUE(IsRefused<MasterSkillGrowDescriptor>(feed(kFirstMasterSkill + 3, 1)));  // Not the starter's.
  EXPECT_EQ(ToJson(Stored().holdings), ToJson(before.holdings));

  // Of 40 notes 2 remain, while the gold is still untouched; the request for 3 can fail for the
  // notes alone.
  Apply([](Call& call) { Charge(call, kNote, 38); });
  EXPECT_TRUE(IsRefused<MasterSkillGrowDescriptor>(feed(kFirstMasterSkill, 3)));  // Two notes left.
  Apply([](Call& call) {
    // Takes all gold but 999, one short of the price of two notes. One note at 500 is still
    // affordable and leaves 499.
    Charge(call, ItemDef::ITEM_ID_T_COIN, CountOf(call.GetHoldings(), ItemDef::ITEM_ID_T_COIN) - 999);
  });
  EXPECT_TRUE(IsRefused<MasterSkillGrowDescriptor>(feed(kFirstMasterSkill, 2)));  // 1,000 gold needed.
  Send<MasterSkillGrowDescriptor>(feed(kFirstMasterSkill, 1));
  EXPECT_EQ(Held(ItemDef::ITEM_ID_T_COIN), 499);
}

TEST_F(PartyEndpointTest, ACharacterWearsOnlyHerOwnCostumesAndOpenedFaceIcons) {
  constexpr int kScout = 1;
  constexpr int kFestival = 71001;  // Her festival costume.
  constexpr int kOthersFestival = 71029;
  EXPECT_TRUE(IsRefused<CharaChangeClothesDescriptor>({.chara_id = kScout, .clothes_id = kFestival}));
  Give(kFestival, 1);
  // She now holds both costumes, so the next refusal is for whose costume it is and not for
  // lacking it.
  Give(kOthersFestival, 1);
  EXPECT_TRUE(IsRefused<CharaChangeClothesDescriptor>({.chara_id = kScout, .clothes_id = kOthersFestival}));
  // Clothes 0 is accepted for an owned character further down, which leaves the character as the
  // reason for this refusal.
  EXPECT_TRUE(IsRefused<CharaChangeClothesDescriptor>({.chara_id = 2, .clothes_id = 0}));  // Not the starter's.
  Send<CharaChangeClothesDescriptor>({.chara_id = kScout, .clothes_id = kFestival});
  const auto worn = [&] {
    return FirstWhere(Stored().holdings.charas, [](const Chara& c) { return c.chara_id == kScout; });
  };
  EXPECT_EQ(worn().equip_clothes_id, kFestival);
  // 0 takes the costume off, back to no special clothes.
  Send<CharaChangeClothesDescriptor>({.chara_id = kScout, .clothes_id = 0});
  EXPECT_EQ(worn().equip_clothes_id, 0);

  // Two promotions open icon 2 but not icon 3, so the pair of requests below stands on both sides
  // of the limit.
  Apply([](Call& call) { OwnedChara(call, kScout).promote_num = 2; });
  EXPECT_TRUE(IsRefused<CharaSelectFaceIconDescriptor>({.chara_id = kScout, .icon_id = 3}));
  Send<CharaSelectFaceIconDescriptor>({.chara_id = kScout, .icon_id = 2});
  EXPECT_EQ(worn().select_faceicon_id, 2);

  EXPECT_TRUE(IsRefused<CharaAccessoryEffectStatusDescriptor>({.chara_id = kScout, .status = 2}));
  Send<CharaAccessoryEffectStatusDescriptor>({.chara_id = kScout, .status = 1});
  EXPECT_EQ(worn().accessory_effect, 1);
}

TEST_F(PartyEndpointTest, EachFavouriteRequestTurnsTheMarkOverAndAnswersIt) {
  constexpr int kScout = 1;
  const auto mark = [&] {
    return FirstWhere(Stored().holdings.charas, [](const Chara& c) { return c.chara_id == kScout; }).favorite_flag;
  };
  ASSERT_EQ(mark(), 0);
  // The request names the character but not the wanted state, so sending it again undoes the last
  // one. Three rounds show the mark going on, off and on again.
  for (const int expected : {1, 0, 1}) {
    const CharaFavoriteFlagResponse answer = Send<CharaFavoriteFlagDescriptor>({.chara_id = kScout});
    EXPECT_EQ(mark(), expected);
    // These two are assertions, which end the test, because the line after them reads through the
    // optional into its first element.
    ASSERT_TRUE(answer.assets.update_chara_list.has_value());
    ASSERT_EQ(answer.assets.update_chara_list->size(), 1);
    EXPECT_EQ(answer.assets.update_chara_list->at(0).favorite_flag, expected);
  }
  EXPECT_TRUE(IsRefused<CharaFavoriteFlagDescriptor>({.chara_id = 2}));  // Not the starter's.
}

class LoanChangeTest : public PartyEndpointTest {
 protected:
  std::vector<MyHelper> Loans() const { return Stored().party.loans; }
};

TEST_F(LoanChangeTest, SevenSlotsAreStoredAsSentAndAnsweredAgainAlike) {
  std::vector<MyHelper> loans = Loans();
  ASSERT_EQ(loans.size(), 7);
  loans.at(0).photo_id02 = HeldPhoto(2001);
  // The second round sends the list that is already stored: a change that changes nothing must be
  // accepted with the same status.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(Send<MyHelperChangeDescriptor>({.helperList = loans}).result_status, 1);
    EXPECT_EQ(ToJson(Loans()), ToJson(loans));
  }
}

TEST_F(LoanChangeTest, ABrokenListChangesNothing) {
  const std::vector<MyHelper> held = Loans();
  const std::int64_t photo = HeldPhoto(2001);
  // A character of a one-attribute slot, and the next such slot.
  int from = 0;
  // Finds the first filled slot after slot 0. If there is none, from stays 0 and the assertion
  // below stops the test.
  for (int slot = 1; slot < Count(held) && from == 0; ++slot) from = held.at(slot).chara_id != 0 ? slot : 0;
  ASSERT_GT(from, 0);
  const int lent = held.at(from).chara_id;
  // The next slot, going round within 1 to 6 and never reaching slot 0: from 2 it is 3, and from 6
  // it is 6 % 6 + 1 = 1.
  const int other = from % 6 + 1;
  // Each change should break one rule. That is why "wrong attribute" also empties the old slot, as
  // the character would otherwise be lent twice, and why "photo twice" uses a photo that is held.
  const struct {
    std::string why;
    std::function<void(std::vector<MyHelper>&)> spoil;
  } cases[] = {
      {"six slots", [](auto& loans) { loans.pop_back(); }},
      {"first slot empty", [](auto& loans) { loans.at(0).chara_id = 0; }},
      {"wrong attribute", [=](auto& loans) { loans.at(other).chara_id = lent, loans.at(from).chara_id = 0; }},
      {"lent twice", [=](auto& loans) { loans.at(0).chara_id = lent; }},
      {"photo twice", [=](auto& loans) { loans.at(0).photo_id00 = loans.at(3).photo_id03 = photo; }},
      {"photo not held", [](auto& loans) { loans.at(0).photo_id01 = 987654321; }},
      {"character not held", [](auto& loans) { loans.at(0).chara_id = 999999; }},
  };
  for (const auto& [why, spoil] : cases) {
    std::vector<MyHelper> loans = held;
    spoil(loans);
    EXPECT_TRUE(IsRefused<MyHelperChangeDescriptor>({.helperList = loans})) << why;
    EXPECT_EQ(ToJson(Loans()), ToJson(held)) << why;
  }
}

// The lent characters take one version of a friend each, as the party does.
TEST_F(VeteranPartyTest, TwoVersionsOfOneFriendAreNotLentTogether) {
  int boboSlot = 0;
  // Her attribute in the master table is also the index of the slot that takes her. Apply() is
  // used here to reach that table; nothing in the account is changed.
  Apply([&](Call& call) { boboSlot = call.server.master.At(&MstCharaData::id, kBobo).attribute; });
  const std::vector<MyHelper> held = Loans();
  // Slot 0 is filled separately below, so hers has to be another one, and the upper bound keeps
  // at() within the list.
  ASSERT_GT(boboSlot, 0);
  ASSERT_LT(boboSlot, Count(held));
  const struct {
    const char* why;
    int first;
    int inHerSlot;
    bool refused;
  } cases[] = {
      {"both versions", kCaptainBobo, kBobo, true},
      {"the second version alone", kCaptainBobo, 0, false},
      {"the first version alone", kBobo, 0, false},
  };
  for (const auto& [why, first, inHerSlot, refused] : cases) {
    std::vector<MyHelper> loans = held;
    loans.at(0).chara_id = first;
    // In the last two cases this empties her slot, so that slot 0 is left with the one version
    // under test.
    loans.at(boboSlot).chara_id = inHerSlot;
    // Taken in each round, since an accepted list replaces the stored one and is what a later
    // refusal would have to keep.
    const std::vector<MyHelper> before = Loans();
    EXPECT_EQ(IsRefused<MyHelperChangeDescriptor>({.helperList = loans}), refused) << why;
    EXPECT_EQ(ToJson(Loans()), ToJson(refused ? before : loans)) << why;
  }
}

}  // namespace
}  // namespace sandbox
