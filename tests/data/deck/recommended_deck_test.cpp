/*
 * Checks how a deck is proposed: SolutionList reads the candidates of a SortTarget and writes its
 * choice back into that same object's deck lists. Each run therefore starts from a freshly built
 * target and compares the lists afterwards. In the deck lists 0 is an empty slot or pocket, and -1
 * is the helper's slot, which must survive.
 */
#include "data/deck/recommended_deck.h"

#include <gmock/gmock.h>

namespace RecommendedDeck {
namespace {

using CharaDef::AttributeMask;
using CharaDef::AttributeType;
using PhotoDef::Type;
using testing::ElementsAre;

// Makes 101 and 1 one person: both map to 1, so Same(101, 1) holds. Any other id matches itself
// alone.
bool Same(int a, int b) {
  const auto family = [](int id) { return id == 101 ? 1 : id; };
  return family(a) == family(b);
}

CharaCandidate Chara(int id, AttributeType attribute, int total, std::vector<bool> open = {true, true, true, false},
                     int bond = 0) {
  return {.id = id,
          .attribute = attribute,
          .strength = {.total = total},
          .openPockets = std::move(open),
          .kizunaPhotoId = bond};
}

std::vector<CharaCandidate> Everyone() {
  // 101 and 1 are both red with 800 and 700, so without the Same callback both would lead a red
  // deck.
  return {Chara(10, AttributeType::RED, 500), Chara(11, AttributeType::GREEN, 400), Chara(12, AttributeType::BLUE, 600),
          Chara(13, AttributeType::PINK, 300), Chara(14, AttributeType::LIME, 350), Chara(15, AttributeType::AQUA, 450),
          Chara(16, AttributeType::ALL, 900), Chara(101, AttributeType::RED, 800), Chara(1, AttributeType::RED, 700),
          // An attribute number that the data does not know: none of the six either.
          Chara(17, static_cast<AttributeType>(9), 1000)};
}

TEST(RecommendedDeckTest, FavouredAttributesComeFirstAndTheirRivalsLast) {
  const int red = ToInt(AttributeMask::RED);
  const int pink = ToInt(AttributeMask::PINK);
  // With red favoured, blue 12 drops out despite its 600, while 15, 11 and 14 follow the reds with
  // 450, 400 and 350. Favouring pink too lifts 13 to third place with just 300 and puts aqua 15
  // behind 14. In the last row the old ids 4 and 7 are replaced.
  const struct {
    const char* what;
    int attrMask;
    std::vector<int> deck;
    std::vector<int> after;
  } cases[] = {
      // One form of 小楓 only; the attribute-less strongest two come after every attribute.
      {"no preference", 0, {0, 0, 0, 0, -1}, {101, 12, 10, 15, -1}},
      {"red", red, {0, 0, 0, 0, 0}, {101, 10, 15, 11, 14}},
      {"red and pink", red | pink, {0, 0, 0, 0, 0}, {101, 10, 13, 11, 14}},
      {"the helper keeps her place", red, {4, -1, 7, 0, 0}, {101, -1, 10, 15, 11}},
  };
  for (const auto& [what, attrMask, deck, after] : cases) {
    SortTarget target{.charaList = Everyone(), .deckCharaList = deck};
    RegisterSaveData{.attrMask = attrMask, .isPhoto = false}.SolutionList(target, Same);
    EXPECT_EQ(target.deckCharaList, after) << what;
  }
}

TEST(RecommendedDeckTest, FewCandidatesLeaveSlotsEmptyAndTiesGoByTheOtherValues) {
  // Two candidates meet four free slots: they take the first two, and the last slot loses its old
  // 7 and becomes 0.
  SortTarget target{.charaList = {Chara(10, AttributeType::RED, 500), Chara(11, AttributeType::GREEN, 400)},
                    .deckCharaList = {4, 0, 0, -1, 7}};
  RegisterSaveData{}.SolutionList(target, Same);
  EXPECT_THAT(target.deckCharaList, ElementsAre(10, 11, 0, -1, 0));

  const RegisterSaveData byHp{.sortType = SortType::HP};
  // SortList is positive when its first argument has the higher value. With equal strength the id
  // decides, and the lower one compares as less.
  const CharaCandidate a{.id = 1, .strength = {.total = 10, .hp = 5, .atk = 1}};
  const CharaCandidate b{.id = 2, .strength = {.total = 10, .hp = 5, .atk = 2}};
  const CharaCandidate c{.id = 3, .strength = {.total = 99, .hp = 4}};
  EXPECT_LT(byHp.SortList(a, b), 0);  // Attack decides between equal HP and total.
  EXPECT_GT(byHp.SortList(a, c), 0);  // HP first, whatever the total.
  EXPECT_LT(byHp.SortList(a, CharaCandidate{.id = 5, .strength = a.strength}), 0);
}

PhotoCandidate Photo(std::int64_t dataId, int photoId, Type type, int total, bool bond = false) {
  return {.dataId = dataId, .photoId = photoId, .type = type, .isBond = bond, .strength = {.total = total}};
}

// Photos 1 and 9 are copies of card 2001. Photo 7 is a bond photo that no candidate here names,
// and photos 8 and 0 have the highest totals of the list, yet none of these three may be proposed.
SortTarget PhotoTarget() {
  return {.charaList = {Chara(10, AttributeType::RED, 500, {true, true, true, false}, 5001),
                        Chara(11, AttributeType::GREEN, 400, {true, false})},
          .deckCharaList = {10, 11, -1},
          .photoList = {Photo(1, 2001, Type::PARAMETER, 300), Photo(2, 2004, Type::PARAMETER, 250),
                        Photo(3, 2009, Type::PARAMETER, 200), Photo(4, 2002, Type::ABILITY, 280),
                        Photo(5, 2003, Type::ABILITY, 260), Photo(6, 5001, Type::ABILITY, 500, true),
                        Photo(7, 5002, Type::ABILITY, 600, true), Photo(8, 9001, Type::OTHER, 999),
                        Photo(9, 2001, Type::PARAMETER, 300), Photo(0, 0, Type::PARAMETER, 9999)},
          .deckPhotoList = {{0, 0, 0, 0}, {0, 0}, {77, 0}}};
}

TEST(RecommendedDeckTest, PhotosFillTheFirstPocketsOfEverySlotFirst) {
  SortTarget target = PhotoTarget();
  // Slot one opens with bond photo 6 and slot two with 9. After that the other open pockets of
  // slot one get 1 and 4.
  RegisterSaveData{.isFriends = false}.SolutionList(target, Same);
  // Her own bond photo first; another copy of a card never beside it; the closed pockets and the helper untouched.
  EXPECT_THAT(target.deckPhotoList, ElementsAre(ElementsAre(6, 1, 4, 0), ElementsAre(9, 0), ElementsAre(77, 0)));
}

TEST(RecommendedDeckTest, APreferredTypeFallsBackToTheOtherWhenTwoAreHeld) {
  SortTarget target = PhotoTarget();
  // First pockets take 9 and 1, then 2 goes to slot one. With two parameter photos held there, the
  // third pocket takes ability photo 6, although parameter photo 3 is still free.
  RegisterSaveData{.photoType = Type::PARAMETER, .isFriends = false}.SolutionList(target, Same);
  EXPECT_THAT(target.deckPhotoList, ElementsAre(ElementsAre(9, 2, 6, 0), ElementsAre(1, 0), ElementsAre(77, 0)));
}

TEST(RecommendedDeckTest, OnlyTheChosenPartsAreFilled) {
  SortTarget target = PhotoTarget();
  // The wider choice shows that the character part ran: 101 and 12 replace 10 and 11, while the
  // photo pockets stay at 0.
  target.charaList = Everyone();
  RegisterSaveData{.isFriends = true, .isPhoto = false}.SolutionList(target, Same);
  EXPECT_THAT(target.deckCharaList, ElementsAre(101, 12, -1));
  EXPECT_THAT(target.deckPhotoList.at(0), ElementsAre(0, 0, 0, 0));
}

}  // namespace
}  // namespace RecommendedDeck
