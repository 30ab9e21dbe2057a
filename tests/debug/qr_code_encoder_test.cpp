// The QR payloads of the developer tools: plain and enciphered cards, their check byte, the header's share of the key,
// and the pictures.
#include "debug/qr/qr_code_encoder.h"

#include <gmock/gmock.h>

#include "data/qr_code_def.h"
#include "debug/qr/qr_code_util.h"
#include "engine/base/random.h"
#include "tests/support/engine/scene/world_test.h"

namespace {

using QrCodeUtil::Bytes;
using QrCodeUtil::Encription;

// Made-up values; the real ones live in each developer's own file.
const std::string kPassword = "example-pass";
// Mixing the header in writes to the salt at indexes 5 and 9, so it has to be at least ten bytes
// long.
const Bytes kSalt = {'s', 'a', 'l', 't', '-', 'e', 'x', 'a', 'm', 'p', 'l', 'e'};
constexpr int kHeaderSize = QRCodeDef::QRHeaderSize;

// Copies the card into the byte type that the encoder takes. A card is 16 bytes, exactly one
// cipher block, so it opens again without padding.
Bytes Card(int photoId, bool isChange) {
  const auto bytes = QRCodeDef::QRMobileCard::CreateByteData(photoId, isChange);
  return {bytes.begin(), bytes.end()};
}

// Gives each test an encoder with repeatable random draws and a separate way to open its payloads.
// Until Encipher is called the payloads are plain.
class QrCodeEncoderTest : public WorldTest {
 protected:
  QrCodeEncoderTest() { encoder.random = &random; }

  // Replaces all options at once, so nothing set in an earlier pass of a loop survives. Open
  // repeats the counts 1000 and 3 as its own numbers; change both places together.
  void Encipher(Bytes header) {
    encoder.Options() = {.Encrypt = true,
                         .Password = kPassword,
                         .Salt = kSalt,
                         .Header = std::move(header),
                         .IsHeaderSalt = true,
                         .IterationCount = 1000,
                         .StretchCount = 3};
  }
  // The source back from a payload, reading the key as a card reader would.
  static Bytes Open(const Bytes& payload, int headerSize, bool headerSalt) {
    // A payload is the header, the cipher blocks and one check byte. The last byte is dropped
    // because it was added after the enciphering.
    const Bytes header(payload.begin(), payload.begin() + headerSize);
    const Bytes body(payload.begin() + headerSize, payload.end() - 1);
    QrCodeUtil::HeaderParam param{.password = kPassword, .saltCopy = kSalt};
    // A header that takes part in the key changes password and salt and adds to both counts.
    // Otherwise the plain values serve.
    if (headerSalt) param = QrCodeUtil::convertHeaderToParam(header, kPassword, kSalt).value();
    return Encription::DecryptBuffer(body, param.password, param.saltCopy, 1000 + param.extraIterations,
                                     3 + param.extraRounds)
        .value();
  }
  // Covers everything before the last byte, so for an enciphered card it is taken over header and
  // cipher text, not over the source.
  static std::uint8_t Check(const Bytes& payload) {
    return QRCodeDef::Util::CalcCRC7(payload, 0, static_cast<int>(payload.size()) - 1);
  }

