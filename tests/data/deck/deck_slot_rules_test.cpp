/*
 * Exercises the rules for editing a party by picking icons, and a few small ones for its name, tab
 * and photo panel. An icon is either a slot of the party or an entry of the character list; the
 * first pick waits as pending, and the second is judged together with it and applied to the deck
 * in place. Same() is passed in to decide when two ids are forms of one character.
 */
#include "data/deck/deck_slot_rules.h"

#include <gmock/gmock.h>

#include "data/deck/user_deck_data.h"

namespace DeckSlotRules {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr int kScout = 1;
constexpr int kScoutInFestival = 101;  // Another form of 小楓.
constexpr int kHelper = UserDeckData::DECK_HELPER_CHARA_ID;

// Ids of 0 and below match nothing, not even each other, so empty slots and the helper never count
// as two forms of one character. Same(101, 1) is true, since both lead to 1.
bool Same(int a, int b) {
  const auto family = [](int id) { return id == kScoutInFestival ? kScout : id; };
  return a > 0 && b > 0 && family(a) == family(b);
}

// Gives every slot its own photos and alternates the switches, so a test can tell where they went:
// slot 0 has photos 1 and 2, slot 2 has 21 and 22.
UserDeckData Party(std::vector<int> ids) {
  UserDeckData deck{.id = 1, .charaIdList = std::move(ids)};
  for (int slot = 0; slot < UserDeckData::MAX_FRAME_NUM; ++slot) {
    deck.equipPhotoList.push_back({10 * slot + 1, 10 * slot + 2, 0, 0});
    deck.waitSkillList.push_back(slot % 2 == 0);
  }
  return deck;
}

const std::vector<int> kParty{kScout, 29, 4, 0, kHelper};

// The helper's negative id becomes character 0 plus isHelper. An icon for a party other than
// kParty needs that party's ids.
Icon Slot(int slot, const std::vector<int>& ids = kParty) {
  return {.type = FrameType::DECK, .slot = slot, .charaId = std::max(ids.at(slot), 0), .isHelper = ids.at(slot) < 0};
}
Icon Listed(int charaId) { return {.type = FrameType::RESERVE, .charaId = charaId}; }
const Icon kRemove = Listed(0);

// A list entry is selected when its exact id is in the party, and an icon is disabled when picking
// it would leave two forms side by side. With slot 1 waiting, 101 is disabled because 1 would stay
// in slot 0; with slot 0 waiting it is allowed because it takes the place of 1.
TEST(DeckSlotRulesTest, MarksKeepTwoFormsOfOneCharacterOutOfTheParty) {
  const struct {
    const char* what;
    Icon icon;
    std::optional<Icon> pending;
    bool selected;
    bool disable;
  } cases[] = {
      {"a member in the list", Listed(29), std::nullopt, true, false},
      {"a member in the list while a slot waits", Listed(29), Slot(0), true, false},
      {"a stranger in the list", Listed(7), Slot(1), false, false},
      {"another form of the waiting slot's member", Listed(kScoutInFestival), Slot(0), false, false},
      {"another form of another member", Listed(kScoutInFestival), Slot(1), false, true},
      {"another form of a member while an empty slot waits", Listed(kScoutInFestival), Slot(3), false, true},
      {"another form of a member while nothing waits", Listed(kScoutInFestival), std::nullopt, false, false},
      {"another form of a member that waits itself", Listed(kScoutInFestival), Listed(kScoutInFestival), false, false},
      {"the remove entry", kRemove, Slot(1), false, false},
      {"the member of a waiting other form", Slot(0), Listed(kScoutInFestival), false, false},
      {"another member while another form waits", Slot(1), Listed(kScoutInFestival), false, true},
      {"an empty slot while another form waits", Slot(3), Listed(kScoutInFestival), false, true},
      {"the helper while another form waits", Slot(4), Listed(kScoutInFestival), false, false},
      {"a slot while a stranger waits", Slot(1), Listed(7), false, false},
      {"a slot while the remove entry waits", Slot(1), kRemove, false, false},
      {"a slot while another slot waits", Slot(1), Slot(0), false, false},
  };
  for (const auto& [what, icon, pending, selected, disable] : cases) {
    const Marks marks = SetupSelectDisable(icon, pending, kParty, Same);
    EXPECT_EQ(marks.selected, selected) << what;
    EXPECT_EQ(marks.disable, disable) << what;
    EXPECT_EQ(marks.Dimmed(), selected || disable) << what;
  }
}

// A slot and a list entry may be picked in either order: both ways 7 lands in slot 1. A member
// picked from the list is not doubled but exchanged, so 4 into slot 0 sends 1 to slot 2. A refused
// pick leaves the party as it was and also clears what was waiting.
TEST(DeckSlotRulesTest, ChoosingTwoIconsChangesTheParty) {
  // With one character beside the helper, removing that character would leave nobody but the
  // helper, hence ALL_OUT.
  const std::vector<int> alone{kScout, 0, 0, 0, kHelper};
  const struct {
    const char* what;
    std::vector<int> party;
    std::optional<Icon> previous;
    Icon next;
    Outcome outcome;
    std::vector<int> after;
  } cases[] = {
      {"the first choice waits", kParty, std::nullopt, Slot(1), Outcome::PENDING, kParty},
      {"two slots exchange", kParty, Slot(0), Slot(2), Outcome::CHANGED, {4, 29, kScout, 0, kHelper}},
      {"the helper moves", kParty, Slot(4), Slot(0), Outcome::CHANGED, {kHelper, 29, 4, 0, kScout}},
      {"one slot twice", kParty, Slot(1), Slot(1), Outcome::NOTHING, kParty},
      {"a list entry twice", kParty, Listed(7), Listed(7), Outcome::UNMARKED, kParty},
      {"another list entry", kParty, Listed(7), Listed(22), Outcome::PENDING, kParty},
      {"a stranger into a slot", kParty, Slot(1), Listed(7), Outcome::CHANGED, {kScout, 7, 4, 0, kHelper}},
      {"a slot for a stranger", kParty, Listed(7), Slot(1), Outcome::CHANGED, {kScout, 7, 4, 0, kHelper}},
      {"a stranger into an empty slot", kParty, Slot(3), Listed(7), Outcome::CHANGED, {kScout, 29, 4, 7, kHelper}},
      {"a member into another slot", kParty, Slot(0), Listed(4), Outcome::CHANGED, {4, 29, kScout, 0, kHelper}},
      {"a member into her own slot", kParty, Slot(0), Listed(kScout), Outcome::CHANGED, kParty},
      {"a member leaves", kParty, Slot(1), kRemove, Outcome::CHANGED, {kScout, 0, 4, 0, kHelper}},
      {"the last member may not leave", alone, Slot(0, alone), kRemove, Outcome::ALL_OUT, alone},
      {"an empty slot cannot be emptied", kParty, kRemove, Slot(3), Outcome::NOTHING, kParty},
      {"the helper cannot be removed", kParty, Slot(4), kRemove, Outcome::NOTHING, kParty},
      {"the helper cannot be replaced", kParty, Listed(7), Slot(4), Outcome::NOTHING, kParty},
      {"another form of another member", kParty, Slot(1), Listed(kScoutInFestival), Outcome::CANCELLED, kParty},
      {"another member for another form", kParty, Listed(kScoutInFestival), Slot(1), Outcome::CANCELLED, kParty},
      {"another form replaces her",
       kParty,
       Listed(kScoutInFestival),
       Slot(0),
       Outcome::CHANGED,
       {kScoutInFestival, 29, 4, 0, kHelper}},
  };
  for (const auto& [what, party, previous, next, outcome, after] : cases) {
    UserDeckData deck = Party(party);
    // The new pick goes first and the waiting one second.
    const Selection selection = SelectCharaIcon(next, previous, deck, Same);
    EXPECT_EQ(selection.outcome, outcome) << what;
    EXPECT_THAT(deck.charaIdList, ElementsAreArray(after)) << what;
    EXPECT_EQ(selection.pending.has_value(), outcome == Outcome::PENDING) << what;
  }
}

TEST(DeckSlotRulesTest, SlotsExchangeTheirPhotosAndWaitingSkillsButAListCharacterTakesTheSlotsOwn) {
  UserDeckData deck = Party(kParty);
  SelectCharaIcon(Slot(2), Slot(0), deck, Same);
  EXPECT_THAT(deck.equipPhotoList.at(0), ElementsAre(21, 22, 0, 0));
  EXPECT_THAT(deck.equipPhotoList.at(2), ElementsAre(1, 2, 0, 0));
  EXPECT_THAT(deck.waitSkillList, ElementsAre(true, false, true, false, true));

  deck = Party(kParty);
  // Slot 0's switch is turned off so that it differs from slot 2's; afterwards each switch is
  // still where it was, as are the photos.
  deck.waitSkillList.at(0) = false;
  const Selection selection = SelectCharaIcon(Listed(4), Slot(0), deck, Same);
  EXPECT_THAT(deck.equipPhotoList.at(0), ElementsAre(1, 2, 0, 0));
  EXPECT_THAT(deck.equipPhotoList.at(2), ElementsAre(21, 22, 0, 0));
  EXPECT_THAT(deck.waitSkillList, ElementsAre(false, false, true, false, true));
  // Both choices and the slot that gave the character up play the change.
  ASSERT_EQ(selection.changed.size(), 3U);
  EXPECT_TRUE(selection.changed.at(2).IsSameObject(Slot(2)));
}

TEST(DeckSlotRulesTest, EmptySlotsAreEachTheirOwnIcon) {
  // A deck icon is known by its slot number, so two slots without a character still differ. The
  // last check keeps 7 in the list apart from 7 in a slot.
  EXPECT_FALSE(Slot(3).IsSameObject(Icon{.type = FrameType::DECK, .slot = 1}));
  EXPECT_TRUE(Listed(7).IsSameObject(Listed(7)));
  EXPECT_FALSE(Listed(7).IsSameObject(Slot(0, {7, 0, 0, 0, 0})));
}

}  // namespace
}  // namespace DeckSlotRules

