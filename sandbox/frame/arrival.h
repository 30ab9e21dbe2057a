// Arrival: how much of a request has come over its connection, and until when the rest may come. A client that sends
// its request slowly is dropped at that moment, so that a few dozen of them cannot keep the workers from the others.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string_view>

namespace sandbox {

using SteadyClock = std::chrono::steady_clock;

// The headers, within this time of the request's first byte.
inline constexpr std::chrono::seconds kHeaderDeadline{5};
// The whole request, body included, within this time of its first byte.
inline constexpr std::chrono::seconds kRequestDeadline{10};
// After this time from the end of the headers, the body must have come at the least rate on average.
inline constexpr std::chrono::seconds kBodyGrace{1};
inline constexpr std::size_t kLeastBodyBytesPerSecond = std::size_t{16} << 10;

// An answer, as a request: after this time from its start, it must have gone at the least rate on average. The client
// that reads it more slowly is dropped.
inline constexpr std::chrono::seconds kAnswerGrace{2};
inline constexpr std::size_t kLeastAnswerBytesPerSecond = std::size_t{16} << 10;

// The moment at which an answer that began at `start`, and of which `sent` bytes have gone, is dropped unless more of
// it goes by then.
SteadyClock::time_point AnswerDeadlineOf(SteadyClock::time_point start, std::size_t sent);

struct Arrival {
  SteadyClock::time_point firstByte;
  // None while the headers are coming.
  std::optional<SteadyClock::time_point> headersEnd;
  // What has come after the headers.
  std::size_t bodyBytes = 0;
};

// The moment at which the request is dropped unless it is whole by then or more of it has come.
SteadyClock::time_point DeadlineOf(const Arrival& arrival);

// What a request's headers say of its body.
struct BodyShape {
  // None when the headers name a length that is no number.
  std::optional<std::size_t> length = 0;
  bool isChunked = false;
  // The client waits for a "100 Continue" before it sends the body.
  bool awaitsContinue = false;
};

// The length of the headers, their blank line included, or none while they have not all come.
std::optional<std::size_t> HeadersLength(std::string_view received);
BodyShape ShapeOf(std::string_view headers);

// Where a request whose headers have come goes next: it waits for more of its body, or is served as it stands
// (whole), or is served while its body comes (streamed), when that body is too long to gather, or of no known length.
enum class Readiness { kGathering, kWhole, kStreamed };
// Bodies up to this length are gathered before the request is served.
inline constexpr std::size_t kLongestGathered = std::size_t{64} << 10;
Readiness ReadinessOf(const BodyShape& shape, std::size_t bodyBytes);

}  // namespace sandbox
