/*
 * Enciphers and deciphers card bytes with OpenSSL and draws QR symbols with libqrencode. Both
 * cipher directions run through CipherRounds, which derives key and IV once and then passes the
 * buffer through CipherOnce for each round. convertHeaderToParam works out, from the first bytes
 * of a header, the password, salt and extra counts for that derivation. EncodeImage stands apart
 * from this and draws whatever bytes it gets. Failures come back as an empty optional.
 */
#include "debug/qr/qr_code_util.h"

#include <memory>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <qrencode.h>

namespace QrCodeUtil {
namespace {

// The header's share of the derivation. Writing and reading a card use these same values.
constexpr int kPasswordPositionMask = 0x07;
constexpr int kSaltPositionMask = 0x07;
// Keeps the two replaced salt bytes apart, so that the second never overwrites the first.
constexpr int kSaltDistance = 4;
constexpr int kIterationModulus = 16;
constexpr int kRoundMask = 0x03;
// PBKDF2 as the card readers use it refuses shorter salts.
constexpr int kMinSaltBytes = 8;
constexpr int kMarginModules = 2;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

int RoundUpToBlock(std::size_t size) {
  constexpr int kBlock = Encription::Default_Block_Byte;
  // 1 and 16 both give 16, 17 gives 32, and 0 stays 0.
  return static_cast<int>((size + kBlock - 1) / kBlock * kBlock);
}

// One pass over whole blocks with a fresh context, so that it starts from the IV.
bool CipherOnce(Bytes& buffer, const Encription::KeyAndIV& keys, bool encrypt) {
  const CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!context) return false;
  if (EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, keys.key.data(), keys.iv.data(), encrypt ? 1 : 0) !=
      1) {
    return false;
  }
  // Without this OpenSSL would add a padding block when enciphering and expect one when
  // deciphering. With it the length stays the same, but the final call fails unless the input is
  // whole blocks.
  EVP_CIPHER_CTX_set_padding(context.get(), 0);
  // One block more than the input, the room OpenSSL asks for in an update.
  Bytes out(buffer.size() + Encription::Default_Block_Byte);
  int written = 0;
  if (EVP_CipherUpdate(context.get(), out.data(), &written, buffer.data(), static_cast<int>(buffer.size())) != 1) {
    return false;
  }
  int last = 0;
  if (EVP_CipherFinal_ex(context.get(), out.data() + written, &last) != 1) return false;
  out.resize(written + last);
  if (out.size() != buffer.size()) return false;
  // The caller's buffer is replaced only after the whole pass has succeeded.
  buffer = std::move(out);
  return true;
}

std::optional<Bytes> CipherRounds(Bytes buffer, const std::string& password, std::span<const std::uint8_t> salt,
                                  int iterations, int rounds, bool encrypt) {
  const std::optional<Encription::KeyAndIV> keys = Encription::GenerateKeyAndIV(password, salt, iterations);
  if (!keys) return std::nullopt;
  // Every round uses the same key and IV, so as many deciphering rounds undo the enciphering ones.
  for (int round = 0; round < rounds; ++round) {
    if (!CipherOnce(buffer, *keys, encrypt)) return std::nullopt;
  }
  return buffer;
}

}  // namespace

std::optional<Bytes> Encription::EncryptBuffer(std::span<const std::uint8_t> source, const std::string& password,
                                               std::span<const std::uint8_t> salt, int iterations, int rounds) {
  // The zero fill is not recorded anywhere: DecryptBuffer returns it with the data, and the caller
  // must know the true length.
  Bytes buffer(RoundUpToBlock(source.size()), 0);
  std::ranges::copy(source, buffer.begin());
  return CipherRounds(std::move(buffer), password, salt, iterations, rounds, true);
}

std::optional<Bytes> Encription::DecryptBuffer(std::span<const std::uint8_t> source, const std::string& password,
                                               std::span<const std::uint8_t> salt, int iterations, int rounds) {
  if (source.size() % Default_Block_Byte != 0) return std::nullopt;
  return CipherRounds(Bytes(source.begin(), source.end()), password, salt, iterations, rounds, false);
}

