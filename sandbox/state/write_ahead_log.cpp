#include "sandbox/state/write_ahead_log.h"

#include <array>
#include <cstdint>

namespace sandbox {
namespace {

constexpr std::size_t kHeaderSize = 32;
constexpr std::size_t kFrameHeaderSize = 24;
constexpr std::uint32_t kMagic = 0x377f0682;
constexpr std::uint32_t kBigEndianChecksums = 1;
constexpr std::uint32_t kLeastPage = 512;
constexpr std::uint32_t kLargestPage = 65536;

std::uint32_t BigEndianAt(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

std::uint32_t LittleEndianAt(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 4; i > 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i - 1]);
  return value;
}

using Checksum = std::array<std::uint32_t, 2>;

// SQLite's running checksum over pairs of 32-bit words, in the byte order that the log's magic names.
Checksum Add(Checksum sum, std::string_view bytes, bool isBigEndian) {
  for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
    const std::uint32_t first = isBigEndian ? BigEndianAt(bytes, at) : LittleEndianAt(bytes, at);
    const std::uint32_t second = isBigEndian ? BigEndianAt(bytes, at + 4) : LittleEndianAt(bytes, at + 4);
    sum[0] += first + sum[1];
    sum[1] += second + sum[0];
  }
  return sum;
}

bool Matches(const Checksum& sum, std::string_view bytes, std::size_t at) {
  return sum[0] == BigEndianAt(bytes, at) && sum[1] == BigEndianAt(bytes, at + 4);
}

}  // namespace

LogReading ReadLog(std::string_view bytes) {
  if (bytes.empty()) return {};
  const LogReading damagedHeader{.state = LogReading::State::kHeaderDamaged};
  if (bytes.size() < kHeaderSize) return damagedHeader;
  const std::uint32_t magic = BigEndianAt(bytes, 0);
  const std::uint32_t pageSize = BigEndianAt(bytes, 8);
  const bool isBigEndian = (magic & kBigEndianChecksums) != 0;
  const bool isPageSize = pageSize >= kLeastPage && pageSize <= kLargestPage && (pageSize & (pageSize - 1)) == 0;
  Checksum sum = Add({0, 0}, bytes.substr(0, 24), isBigEndian);
  if ((magic & ~kBigEndianChecksums) != kMagic || !isPageSize || !Matches(sum, bytes, 24)) return damagedHeader;

  LogReading reading{.state = LogReading::State::kWhole};
  const std::size_t frameSize = kFrameHeaderSize + pageSize;
  std::size_t whole = 0;
  for (std::size_t at = kHeaderSize; at + frameSize <= bytes.size(); at += frameSize) {
    // A frame of an earlier run, which the log's restart left behind, has the salts of that run: the run ends there.
    if (bytes.substr(at + 8, 8) != bytes.substr(16, 8)) break;
    const Checksum next =
        Add(Add(sum, bytes.substr(at, 8), isBigEndian), bytes.substr(at + kFrameHeaderSize, pageSize), isBigEndian);
    if (!Matches(next, bytes, at + 16)) {
      reading.state = LogReading::State::kFramesDamaged;
      break;
    }
    sum = next;
    ++whole;
    if (BigEndianAt(bytes, at + 4) != 0) reading.committedFrames = whole;
  }
  if (reading.state == LogReading::State::kFramesDamaged) {
    // What lies past the damage, whose salts cannot be trusted either, is counted as frames of the run.
    reading.lostFrames = (bytes.size() - kHeaderSize) / frameSize - whole;
  }
  return reading;
}

}  // namespace sandbox
