/*
 * Judges one photo at a time from the Candidate handed in, so nothing here reads or changes the
 * state of the screen. The conditions test widens the chosen bits through WorkingMask first, while
 * MarksFor and TapOn weigh the same inUse, locked and forbidden flags and have to agree on them.
 */
#include "chara/photo_sale/photo_sell_rules.h"

#include "core/prj_util.h"

namespace PhotoSellRules {

namespace {

constexpr int kFirstLevel = 1;

}  // namespace

bool HasConditions(int category, LvType lvType) { return lvType != LvType::Invaid || category != 0; }

// Each group is widened on its own: S1 alone (1) becomes 1 | 112 = 113, and 0 becomes 127.
int WorkingMask(int category) {
  int mask = category;
  if ((mask & Rarity) == 0) mask |= Rarity;
  if ((mask & Type) == 0) mask |= Type;
  return mask;
}

bool IsSelectedByConditions(const Candidate& photo, int category, LvType lvType) {
  if (photo.inUse || photo.forbidden || photo.locked) return false;
  const int mask = WorkingMask(category);
  constexpr int kRarityBits[] = {S1, S2, S3, S4};
  if (photo.rarity < 1 || photo.rarity > 4 || (mask & kRarityBits[photo.rarity - 1]) == 0) return false;
  const bool everyType = (mask & Type) == Type;
  const bool typePasses = everyType || (photo.type == PhotoDef::Type::PARAMETER && (mask & Status) != 0) ||
                          (photo.type == PhotoDef::Type::ABILITY && (mask & Ability) != 0) ||
                          (photo.type == PhotoDef::Type::OTHER && (mask & Other) != 0);
  if (!typePasses) return false;
  // Lv1Only takes level 1 and below; with Invaid or Unspecified every level from 1 up passes.
  return lvType == LvType::Lv1Only ? photo.level < 2 : photo.level > 0;
}

bool IsGrown(const Candidate& photo) { return photo.exp != 0 || photo.level != kFirstLevel; }

std::string SaleMessage(bool anyRarity3OrMore, bool anyGrown) {
  std::string message = PrjUtil::MakeMessage("要整理（販售）嗎?");
  if (anyRarity3OrMore) {
    message += "\n" + PrjUtil::MakeMessage("<size=22><color=#FF0000FF>※包含★3以上的相片※</color></size>");
  }
  if (anyGrown) message += "\n" + PrjUtil::MakeMessage("<size=22><color=#FF0000FF>※包含已成長的相片※</color></size>");
  return message;
}

Marks MarksFor(const Candidate& photo) {
  const auto forbiddenText = [&](const char* otherwise) {
    return PrjUtil::MakeMessage(photo.story ? "劇情相片" : otherwise);
  };
  // Within a party the forbidden case comes first, so such a photo gets its text and no party
  // mark.
  if (photo.inUse) {
    if (photo.forbidden) return {.disabled = true, .disabledText = forbiddenText("無法選擇")};
    return {.disabled = photo.locked, .party = true};
  }
  if (photo.locked) return {.disabled = true};
  if (photo.forbidden) return {.disabled = true, .disabledText = forbiddenText("無法販賣")};
  return {};
}

Tap TapOn(const Candidate& photo, bool selected) {
  if (photo.forbidden) return Tap::Nothing;
  if (photo.inUse) return photo.locked ? Tap::Nothing : Tap::OfferRelease;
  // A photo locked after it was selected can still be taken out, but none can be added while
  // locked.
  if (photo.locked) return selected ? Tap::Deselect : Tap::Nothing;
  return Tap::Toggle;
}

}  // namespace PhotoSellRules
