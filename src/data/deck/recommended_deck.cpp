/*
 * Fills the target's party in two passes, characters first and then photos, because the photo pass
 * looks up the character standing in each slot. Both passes order their candidates through the
 * SortList overloads, which compare the chosen value first and break ties in a fixed order.
 * Candidates are taken greedily, strongest first, and each pick leaves the working lists so that
 * it is not placed again. The candidate lists of the target stay as they were.
 */
#include "data/deck/recommended_deck.h"

#include <algorithm>
#include <array>
#include <optional>

#include "data/battle/attr_match.h"
#include "engine/base/collections.h"

namespace RecommendedDeck {
namespace {

using PhotoDef::Type;

constexpr int kHelperSlot = -1;
constexpr int kPhotosOfAKind = 2;

int Chosen(const Strength& s, SortType type) {
  switch (type) {
    case SortType::HP:
      return s.hp;
    case SortType::ATK:
      return s.atk;
    case SortType::DEF:
      return s.def;
    case SortType::TOTAL:
      break;
  }
  return s.total;
}

// Positive when a is stronger. With HP chosen, 100 HP and a total of 500 beat 100 HP and a total
// of 480: the HP difference is 0, so the total decides by 20.
int Compare(const Strength& a, const Strength& b, SortType type) {
  if (const int d = Chosen(a, type) - Chosen(b, type); d != 0) return d;
  for (const int d : {a.total - b.total, a.atk - b.atk, a.hp - b.hp, a.def - b.def}) {
    if (d != 0) return d;
  }
  return 0;
}

// Sorted ascending and reversed: the strongest first, and of equals the one that came later.
template <class T>
void StrongestFirst(std::vector<T>& list, const RegisterSaveData& save) {
  StableSort(list, [&](const T& a, const T& b) { return save.SortList(a, b) < 0; });
  std::ranges::reverse(list);
}

// With an empty mask this is false for each attribute, so nobody is put last for it.
bool IsStrongAgainstFavoured(CharaDef::AttributeMask attribute, int attrMask) {
  for (const AttributeMatch& match : attrMatch) {
    if (match.attribute == attribute) return (ToInt(match.strongAgainst) & attrMask) != 0;
  }
  return false;
}

// Group 0 holds the favoured attributes, group 1 the neutral ones, and group 2 those strong
// against a favoured one. A weaker character of an earlier group goes before a stronger one of a
// later group.
void FillCharas(const RegisterSaveData& save, SortTarget& target, const SameChara& same) {
  std::array<std::vector<CharaCandidate>, 3> groups;
  for (const CharaCandidate& chara : target.charaList) {
    const CharaDef::AttributeMask mask = CharaDef::AttributeType2Mask(chara.attribute);
    // Without one of the six attributes (ALL, or a number that the data does not know) she joins the last group.
    if (ToInt(mask) == 0) {
      groups[2].push_back(chara);
      continue;
    }
    const int group = (ToInt(mask) & save.attrMask) != 0 ? 0 : IsStrongAgainstFavoured(mask, save.attrMask) ? 2 : 1;
    groups.at(group).push_back(chara);
  }
  for (auto& group : groups) StrongestFirst(group, save);
  for (int& slot : target.deckCharaList) {
    if (slot == kHelperSlot) continue;
    // Cleared first, so a slot ends up empty when the candidates run out instead of keeping its
    // former character.
    slot = 0;
    for (auto& group : groups) {
      if (group.empty()) continue;
      slot = group.front().id;
      break;
    }
    if (slot == 0) continue;
    for (auto& group : groups) {
      // Her other forms may have another attribute and so sit in another group, which is why all
      // three are searched. Erasing keeps the order, so one sort before the loop is enough.
      std::erase_if(group, [&](const CharaCandidate& other) { return other.id == slot || same(slot, other.id); });
    }
  }
}

// Goes pocket by pocket across the party, so each character gets a choice for her first pocket
// before anyone fills a second.
void FillPhotos(const RegisterSaveData& save, SortTarget& target) {
  std::vector<PhotoCandidate> first;
  std::vector<PhotoCandidate> second;
  for (const PhotoCandidate& photo : target.photoList) {
    if (photo.dataId == 0 || (photo.type != Type::PARAMETER && photo.type != Type::ABILITY)) continue;
    const bool preferred = save.photoType == Type::INVALID || photo.type == save.photoType;
    (preferred ? first : second).push_back(photo);
  }
  // Searches the full list, since photos already placed have left the two pools.
  const auto findPhoto = [&](std::int64_t dataId) -> const PhotoCandidate* {
    return FindWhere(target.photoList, [=](const PhotoCandidate& p) { return p.dataId == dataId && dataId != 0; });
  };
  // Slots may have different numbers of pockets. With 4 and 2, the second slot is skipped from
  // pocket 2 on, and the loop ends at pocket 4, which no slot has.
  for (int pocket = 0;; ++pocket) {
    bool anySlot = false;
    for (int slot = 0; slot < Count(target.deckPhotoList); ++slot) {
      std::vector<std::int64_t>& pockets = target.deckPhotoList.at(slot);
      if (pocket >= Count(pockets)) continue;
      anySlot = true;
      const int charaId = slot < Count(target.deckCharaList) ? target.deckCharaList.at(slot) : 0;
      // The helper's pockets keep what they hold.
      if (charaId == kHelperSlot) continue;
      // Stays 0, which empties the pocket, when it is closed, the slot has no known character or
      // no photo fits.
      std::int64_t chosen = 0;
      const CharaCandidate* chara =
          FindWhere(target.charaList, [=](const CharaCandidate& c) { return c.id == charaId && charaId != 0; });
      if (chara && pocket < Count(chara->openPockets) && chara->openPockets.at(pocket)) {
        // The limits below hold for this character and pocket alone, so they are applied to copies
        // and the pools stay whole for the others.
        auto firstCopy = first;
        auto secondCopy = second;
        const auto drop = [&](auto test) {
          std::erase_if(firstCopy, test);
          std::erase_if(secondCopy, test);
        };
        drop([&](const PhotoCandidate& p) { return p.isBond && p.photoId != chara->kizunaPhotoId; });
        int parameters = 0;
        int abilities = 0;
        // Pockets before this one were set in this run. Later ones still hold the old party's
        // photos, so they must not count.
        for (int earlier = 0; earlier < pocket; ++earlier) {
          const PhotoCandidate* held = findPhoto(pockets.at(earlier));
          if (!held) continue;
          drop([&](const PhotoCandidate& p) { return p.photoId == held->photoId; });
          parameters += held->type == Type::PARAMETER;
          abilities += held->type == Type::ABILITY;
        }
        // After two photos of one kind the next must be of the other: PARAMETER, PARAMETER leaves
        // just ABILITY for the third pocket.
        if (parameters >= kPhotosOfAKind) drop([](const PhotoCandidate& p) { return p.type == Type::PARAMETER; });
        if (abilities >= kPhotosOfAKind) drop([](const PhotoCandidate& p) { return p.type == Type::ABILITY; });
        // The second pool is tried when no preferred photo fits, so even a weak preferred photo
        // goes before a strong one of the other kind.
        for (auto [copy, pool] : {std::pair{&firstCopy, &first}, std::pair{&secondCopy, &second}}) {
          if (copy->empty()) continue;
          StrongestFirst(*copy, save);
          chosen = copy->front().dataId;
          std::erase_if(*pool, [=](const PhotoCandidate& p) { return p.dataId == chosen; });
          break;
        }
      }
      pockets.at(pocket) = chosen;
    }
    if (!anySlot) break;
  }
}

}  // namespace

// The id settles full ties, and as the strongest come first, the higher id wins.
int RegisterSaveData::SortList(const CharaCandidate& a, const CharaCandidate& b) const {
  const int d = Compare(a.strength, b.strength, sortType);
  return d != 0 ? d : a.id - b.id;
}

int RegisterSaveData::SortList(const PhotoCandidate& a, const PhotoCandidate& b) const {
  const int d = Compare(a.strength, b.strength, sort2Type);
  return d != 0 ? d : a.photoId - b.photoId;
}

void RegisterSaveData::SolutionList(SortTarget& target, const SameChara& same) const {
  if (isFriends) FillCharas(*this, target, same);
  if (isPhoto) FillPhotos(*this, target);
}

}  // namespace RecommendedDeck
