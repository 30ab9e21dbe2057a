#include "sandbox/rules/renewed_periods.h"

#include "data/mst/mst_campaign.h"
#include "data/mst/mst_event.h"
#include "data/mst/mst_gacha.h"
#include "data/mst/mst_general.h"
#include "data/mst/mst_item.h"
#include "data/mst/mst_mission.h"
#include "data/mst/mst_pvp.h"
#include "data/mst/mst_shop.h"
#include "data/mst/mst_training.h"
#include "engine/base/json.h"
#include "sandbox/rules/calendar.h"

namespace sandbox {
namespace {

// A period that ends more than this after the present counts as open-ended.
constexpr std::int64_t kOpenEndedAfter = 366 * kMillisecondsPerDay;
// A period's end is its last second.
constexpr std::int64_t kLastSecond = 1000;

enum class Cycle { kWeek, kMonth };

struct Period {
  std::int64_t start = 0;
  // The first moment after it.
  std::int64_t next = 0;
};

Period PeriodAt(Cycle cycle, std::int64_t now) {
  if (cycle == Cycle::kWeek) return {StartOfWeek(now), StartOfWeek(now) + 7 * kMillisecondsPerDay};
  return {StartOfMonth(now), StartOfNextMonth(now)};
}

// The login sheets of every day and the counts of all login days never end; a campaign does.
bool IsRenewed(const MstBonusPresetData& preset) { return !preset.bonusLoopFlg && !preset.totalFlg; }
bool IsRenewed(const auto&) { return true; }

template <class Row, Cycle kCycle>
std::string Renew(std::string_view json, std::int64_t now) {
  const Period period = PeriodAt(kCycle, now);
  auto rows = FromJson<std::vector<Row>>(json);
  for (Row& row : rows) {
    auto [start, end] = PeriodOf(row);
    // One that has not begun yet, or that ends by itself, keeps its period.
    if (!IsRenewed(row) || start > now || end - now < kOpenEndedAfter) continue;
    start = std::max(start, period.start);
    end = period.next - kLastSecond;
  }
  return ToJson(rows);
}

// Items that disappear at a set time have always been held: only their end is laid over the week, which ends with the
// week's event.
std::string RenewItemEnds(std::string_view json, std::int64_t now) {
  const Period period = PeriodAt(Cycle::kWeek, now);
  auto rows = FromJson<std::vector<MstItemEndtimeData>>(json);
  for (MstItemEndtimeData& row : rows) {
    if (row.endTime - now >= kOpenEndedAfter) row.endTime = period.next - kLastSecond;
  }
  return ToJson(rows);
}

struct RenewedTable {
  MstType type;
  std::string (*renew)(std::string_view json, std::int64_t now);
};

// Events, draws, offers and the items of events last a week; campaigns and seasons a month.
constexpr RenewedTable kRenewedTables[] = {
    {MstType::EVENT_DATA, &Renew<MstEventData, Cycle::kWeek>},
    {MstType::EVENT_BANNER_DATA, &Renew<MstEventBannerData, Cycle::kWeek>},
    {MstType::BANNER_DATA, &Renew<MstBannerData, Cycle::kWeek>},
    {MstType::ADVERTISE_BANNER_DATA, &Renew<MstAdvertiseBannerData, Cycle::kWeek>},
    {MstType::GACHA_DATA, &Renew<MstGachaData, Cycle::kWeek>},
    {MstType::PURCHASE_PRODUCT, &Renew<MstPurchaseProduct, Cycle::kWeek>},
    {MstType::BONUS_PRESET_DATA, &Renew<MstBonusPresetData, Cycle::kMonth>},
    {MstType::PVP_SEASON_DATA, &Renew<MstPvpSeasonData, Cycle::kMonth>},
    {MstType::TRAINING_SEASON_DATA, &Renew<MstTrainingSeasonData, Cycle::kMonth>},
    {MstType::PHOTO_LOT_CAMPAIGN_DATA, &Renew<MstPhotoLotCampaignData, Cycle::kMonth>},
    {MstType::ITEM_ENDTIME_DATA, &RenewItemEnds},
};

}  // namespace

std::optional<std::string> RenewPeriods(MstType type, std::string_view json, std::int64_t now) {
  const auto* table = std::ranges::find(kRenewedTables, type, &RenewedTable::type);
  if (table == std::end(kRenewedTables)) return std::nullopt;
  return table->renew(json, now);
}

bool HasRenewedPeriods(MstType type) {
  return std::ranges::find(kRenewedTables, type, &RenewedTable::type) != std::end(kRenewedTables);
}

std::int64_t NextRenewal(std::int64_t now) {
  return std::min(PeriodAt(Cycle::kWeek, now).next, PeriodAt(Cycle::kMonth, now).next);
}

}  // namespace sandbox
