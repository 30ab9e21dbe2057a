// The asset server's folder: one file for each catalogue entry, and the catalogue that lists them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/pack/converter.h"

// The catalogue's first line; the server names the same version in its address answer.
inline constexpr std::string_view kDataVersion = "1";

struct ServerFile {
  std::string name;
  std::string category;
  bool isBundle = true;
  std::string bytes;
  // Indices of the files that hold what this one's assets name, directly or not.
  std::set<int> dependencies;
};

// In name order. Throws for two assets with one file name, and for a path that the client never asks the server for.
std::vector<ServerFile> GroupIntoFiles(const std::vector<PackedAsset>& assets);

std::string CatalogueText(const std::vector<ServerFile>& files);

// A zip of the assets, by path. Throws for two assets of one path and type.
std::string BundleBytes(const std::vector<const PackedAsset*>& assets);
