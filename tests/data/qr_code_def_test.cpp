/*
 * Checks the byte layout of a QR card and the check value computed over part of a byte array.
 */
#include "data/qr_code_def.h"

#include <gtest/gtest.h>

#include "engine/base/error.h"

namespace {

using QRCodeDef::QRMobileCard;
using QRCodeDef::Util::CalcCRC7;

TEST(QRCodeDefTest, LaysOutACardAndItsCheckValue) {
  // 258 is 0x0102 and goes out low byte first, as 2, 1, 0, 0.
  EXPECT_EQ(QRMobileCard::CreateByteData(258, true), (QRMobileCard::Bytes{0x60, 2, 1, 0, 0, 1}));

  const std::array<std::uint8_t, 5> bytes = {0x00, 0xFF, 'a', 'b', 'c'};
  EXPECT_EQ(CalcCRC7(bytes, 0, 1), 0x12);
  EXPECT_EQ(CalcCRC7(bytes, 1, 2), 0);
  EXPECT_EQ(CalcCRC7(bytes, 2, 0), 0xF6);
  // The array has five bytes, so a range of six is refused.
  EXPECT_THROW(CalcCRC7(bytes, 0, 6), Error);
}

}  // namespace
