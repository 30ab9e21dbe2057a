// QRCodeDef: the byte records that the developer tools put into the QR code of a photo card.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/base/enums.h"

namespace QRCodeDef {

inline constexpr int CardVersion = 0;
inline constexpr int Allow_Readable_CardVersion = 0;
inline constexpr int IterationCount = 1000;
inline constexpr int StretchCount = 3;
inline constexpr int QRHeaderSize = 9;
inline constexpr bool IsUseQRHeaderToSalt = true;
inline constexpr int CardIDSize = 2;
inline constexpr int QRCodeMaxSize = 16;

enum class CardKind : std::uint8_t { Mobile = 3, End = 4 };

struct QRCardHeader {
  static constexpr int CardTypeShift = 5;
  static constexpr int CardTypeMask = 0xE0;
  static constexpr int VersionShift = 0;
  static constexpr int VersionMask = 0x1F;

  CardKind CardType() const { return static_cast<CardKind>((UnionValue & CardTypeMask) >> CardTypeShift); }
  void SetCardType(CardKind kind) { SetBits(CardTypeMask, ToInt(kind) << CardTypeShift); }
  int Version() const { return (UnionValue & VersionMask) >> VersionShift; }
  void SetVersion(int version) { SetBits(VersionMask, version << VersionShift); }

  std::uint8_t UnionValue = 0;

 private:
  void SetBits(int mask, int bits) { UnionValue = static_cast<std::uint8_t>((UnionValue & ~mask) | (bits & mask)); }
};

struct QRMobileCard {
  using Bytes = std::array<std::uint8_t, QRCodeMaxSize>;

  static Bytes CreateByteData(int photoId, bool isChange);
  // Without gaps, little-endian, and zero behind the fields.
  Bytes ToBytes() const;

  QRCardHeader Header;
  std::uint32_t CardID = 0;
  std::uint8_t SubID = 0;
};

// The header in front of the enciphered record.
struct QRCardGameIDInfo {
  static constexpr int PassAndSaltSize = 4;

  std::array<std::uint8_t, QRHeaderSize> ToBytes() const;

  std::array<std::uint8_t, PassAndSaltSize> PassAndSalt{};
  std::array<std::uint8_t, CardIDSize> CardID{};
  std::uint16_t PrintDate = 0;
  std::uint8_t GameVersion = 0;
};

namespace Util {

// The check byte of [startPos, endPos); an `endPos` below 1 means the end of the buffer.
std::uint8_t CalcCRC7(std::span<const std::uint8_t> buffer, int startPos, int endPos);

}  // namespace Util
}  // namespace QRCodeDef