std::optional<Encription::KeyAndIV> Encription::GenerateKeyAndIV(const std::string& password,
                                                                 std::span<const std::uint8_t> salt, int iterations) {
  if (std::ssize(salt) < kMinSaltBytes || iterations < 1) return std::nullopt;
  // A single derivation of 32 bytes gives both parts: the first 16 are the key, the last 16 the
  // IV.
  Bytes derived(Default_Key_Byte + Default_Block_Byte);
  if (PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), salt.data(),
                             static_cast<int>(salt.size()), iterations, static_cast<int>(derived.size()),
                             derived.data()) != 1) {
    return std::nullopt;
  }
  return KeyAndIV{.key = Bytes(derived.begin(), derived.begin() + Default_Key_Byte),
                  .iv = Bytes(derived.begin() + Default_Key_Byte, derived.end())};
}

// Mixes the first four header bytes into the derivation. With the bytes 61, 0a, 25 and 07 in hex,
// the password "secret" becomes "s61aecret", the salt's bytes 2 and 6 become 25 and 07, and 5
// iterations and 3 rounds are added. The same header, password and salt always give the same
// result, so a reader can repeat it.
std::optional<HeaderParam> convertHeaderToParam(std::span<const std::uint8_t> header, const std::string& password,
                                                std::span<const std::uint8_t> salt) {
  constexpr int kMixed = 4;
  if (std::ssize(header) < kMixed) return std::nullopt;
  const std::uint8_t h0 = header[0];
  const std::uint8_t h1 = header[1];
  const std::uint8_t h2 = header[2];
  const std::uint8_t h3 = header[3];

  HeaderParam param;
  const std::size_t passwordAt = h0 & kPasswordPositionMask;
  // The position runs from 0 to 7, and the very end is allowed. A password of 7 bytes or more
  // therefore takes any header, while for a shorter one it depends on the first byte.
  if (passwordAt > password.size()) return std::nullopt;
  param.password = password;
  // The hex digits are lower case and not zero-filled, so 0a adds just "a"; padding them would
  // change the key.
  param.password.insert(passwordAt, fmt::format("{:x}{:x}", h0, h1));

  const std::size_t saltAt = h1 & kSaltPositionMask;
  // The second position reaches 11 at most, so a salt of 12 bytes or more is long enough for any
  // header.
  if (saltAt + kSaltDistance >= salt.size()) return std::nullopt;
  param.saltCopy.assign(salt.begin(), salt.end());
  param.saltCopy[saltAt] = h2;
  param.saltCopy[saltAt + kSaltDistance] = h3;

  param.extraIterations = h2 % kIterationModulus;
  param.extraRounds = h3 & kRoundMask;
  return param;
}

std::optional<gfx::Picture> EncodeImage(std::span<const std::uint8_t> bytes, int width, int height) {
  // The bytes go in as data: a zero among them would end a string.
  const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
      QRcode_encodeData(static_cast<int>(bytes.size()), bytes.data(), 0, QR_ECLEVEL_M), &QRcode_free);
  if (!code) return std::nullopt;
  const int modules = code->width + 2 * kMarginModules;
  // Whole pixels per module, rounded down. In 128 pixels a symbol of 29 modules counts 33 with its
  // margins and gets 3 pixels each. That makes 99 pixels, and the first module starts at 14 + 6 =
  // 20 from the left and the top.
  const int scale = std::min(width, height) / modules;
  // Less than one pixel a module could not be drawn.
  if (scale < 1) return std::nullopt;
  gfx::Picture picture = gfx::Picture::Filled({width, height}, Color::White());
  const int left = (width - modules * scale) / 2 + kMarginModules * scale;
  const int top = (height - modules * scale) / 2 + kMarginModules * scale;
  for (int row = 0; row < code->width; ++row) {
    for (int column = 0; column < code->width; ++column) {
      // The lowest bit of each byte is the module's colour.
      if ((code->data[row * code->width + column] & 1) == 0) continue;
      for (int dy = 0; dy < scale; ++dy) {
        // Rows of a picture run from the bottom up; the symbol's first row is its top.
        const int y = height - 1 - (top + row * scale + dy);
        for (int dx = 0; dx < scale; ++dx) picture.Set(left + column * scale + dx, y, Color::Black());
      }
    }
  }
  return picture;
}

}  // namespace QrCodeUtil
