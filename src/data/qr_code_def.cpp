/*
 * Packs card records into fixed-size byte arrays and computes a check byte over a byte range.
 * Multi-byte integers go out lowest byte first through ByteOf, so the layout does not depend on
 * the machine's byte order.
 */
#include "data/qr_code_def.h"

#include "engine/base/collections.h"
#include "engine/base/error.h"

namespace QRCodeDef {
namespace {

std::uint8_t ByteOf(std::uint32_t value, int index) { return static_cast<std::uint8_t>(value >> (8 * index)); }

}  // namespace

QRMobileCard::Bytes QRMobileCard::CreateByteData(int photoId, bool isChange) {
  QRMobileCard card{.CardID = static_cast<std::uint32_t>(photoId), .SubID = isChange};
  // Kind 3 lands in the top three bits and version 0 in the lower five, so the header byte becomes
  // 0x60.
  card.Header.SetCardType(CardKind::Mobile);
  card.Header.SetVersion(CardVersion);
  return card.ToBytes();
}

QRMobileCard::Bytes QRMobileCard::ToBytes() const {
  return {Header.UnionValue, ByteOf(CardID, 0), ByteOf(CardID, 1), ByteOf(CardID, 2), ByteOf(CardID, 3), SubID};
}

std::array<std::uint8_t, QRHeaderSize> QRCardGameIDInfo::ToBytes() const {
  return {PassAndSalt[0], PassAndSalt[1],       PassAndSalt[2],       PassAndSalt[3], CardID[0],
          CardID[1],      ByteOf(PrintDate, 0), ByteOf(PrintDate, 1), GameVersion};
}

std::uint8_t Util::CalcCRC7(std::span<const std::uint8_t> buffer, int startPos, int endPos) {
  constexpr int kPolynomial = 0x12;
  constexpr int kTopBit = 0x80;
  if (endPos < 1) endPos = Count(buffer);
  std::uint8_t crc = 0;
  for (int i = startPos; i < endPos; ++i) {
    if (!HasIndex(buffer, i)) Fail("the range {} to {} leaves a buffer of {} bytes", startPos, endPos, buffer.size());
    // Adding 1 lets a leading zero byte change the CRC, while 0xFF wraps to 0. A single zero byte
    // enters as 1, is shifted up to 0x80 and then folds to 0x12; bit 0 of the result stays clear.
    crc ^= static_cast<std::uint8_t>(buffer[i] + 1);
    for (int bit = 0; bit < 8; ++bit) crc = static_cast<std::uint8_t>((crc << 1) ^ (crc & kTopBit ? kPolynomial : 0));
  }
  return crc;
}

}  // namespace QRCodeDef
