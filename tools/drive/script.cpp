/*
 * Flattens a journey's text into one list of steps: ReadScript loads the text, ParseScript starts
 * the recursion at depth 0, and AddSteps appends in reading order, so an included file's steps
 * stand where its include line stood.
 */
#include "tools/drive/script.h"

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/text.h"

namespace drive {
namespace {

constexpr int kMaxIncludeDepth = 16;
// The closing blank keeps a longer word such as "includes" an ordinary step.
constexpr std::string_view kInclude = "include ";

// A "#" that touches a word, as in "tap text #1", is part of the step.
std::string_view WithoutComment(std::string_view line) {
  line = Trim(line);
  return line.starts_with('#') ? "" : Trim(line.substr(0, line.find(" # ")));
}

void AddSteps(std::string_view text, const std::filesystem::path& file, int depth, std::vector<Step>& steps) {
  // Blank and comment lines count too, so that an origin gives the line's true place in its file.
  for (int number = 0; const std::string_view whole : SplitViews(text, "\n")) {
    const std::string origin = fmt::format("{}:{}", file.string(), ++number);
    const std::string_view line = WithoutComment(whole);
    if (line.starts_with(kInclude)) {
      const std::filesystem::path included = file.parent_path() / Trim(line.substr(kInclude.size()));
      const std::optional<std::string> includedText = ReadFile(included);
      if (!includedText) Fail("{}: cannot read {}", origin, included.string());
      // With 16, a file sixteen includes deep may still hold steps, but an include in it fails.
      if (depth == kMaxIncludeDepth) Fail("{}: the includes go round in a circle", origin);
      AddSteps(*includedText, included, depth + 1, steps);
    } else if (!line.empty()) {
      steps.push_back({std::string(line), origin});
    }
  }
}

}  // namespace

std::vector<Step> ParseScript(std::string_view text, const std::filesystem::path& file) {
  std::vector<Step> steps;
  AddSteps(text, file, 0, steps);
  return steps;
}

std::vector<Step> ReadScript(const std::filesystem::path& file) {
  // The path stays "-" for standard input: origins read "-:3", and includes are found from the
  // working folder.
  const std::optional<std::string> text = ReadFile(file == "-" ? "/dev/stdin" : file);
  if (!text) Fail("cannot read {}", file.string());
  return ParseScript(*text, file);
}

}  // namespace drive
