// Photo growth: materials fed to a base for experience and level ranks, paid in gold, with a grade drawn during a
// growth campaign and the first-time rewards of the top level rank and the last level.
#include <set>

#include "data/item/item_def.h"
#include "data/mst/mst_photo.h"
#include "net/protocol/photo.h"
#include "sandbox/rules/holdings.h"
#include "sandbox/rules/missions.h"
#include "sandbox/rules/photo_album.h"
#include "sandbox/rules/photo_growth.h"

namespace sandbox {
namespace {

using PhotoGrowRules::GrowPhoto;

// The numbers go to the client as the reason_type of a reward.
enum class RewardReason { kRankMax = 1, kLevelMax = 2 };
constexpr int kPercent = 100;

// Checked before the materials are looked at, so a base that cannot grow is refused whatever is
// fed to it.
void RefuseBase(const GrowPhoto& base) {
  Require(!base.isOther, "此相片無法強化");
  Require(!PhotoGrowRules::IsFullyGrown(base), "此相片已強化至最大");
}

// The first rule broken decides the message. The last two depend on the base as well, so the same
// photo may serve for one base and not for another.
void RefuseMaterial(const GrowPhoto& base, const GrowPhoto& material) {
  Require(!material.locked, "已上鎖的相片無法作為素材");
  Require(!material.inUse, "編成中的相片無法作為素材");
  Require(!PhotoGrowRules::IsForeignForbidden(&base, material), "此相片無法作為素材");
  Require(!PhotoGrowRules::IsUnselectableMaterial(&base, material), "非強化對象");
}

// Turns a material into what it is worth to this base. Experience photos take their own rate from
// the rarity row, and the level rank rises from a copy of the base's card or from a limit-over
// photo.
PhotoGrowRules::FeedPhoto FeedOf(Call& call, const GrowPhoto& base, const GrowPhoto& material) {
  const MstPhotoData& card = call.server.master.At(&MstPhotoData::id, material.cardId);
  const MstPhotoRarityData& rarity = call.server.master.At(&MstPhotoRarityData::rarity, card.rarity);
  return {.rarity = material.rarity,
          .level = material.level,
          .levelRank = material.levelRank,
          .expPerLevel = material.isExpPhoto ? rarity.expPhotoStrengBase : rarity.photoStrengBase,
          .raisesRank = material.cardId == base.cardId || material.isLimitOverPhoto};
}

struct Feeding {
  // The materials used, in the order given.
  std::vector<std::int64_t> used;
  // Runs parallel to used: entry N here is the worth of photo N there.
  std::vector<PhotoGrowRules::FeedPhoto> feed;
  PhotoGrowRules::GrowOutcome after;
  // Set as soon as one material is left over.
  bool unused = false;
};

// Each material in turn; one that comes once the base stands at its limit and cannot raise it is left unused.
Feeding Feed(Call& call, const Photo& basePhoto, const GrowPhoto& base, const std::vector<GrowPhoto>& materials,
             int expPercent) {
  const MstPhotoData& card = call.server.master.At(&MstPhotoData::id, basePhoto.item_id);
  const MstPhotoRarityData& rarity = call.server.master.At(&MstPhotoRarityData::rarity, card.rarity);
  // Indexed by level rank, from no rank to the highest; each rank has its own level limit.
  const std::array limits{rarity.levelLimit, rarity.levelOverLimit00, rarity.levelOverLimit01, rarity.levelOverLimit02,
                          rarity.levelOverLimit03};
  const auto limitOf = [&](int levelRank) {
    return limits.at(std::clamp(levelRank, 0, PhotoGrowRules::kMaxLevelRank));
  };
  const auto expToNext = [&](int level, int levelRank) -> std::int64_t {
    // At the limit there is no next step, so the need is 0.
    if (level >= limitOf(levelRank)) return 0;
    return ExpAtLevel(call, card.id, level + 1) - ExpAtLevel(call, card.id, level);
  };
  // A photo stores its total experience, while the walk counts from the start of the current
  // level. A total of 250 at a level that begins at 200 enters as 50; the handler adds the 200 or
  // its new equivalent back when it stores the result.
  const PhotoGrowRules::GrowOutcome before{.level = basePhoto.level,
                                           .exp = basePhoto.exp - ExpAtLevel(call, card.id, basePhoto.level),
                                           .levelRank = basePhoto.limit_over_num,
                                           .limitLevel = limitOf(basePhoto.limit_over_num)};
  const auto bonusExp = [&](int bonusRarity) {
    const MstPhotoGrowbonusData* bonus = call.server.master.Find(&MstPhotoGrowbonusData::rarity, bonusRarity);
    // A rarity without a bonus row adds nothing.
    return bonus ? bonus->bonus : 0;
  };
  // Always walks from the untouched base with the whole feed, never from the last result, so that
  // the percentage is rounded once on the sum. At 150 percent, two feeds of 33 give 66 * 150 / 100
  // = 99, where one by one they would give 49 + 49 = 98.
  const auto grow = [&](const std::vector<PhotoGrowRules::FeedPhoto>& feed) {
    PhotoGrowRules::FeedTotal total = PhotoGrowRules::SumFeed(feed, bonusExp);
    total.exp = total.exp * expPercent / kPercent;
    return PhotoGrowRules::WalkLevels(before, total, limitOf, expToNext);
  };

  // Starts as the base itself, so the first material is tested against the base's own level and
  // limit.
  Feeding feeding{.after = before};
  for (const GrowPhoto& material : materials) {
    const PhotoGrowRules::FeedPhoto feed = FeedOf(call, base, material);
    const bool atLimit = feeding.after.level >= feeding.after.limitLevel;
    // At the limit only a photo that raises the rank is still of use, and only below the highest
    // rank, because a higher rank brings its own limit.
    if (atLimit && !(feed.raisesRank && feeding.after.levelRank < PhotoGrowRules::kMaxLevelRank)) {
      feeding.unused = true;
      // Goes on rather than stopping, since a later material may raise the rank and make room
      // again.
      continue;
    }
    feeding.used.push_back(material.uniqueId);
    feeding.feed.push_back(feed);
    feeding.after = grow(feeding.feed);
  }
  return feeding;
}

// Gives the reward once per card, not per photo: the given list holds card ids, so a second copy
// of the card earns nothing. A card without a reward returns before it is noted.
void GrantFirstTimeReward(Call& call, std::vector<int>& given, int cardId, int rewardId, RewardReason reason,
                          PhotoGrowResponse& response) {
  if (rewardId == 0 || std::ranges::find(given, cardId) != given.end()) return;
  given.push_back(cardId);
  Grant(call, rewardId);
  response.rewardinfoList.push_back({.rewarditem_id = rewardId, .reason_type = static_cast<int>(reason)});
}

void OnPhotoGrow(Call& call, const PhotoGrowRequest& request, PhotoGrowResponse& response) {
  Holdings& holdings = call.GetHoldings();
  const std::set<std::int64_t> inUse = PhotosInUse(call.GetAccount());
  // A snapshot of the base, against which every material is judged.
  const GrowPhoto base = GrowPhotoOf(call, OwnedPhoto(call, request.photo_id), inUse);
  RefuseBase(base);
  Require(!request.materials.empty(), "請選擇素材相片");
  std::set<std::int64_t> seen;
  std::vector<GrowPhoto> materials;
  for (const std::int64_t materialId : request.materials) {
    Require(materialId != request.photo_id, "基底相片無法作為素材");
    // A photo named twice would otherwise be fed twice.
    Require(seen.insert(materialId).second, "素材相片重複");
    materials.push_back(GrowPhotoOf(call, OwnedPhoto(call, materialId), inUse));
    RefuseMaterial(base, materials.back());
  }

  const MstPhotoLotCampaignData* campaign = RunningGrowthCampaign(call);
  // One draw for the whole request; its percentage applies to the sum of all materials.
  const GradeDraw grade = DrawGrade(campaign, call.server.random.Range(0, GradeWeights(campaign)));
  const Feeding feeding = Feed(call, OwnedPhoto(call, request.photo_id), base, materials, grade.expPercent);

  // Only the materials used are paid for, each by its own rarity. Those left over cost nothing and
  // stay in the holdings. The sum is made before the fed photos are removed, as it looks each of
  // them up.
  int cost = 0;
  for (const std::int64_t materialId : feeding.used) {
    const int rarity = call.server.master.At(&MstPhotoData::id, OwnedPhoto(call, materialId).item_id).rarity;
    cost += call.server.master.At(&MstPhotoRarityData::rarity, rarity).strengConsCoin;
  }
  Require(cost <= CountOf(holdings, ItemDef::ITEM_ID_T_COIN), "金幣不足");
  Charge(call, ItemDef::ITEM_ID_T_COIN, cost);
  // The answer tells the client of the fed photos as no longer held.
  std::erase_if(holdings.photos, [&](const Photo& photo) {
    return std::ranges::find(feeding.used, photo.photo_id) != feeding.used.end();
  });

  // Looked up only now, because removing the fed photos shifts the others in the vector and a
  // reference taken earlier could point at another photo.
  Photo& grown = OwnedPhoto(call, request.photo_id);
  // A copy, not a reference: the rewards below compare the old values with the new ones.
  const Photo before = grown;
  grown.level = feeding.after.level;
  grown.limit_over_num = feeding.after.levelRank;
  // Back to a total: the experience at which the new level begins, plus what was left within it.
  grown.exp = ExpAtLevel(call, grown.item_id, grown.level) + feeding.after.exp;
  grown.update_time = call.now;
  // After the new values are set, so that the album notes what the photo has now reached.
  RecordInAlbum(call, grown);

  const MstPhotoData& card = call.server.master.At(&MstPhotoData::id, grown.item_id);
  PhotoState& state = call.GetAccount().photo;
  // Only the growth that crosses into the top rank counts, not one that starts there.
  if (before.limit_over_num < PhotoGrowRules::kMaxLevelRank && grown.limit_over_num >= PhotoGrowRules::kMaxLevelRank) {
    GrantFirstTimeReward(call, state.rank_max_rewarded, card.id, card.limitMaxRewardId, RewardReason::kRankMax,
                         response);
  }
  // The same crossing test for the level. One growth can pass both and earn both rewards.
  const int lastLevel = LastLevelOf(call, grown.item_id);
  if (before.level < lastLevel && grown.level >= lastLevel) {
    GrantFirstTimeReward(call, state.level_max_rewarded, card.id, card.levelMaxRewardId, RewardReason::kLevelMax,
                         response);
  }
  CountForMissions(call, MissionGoal::kPhotoGrow);
  MeasureMissions(call);
  // The experience is the stored total, and notuse tells the client that at least one material was
  // left over.
  response.result = {.photo_id = grown.photo_id,
                     .item_id = grown.item_id,
                     .level = grown.level,
                     .exp = grown.exp,
                     .result_limit_over_num = grown.limit_over_num,
                     .lot_result = static_cast<int>(grade.grade),
                     .notuse = feeding.unused ? 1 : 0};
}
SERVE(PhotoGrow);

}  // namespace
}  // namespace sandbox
