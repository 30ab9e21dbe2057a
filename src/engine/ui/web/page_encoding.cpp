#include "engine/ui/web/page_encoding.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include <unicode/ucnv.h>
#include <unicode/ucsdet.h>
#include <utf8.h>

namespace ui {
namespace {

// The labels that browsers read otherwise than the converters' own names would, each with the encoding that they
// read it as.
constexpr std::array<std::pair<std::string_view, std::string_view>, 43> kLabels = {{
    {"utf-8", "UTF-8"},
    {"utf8", "UTF-8"},
    {"unicode-1-1-utf-8", "UTF-8"},
    {"utf-16", "UTF-16LE"},
    {"utf-16le", "UTF-16LE"},
    {"unicode", "UTF-16LE"},
    {"ucs-2", "UTF-16LE"},
    {"utf-16be", "UTF-16BE"},
    {"iso-8859-1", "windows-1252"},
    {"iso8859-1", "windows-1252"},
    {"iso88591", "windows-1252"},
    {"iso_8859-1", "windows-1252"},
    {"iso_8859-1:1987", "windows-1252"},
    {"latin1", "windows-1252"},
    {"l1", "windows-1252"},
    {"ascii", "windows-1252"},
    {"us-ascii", "windows-1252"},
    {"ansi_x3.4-1968", "windows-1252"},
    {"cp1252", "windows-1252"},
    {"cp819", "windows-1252"},
    {"ibm819", "windows-1252"},
    {"x-cp1252", "windows-1252"},
    {"windows-1252", "windows-1252"},
    {"csisolatin1", "windows-1252"},
    {"big5", "Big5-HKSCS"},
    {"big5-hkscs", "Big5-HKSCS"},
    {"cn-big5", "Big5-HKSCS"},
    {"csbig5", "Big5-HKSCS"},
    {"x-x-big5", "Big5-HKSCS"},
    {"gb18030", "GB18030"},
    {"gbk", "GB18030"},
    {"gb2312", "GB18030"},
    {"chinese", "GB18030"},
    {"csgb2312", "GB18030"},
    {"x-gbk", "GB18030"},
    {"shift_jis", "windows-31j"},
    {"shift-jis", "windows-31j"},
    {"sjis", "windows-31j"},
    {"ms_kanji", "windows-31j"},
    {"windows-31j", "windows-31j"},
    {"x-sjis", "windows-31j"},
    {"euc-kr", "windows-949"},
    {"iso-8859-9", "windows-1254"},
}};

// How much of a page a meta tag is looked for in, and its bytes looked at, as browsers do.
constexpr std::size_t kPrescanned = 1024;
constexpr std::size_t kSniffed = std::size_t{64} << 10;
// A guess less sure than this is no guess.
constexpr int kLeastConfidence = 10;

bool IsSpace(char letter) {
  return letter == ' ' || letter == '\t' || letter == '\n' || letter == '\r' || letter == '\f';
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), [](char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
  });
  return lower;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool IsUtf16(std::string_view name) { return name.starts_with("UTF-16"); }

std::optional<PageEncoding> OfByteOrderMark(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) return PageEncoding{"UTF-8", EncodingSource::kByteOrderMark};
  if (bytes.starts_with("\xFE\xFF")) return PageEncoding{"UTF-16BE", EncodingSource::kByteOrderMark};
  if (bytes.starts_with("\xFF\xFE")) return PageEncoding{"UTF-16LE", EncodingSource::kByteOrderMark};
  return std::nullopt;
}

// The value after "charset", as a Content-Type or a meta tag's content gives it: quoted, or up to a space or ";".
std::optional<std::string> CharsetIn(std::string_view text) {
  const std::string lower = Lower(text);
  for (std::size_t at = lower.find("charset"); at != std::string::npos; at = lower.find("charset", at + 1)) {
    std::size_t next = at + 7;
    while (next < text.size() && IsSpace(text[next])) ++next;
    if (next >= text.size() || text[next] != '=') continue;
    ++next;
    while (next < text.size() && IsSpace(text[next])) ++next;
    if (next >= text.size()) return std::nullopt;
    if (text[next] == '"' || text[next] == '\'') {
      const std::size_t end = text.find(text[next], next + 1);
      if (end == std::string_view::npos) return std::nullopt;
      return std::string(text.substr(next + 1, end - next - 1));
    }
    std::size_t end = next;
    while (end < text.size() && !IsSpace(text[end]) && text[end] != ';') ++end;
    return std::string(text.substr(next, end - next));
  }
  return std::nullopt;
}

