// Download lists: which of some entries still have to be fetched, and how many bytes that is.
#pragma once

#include <cstdint>

#include "assets/ab/data.h"

namespace ORVFW::Ab::Utility {

struct DownloadInfo {
  std::int64_t totalSize = 0;
  // The requested entries that need a download, themselves or through a dependency that none before them brought in.
  DataList datas;
  // Every distinct entry that needs one.
  DataList totalDatas;
};

DownloadInfo GetDownloadInfo(const DataList& entries);
std::int64_t GetDownloadedFileSize(const DataList& entries);

}  // namespace ORVFW::Ab::Utility