  SeededRandom random{7};
  QrCodeEncoder& encoder = Node::Create("Encoder").Add<QrCodeEncoder>();
};

TEST_F(QrCodeEncoderTest, APlainCardIsItsBytesAndTheirCheckByte) {
  const Bytes card = Card(1234, true);
  const Bytes payload = encoder.MakePayload(card).value();
  ASSERT_EQ(payload.size(), 17U);
  EXPECT_EQ(Bytes(payload.begin(), payload.end() - 1), card);
  EXPECT_EQ(payload.back(), Check(payload));

  EXPECT_TRUE(encoder.Encode(card));
  EXPECT_TRUE(encoder.IsEncoded());
  // OnEncoded holds only until the next frame, while IsEncoded stays true.
  EXPECT_TRUE(encoder.OnEncoded());
  RunFrames();
  EXPECT_FALSE(encoder.OnEncoded());
  EXPECT_TRUE(encoder.IsEncoded());
}

TEST_F(QrCodeEncoderTest, AnEncipheredCardIsHeaderWholeBlocksAndCheckByteAndOpensAgain) {
  struct Case {
    std::size_t source;
    std::size_t payload;
  };
  // The source is filled up to whole blocks of 16: 17 bytes take two blocks, 9 + 32 + 1 = 42, and
  // 1 byte takes one, 9 + 16 + 1 = 26. A source of exactly 16 gets no extra block.
  for (const Case& c : {Case{16, 26}, Case{17, 42}, Case{1, 26}}) {
    SCOPED_TRACE(c.source);
    Encipher(Bytes(kHeaderSize, 0));
    Bytes source = Card(2001, false);
    source.resize(c.source, 0x5A);
    const Bytes payload = encoder.MakePayload(source).value();
    ASSERT_EQ(payload.size(), c.payload);
    EXPECT_EQ(payload.back(), Check(payload));
    // The header went in as zeros, so this range also shows that the encoder drew a new one. It
    // writes that header back to its options.
    EXPECT_GE(payload[0], 96);
    EXPECT_LE(payload[0], 254);
    EXPECT_EQ(Bytes(payload.begin(), payload.begin() + kHeaderSize), encoder.Options().Header);

    Bytes padded = source;
    // Deciphering leaves the zero padding in place, so the source must be padded before comparing:
    // (17 + 15) / 16 * 16 = 32 in whole numbers.
    padded.resize((source.size() + 15) / 16 * 16, 0);
    EXPECT_EQ(Open(payload, kHeaderSize, true), padded);
  }
}

TEST_F(QrCodeEncoderTest, EachEncodingOfOneCardDrawsItsOwnHeaderAndKey) {
  Encipher(Bytes(kHeaderSize, 0));
  const Bytes card = Card(1001, false);
  const Bytes first = encoder.MakePayload(card).value();
  const Bytes second = encoder.MakePayload(card).value();
  EXPECT_NE(Bytes(first.begin(), first.begin() + 4), Bytes(second.begin(), second.begin() + 4));
  EXPECT_NE(Bytes(first.begin() + kHeaderSize, first.end()), Bytes(second.begin() + kHeaderSize, second.end()));
  EXPECT_EQ(Open(first, kHeaderSize, true), Open(second, kHeaderSize, true));
}

// IsHeaderSalt is set here too, but three bytes are too few to mix in. The encoding still
// succeeds, with the key made from the unchanged password, salt and counts.
TEST_F(QrCodeEncoderTest, AShortHeaderIsCopiedAsItIsAndLeavesTheKeyAlone) {
  const Bytes header = {1, 2, 3};
  Encipher(header);
  const Bytes card = Card(1001, true);
  const Bytes payload = encoder.MakePayload(card).value();
  ASSERT_EQ(payload.size(), 3U + 16 + 1);
  EXPECT_EQ(Bytes(payload.begin(), payload.begin() + 3), header);
  EXPECT_EQ(Open(payload, 3, false), card);
}

TEST_F(QrCodeEncoderTest, TheHeaderMixesIntoPasswordSaltAndCounts) {
  // The first byte gives both inserted text and its place: 0xA3 & 7 = 3, so "example-pass" is
  // split after "exa". The second byte is written as "d", without a leading zero.
  const Bytes header = {0xA3, 0x0D, 0x35, 0xFE};
  const QrCodeUtil::HeaderParam param = QrCodeUtil::convertHeaderToParam(header, kPassword, kSalt).value();
  // "a3" and "d" at 0xA3's low three bits, 3.
  EXPECT_EQ(param.password, "exaa3dmple-pass");
  Bytes salt = kSalt;
  // The third and fourth header bytes replace salt bytes, so the salt keeps its length. The third
  // also gives the extra iterations, 0x35 % 16 = 5.
  salt[5] = 0x35;
  salt[9] = 0xFE;
  EXPECT_EQ(param.saltCopy, salt);
  EXPECT_EQ(param.extraIterations, 0x35 % 16);
  EXPECT_EQ(param.extraRounds, 2);

  EXPECT_FALSE(QrCodeUtil::convertHeaderToParam(header, "ab", kSalt)) << "password too short for the insertion";
  EXPECT_FALSE(QrCodeUtil::convertHeaderToParam(header, kPassword, Bytes(9, 1))) << "salt too short for the mixing";
  EXPECT_FALSE(QrCodeUtil::convertHeaderToParam(Bytes{1, 2, 3}, kPassword, kSalt));
}

TEST_F(QrCodeEncoderTest, EveryRoundStartsFromTheIV) {
  const Bytes card = Card(4321, false);
  const Bytes once = Encription::EncryptBuffer(card, kPassword, kSalt, 1000, 1).value();
  const Bytes twice = Encription::EncryptBuffer(card, kPassword, kSalt, 1000, 2).value();
  // Two calls of one round must equal one call of two. If the second round carried on from the
  // first one's last cipher block, the results would differ.
  EXPECT_EQ(Encription::EncryptBuffer(once, kPassword, kSalt, 1000, 1).value(), twice);
  EXPECT_EQ(Encription::DecryptBuffer(twice, kPassword, kSalt, 1000, 2).value(), card);
  EXPECT_FALSE(Encription::DecryptBuffer(Bytes(15, 0), kPassword, kSalt, 1000, 1)) << "not whole blocks";
}

// An enciphered card needs both its header and its salt; without either the card is not encoded.
TEST_F(QrCodeEncoderTest, AnEncipheredCardWithoutItsHeaderOrItsSaltIsRefused) {
  for (const bool withHeader : {false, true}) {
    Encipher(withHeader ? Bytes(kHeaderSize, 0) : Bytes{});
    if (withHeader) encoder.Options().Salt.clear();
    EXPECT_FALSE(encoder.MakePayload(Card(1, false))) << (withHeader ? "no salt" : "no header");
  }
}

// The symbol stands in the middle of a picture that is wider or taller than it: its finder's corner at the margin's
// inner edge, with white above and to the left of it.
TEST_F(QrCodeEncoderTest, TheSymbolStandsInTheMiddleOfAnOblongPicture) {
  const Bytes card = {0x41, 0x42};
  constexpr int kModule = 5;
  for (const Vec2Int& size : {Vec2Int(128, 160), Vec2Int(160, 128)}) {
    const gfx::Picture picture = QrCodeUtil::EncodeImage(card, size.x, size.y).value();
    // Picture rows count from the bottom, so a row counted from the top has to be turned over.
    const auto dark = [&](int x, int top) { return picture.At(x, size.y - 1 - top).r < 0.5F; };
    // The symbol with its margin is 25 modules, 125 pixels. Across 160 pixels that leaves (160 -
    // 125) / 2 = 17, and the margin's 10 put the corner at 27; across 128 it is 1 + 10 = 11.
    const int left = (size.x - 25 * kModule) / 2 + 2 * kModule;
    const int top = (size.y - 25 * kModule) / 2 + 2 * kModule;
    EXPECT_TRUE(dark(left, top)) << size.x << "x" << size.y;
    EXPECT_FALSE(dark(left - 1, top) || dark(left, top - 1)) << size.x << "x" << size.y;
  }
}

TEST_F(QrCodeEncoderTest, AFailedEncodingKeepsThePictureAndIsTriedAgainInEveryFrame) {
  ASSERT_TRUE(encoder.Encode(Card(1, false)));
  const gfx::Picture before = encoder.QrTexture()->ReadPixels();

  Encipher(Bytes(kHeaderSize, 0));
  // This salt is present but too short for the header to be mixed in, so making the payload fails.
  encoder.Options().Salt = {1, 2, 3};
  EXPECT_FALSE(encoder.Encode(Card(2, true)));
  EXPECT_FALSE(encoder.IsEncoded());
  RunFrames(3);
  EXPECT_FALSE(encoder.IsEncoded());
  EXPECT_EQ(encoder.QrTexture()->ReadPixels().bytes, before.bytes);

  encoder.Options().Salt = kSalt;
  // The encoder keeps the refused card and retries it by itself, so mending the salt is enough and
  // Encode is not called again.
  RunFrames();
  EXPECT_TRUE(encoder.IsEncoded());
  EXPECT_NE(encoder.QrTexture()->ReadPixels().bytes, before.bytes);
  EXPECT_EQ(encoder.LastResult, Card(2, true));
}

// Reads the symbol's modules back: each a square of whole pixels, inside a white margin of two modules.
TEST_F(QrCodeEncoderTest, ThePictureHoldsTheBytesAsWholePixelModulesInsideTheMargin) {
  const Bytes withZero = {0x41, 0x00, 0x42, 0x00, 0x43};
  const gfx::Picture picture = QrCodeUtil::EncodeImage(withZero, 128, 128).value();
  const auto dark = [&](int x, int top) { return picture.At(x, 127 - top).r < 0.5F; };
  // Version 1: 21 modules and the margin make 25; 128 / 25 gives 5 pixels a module, 1 pixel left over on each side.
  constexpr int kModule = 5;
  constexpr int kFirst = 1 + 2 * kModule;
  for (int i = 0; i < 128; ++i) {
    // The symbol covers pixels 11 to 115. Two lines before it and two after it are checked along
    // their whole length, as rows and as columns.
    for (const int edge : {0, kFirst - 1, 127 - kFirst + 1, 127}) {
      EXPECT_FALSE(dark(i, edge) || dark(edge, i)) << "margin at " << i << ", " << edge;
    }
  }
  // The finder pattern's corner, and each module one colour.
  EXPECT_TRUE(dark(kFirst, kFirst));
  for (int row = 0; row < 21; ++row) {
    for (int column = 0; column < 21; ++column) {
      const bool first = dark(kFirst + column * kModule, kFirst + row * kModule);
      // Compares the pixels on the module's diagonal with its corner pixel, which would show a
      // module edge that falls off the 5-pixel grid.
      for (int d = 1; d < kModule; ++d) {
        ASSERT_EQ(dark(kFirst + column * kModule + d, kFirst + row * kModule + d), first) << row << ", " << column;
      }
    }
  }
  // Bytes after a zero count: a string would have ended there.
  const Bytes cut = {0x41};
  EXPECT_NE(QrCodeUtil::EncodeImage(cut, 128, 128).value().bytes, picture.bytes);
  EXPECT_FALSE(QrCodeUtil::EncodeImage(withZero, 20, 20)) << "too small for a pixel a module";
}

}  // namespace