// The attributes of one tag from just after its name, as (name, value) pairs, up to its ">".
class TagReader {
 public:
  TagReader(std::string_view bytes, std::size_t at) : bytes_(bytes), at_(at) {}

  // Nothing once the tag has ended.
  std::optional<std::pair<std::string, std::string>> Next() {
    while (at_ < bytes_.size() && (IsSpace(bytes_[at_]) || bytes_[at_] == '/')) ++at_;
    if (at_ >= bytes_.size() || bytes_[at_] == '>') return std::nullopt;
    const std::size_t nameStart = at_;
    while (at_ < bytes_.size() && !IsSpace(bytes_[at_]) && bytes_[at_] != '=' && bytes_[at_] != '>' &&
           (at_ == nameStart || bytes_[at_] != '/')) {
      ++at_;
    }
    std::string name = Lower(bytes_.substr(nameStart, at_ - nameStart));
    while (at_ < bytes_.size() && IsSpace(bytes_[at_])) ++at_;
    if (at_ >= bytes_.size() || bytes_[at_] != '=') return std::pair{std::move(name), std::string()};
    ++at_;
    while (at_ < bytes_.size() && IsSpace(bytes_[at_])) ++at_;
    if (at_ >= bytes_.size()) return std::nullopt;
    std::size_t valueStart = at_;
    std::size_t valueEnd = 0;
    if (bytes_[at_] == '"' || bytes_[at_] == '\'') {
      valueEnd = bytes_.find(bytes_[at_], at_ + 1);
      if (valueEnd == std::string_view::npos) return std::nullopt;
      ++valueStart;
      at_ = valueEnd + 1;
    } else {
      while (at_ < bytes_.size() && !IsSpace(bytes_[at_]) && bytes_[at_] != '>') ++at_;
      valueEnd = at_;
    }
    return std::pair{std::move(name), std::string(bytes_.substr(valueStart, valueEnd - valueStart))};
  }

 private:
  std::string_view bytes_;
  std::size_t at_;
};

// The encoding that the first meta tag naming one names, in the page's first bytes, its comments passed over.
std::optional<std::string> OfMetaTag(std::string_view bytes) {
  bytes = bytes.substr(0, kPrescanned);
  const std::string lower = Lower(bytes);
  for (std::size_t at = 0; at < lower.size();) {
    if (lower.compare(at, 4, "<!--") == 0) {
      const std::size_t end = lower.find("-->", at + 2);
      if (end == std::string::npos) return std::nullopt;
      at = end + 3;
      continue;
    }
    const bool isMeta =
        lower.compare(at, 5, "<meta") == 0 && at + 5 < lower.size() && (IsSpace(lower[at + 5]) || lower[at + 5] == '/');
    if (!isMeta) {
      ++at;
      continue;
    }
    TagReader tag(bytes, at + 5);
    std::optional<std::string> charset;
    std::optional<std::string> content;
    bool isContentType = false;
    while (const auto attribute = tag.Next()) {
      if (attribute->first == "charset" && !charset) charset = attribute->second;
      if (attribute->first == "content" && !content) content = attribute->second;
      if (attribute->first == "http-equiv") isContentType = Lower(attribute->second) == "content-type";
    }
    if (!charset && isContentType && content) charset = CharsetIn(*content);
    if (charset) {
      if (std::optional<std::string> encoding = EncodingOfLabel(*charset)) {
        // A page that a meta tag in its own bytes could be read from is not in UTF-16.
        return IsUtf16(*encoding) ? "UTF-8" : *encoding;
      }
    }
    at += 5;
  }
  return std::nullopt;
}

// The encoding that a sheet's leading rule names, written just so: `@charset "label";` at its very start.
std::optional<std::string> OfCharsetRule(std::string_view bytes) {
  constexpr std::string_view kRule = "@charset \"";
  bytes = bytes.substr(0, kPrescanned);
  if (!bytes.starts_with(kRule)) return std::nullopt;
  const std::size_t end = bytes.find('"', kRule.size());
  if (end == std::string_view::npos || bytes.substr(end + 1, 1) != ";") return std::nullopt;
  const std::string_view label = bytes.substr(kRule.size(), end - kRule.size());
  if (label.find(';') != std::string_view::npos) return std::nullopt;
  std::optional<std::string> encoding = EncodingOfLabel(label);
  // A sheet that its own rule could be read from is not in UTF-16.
  if (encoding && IsUtf16(*encoding)) return "UTF-8";
  return encoding;
}

