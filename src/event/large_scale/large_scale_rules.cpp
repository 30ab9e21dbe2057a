/*
 * Works out, from plain values and quest records, what a large event's map shows and where its
 * layers may lie. Nothing here touches a node or keeps state, so the functions can be called in
 * any order and give the same result for the same input. Missing data leads to a fallback instead
 * of an error: no event record gives the default settings and background, and a quest without
 * progress counts as not cleared. A drag passes through DraggedPosition first and AdjustPosition
 * second, because only the latter keeps a layer within its bounds.
 */
#include "event/large_scale/large_scale_rules.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <fmt/format.h>

#include "core/time/period_dates.h"
#include "data/quest/quest_util.h"
#include "engine/base/collections.h"
#include "engine/base/numbers.h"

namespace LargeScaleRules {
namespace {

constexpr std::string_view kRoutePrefix = "Route";
constexpr int kMarkerTypeBare = 1;
constexpr int kSecondCar = 1;
constexpr int kFirstCar = 0;
constexpr std::array kSecondCarChapters = {1004, 2004};

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Empty parts are kept: "a__b" gives "a", "" and "b", and a text without the separator comes back
// as one part.
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t from = 0;
  while (true) {
    const std::size_t at = text.find(separator, from);
    parts.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
    if (at == std::string_view::npos) return parts;
    from = at + 1;
  }
}

bool IsClearedOrComplete(const QuestDynamicData& progress, int questId) {
  const auto record = progress.Find(questId);
  if (!record) return false;
  const QuestOneStatus status = record->status();
  return status == QuestOneStatus::CLEAR || status == QuestOneStatus::COMPLETE;
}

}  // namespace

std::vector<std::string> DefaultTipsFilePath() {
  std::vector<std::string> pages;
  for (int page = 1; page <= 4; ++page) {
    pages.push_back(fmt::format("Texture2D/Tutorial_Window/Event_Map/001/tutorial_eventmap_001_{:02}", page));
  }
  return pages;
}

Settings SettingsOf(const LargeEventData* record) {
  Settings settings;
  settings.tipsFilePath = DefaultTipsFilePath();
  // Without a record the member defaults of Settings stand, and only the tips pages, which have no
  // default there, are filled in.
  if (!record) return settings;
  settings.mapDirection = record->MapDirection;
  settings.mapRangeSize = record->MapRangeSize;
  settings.mapOffset = {record->MapOffset.x, record->MapOffset.y};
  settings.mapFilePath = record->MapFilePath;
  settings.tipsFilePath = record->TipsFilePath;
  settings.bgmFilePath = record->BgmFilePath;
  return settings;
}

bool IsRouteGroupName(std::string_view name) {
  return name.starts_with(kRoutePrefix) && name.size() > kRoutePrefix.size() && IsDigit(name[kRoutePrefix.size()]);
}

int RouteSortKey(std::string_view name) { return IsRouteGroupName(name) ? name[kRoutePrefix.size()] - '0' : 0; }

std::vector<std::string> SortRouteGroups(std::vector<std::string> names) {
  // Other names have to go first: RouteSortKey gives them 0, the same key as a real "Route0".
  std::erase_if(names, [](const std::string& name) { return !IsRouteGroupName(name); });
  // A stable merge keeps the hierarchy's order within a key.
  std::vector<std::string> sorted;
  // One pass for each possible digit: "Route2", "Route12", "Route1" come out as "Route12",
  // "Route1", "Route2".
  for (int key = 0; key <= 9; ++key) {
    for (const std::string& name : names) {
      if (RouteSortKey(name) == key) sorted.push_back(name);
    }
  }
  return sorted;
}

std::optional<int> AnchorNumber(std::string_view name) {
  bool anchor = false;
  for (std::size_t at = name.find('_'); at != std::string_view::npos; at = name.find('_', at + 1)) {
    // The two digits may follow any underscore, while the number is read from the second part
    // alone. "P_7_01" is an anchor through "_01" and gives 7; "P_a_01" is an anchor too but gives
    // none.
    if (at + 2 < name.size() && IsDigit(name[at + 1]) && IsDigit(name[at + 2])) anchor = true;
  }
  if (!anchor) return std::nullopt;
  const std::vector<std::string_view> parts = SplitAt(name, '_');
  if (parts.size() < 2 || parts[1].empty() || !std::ranges::all_of(parts[1], IsDigit)) return std::nullopt;
  return ParseInt(parts[1]);
}

std::string PointIconPath(int chapterId, int number) {
  return fmt::format("Texture2D/EventMap_PointIcon/{0}/event_mapicon_{0}_{1:03}", chapterId, number);
}

