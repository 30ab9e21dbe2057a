/*
 * Derives a registration status from an album record or its absence, and from that status and the
 * photo's category decides hiding and top-rank display. The functions keep no state, so callers
 * pass in the records and the current time.
 */
#include "chara/photo_album/photo_album_rules.h"

#include "engine/base/collections.h"

namespace PhotoAlbumRules {

namespace {

constexpr int kLastRankBeforeTop = 3;

}  // namespace

bool IsListed(DateTime startTime, DateTime now, bool registered) { return registered || startTime <= now; }

Status StatusOf(const AlbumData* record) {
  if (!record) return Status::Unregistered;
  if (record->IsLevelMax) return Status::GrowthMax;
  // The level check comes first, so it wins over the limit breaks. Below it, LimitOverNum 3 is
  // still Registered and 4 is BreakthroughLimitMax.
  if (record->LimitOverNum > kLastRankBeforeTop) return Status::BreakthroughLimitMax;
  return Status::Registered;
}

const AlbumData* FindRecord(const std::vector<AlbumData>& records, int photoId) {
  return FindWhere(records, [photoId](const AlbumData& record) { return record.PhotoId == photoId; });
}

bool IsHidden(PhotoDef::AlbumCategory category, Status status) {
  return category == PhotoDef::AlbumCategory::OverOnceHave && status == Status::Unregistered;
}

bool ShowsAtTopRank(Status status) { return status == Status::BreakthroughLimitMax || status == Status::GrowthMax; }

}  // namespace PhotoAlbumRules
