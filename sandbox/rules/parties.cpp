/*
 * Judges a party that the client wants to save, and a few smaller changes, without touching an
 * account. DeckRefusal runs its checks in a fixed order and returns the first reason found, as
 * text for the player. What the player owns and what the tables allow comes in through the
 * callbacks and limits of PartyFacts. The stored party is consulted only for its id and its number
 * of helper slots.
 */
#include "sandbox/rules/parties.h"

#include <algorithm>
#include <set>

#include "engine/base/collections.h"
#include "engine/base/utf16.h"

namespace sandbox {
namespace {

using ORVFW::HttpRequest::Protocol::Deck;

constexpr int kFirstSlotIndex = 1;
constexpr int kPhotosOfAKindInASlot = 2;
constexpr int kFirstFaceIcon = 2;
constexpr int kLastFaceIcon = 4;
constexpr int kAccessoryEffectShown = 0;
constexpr int kAccessoryEffectHidden = 1;

std::vector<std::int64_t> PhotosOf(const Deck& slot) {
  return {slot.photo_id1, slot.photo_id2, slot.photo_id3, slot.photo_id4};
}

int HelperSlots(const Decks& deck) {
  return static_cast<int>(std::ranges::count(deck.deck, kHelperSlotId, &Deck::chara_id));
}

std::optional<std::string> SlotsRefusal(const Decks& wanted) {
  if (Count(wanted.deck) != kDeckSlots) return "隊伍必須有五個位置";
  std::set<int> indices;
  for (const Deck& slot : wanted.deck) {
    // Five slots, indices from 1 to 5 and no index twice together mean that each position is
    // filled exactly once, in whatever order the client lists them.
    if (slot.deck_idx < kFirstSlotIndex || slot.deck_idx >= kFirstSlotIndex + kDeckSlots) return "位置不正確";
    if (!indices.insert(slot.deck_idx).second) return "位置重複";
  }
  return std::nullopt;
}

// Helper and empty slots are not members, so a party with a helper alone is refused at the end.
// The helper may move to another position, as only the number of such slots is compared.
// `areVersions` must also hold for a character and herself, since no separate check catches her
// being listed twice.
std::optional<std::string> CharasRefusal(const Decks& stored, const Decks& wanted, const PartyFacts& facts) {
  if (HelperSlots(wanted) != HelperSlots(stored)) return "不能變更助陣朋友的位置數";
  std::vector<int> members;
  for (const Deck& slot : wanted.deck) {
    if (slot.chara_id == kHelperSlotId || slot.chara_id == kEmptySlotId) continue;
    if (slot.chara_id < 0 || !facts.ownsChara(slot.chara_id)) return "未持有此角色";
    // Two versions of one character count as one, and one character twice is the simplest case of that.
    if (std::ranges::any_of(members, [&](int member) { return facts.areVersions(slot.chara_id, member); }))
      return "同一位朋友不能重複編入";
    members.push_back(slot.chara_id);
  }
  if (members.empty()) return "無法將編隊中的朋友全數解除";
  return std::nullopt;
}

// Two sets guard against repeats on different scales. `inParty` holds photo ids for the whole
// party, so one copy cannot sit in two slots; `cards` holds item ids and starts anew with each
// slot, so two copies of one card may go to different friends but not to the same one.
std::optional<std::string> PhotosRefusal(const Decks& wanted, const PartyFacts& facts) {
  std::set<std::int64_t> inParty;
  for (const Deck& slot : wanted.deck) {
    int parameters = 0;
    int abilities = 0;
    std::set<int> cards;
    for (const std::int64_t photoId : PhotosOf(slot)) {
      if (photoId == 0) continue;
      if (slot.chara_id == kHelperSlotId) return "助陣朋友的位置不能裝備相片";
      const std::optional<int> card = facts.heldPhotoItem(photoId);
      if (!card) return "未持有此相片";
      if (!inParty.insert(photoId).second) return "同一相片不能重複裝備";
      if (!cards.insert(*card).second) return "同一相片不能重複裝備";
      // A slot's four photos can be at most two of each kind, so a third parameter photo is
      // refused even with pockets free. Other kinds cannot be equipped at all.
      switch (facts.kindOf(*card)) {
        case PhotoKind::kParameter:
          ++parameters;
          break;
        case PhotoKind::kAbility:
          ++abilities;
          break;
        default:
          return "無法裝備此相片";
      }
      if (parameters > kPhotosOfAKindInASlot || abilities > kPhotosOfAKindInASlot) return "相片類型已達上限";
    }
  }
  return std::nullopt;
}

std::optional<std::string> SettingsRefusal(const Decks& wanted, const PartyFacts& facts) {
  if (!facts.ownsMasterSkill(wanted.master_skil_id)) return "未持有此隊長技能";
  const int condition = wanted.tactics_param2;
  // The condition's range is tested before it indexes the thresholds, and the short circuit keeps
  // at() from throwing. With thresholds {3, 5}, condition 2 allows a third parameter from 1 to 5.
  if (wanted.tactics_param1 < 1 || wanted.tactics_param1 > facts.tacticsSkills || condition < 1 ||
      condition > Count(facts.tacticsThresholds) || wanted.tactics_param3 < 1 ||
      wanted.tactics_param3 > facts.tacticsThresholds.at(condition - 1)) {
    return "作戰設定不正確";
  }
  // A character outside the basic plane, such as most emoji, counts as two units.
  const int length = Utf16Length(wanted.deck_name);
  if (length == 0 || length > kPartyNameMaxLength) return "隊伍名稱的長度不正確";
  // Either bracket alone is enough for a refusal, not just the pair.
  if (wanted.deck_name.find_first_of("<>") != std::string::npos) return "隊伍名稱含有無法使用的文字";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> DeckRefusal(const Decks& stored, const Decks& wanted, const PartyFacts& facts) {
  if (wanted.deck_id != stored.deck_id) return "找不到此隊伍";
  if (auto refusal = SlotsRefusal(wanted)) return refusal;
  if (auto refusal = CharasRefusal(stored, wanted, facts)) return refusal;
  if (auto refusal = PhotosRefusal(wanted, facts)) return refusal;
  return SettingsRefusal(wanted, facts);
}

bool MayGrowMasterSkill(const std::vector<GrowthFeed>& feeds, std::int64_t exp, std::int64_t topExp) {
  if (feeds.empty() || exp >= topExp) return false;
  std::int64_t gained = 0;
  std::int64_t smallest = topExp;
  for (const GrowthFeed& feed : feeds) {
    // Refusing counts and values below 1 keeps one feed from offsetting another in the sum.
    if (feed.count < 1 || feed.expPerItem < 1) return false;
    gained += feed.count * feed.expPerItem;
    smallest = std::min(smallest, feed.expPerItem);
  }
  // Without its last item the feed must still fall short of the top, or that item would be wasted.
  return gained - smallest < topExp - exp;
}

bool MaySelectFaceIcon(int iconId, int promoteNum) {
  // An icon's number is also the promotion that it needs: icon 3 takes a promoteNum of 3 or more.
  // Icon 1 is never accepted.
  return iconId == 0 || (iconId >= kFirstFaceIcon && iconId <= kLastFaceIcon && promoteNum >= iconId);
}

bool MaySetAccessoryEffect(int status) { return status == kAccessoryEffectShown || status == kAccessoryEffectHidden; }

}  // namespace sandbox
