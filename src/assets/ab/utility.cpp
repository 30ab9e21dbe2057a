#include "assets/ab/utility.h"

#include <unordered_set>

#include "assets/ab/manager.h"

namespace ORVFW::Ab::Utility {

DownloadInfo GetDownloadInfo(const DataList& entries) {
  DownloadInfo info;
  std::unordered_set<Shared<Data>> seen;
  const auto take = [&](const Shared<Data>& entry) {
    if (!entry || !seen.insert(entry).second) return;
    Manager::CheckState(entry);
    if (!entry->IsNeedDownload()) return;
    info.totalDatas.push_back(entry);
    info.totalSize += entry->size;
  };
  for (const Shared<Data>& entry : entries) {
    const std::size_t before = info.totalDatas.size();
    take(entry);
    for (const Shared<Data>& dependency : Manager::GetDependencyData(entry)) take(dependency);
    if (info.totalDatas.size() > before) info.datas.push_back(entry);
  }
  return info;
}

std::int64_t GetDownloadedFileSize(const DataList& entries) {
  std::int64_t size = 0;
  for (const Shared<Data>& entry : entries) size += entry->DownloadedSize();
  return size;
}

}  // namespace ORVFW::Ab::Utility
