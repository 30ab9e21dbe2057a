// Photo growth on the server's side: what it knows of a held photo, which photos are in use, and the grade that a
// growth campaign draws.
#pragma once

#include <optional>
#include <set>

#include "data/mst/mst_campaign.h"
#include "data/photo/photo_grow_rules.h"
#include "sandbox/frame/call.h"

namespace sandbox {

// The photos that sit in a party of any kind or in a loan set.
std::set<std::int64_t> PhotosInUse(const Account& account);

// A held photo as the shared growth rules see it.
PhotoGrowRules::GrowPhoto GrowPhotoOf(Call& call, const Photo& photo, const std::set<std::int64_t>& inUse);

// The growth grades, as the client numbers them.
enum class GrowGrade { kNormal = 0, kGood = 1, kGreat = 2 };

// The grade of a growth and the percentage of experience that it brings.
struct GradeDraw {
  GrowGrade grade = GrowGrade::kNormal;
  int expPercent = 100;
  friend bool operator==(const GradeDraw&, const GradeDraw&) = default;
};
// Outside a campaign every growth is a plain one. Within one, the three odds are weights of a draw; `roll` is from 0
// up to their sum.
GradeDraw DrawGrade(const MstPhotoLotCampaignData* campaign, int roll);
// The weight total that a roll is drawn below; 0 without a campaign.
int GradeWeights(const MstPhotoLotCampaignData* campaign);
// The growth campaign running now, if any.
const MstPhotoLotCampaignData* RunningGrowthCampaign(Call& call);

}  // namespace sandbox