std::optional<std::string> Sniffed(std::string_view bytes) {
  const std::string_view start = bytes.substr(0, kSniffed);
  // What reads as UTF-8 is: no other encoding's text does, but for a cut letter at the end of what is looked at.
  const auto end = utf8::find_invalid(start.begin(), start.end());
  if (end == start.end() || (bytes.size() > kSniffed && start.end() - end < 4)) return "UTF-8";
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<UCharsetDetector, decltype(&ucsdet_close)> detector(ucsdet_open(&status), &ucsdet_close);
  if (U_FAILURE(status)) return std::nullopt;
  ucsdet_setText(detector.get(), start.data(), static_cast<std::int32_t>(start.size()), &status);
  const UCharsetMatch* match = ucsdet_detect(detector.get(), &status);
  if (U_FAILURE(status) || !match || ucsdet_getConfidence(match, &status) < kLeastConfidence) return std::nullopt;
  const char* name = ucsdet_getName(match, &status);
  if (U_FAILURE(status) || !name) return std::nullopt;
  return EncodingOfLabel(name);
}

}  // namespace

std::optional<std::string> EncodingOfLabel(std::string_view label) {
  const std::string lower = Lower(Trimmed(label));
  if (lower.empty()) return std::nullopt;
  const auto found =
      std::ranges::find(kLabels, std::string_view(lower), &std::pair<std::string_view, std::string_view>::first);
  if (found != kLabels.end()) return std::string(found->second);
  // Every other label that the converters know by that name, but those that are no page's.
  UErrorCode status = U_ZERO_ERROR;
  const char* name = ucnv_getCanonicalName(lower.c_str(), "", &status);
  if (U_FAILURE(status) || !name) return std::nullopt;
  const std::string canonical(name);
  if (canonical.starts_with("UTF-32") || canonical.starts_with("UTF-7") || canonical == "SCSU" ||
      canonical == "BOCU-1") {
    return std::nullopt;
  }
  return canonical;
}

PageEncoding EncodingOfPage(std::string_view bytes, std::string_view contentType) {
  if (std::optional<PageEncoding> marked = OfByteOrderMark(bytes)) return *marked;
  if (const std::optional<std::string> charset = CharsetIn(contentType)) {
    if (std::optional<std::string> named = EncodingOfLabel(*charset)) return {*named, EncodingSource::kContentType};
  }
  if (std::optional<std::string> meta = OfMetaTag(bytes)) return {*meta, EncodingSource::kMetaTag};
  if (std::optional<std::string> sniffed = Sniffed(bytes)) return {*sniffed, EncodingSource::kSniffed};
  return {std::string(kDefaultPageEncoding), EncodingSource::kDefault};
}

PageEncoding EncodingOfSheet(std::string_view bytes, std::string_view contentType, std::string_view referrer) {
  if (std::optional<PageEncoding> marked = OfByteOrderMark(bytes)) return *marked;
  if (const std::optional<std::string> charset = CharsetIn(contentType)) {
    if (std::optional<std::string> named = EncodingOfLabel(*charset)) return {*named, EncodingSource::kContentType};
  }
  if (std::optional<std::string> rule = OfCharsetRule(bytes)) return {*rule, EncodingSource::kCharsetRule};
  if (!referrer.empty()) return {std::string(referrer), EncodingSource::kReferrer};
  return {"UTF-8", EncodingSource::kDefault};
}

std::optional<std::string> PageAsUtf8(std::string_view bytes, std::string_view contentType) {
  return AsUtf8(bytes, EncodingOfPage(bytes, contentType));
}

std::optional<std::string> AsUtf8(std::string_view bytes, const PageEncoding& encoding) {
  if (encoding.source == EncodingSource::kByteOrderMark) bytes.remove_prefix(encoding.name == "UTF-8" ? 3 : 2);
  if (!IsUtf16(encoding.name) && bytes.find('\0') != std::string_view::npos) return std::nullopt;
  if (encoding.name == "UTF-8" && utf8::is_valid(bytes.begin(), bytes.end())) return std::string(bytes);
  UErrorCode status = U_ZERO_ERROR;
  // No letter of any of these takes more than three bytes of UTF-8 for each of its own, U+FFFD among them.
  std::string text(bytes.size() * 3 + 4, '\0');
  const std::int32_t length =
      ucnv_convert("UTF-8", encoding.name.c_str(), text.data(), static_cast<std::int32_t>(text.size()), bytes.data(),
                   static_cast<std::int32_t>(bytes.size()), &status);
  if (U_FAILURE(status)) return std::nullopt;
  text.resize(static_cast<std::size_t>(length));
  // A NUL that the page wrote in UTF-16 is no text either.
  if (text.find('\0') != std::string::npos) return std::nullopt;
  return text;
}

}  // namespace ui
