/*
 * Pins the bytes that GetBytes writes for each kind of value, reads them back through the matching
 * getters, and feeds the getters lengths that do not fit. Arrays and texts start with a three-byte
 * length, high byte first, while the values after it have their low byte first.
 */
#include "Modules/Framework/PayloadSystem/byte_array_extension.h"
#include "engine/base/codecs.h"
#include "engine/base/error.h"

namespace {

using namespace HX;
using namespace HX::ByteArrayExtension;

std::string Hex(const ByteArray& bytes) { return ToHex(std::string(bytes.begin(), bytes.end())); }

TEST(Payload, HasItsFixedLayouts) {
  // The prefix 000008 counts bytes, not elements: two ints of four bytes each.
  EXPECT_EQ(Hex(GetBytes(std::vector{1, -1})), "00000801000000ffffffff");
  EXPECT_EQ(Hex(GetBytes(std::vector{true, false})), "0000020100");
  EXPECT_EQ(Hex(GetBytes("abc")), "000006610062006300");
  // Here 000003 counts the texts. Each has a flag, 00 for null, then its length in characters: "é"
  // counts 1 but takes two bytes.
  EXPECT_EQ(Hex(GetBytes(NullableTexts{"é", std::nullopt, ""})), "00000301000001c3a90001000000");
  EXPECT_EQ(Hex(GetBytes(Decimal{.lo = 1})), "00001001000000000000000000000000000000");
  // In an array lo is the third word, not the first as in a single Decimal.
  EXPECT_EQ(Hex(GetBytes(std::vector{Decimal{.lo = 1}})), "00001000000000000000000100000000000000");
  // The kind sits in the top two bits above the ticks, and there is no length prefix.
  EXPECT_EQ(Hex(GetBytes(KindedDateTime{{1}, KindedDateTime::Kind::kUtc})), "0100000000000040");
  EXPECT_FALSE(GetBytes(std::optional<std::string>()));
}

TEST(Payload, ReadsBackWhatItWrites) {
  const NullableTexts texts = {"好😀a", std::nullopt, ""};
  EXPECT_EQ(GetStrings(GetBytes(texts)), texts);
  EXPECT_EQ(GetDoubles(GetBytes(std::vector{1.5, -2.0})), (std::vector{1.5, -2.0}));
  // An empty text has length zero and reads back as no text.
  EXPECT_FALSE(GetString(GetBytes("")));
  const KindedDateTime local{DateTime::Of(2026, 6, 10), KindedDateTime::Kind::kLocal};
  EXPECT_EQ(GetDateTime(GetBytes(local)), local);
  // The last word holds the sign in its top bit and the scale 2 in bits 16 to 23, which makes
  // -123.45.
  const Decimal price = GetDecimal(GetBytes(std::vector<std::uint32_t>{12345, 0, 0, 0x8002'0000}));
  EXPECT_TRUE(price.IsNegative() && price.Scale() == 2 && price.lo == 12345);
}

TEST(Payload, RefusesWhatDoesNotFit) {
  // Eight bytes are promised and four follow; below, one byte is no whole int.
  EXPECT_THROW(GetInts(ByteArray{0, 0, 8, 1, 0, 0, 0}), std::invalid_argument);
  EXPECT_THROW(GetInts(ByteArray{0, 0, 1, 1}), std::invalid_argument);
  EXPECT_THROW(GetDecimal(GetBytes(std::vector{1, 2, 3})), std::out_of_range);
  EXPECT_THROW(GetStrings(ByteArray{255, 255, 255, 0}), Error);
  // The text claims nine characters but three follow: reading stops at the end, and the broken
  // byte becomes U+FFFD.
  EXPECT_EQ(GetStrings(ByteArray{0, 0, 1, 1, 0, 0, 9, 'a', 0xC3, 'b'}), NullableTexts{"a\uFFFDb"});
  // One more than the 16777215 that three bytes can hold.
  EXPECT_THAT([] { GetBytes(ByteArray(1 << 24)); },
              testing::ThrowsMessage<std::invalid_argument>("number 16777216 is overflow."));
}

}  // namespace
