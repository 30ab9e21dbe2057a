/*
 * Works out, from byte counts and header text alone, how a request should be handled and when a
 * slow connection is dropped. HeadersLength finds where the headers end, ShapeOf reads from them
 * what the body will be, and ReadinessOf turns that into waiting, serving or streaming. The two
 * deadline functions move their moment on as bytes pass. Nothing here keeps state or reads the
 * clock.
 */
#include "sandbox/frame/arrival.h"

#include <algorithm>

#include "engine/base/numbers.h"
#include "engine/base/text.h"

namespace sandbox {
namespace {

constexpr std::string_view kHeadersEnd = "\r\n\r\n";
constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

SteadyClock::time_point DeadlineOf(const Arrival& arrival) {
  if (!arrival.headersEnd) return arrival.firstByte + kHeaderDeadline;
  const auto earned = std::chrono::duration_cast<SteadyClock::duration>(
      std::chrono::duration<double>(static_cast<double>(arrival.bodyBytes) / kLeastBodyBytesPerSecond));
  // With headers ended 1 s after the first byte and 32 KiB of body, this gives 1 + 1 + 2 = 4 s;
  // the request deadline caps it at 10 s.
  return std::min(arrival.firstByte + kRequestDeadline, *arrival.headersEnd + kBodyGrace + earned);
}

SteadyClock::time_point AnswerDeadlineOf(SteadyClock::time_point start, std::size_t sent) {
  const auto earned = std::chrono::duration_cast<SteadyClock::duration>(
      std::chrono::duration<double>(static_cast<double>(sent) / kLeastAnswerBytesPerSecond));
  return start + kAnswerGrace + earned;
}

std::optional<std::size_t> HeadersLength(std::string_view received) {
  const std::size_t end = received.find(kHeadersEnd);
  if (end == std::string_view::npos) return std::nullopt;
  return end + kHeadersEnd.size();
}

BodyShape ShapeOf(std::string_view headers) {
  BodyShape shape;
  for (const std::string_view line : SplitViews(headers, kLineEnd)) {
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    const std::string_view name = Trim(line.substr(0, colon));
    const std::string_view value = Trim(line.substr(colon + 1));
    if (EqualsIgnoringCase(name, "Content-Length")) {
      const std::optional<std::int64_t> length = ParseLong(value);
      // A malformed or negative length becomes none, which ReadinessOf streams. Without the
      // header, the length stays 0 and the request is whole at once.
      shape.length = length && *length >= 0 ? std::optional(static_cast<std::size_t>(*length)) : std::nullopt;
    } else if (EqualsIgnoringCase(name, "Transfer-Encoding")) {
      shape.isChunked = HasText(ToLower(value), "chunked");
    } else if (EqualsIgnoringCase(name, "Expect")) {
      shape.awaitsContinue = EqualsIgnoringCase(value, "100-continue");
    }
  }
  return shape;
}

Readiness ReadinessOf(const BodyShape& shape, std::size_t bodyBytes) {
  if (shape.isChunked || shape.awaitsContinue || !shape.length || *shape.length > kLongestGathered) {
    return Readiness::kStreamed;
  }
  return bodyBytes >= *shape.length ? Readiness::kWhole : Readiness::kGathering;
}

}  // namespace sandbox
