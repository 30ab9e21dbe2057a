/*
 * Groups converted assets into the files that the server hands out and writes the catalogue of
 * them. GroupIntoFiles gathers the assets of one catalogue entry, zips them or passes a raw file
 * on, and then turns the names that assets use into dependencies. These are indices into the
 * returned vector, and CatalogueText prints them as they are, so the files must keep their order
 * between the two calls.
 */
#include "tools/pack/catalogue.h"

#include "assets/asset_paths.h"
#include "engine/base/codecs.h"
#include "engine/base/collections.h"
#include "engine/base/text.h"
#include "engine/templates/zip_archive.h"

namespace {

// Without a '#', find gives npos and the whole path is the owner. The view points into the asset,
// which must outlive it.
std::string_view OwnerPath(const PackedAsset& asset) {
  return std::string_view(asset.path).substr(0, asset.path.find('#'));
}

std::string EntryPath(const PackedAsset& asset) { return Replace(asset.path, "#", "/"); }

// "Owner/Path#Name" gives "name"; in a path with neither sign, npos + 1 is 0 and the whole of it
// stays.
std::string BareName(std::string_view path) { return ToLower(path.substr(path.find_last_of("/#") + 1)); }

std::string CategoryOf(std::string_view path) {
  if (const auto* shared = AssetPaths::SharedEntryOf(path)) return std::string(shared->category);
  return path.starts_with("Sounds/") ? "sound" : path.starts_with("Movie/") ? "movie" : "";
}

// `named` keeps the first asset of each file name: a second one is welcome only if it has the same
// owner. Assets of a shared entry are then grouped under that entry's name instead. The groups
// point into `assets`, which must stay unchanged while they are used.
std::map<std::string, std::vector<const PackedAsset*>> ByFileName(const std::vector<PackedAsset>& assets) {
  std::map<std::string, const PackedAsset*> named;
  std::map<std::string, std::vector<const PackedAsset*>> groups;
  for (const PackedAsset& asset : assets) {
    const std::string name = AssetPaths::CatalogueName(OwnerPath(asset));
    if (name.empty())
      Fail("{}: {} is in no folder that the server hands out; make it built-in", asset.source, asset.path);
    const PackedAsset& first = *named.emplace(name, &asset).first->second;
    if (OwnerPath(first) != OwnerPath(asset)) {
      Fail("{}: {} has the same file name as {} of {}", asset.source, asset.path, first.path, first.source);
    }
    const auto* shared = AssetPaths::SharedEntryOf(asset.path);
    groups[shared ? std::string(shared->name) : name].push_back(&asset);
  }
  return groups;
}

void AddIndirect(const std::vector<ServerFile>& files, int from, std::set<int>& reached) {
  for (const int next : files[from].dependencies) {
    // Going on only from files newly inserted ends the recursion when files depend on each other
    // in a circle.
    if (reached.insert(next).second) AddIndirect(files, next, reached);
  }
}

}  // namespace

std::string BundleBytes(const std::vector<const PackedAsset*>& assets) {
  std::map<std::string, std::string> entries;
  std::map<std::string, const PackedAsset*> seen;
  for (const PackedAsset* asset : assets) {
    const std::string name = EntryPath(*asset) + "." + asset->extension;
    // Names that differ only in case clash here, though the zip keeps the spelling as given.
    const auto [earlier, isNew] = seen.emplace(ToLower(name), asset);
    if (!isNew) Fail("{}: {} is made by {} too", asset->source, asset->path, earlier->second->source);
    entries[name] = asset->bytes;
  }
  return ZipArchive::Write(entries);
}

std::vector<ServerFile> GroupIntoFiles(const std::vector<PackedAsset>& assets) {
  const auto groups = ByFileName(assets);
  std::vector<ServerFile> files;
  std::map<std::string, int> fileOfName;
  for (const auto& [name, members] : groups) {
    const bool raw = members.front()->extension == kRawFile;
    for (const PackedAsset* asset : members) {
      if (raw) continue;
      // Count(files) is the index that this group's file is about to get, so the names go in
      // before the push. The first file to claim a bare name keeps it. Raw files are not entered,
      // and so never become dependencies.
      fileOfName.emplace(ToLower(EntryPath(*asset)), Count(files));
      fileOfName.emplace(BareName(asset->path), Count(files));
    }
    files.push_back(
        {name, CategoryOf(members.front()->path), !raw, raw ? members.front()->bytes : BundleBytes(members)});
  }

  // A second pass, since an asset may use one whose file comes later in the order.
  for (ServerFile& file : files) {
    const auto& members = groups.at(file.name);
    for (const PackedAsset* asset : members) {
      for (const std::string& used : asset->uses) {
        // A bare name is looked for in the asset's own bundle first. A name that no file claims
        // adds no dependency.
        const bool own =
            FindWhere(members, [&](const PackedAsset* other) { return BareName(other->path) == ToLower(used); });
        if (!own && fileOfName.contains(ToLower(used))) file.dependencies.insert(fileOfName[ToLower(used)]);
      }
    }
  }
  for (int index = 0; index < Count(files); ++index) {
    std::set<int> reached;
    AddIndirect(files, index, reached);
    // A circle, or a full path into its own bundle, leads a file back to itself. With 0 using 1, 1
    // using 2 and 2 using 0, file 0 ends with {1, 2}.
    reached.erase(index);
    files[index].dependencies = std::move(reached);
  }
  return files;
}

std::string CatalogueText(const std::vector<ServerFile>& files) {
  std::string text = fmt::format("{}\n", kDataVersion);
  for (const ServerFile& file : files) {
    text += fmt::format("{}\t1\t{}\t{}\t\t{}\t{:X}", file.name, file.isBundle ? "Asset" : "Raw", file.category,
                        file.bytes.size(), Crc32Of(file.bytes));
    // Files 1 and 4 are added as "1,4", counted from 0 at the first line after the version;
    // without dependencies the column is left out.
    text += file.dependencies.empty() ? "\n" : fmt::format("\t{}\n", fmt::join(file.dependencies, ","));
  }
  return text + "[EOF]\n";
}
