#include "sandbox/state/renewed_periods.h"

#include <map>
#include <type_traits>

#include "data/mst/mst_campaign.h"
#include "data/mst/mst_event.h"
#include "data/mst/mst_gacha.h"
#include "data/mst/mst_general.h"
#include "data/mst/mst_item.h"
#include "data/mst/mst_mission.h"
#include "data/mst/mst_pvp.h"
#include "data/mst/mst_quest.h"
#include "data/mst/mst_shop.h"
#include "data/mst/mst_training.h"
#include "engine/base/json.h"
#include "sandbox/state/calendar.h"
#include "sandbox/state/training_calendar.h"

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

// The turns of the events, by event and by banner.
struct Turns {
  std::map<int, Period> byEvent;
  std::map<int, Period> byBanner;
  // The events as the content has them.
  std::string eventsJson;
};

// A special PvP season's event keeps no flags of the player's: it runs beside the others, for its season.
constexpr int kSpecialPvpEvent = 8;

// An event's flags take one of the player's two slots, so no more than two events may run at once. The one that
// began first stands for ever; the others take turns in the order they begin, each ending when the next one opens.
Turns TurnsOf(std::string_view eventsJson) {
  auto events = FromJson<std::vector<MstEventData>>(eventsJson);
  std::erase_if(events, [](const MstEventData& event) { return event.eventCategory == kSpecialPvpEvent; });
  std::ranges::sort(events, {},
                    [](const MstEventData& event) { return std::pair(event.startDatetime, event.eventId); });
  Turns turns;
  turns.eventsJson = eventsJson;
  for (std::size_t i = 1; i < events.size(); ++i) {
    const MstEventData& event = events[i];
    Period turn = {event.startDatetime, event.endDatetime + kLastSecond};
    if (i + 1 < events.size()) turn.next = std::min(turn.next, events[i + 1].startDatetime);
    turns.byEvent[event.eventId] = turn;
    if (event.eventBannerId != 0) turns.byBanner[event.eventBannerId] = turn;
  }
  return turns;
}

// The turn that a row runs in: an event's own, and that of the event whose banner it is.
std::optional<Period> TurnOf(const Turns& turns, const auto& row) {
  const std::map<int, Period>* byId = nullptr;
  int id = 0;
  if constexpr (std::is_same_v<std::decay_t<decltype(row)>, MstEventData>) {
    byId = &turns.byEvent;
    id = row.eventId;
  } else if constexpr (std::is_same_v<std::decay_t<decltype(row)>, MstEventBannerData> ||
                       std::is_same_v<std::decay_t<decltype(row)>, MstBannerData>) {
    byId = &turns.byBanner;
    id = row.id;
  }
  if (byId == nullptr || !byId->contains(id)) return std::nullopt;
  return byId->at(id);
}

template <class Row, Cycle kCycle>
std::string Renew(std::string_view json, std::int64_t now, const Turns& turns) {
  const Period period = PeriodAt(kCycle, now);
  auto rows = FromJson<std::vector<Row>>(json);
  for (Row& row : rows) {
    auto [start, end] = PeriodOf(row);
    const std::optional<Period> turn = TurnOf(turns, row);
    if (turn) {
      // A banner shows its event's turn only.
      start = std::max(start, turn->start);
      if (turn->next <= now) {
        end = std::min(end, turn->next - kLastSecond);
        continue;
      }
    }
    // One that has not begun yet, or that ends by itself, keeps its period.
    if (IsRenewed(row) && start <= now && end - now >= kOpenEndedAfter) {
      start = std::max(start, period.start);
      end = period.next - kLastSecond;
    }
    if (turn) end = std::min(end, turn->next - kLastSecond);
  }
  return ToJson(rows);
}

std::string RenewEvents(std::string_view eventsJson, std::int64_t now, const Turns& turns) {
  return Renew<MstEventData, Cycle::kWeek>(eventsJson, now, turns);
}

// Items that disappear at a set time have always been held: only their end is laid over the week, which ends with the
// week's event.
std::string RenewItemEnds(std::string_view json, std::int64_t now, const Turns&) {
  const Period period = PeriodAt(Cycle::kWeek, now);
  auto rows = FromJson<std::vector<MstItemEndtimeData>>(json);
  for (MstItemEndtimeData& row : rows) {
    if (row.endTime - now >= kOpenEndedAfter) row.endTime = period.next - kLastSecond;
  }
  return ToJson(rows);
}

// The dojo's seasons run four weeks at a time (rules/training.h).
template <MstType kType>
std::string RenewTraining(std::string_view json, std::int64_t now, const Turns&) {
  return RenewTrainingTable(kType, json, now);
}

