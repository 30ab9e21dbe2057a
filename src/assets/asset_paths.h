// Which catalogue entry holds the asset of a logical path. The client and the packer both go by this.
#pragma once

#include <string>
#include <string_view>

namespace AssetPaths {

// The lower-cased file name that the catalogue knows the asset by; empty for a built-in resource.
std::string CatalogueName(std::string_view path);

// An entry that holds all the assets of one folder, and that is loaded by its category.
struct SharedEntry {
  std::string_view folder;
  std::string_view name;
  std::string_view category;
};

// Null for a path whose asset has an entry of its own.
const SharedEntry* SharedEntryOf(std::string_view path);

}  // namespace AssetPaths
