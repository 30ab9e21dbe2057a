// TextUtil: text files, for callers who want no failure to reach them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Modules/Foundation/Utilities/text_encoding.h"

namespace ORVFW::Common::TextUtil {

// False on any failure. A new file opens with the encoding's byte-order mark.
bool WriteText(const std::filesystem::path& path, std::string_view text, TextEncoding encoding = TextEncoding::Utf8());
bool AppendText(const std::filesystem::path& path, std::string_view text, TextEncoding encoding = TextEncoding::Utf8());

// Empty on any failure.
std::string ReadText(const std::filesystem::path& path, TextEncoding encoding = TextEncoding::Utf8());
// Without their ends, and up to a line that begins with a NUL.
std::vector<std::string> ReadLines(const std::filesystem::path& path, TextEncoding encoding = TextEncoding::Utf8());

}  // namespace ORVFW::Common::TextUtil
