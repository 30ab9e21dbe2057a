/*
 * Turns card bytes into a QR picture held in one texture that the tools' panels display. Encode
 * keeps the source and tries at once; after a failure Update repeats the attempt each frame. Each
 * attempt builds the payload, draws the symbol and only then replaces the texture's picture. The
 * options are read anew each time, so a change to them also affects a pending retry.
 */
#include "debug/qr/qr_code_encoder.h"

#include "data/qr_code_def.h"
#include "engine/base/random.h"

REGISTER_COMPONENT(QrCodeEncoder);

namespace {

// The header's first byte stays clear of the low values, the others take any but the highest.
constexpr int kFirstHeaderLeast = 96;
constexpr int kHeaderTop = 255;
constexpr int kMixedHeaderBytes = 4;

}  // namespace

void QrCodeEncoder::OnSingletonAwake() {
  qrTexture = MakeShared<gfx::Texture>(gfx::Picture::Filled({kTextureSize, kTextureSize}, Color::White()));
  // Nearest filtering keeps the edges of the modules sharp when the small texture is enlarged.
  qrTexture->filter = gfx::Filter::kNearest;
}

void QrCodeEncoder::OnSingletonDestroy() { qrTexture = nullptr; }

void QrCodeEncoder::Update() {
  // Cleared before the retry, so OnEncoded holds from a success until the next Update.
  onEncoded = false;
  if (shouldEncodeNow) shouldEncodeNow = !EncodeNow(LastResult);
}

bool QrCodeEncoder::Encode(std::span<const std::uint8_t> source) {
  // The copy is what the retries use, and a new call replaces a source still waiting. The source
  // must not be a view of LastResult itself.
  LastResult.assign(source.begin(), source.end());
  const bool encoded = EncodeNow(LastResult);
  shouldEncodeNow = !encoded;
  return encoded;
}

std::optional<QrCodeUtil::Bytes> QrCodeEncoder::MakePayload(std::span<const std::uint8_t> source) {
  QrCodeUtil::Bytes payload;
  if (!options.Encrypt) {
    payload.assign(source.begin(), source.end());
  } else {
    if (options.Header.empty() || options.Salt.empty()) return std::nullopt;
    RandomSource& chance = random != nullptr ? *random : GameRandom();
    QrCodeUtil::Bytes& header = options.Header;
    if (header.size() >= kMixedHeaderBytes) {
      // Written into the options themselves, so the header there holds the latest draw, and two
      // encodings of one source normally differ.
      header[0] = static_cast<std::uint8_t>(chance.Range(kFirstHeaderLeast, kHeaderTop));
      for (int i = 1; i < kMixedHeaderBytes; ++i) header[i] = static_cast<std::uint8_t>(chance.Range(0, kHeaderTop));
    }
    QrCodeUtil::HeaderParam param{.password = options.Password, .saltCopy = options.Salt};
    // A header under four bytes, or one not meant as salt, leaves password, salt and counts as the
    // options give them.
    if (header.size() >= kMixedHeaderBytes && options.IsHeaderSalt) {
      std::optional<QrCodeUtil::HeaderParam> mixed =
          QrCodeUtil::convertHeaderToParam(header, options.Password, options.Salt);
      if (!mixed) return std::nullopt;
      param = std::move(*mixed);
    }
    const std::optional<QrCodeUtil::Bytes> sealed = QrCodeUtil::Encription::EncryptBuffer(
        source, param.password, param.saltCopy, options.IterationCount + param.extraIterations,
        options.StretchCount + param.extraRounds);
    if (!sealed) return std::nullopt;
    // The header goes in front unenciphered, since a reader needs its bytes to derive the key.
    payload = header;
    payload.insert(payload.end(), sealed->begin(), sealed->end());
  }
  // The check byte covers header and cipher text: 4 header bytes and a source of 10 give 4 + 16 +
  // 1 = 21 bytes.
  payload.push_back(QRCodeDef::Util::CalcCRC7(payload, 0, static_cast<int>(payload.size())));
  return payload;
}

bool QrCodeEncoder::EncodeNow(std::span<const std::uint8_t> source) {
  // Cleared first, so each early return leaves it false and the old picture in place.
  Encoded = false;
  if (!qrTexture) return false;
  const std::optional<QrCodeUtil::Bytes> payload = MakePayload(source);
  if (!payload) return false;
  std::optional<gfx::Picture> image = QrCodeUtil::EncodeImage(*payload, qrTexture->Width(), qrTexture->Height());
  if (!image) return false;
  // The picture changes inside the same texture, so a widget that was given it earlier shows the
  // new code too.
  qrTexture->Edit() = std::move(*image);
  Encoded = true;
  onEncoded = true;
  return true;
}
