/*
 * Converts texts between UTF-8 and a named encoding with iconv. Encode and Decode share one
 * conversion, run in opposite directions, and Decode first drops a byte-order mark.
 */
#include "Modules/Foundation/Utilities/text_encoding.h"

#include <iconv.h>

#include "engine/base/error.h"
#include "engine/base/scope_guard.h"

namespace {

constexpr TextEncoding kOwn = TextEncoding::Utf8();
constexpr std::size_t kMostGrowth = 4;

std::string Convert(std::string input, std::string_view from, std::string_view to) {
  if (from == to) return input;
  iconv_t converter = iconv_open(std::string(to).c_str(), std::string(from).c_str());
  if (reinterpret_cast<std::intptr_t>(converter) == -1) Fail("cannot convert from {} to {}", from, to);
  const ScopeGuard close([converter] { iconv_close(converter); });
  std::string output(input.size() * kMostGrowth, '\0');
  char* in = input.data();
  char* out = output.data();
  std::size_t inLeft = input.size();
  std::size_t outLeft = output.size();
  // iconv advances the pointers and lowers the counts, stopping at input it cannot convert, so
  // input left over means failure.
  iconv(converter, &in, &inLeft, &out, &outLeft);
  if (inLeft > 0) Fail("the text does not convert from {} to {}", from, to);
  // "ab" to UTF-16LE gets a buffer of 8 bytes, leaves 4 unused and keeps 4.
  output.resize(output.size() - outLeft);
  return output;
}

}  // namespace

std::string TextEncoding::Encode(std::string_view text) const { return Convert(std::string(text), kOwn.name, name); }

std::string TextEncoding::Decode(std::string_view bytes) const {
  // Both UTF-8 variants have the same name, so a mark is skipped even for the one whose own
  // preamble is empty.
  const std::string_view mark = name == kOwn.name ? kOwn.preamble : preamble;
  if (bytes.starts_with(mark)) bytes.remove_prefix(mark.size());
  return Convert(std::string(bytes), name, kOwn.name);
}