// The PvP seasons. A NORMAL one without an end runs a week at a time, each week a season of the next id, beginning
// with its own id in the week it starts; the week before stays in the table, ended, as the one whose rank the new
// season resets. A SPECIAL one runs while its event does.
std::string RenewPvpSeasons(std::string_view json, std::int64_t now, const Turns& turns) {
  constexpr int kNormal = 1;
  constexpr int kSpecial = 2;
  constexpr std::int64_t kWeek = 7 * kMillisecondsPerDay;
  const auto events = FromJson<std::vector<MstEventData>>(RenewEvents(turns.eventsJson, now, turns));
  std::vector<MstPvpSeasonData> served;
  for (const MstPvpSeasonData& row : FromJson<std::vector<MstPvpSeasonData>>(json)) {
    const bool weekly =
        row.typeId == kNormal && row.seasonStartDatetime <= now && row.seasonEndDatetime - now >= kOpenEndedAfter;
    if (weekly) {
      const std::int64_t first = StartOfWeek(row.seasonStartDatetime);
      const int week = static_cast<int>((StartOfWeek(now) - first) / kWeek);
      for (int w = std::max(0, week - 1); w <= week; ++w) {
        MstPvpSeasonData season = row;
        season.seasonId = row.seasonId + w;
        season.seasonStartDatetime = std::max(row.seasonStartDatetime, first + w * kWeek);
        season.seasonEndDatetime = first + (w + 1) * kWeek - kLastSecond;
        served.push_back(season);
      }
      continue;
    }
    MstPvpSeasonData season = row;
    const auto event = std::ranges::find(events, row.eventId, &MstEventData::eventId);
    if (row.typeId == kSpecial && event != events.end()) {
      season.seasonStartDatetime = event->startDatetime;
      season.seasonEndDatetime = event->endDatetime;
    }
    served.push_back(season);
  }
  return ToJson(served);
}

struct RenewedTable {
  MstType type;
  std::string (*renew)(std::string_view json, std::int64_t now, const Turns& turns);
};

// Events, draws, offers, the items of events and the extra drops of their chapters last a week; campaigns a month,
// PvP seasons as they say, the dojo's four weeks.
constexpr RenewedTable kRenewedTables[] = {
    {MstType::EVENT_DATA, &Renew<MstEventData, Cycle::kWeek>},
    {MstType::EVENT_BANNER_DATA, &Renew<MstEventBannerData, Cycle::kWeek>},
    {MstType::BANNER_DATA, &Renew<MstBannerData, Cycle::kWeek>},
    {MstType::ADVERTISE_BANNER_DATA, &Renew<MstAdvertiseBannerData, Cycle::kWeek>},
    {MstType::GACHA_DATA, &Renew<MstGachaData, Cycle::kWeek>},
    {MstType::PURCHASE_PRODUCT, &Renew<MstPurchaseProduct, Cycle::kWeek>},
    {MstType::BONUS_PRESET_DATA, &Renew<MstBonusPresetData, Cycle::kMonth>},
    {MstType::PVP_SEASON_DATA, &RenewPvpSeasons},
    {MstType::TRAINING_SEASON_DATA, &RenewTraining<MstType::TRAINING_SEASON_DATA>},
    {MstType::TRAINING_DAYOFWEEK_DATA, &RenewTraining<MstType::TRAINING_DAYOFWEEK_DATA>},
    {MstType::TRAINING_REWARD_DATA, &RenewTraining<MstType::TRAINING_REWARD_DATA>},
    {MstType::PHOTO_LOT_CAMPAIGN_DATA, &Renew<MstPhotoLotCampaignData, Cycle::kMonth>},
    {MstType::ITEM_ENDTIME_DATA, &RenewItemEnds},
    {MstType::QUEST_QUESTDROP_ITEM_DATA, &Renew<MstQuestQuestdropItemData, Cycle::kWeek>},
    {MstType::QUEST_CAMPAIGN_ITEM_DATA, &Renew<MstQuestCampaignItemData, Cycle::kMonth>},
    {MstType::QUEST_CAMPAIGN_KIZUNA_DATA, &Renew<MstQuestCampaignKizunaData, Cycle::kMonth>},
    {MstType::QUEST_CAMPAIGN_STAMINA_DATA, &Renew<MstQuestCampaignStaminaData, Cycle::kMonth>},
};

}  // namespace

std::optional<std::string> RenewPeriods(MstType type, std::string_view json, std::int64_t now,
                                        std::string_view eventsJson) {
  const auto* table = std::ranges::find(kRenewedTables, type, &RenewedTable::type);
  if (table == std::end(kRenewedTables)) return std::nullopt;
  return table->renew(json, now, TurnsOf(eventsJson));
}

bool HasRenewedPeriods(MstType type) {
  return std::ranges::find(kRenewedTables, type, &RenewedTable::type) != std::end(kRenewedTables);
}

std::int64_t NextRenewal(std::int64_t now, std::string_view eventsJson) {
  std::int64_t next = std::min(PeriodAt(Cycle::kWeek, now).next, PeriodAt(Cycle::kMonth, now).next);
  for (const MstEventData& event : FromJson<std::vector<MstEventData>>(eventsJson)) {
    if (event.startDatetime > now) next = std::min(next, event.startDatetime);
  }
  return next;
}

}  // namespace sandbox
