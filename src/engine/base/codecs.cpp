/*
 * Wraps OpenSSL and zlib in functions that take a byte view and return a new string. ToBase64 and
 * Gzip size the result for the worst case, let the library write into it, then cut it to the
 * length used. FromBase64 and Gunzip answer bad input with nothing, while other library failures
 * go to Fail.
 */
#include "engine/base/codecs.h"

#include <array>

#include <openssl/evp.h>
#include <openssl/rand.h>
#define ZLIB_CONST
#include <zlib.h>

#include "engine/base/error.h"
#include "engine/base/scope_guard.h"

namespace {

// Adding 16 makes zlib use the gzip header and trailer in place of its own.
constexpr int kGzipWindowBits = MAX_WBITS + 16;

const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }

unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

}  // namespace

// Two digits a byte, written in place: a signed request is twice its JSON in these, some megabytes for a long one.
std::string ToHex(std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  constexpr unsigned kNibble = 4;
  constexpr unsigned kLowNibble = 0xf;
  std::string hex(2 * bytes.size(), '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Plain char may be signed, and a byte from 0x80 up would then give a negative index. 0xe9
    // becomes 'e' and '9'.
    const auto byte = static_cast<unsigned char>(bytes[i]);
    hex[2 * i] = kDigits[byte >> kNibble];
    hex[2 * i + 1] = kDigits[byte & kLowNibble];
  }
  return hex;
}

std::string Md5(std::string_view bytes) {
  std::string digest(16, '\0');
  if (EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, EVP_md5(), nullptr) != 1) Fail("MD5 is unavailable");
  return digest;
}

std::uint32_t Crc32Of(std::string_view bytes, std::uint32_t before) {
  // crc32_z gives 0 for a null pointer, which an empty view may hold, and the sum so far would be
  // lost.
  return bytes.empty() ? before : static_cast<std::uint32_t>(crc32_z(before, In(bytes), bytes.size()));
}

std::string ToBase64(std::string_view bytes) {
  // The extra byte holds the null that EVP_EncodeBlock adds: for 4 bytes, 9 are reserved and 8
  // kept.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string compact(text);
  std::erase_if(compact, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  // Counts from the first '=' to the end: 2 for "TQ==", 0 for text without one.
  const std::size_t padding = compact.size() - std::min(compact.find('='), compact.size());
  if (compact.size() % 4 != 0 || padding > 2 || (padding > 0 && compact.back() != '=')) return std::nullopt;

  std::string bytes(compact.size() / 4 * 3, '\0');
  const int length = EVP_DecodeBlock(Out(bytes), In(compact), static_cast<int>(compact.size()));
  // Padding decodes as zero bytes, so "TQ==" gives 3 bytes, of which 1 is kept below. Foreign
  // characters give -1.
  if (length != static_cast<int>(bytes.size())) return std::nullopt;
  bytes.resize(bytes.size() - padding);
  return bytes;
}

bool LooksLikeGzip(std::string_view bytes) { return bytes.starts_with("\x1f\x8b"); }

std::string Gzip(std::string_view bytes) {
  constexpr int kMemoryLevel = 8;
  z_stream stream{.next_in = In(bytes), .avail_in = static_cast<uInt>(bytes.size())};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY)) {
    Fail("cannot start compression");
  }
  const ScopeGuard end([&] { deflateEnd(&stream); });

  // deflateBound covers the worst case, so a single deflate call can finish.
  std::string packed(deflateBound(&stream, bytes.size()), '\0');
  stream.next_out = Out(packed);
  stream.avail_out = static_cast<uInt>(packed.size());
  if (deflate(&stream, Z_FINISH) != Z_STREAM_END) Fail("cannot compress");
  packed.resize(stream.total_out);
  return packed;
}

std::optional<std::string> Gunzip(std::string_view bytes, std::size_t limit) {
  z_stream stream{.next_in = In(bytes), .avail_in = static_cast<uInt>(bytes.size())};
  if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) return std::nullopt;
  const ScopeGuard end([&] { inflateEnd(&stream); });

  std::string plain;
  std::array<unsigned char, 1 << 16> chunk;
  for (int status = Z_OK; status != Z_STREAM_END;) {
    stream.next_out = chunk.data();
    stream.avail_out = chunk.size();
    status = inflate(&stream, Z_NO_FLUSH);
    // A cut stream ends here too: with no input left, inflate reports Z_BUF_ERROR. The limit is
    // checked before the chunk is appended, so plain never outgrows it.
    if ((status != Z_OK && status != Z_STREAM_END) || stream.total_out > limit) return std::nullopt;
    plain.append(reinterpret_cast<const char*>(chunk.data()), chunk.size() - stream.avail_out);
  }
  return plain;
}

std::string SecureRandomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  if (RAND_bytes(Out(bytes), static_cast<int>(count)) != 1) Fail("no random bytes are available");
  return bytes;
}
