/*
 * Prepares what a photo growth is judged by: a snapshot of each photo for the shared growth rules,
 * and the grade that a campaign gives. PhotosInUse gathers the ids from the party and loan slots
 * into one set, which GrowPhotoOf takes so that it need not walk the slots for every photo. The
 * grade works in two steps: GradeWeights gives the bound of the roll, and DrawGrade maps the roll
 * to a grade.
 */
#include "sandbox/rules/photo_growth.h"

#include "data/mst/mst_photo.h"
#include "sandbox/state/calendar.h"

namespace sandbox {

std::set<std::int64_t> PhotosInUse(const Account& account) {
  std::set<std::int64_t> inUse;
  for (const Decks& party : account.party.decks) {
    for (const Deck& slot : party.deck) inUse.insert({slot.photo_id1, slot.photo_id2, slot.photo_id3, slot.photo_id4});
  }
  for (const MyHelper& loan : account.party.loans) {
    inUse.insert({loan.photo_id00, loan.photo_id01, loan.photo_id02, loan.photo_id03});
  }
  // Empty slots hold 0, which the loops above collect like an id; left in, it would count as a
  // photo in use.
  inUse.erase(0);
  return inUse;
}

PhotoGrowRules::GrowPhoto GrowPhotoOf(Call& call, const Photo& photo, const std::set<std::int64_t>& inUse) {
  constexpr int kOther = 3;
  constexpr int kExperience = 1;
  constexpr int kLimitOver = 2;
  MasterData& master = call.server.master;
  const MstPhotoData& card = master.At(&MstPhotoData::id, photo.item_id);
  const MstPhotoRarityData& rarity = master.At(&MstPhotoRarityData::rarity, card.rarity);
  const std::array limits{rarity.levelLimit, rarity.levelOverLimit00, rarity.levelOverLimit01, rarity.levelOverLimit02,
                          rarity.levelOverLimit03};
  // The rank indexes the five level limits, so it is clamped first; levelRank below still carries
  // the unclamped number.
  const int rank = std::clamp(photo.limit_over_num, 0, PhotoGrowRules::kMaxLevelRank);
  return {.uniqueId = photo.photo_id,
          .cardId = card.id,
          .rarity = card.rarity,
          .level = photo.level,
          .levelRank = photo.limit_over_num,
          .limitLevel = limits.at(rank),
          .isOther = card.type == kOther,
          .isExpPhoto = card.expPhotoFlg == kExperience,
          .isLimitOverPhoto = card.expPhotoFlg == kLimitOver,
          .forbiddenDiscard = card.noDestoryFlg != 0,
          .forbidsLimitOverPhotos = card.noUseLimitOverPhotoFlg != 0,
          .locked = photo.lock_flg != 0,
          .inUse = inUse.contains(photo.photo_id)};
}

int GradeWeights(const MstPhotoLotCampaignData* campaign) {
  if (!campaign) return 0;
  return campaign->successProbability + campaign->bigSuccessProbability + campaign->greatSuccessProbability;
}

GradeDraw DrawGrade(const MstPhotoLotCampaignData* campaign, int roll) {
  if (!campaign || GradeWeights(campaign) <= 0) return {};
  // With weights 70, 20 and 10, a roll of 75 misses the first band, becomes 5 and lands in the
  // second, kGood. The last band is not checked, so the roll must lie below GradeWeights.
  if (roll < campaign->successProbability) return {GrowGrade::kNormal, campaign->successAcqRate};
  roll -= campaign->successProbability;
  if (roll < campaign->bigSuccessProbability) return {GrowGrade::kGood, campaign->bigSuccessAcqRate};
  return {GrowGrade::kGreat, campaign->greatSuccessAcqRate};
}

const MstPhotoLotCampaignData* RunningGrowthCampaign(Call& call) {
  return FindWhere(call.server.master.Rows<MstPhotoLotCampaignData>(),
                   [&](const MstPhotoLotCampaignData& row) { return IsOpen(row, call.now); });
}

}  // namespace sandbox
