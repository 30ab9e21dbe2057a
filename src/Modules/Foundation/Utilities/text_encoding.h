// TextEncoding: how a text is stored in a file.
#pragma once

#include <string>
#include <string_view>

struct TextEncoding {
  static constexpr TextEncoding Utf8() { return {"UTF-8", "\xEF\xBB\xBF"}; }
  static constexpr TextEncoding Utf8WithoutMark() { return {"UTF-8", ""}; }
  static constexpr TextEncoding Utf16() { return {"UTF-16LE", "\xFF\xFE"}; }
  static constexpr TextEncoding ShiftJis() { return {"CP932", ""}; }

  // From and to UTF-8. Both throw for what does not convert. Encode writes no mark; Decode skips it.
  std::string Encode(std::string_view text) const;
  std::string Decode(std::string_view bytes) const;

  bool operator==(const TextEncoding&) const = default;

  // As iconv knows it.
  std::string_view name;
  // The byte-order mark that opens a new file.
  std::string_view preamble;
};
