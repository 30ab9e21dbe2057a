// LargeScaleRules: the arithmetic and look-ups of a large event's map, apart from its widgets: which nodes of the
// map's art are route groups and points, the order of the groups, the point icons, the lock reasons, the new and
// complete marks, the drag and its clamp, the car and the background, and the settings of an event without a record
// of its own.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/event/large_event_data.h"
#include "data/quest/quest_dynamic_data.h"
#include "data/quest/quest_static_data.h"
#include "data/quest/quest_ui_map_info.h"
#include "engine/base/date_time.h"
#include "engine/base/geometry.h"

namespace LargeScaleRules {

// The settings of the event's record, or those of an event that has none.
struct Settings {
  glm::ivec2 mapDirection{0, 1};
  glm::ivec2 mapRangeSize{1280, 1760};
  Vec2 mapOffset{0, 0};
  std::string mapFilePath = "Gui/QuestMap/GUI_Map_Event_0001";
  std::vector<std::string> tipsFilePath;
  std::string bgmFilePath = "prd_bgm0055";
};
inline constexpr std::string_view kDefaultMapBgFilePath = "Texture2D/EventMap/event_map_7008";
inline constexpr std::string_view kDefaultBgm = "prd_bgm0055";
Settings SettingsOf(const LargeEventData* record);
// The four pages of an event without a record.
std::vector<std::string> DefaultTipsFilePath();

// A route group's node: "Route" and a digit at its start.
bool IsRouteGroupName(std::string_view name);
// Groups go by the first digit after "Route" alone, so "Route12" sorts as 1.
int RouteSortKey(std::string_view name);
// Names in the order the map visits them; groups of one key keep their order.
std::vector<std::string> SortRouteGroups(std::vector<std::string> names);

// A point's anchor has "_" followed by at least two digits somewhere in its name; its number is the part between the
// first and the second "_". None for a name that is no anchor, or whose number is not decimal.
std::optional<int> AnchorNumber(std::string_view name);
// "Texture2D/EventMap_PointIcon/<chapter>/event_mapicon_<chapter>_<number, three digits at least>".
std::string PointIconPath(int chapterId, int number);

// The sprite of the lock's reason.
enum class LockReason { kNone = 0, kTime = 1, kFreeKey = 2, kPaidKey = 3 };
LockReason LockReasonOf(const QuestUIMapInfo& info);

// The new mark's variant and whether it shows, and the complete mark.
struct Marks {
  std::string variant;
  bool newShown = false;
  bool complete = false;
  // Hidden points take their lines with them.
  bool visible = true;
};
// `isLastPlayable`: the map is the highest of the playable ones; `markerType` that of the map's chapter (none for a
// chapter missing from the tables).
Marks MarksOf(const QuestStaticMap& map, const QuestDynamicData& progress, bool open, bool early, bool isLastPlayable,
              std::optional<int> markerType);

// The second car drives on chapters 1004 and 2004.
int CarTypeOf(int chapterId);

// The background of the map: the latest of the event's pictures whose quest is cleared, else its first.
std::string MapBgFilePath(const LargeEventData* record, const QuestDynamicData& progress);

// How far left the map may go: the mask's width, twice that and the box's right inset on a screen with a cut-out.
float GetSafeAreaX(bool cutOut, float boxOffsetMaxX);
// Nothing keeps the map from its top.
float GetSafeAreaY(bool cutOut);
// A layer's position kept inside the map's range; the offset wins where the bounds cross.
Vec3 AdjustPosition(Vec3 pos, glm::ivec2 range, float safeX, float safeY, Vec2 offset);
// A drag moves the layers by the finger's move scaled by half the background's size over the screen's.
Vec2 DraggedPosition(Vec2 at, Vec2 delta, glm::ivec2 direction, Vec2 backgroundSize, Vec2 screen);
// Where the layers go so that the car at `car` stands in the middle of a screen of `screen` pixels.
Vec2 CentredOnCar(Vec2 car, glm::ivec2 screen);

// "3/1 ～ 至 3/15 14:59 ", the period of the event's first quest group, with the years when the period is not all
// within now's year.
std::string TermText(DateTime start, DateTime end, DateTime now);

}  // namespace LargeScaleRules