LockReason LockReasonOf(const QuestUIMapInfo& info) {
  // Time outranks items, so a map locked both ways shows the time lock. A paid item matters only
  // while the item lock holds.
  if (info.isLockByTime) return LockReason::kTime;
  if (info.isPaidOpenItem && info.isLockByItem) return LockReason::kPaidKey;
  if (info.isLockByItem) return LockReason::kFreeKey;
  return LockReason::kNone;
}

Marks MarksOf(const QuestStaticMap& map, const QuestDynamicData& progress, bool open, bool early, bool isLastPlayable,
              std::optional<int> markerType) {
  Marks marks;
  const auto* group =
      FindWhere(map.questGroupList, [&](const auto& candidate) { return candidate->mapId == map.mapId; });
  bool allNew = true;
  int completed = 0;
  int quests = 0;
  if (group) {
    quests = Count((*group)->questOneList);
    for (const auto& quest : (*group)->questOneList) {
      const auto record = progress.Find(quest->questId);
      // A quest without a record leaves allNew as it is but still counts in quests, so an
      // untouched map is new and not complete.
      if (!record) continue;
      const QuestOneStatus status = record->status();
      completed += status == QuestOneStatus::COMPLETE;
      allNew = allNew && status == QuestOneStatus::NEW;
    }
  }
  if (!markerType) {
    marks.variant = "DEFAULT";
    marks.newShown = allNew;
  } else if (*markerType == kMarkerTypeBare) {
    marks.variant = "MUJI";
    marks.newShown = allNew && open && !early;
  } else {
    marks.variant = "DEFAULT";
    marks.newShown = isLastPlayable;
  }
  // With three quests, two completed and one without a record, 2 >= 3 fails and the mark stays
  // off.
  marks.complete = group && completed >= quests;
  marks.visible = !map.StartHideFlag || open;
  return marks;
}

int CarTypeOf(int chapterId) { return Contains(kSecondCarChapters, chapterId) ? kSecondCar : kFirstCar; }

std::string MapBgFilePath(const LargeEventData* record, const QuestDynamicData& progress) {
  if (!record || record->MapFileDataList.empty()) return std::string(kDefaultMapBgFilePath);
  const auto& files = record->MapFileDataList;
  // Walks from the last picture back, so the first hit is the furthest one reached.
  for (auto file = files.rbegin(); file != files.rend(); ++file) {
    if (IsClearedOrComplete(progress, file->openQuestOneId)) return file->filepath;
  }
  return files.front().filepath;
}

float GetSafeAreaX(bool cutOut, float boxOffsetMaxX) {
  return cutOut ? 2 * QuestUtil::MAP_MASK_IMAGE_WIDTH + boxOffsetMaxX : QuestUtil::MAP_MASK_IMAGE_WIDTH;
}

float GetSafeAreaY(bool /*cutOut*/) { return 0; }

Vec3 AdjustPosition(Vec3 pos, glm::ivec2 range, float safeX, float safeY, Vec2 offset) {
  // With a range of 1280, a safeX of 100 and an offset of 0, x stays between -1180 and 0. The
  // offset is applied last, which is why it wins.
  const float x = std::min(std::max(pos.x, safeX - static_cast<float>(range.x)), offset.x);
  const float y = std::max(std::min(pos.y, static_cast<float>(range.y) - safeY), offset.y);
  return {x, y, pos.z};
}

Vec2 DraggedPosition(Vec2 at, Vec2 delta, glm::ivec2 direction, Vec2 backgroundSize, Vec2 screen) {
  // A background of 1000 on a screen of 500 gives a factor of 1, so a move of 20 shifts the layer
  // by 20. The check on the screen size keeps out a division by zero.
  if (direction.x != 0 && screen.x > 0) at.x += delta.x * (backgroundSize.x * 0.5F / screen.x);
  if (direction.y != 0 && screen.y > 0) at.y += delta.y * (backgroundSize.y * 0.5F / screen.y);
  return at;
}

Vec2 CentredOnCar(Vec2 car, glm::ivec2 screen) {
  if (screen.x <= 0 || screen.y <= 0) return {0, 0};
  const glm::ivec2 half = screen / 2;
  const float halfW = static_cast<float>(half.x);
  const float halfH = static_cast<float>(half.y);
  const float dx = car.x - (QuestUtil::DEFAULT_SCREEN_WIDTH / static_cast<float>(screen.x)) * halfW;
  // Half the default height is added, not subtracted, because y falls towards the bottom of the
  // map.
  const float dy = car.y + (QuestUtil::DEFAULT_SCREEN_HEIGHT / static_cast<float>(screen.y)) * halfH;
  return {-dx, -dy};
}

std::string TermText(DateTime start, DateTime end, DateTime now) {
  // One pattern serves both ends, so the year appears on both dates or on neither.
  const std::string day = PeriodDates::DayPattern(start, end, now);
  return start.Format(day) + " ～ " + end.Format("至 " + day + " HH:mm ");
}

}  // namespace LargeScaleRules
