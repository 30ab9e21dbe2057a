/*
 * Runs a converter, or replays its last result from a cache file kept for the job. A result holds
 * while its stamp matches, a digest of the code concerned and of the files read. Which files those
 * are is known only after a conversion, so their list is stored with the result and used to check
 * it next time.
 */
#include "tools/pack/job_cache.h"

#include "engine/base/codecs.h"
#include "engine/base/files.h"
#include "engine/base/json.h"

namespace {

// A cache file is this as one line of JSON, followed by the bytes of the assets.
struct Index {
  struct Asset {
    std::string path;
    std::string extension;
    std::vector<std::string> uses;
    std::size_t size = 0;
    RECORD(path, extension, uses, size);
  };
  std::string stamp;
  std::vector<std::string> filesRead;
  std::vector<Asset> assets;
  RECORD(stamp, filesRead, assets);
};

// A file that cannot be read counts as empty, so losing one that had content changes the stamp.
std::string DigestOf(const std::filesystem::path& file) { return Md5Hex(ReadFile(file).value_or("")); }

}  // namespace

JobCache::JobCache(std::filesystem::path folder, const std::vector<std::string>& codeFiles)
    : folder_(std::move(folder)) {
  for (const std::string& file : codeFiles) codeDigests_.emplace_back(file, DigestOf(file));
  // The program's own write time goes in under an empty name, which Stamp accepts for each
  // converter.
  if (codeFiles.empty()) {
    const auto built = std::filesystem::last_write_time("/proc/self/exe");
    codeDigests_.emplace_back("", std::to_string(built.time_since_epoch().count()));
  }
}

void JobCache::Run(const Converter& converter, Job& job) const {
  const std::filesystem::path cacheFile = folder_ / Md5Hex(job.File());
  if (const auto cached = ReadFile(cacheFile)) {
    // The assets' bytes start after the first line break and lie end to end, in the order of the
    // index.
    std::size_t offset = cached->find('\n') + 1;
    const auto index = FromJson<Index>(cached->substr(0, offset));
    if (index.stamp == Stamp(converter, job, {index.filesRead.begin(), index.filesRead.end()})) {
      for (const Index::Asset& asset : index.assets) {
        job.Add(asset.path, asset.extension, cached->substr(offset, asset.size),
                {asset.uses.begin(), asset.uses.end()});
        offset += asset.size;
      }
      return;
    }
  }

  converter.convert(job);
  // The job's own file must count even if the converter did not record it.
  job.filesRead.insert(job.File());
  Index index{Stamp(converter, job, job.filesRead), {job.filesRead.begin(), job.filesRead.end()}};
  std::string bytes;
  for (const PackedAsset& asset : job.assets) {
    index.assets.push_back({asset.path, asset.extension, {asset.uses.begin(), asset.uses.end()}, asset.bytes.size()});
    bytes += asset.bytes;
  }
  WriteFile(cacheFile, ToJson(index) + "\n" + bytes);
}

std::string JobCache::Stamp(const Converter& converter, const Job& job, const std::set<std::string>& files) const {
  const std::string codeFolder = std::filesystem::path(converter.codeFile).parent_path().filename();
  std::string digests;
  for (const auto& [file, digest] : codeDigests_) {
    const std::string folder = std::filesystem::path(file).parent_path().filename();
    // Only the name of the last folder is compared, so "out/figures/rig.o" belongs to a converter
    // in "tools/pack/figures". Code in "pack" counts for all.
    if (file.empty() || folder == codeFolder || folder == "pack") digests += digest;
  }
  for (const std::string& file : files) digests += DigestOf(job.ContentFolder() / file);
  return Md5Hex(digests);
}
