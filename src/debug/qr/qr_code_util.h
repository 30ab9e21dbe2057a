// QrCodeUtil: the cipher of a card's bytes and the drawing of a QR symbol, for the encoder of the developer tools.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/picture.h"

namespace QrCodeUtil {

using Bytes = std::vector<std::uint8_t>;

struct Encription {
  static constexpr int Default_Key_Size = 128;
  static constexpr int Default_Block_Size = 128;
  static constexpr int Byte_Size = 8;
  static constexpr int Default_Key_Byte = Default_Key_Size / Byte_Size;
  static constexpr int Default_Block_Byte = Default_Block_Size / Byte_Size;

  struct KeyAndIV {
    Bytes key;
    Bytes iv;
  };

  // AES-128-CBC without padding: the source is zero-filled to whole blocks, and every round starts again from the IV.
  // Nothing when the derivation or the cipher fails.
  static std::optional<Bytes> EncryptBuffer(std::span<const std::uint8_t> source, const std::string& password,
                                            std::span<const std::uint8_t> salt, int iterations, int rounds);
  // The reverse of EncryptBuffer; the source must be whole blocks.
  static std::optional<Bytes> DecryptBuffer(std::span<const std::uint8_t> source, const std::string& password,
                                            std::span<const std::uint8_t> salt, int iterations, int rounds);
  // PBKDF2 with HMAC-SHA1 over the password's UTF-8 bytes: the key, then the IV.
  static std::optional<KeyAndIV> GenerateKeyAndIV(const std::string& password, std::span<const std::uint8_t> salt,
                                                  int iterations);
};

// What the first four bytes of a header add to the key's derivation.
struct HeaderParam {
  std::string password;
  Bytes saltCopy;
  int extraIterations = 0;
  int extraRounds = 0;
};

// Nothing when the header is shorter than four bytes, or the password or salt too short to take its bytes.
std::optional<HeaderParam> convertHeaderToParam(std::span<const std::uint8_t> header, const std::string& password,
                                                std::span<const std::uint8_t> salt);

// A QR symbol of the bytes in 8-bit mode, error correction M, black on white, each module a square of whole pixels
// centred inside a margin of two modules. Nothing when the bytes do not fit a symbol or the symbol the size.
std::optional<gfx::Picture> EncodeImage(std::span<const std::uint8_t> bytes, int width, int height);

}  // namespace QrCodeUtil
