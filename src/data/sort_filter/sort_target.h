// SortTarget: the lists that a list screen hands to the sort window, and gets back filtered and sorted.
//
// One of the three main lists is set, and which one tells the kind of list. A copy holds new lists of the same
// entries, so that sorting it never reorders the screen's own.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "data/chara/chara_pack_data.h"
#include "data/helper/helper_pack_data.h"
#include "data/photo/photo_pack_data.h"
#include "data/sort_filter/sort_filter_define.h"

struct SortTarget {
  using CharaList = std::vector<Shared<CharaPackData>>;
  using PhotoList = std::vector<Shared<PhotoPackData>>;
  using HelperList = std::vector<Shared<HelperPackData>>;
  // The photo ids of each registration status of the album.
  using AlbumStatusMap = std::map<SortFilterDefine::PhotoAlbumRegistrationStatus, std::set<int>>;

  std::optional<PhotoList> photoList;
  std::optional<CharaList> charaList;
  std::optional<HelperList> helperList;
  // Never filtered out.
  PhotoList disableFilterPhotoList;
  CharaList disableFilterCharaList;
  HelperList disableFilterHelperList;
  // Moved to the front, or to the end, once sorted.
  PhotoList upperDisableSortPhotoList;
  PhotoList lowerDisableSortPhotoList;
  CharaList disableSortCharaList;
  HelperList disableSortHelperList;
  AlbumStatusMap photoAlbumRegistrationStatusMap;
  // The photo being grown, for the limit-break materials.
  Shared<PhotoPackData> basePhotoPackData;
  // On return: the key that was applied, and whether only photos with a running item bonus were kept.
  SortFilterDefine::SortType sortType{};
  bool includePhotoBonus = false;
};
