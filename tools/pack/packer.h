// Packs a content folder: built-in resources, the asset server's files, and whatever the registered steps write.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct PackOptions {
  std::filesystem::path contentFolder;
  std::filesystem::path outputFolder;
  // See JobCache.
  std::vector<std::string> codeFiles;
};

// Gives the faults in the content, one line each. With any, the earlier assets stay as they were. It needs the thread
// to itself, without a World.
std::vector<std::string> Pack(const PackOptions& options);