namespace DeckSlotRules {
namespace {

TEST(DeckSlotRulesTest, TabsShowThreeUnitsOfTheName) {
  // Length is counted in UTF-16 units, where 😀 takes two: "a😀" is exactly three, while in "ab😀"
  // the cut would split the pair, so it is dropped whole.
  const std::pair<const char*, const char*> cases[] = {
      {"探險隊一號", "探險隊"}, {"隊伍1", "隊伍1"}, {"ab", "ab"}, {"", ""}, {"a😀b", "a😀"}, {"ab😀", "ab"}};
  for (const auto& [name, label] : cases) EXPECT_EQ(TabLabel(name), label) << name;
}

TEST(DeckSlotRulesTest, AnEmptyNameBecomesThePartysNumber) {
  // The last argument counts from 0, so 1 gives "2". No value comes back when the name would not
  // change, even if it is the number that fills in for an empty one.
  EXPECT_EQ(PartyNameToSet("", "隊伍2", 1), "2");
  EXPECT_EQ(PartyNameToSet("新名字", "隊伍2", 1), "新名字");
  EXPECT_EQ(PartyNameToSet("隊伍2", "隊伍2", 1), std::nullopt);
  EXPECT_EQ(PartyNameToSet("", "2", 1), std::nullopt);
}

TEST(DeckSlotRulesTest, ThePhotoPanelsArrowsGoAroundThePartyPastTheHelper) {
  struct Case {
    int slot, step, helper, next;
  };
  // A helper of -1 means that there is none. From slot 2 a step of 1 meets the helper at 3 and
  // goes on to 4; from 3 with the helper at 4 it wraps to 0.
  const Case cases[] = {{4, 1, -1, 0}, {0, -1, -1, 4}, {2, 1, 3, 4}, {4, -1, 3, 2},
                        {3, 1, 4, 0},  {1, -1, 0, 4},  {1, 1, -1, 2}};
  for (const Case& c : cases) {
    EXPECT_EQ(NextPhotoSlot(c.slot, c.step, c.helper, 5), c.next)
        << c.slot << " by " << c.step << ", helper " << c.helper;
  }
}

}  // namespace
}  // namespace DeckSlotRules
