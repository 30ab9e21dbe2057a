// PhotoAlbumRules: the album's rules as plain functions: which photos it lists, each one's registration status, and
// which entries the photo window pages through.
#pragma once

#include <vector>

#include "data/photo/data_manager_photo.h"
#include "data/sort_filter/sort_filter_define.h"
#include "engine/base/date_time.h"

namespace PhotoAlbumRules {

using Status = SortFilterDefine::PhotoAlbumRegistrationStatus;
using AlbumData = DataManagerPhoto::AlbumData;

// A photo not yet released shows only once it is registered.
bool IsListed(DateTime startTime, DateTime now, bool registered);
// No record: Unregistered; the top level reached: GrowthMax; past the third limit break: BreakthroughLimitMax.
Status StatusOf(const AlbumData* record);
// The first record of each photo counts.
const AlbumData* FindRecord(const std::vector<AlbumData>& records, int photoId);
// A photo that must have been owned once, and is not registered, can only be looked up how to obtain.
bool IsHidden(PhotoDef::AlbumCategory category, Status status);
// Fully ranked photos show at the top rank and its last level; the others at rank 0.
bool ShowsAtTopRank(Status status);

}  // namespace PhotoAlbumRules
