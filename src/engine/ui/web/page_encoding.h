// PageEncoding: a page's bytes as UTF-8 text, in whichever encoding it came, found as a browser finds it: its
// byte-order mark, else the encoding that its answer's Content-Type names, else the one that a meta tag in its first
// bytes names, else what its bytes look like, else the one that pages in the game's language mostly use. A style
// sheet's likewise, by its mark, its answer, its @charset rule, else in the encoding of what links or imports it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ui {

// Where a page's encoding was found, first first.
enum class EncodingSource { kByteOrderMark, kContentType, kMetaTag, kCharsetRule, kSniffed, kReferrer, kDefault };

struct PageEncoding {
  // The converter's own name, such as "UTF-8", "windows-1252" or "Big5-HKSCS".
  std::string name;
  EncodingSource source = EncodingSource::kDefault;
};

// What pages written in Traditional Chinese that name no encoding are in.
inline constexpr std::string_view kDefaultPageEncoding = "Big5-HKSCS";

// The encoding that a label names, as browsers read labels ("latin1" and "ascii" are windows-1252, "gb2312"
// GB18030, "utf-16" UTF-16LE); nothing for a label of no encoding that pages are in.
std::optional<std::string> EncodingOfLabel(std::string_view label);

PageEncoding EncodingOfPage(std::string_view bytes, std::string_view contentType);

// A style sheet's: its byte-order mark, else the charset that its answer's Content-Type names, else its own leading
// `@charset "...";`, else `referrer`'s, the encoding of the page that links it or of the sheet that imports it (a
// converter's name; none for UTF-8).
PageEncoding EncodingOfSheet(std::string_view bytes, std::string_view contentType, std::string_view referrer);

// Text as UTF-8, what cannot be read in its encoding as U+FFFD, the byte-order mark that it was found by left out;
// nothing for bytes that are no text at all (a NUL in what is not UTF-16).
std::optional<std::string> AsUtf8(std::string_view bytes, const PageEncoding& encoding);

// The page as UTF-8, in the encoding that EncodingOfPage finds.
std::optional<std::string> PageAsUtf8(std::string_view bytes, std::string_view contentType);

}  // namespace ui
