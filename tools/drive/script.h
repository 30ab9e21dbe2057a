// A journey's steps, read from its text.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace drive {

struct Step {
  std::string line;
  // "file:line".
  std::string origin;
};

// Without comments and empty lines, and with each `include` replaced by its file's steps. An included file is found
// from the folder of `file`.
std::vector<Step> ParseScript(std::string_view text, const std::filesystem::path& file);
std::vector<Step> ReadScript(const std::filesystem::path& file);

}  // namespace drive
