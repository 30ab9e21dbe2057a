/*
 * Writes and reads whole text files through an encoding, turning an Error into false or an empty
 * result. Both writers share one helper and differ only in the open mode.
 */
#include "core/util/text_util.h"

#include <fstream>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/text.h"

namespace ORVFW::Common::TextUtil {
namespace {

// Encoding comes before opening, so text that can't be encoded leaves an existing file untouched
// instead of truncated.
bool Write(const std::filesystem::path& path, std::string_view text, TextEncoding encoding, std::ios::openmode mode) {
  try {
    const std::string bytes = encoding.Encode(text);
    // Opening at the end makes tellp give the existing size, so appending to a file with content
    // adds no second mark.
    std::ofstream file(path, std::ios::binary | std::ios::ate | mode);
    if (file.tellp() == 0) file << encoding.preamble;
    return static_cast<bool>(file << bytes << std::flush);
  } catch (const Error&) {
    return false;
  }
}

}  // namespace

bool WriteText(const std::filesystem::path& path, std::string_view text, TextEncoding encoding) {
  return Write(path, text, encoding, std::ios::trunc);
}

bool AppendText(const std::filesystem::path& path, std::string_view text, TextEncoding encoding) {
  return Write(path, text, encoding, std::ios::app);
}

std::string ReadText(const std::filesystem::path& path, TextEncoding encoding) {
  try {
    return encoding.Decode(ReadFile(path).value_or(""));
  } catch (const Error&) {
    return "";
  }
}

std::vector<std::string> ReadLines(const std::filesystem::path& path, TextEncoding encoding) {
  // Pairs go first; otherwise "\r\n" would become two breaks and yield an extra empty line.
  std::vector<std::string> lines = Split(Replace(Replace(ReadText(path, encoding), "\r\n", "\n"), "\r", "\n"), "\n");
  // "a\nb\n" splits into "a", "b" and an empty piece; just that last piece goes, so earlier blank
  // lines stay.
  if (lines.back().empty()) lines.pop_back();
  lines.erase(std::ranges::find_if(lines, [](const std::string& line) { return line.starts_with('\0'); }), lines.end());
  return lines;
}

}  // namespace ORVFW::Common::TextUtil
