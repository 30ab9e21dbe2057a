// QrCodeEncoder: turns a card's bytes into a QR picture, enciphered under a key of its own header when asked.
#pragma once

#include <optional>
#include <string>

#include "core/singleton.h"
#include "debug/qr/qr_code_util.h"
#include "engine/base/shared.h"
#include "engine/render/texture.h"

class RandomSource;

class QrCodeEncoder final : public ORVFW::Common::Singleton<QrCodeEncoder> {
 public:
  static constexpr int kTextureSize = 128;

  struct EncodeOptions {
    int MinHeaderLength = 0;
    bool Encrypt = false;
    // Switches for the tools' panels; the encoder reads neither.
    bool DisplayTexture = false;
    bool DisplayDebug = false;
    std::string Password;
    QrCodeUtil::Bytes Salt;
    QrCodeUtil::Bytes Header;
    bool IsHeaderSalt = false;
    int IterationCount = 1000;
    int StretchCount = 3;
  };

  // Keeps the source; a failure is tried again in every frame until it succeeds.
  bool Encode(std::span<const std::uint8_t> source);
  // One encoding into the texture, which stays as it was on a failure.
  bool EncodeNow(std::span<const std::uint8_t> source);
  // The symbol's bytes: the (header and enciphered) source and its check byte. Draws the header's first four bytes
  // afresh. Nothing when the options cannot encipher it.
  std::optional<QrCodeUtil::Bytes> MakePayload(std::span<const std::uint8_t> source);

  void Update() override;

  bool IsEncoded() const { return Encoded; }
  bool OnEncoded() const { return onEncoded; }
  EncodeOptions& Options() { return options; }
  const Shared<gfx::Texture>& QrTexture() const { return qrTexture; }

  // The game's random source unless a test gives another.
  RandomSource* random = nullptr;

  QrCodeUtil::Bytes LastResult;

 private:
  void OnSingletonAwake() override;
  void OnSingletonDestroy() override;

  Shared<gfx::Texture> qrTexture;
  bool Encoded = false;
  bool onEncoded = false;
  bool shouldEncodeNow = false;
  EncodeOptions options;
};
