/*
 * Pins down, with tables of cases, how long a request or an answer may take and how a request's
 * body is to be read. The times are plain values counted from a fixed start, so no test waits or
 * reads a clock. The headers are tested as text: their length is found first, then their shape,
 * which together with the body bytes come so far gives the readiness.
 */
#include "sandbox/frame/arrival.h"

#include <gmock/gmock.h>

namespace sandbox {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

TEST(ArrivalTest, ARequestHasItsHeadersDeadlineThenItsBodysLeastRateWithinTheWholeRequestsDeadline) {
  const SteadyClock::time_point start{};
  const struct {
    const char* what;
    // Counted from the first byte; nullopt while the headers are still coming, when body bytes
    // change nothing.
    std::optional<SteadyClock::duration> headersEnd;
    std::size_t bodyBytes;
    SteadyClock::duration deadline;
  } cases[] = {
      {"headers coming", std::nullopt, 0, seconds(5)},
      {"headers coming, whatever has come", std::nullopt, 100000, seconds(5)},
      {"no body yet: the grace", seconds(2), 0, seconds(3)},
      {"a second's worth of body", seconds(2), 16384, seconds(4)},
      {"half a second's worth", milliseconds(500), 8192, milliseconds(2000)},
      {"the whole request's deadline", seconds(2), 1 << 20, seconds(10)},
      {"headers at the last moment", seconds(9) + milliseconds(500), 0, seconds(10)},
  };
  // After the headers come one second of grace and a second per 16384 body bytes: 500 ms + 1000 ms
  // + 8192 / 16384 s = 2000 ms. The sum stops at 10 seconds, so 9.5 s + 1 s gives 10.
  for (const auto& [what, headersEnd, bodyBytes, deadline] : cases) {
    const Arrival arrival{.firstByte = start,
                          .headersEnd = headersEnd ? std::optional(start + *headersEnd) : std::nullopt,
                          .bodyBytes = bodyBytes};
    EXPECT_EQ(DeadlineOf(arrival) - start, deadline) << what;
  }
}

TEST(ArrivalTest, AnAnswerHasItsGraceThenItsLeastRate) {
  const SteadyClock::time_point start{};
  const struct {
    std::size_t sent;
    SteadyClock::duration deadline;
  } cases[] = {
      {0, seconds(2)}, {8192, milliseconds(2500)}, {16384, seconds(3)}, {std::size_t{16} << 20, seconds(1026)}};
  // Two seconds plus a second per 16384 bytes sent, with no cap here: 16 MiB gives 1024 + 2 =
  // 1026.
  for (const auto& [sent, deadline] : cases) EXPECT_EQ(AnswerDeadlineOf(start, sent) - start, deadline) << sent;
}

TEST(ArrivalTest, TheHeadersTellWhetherTheBodyIsGatheredOrReadAsItComes) {
  const struct {
    std::string headers;
    // The body bytes that have come, which may be fewer than Content-Length: 9 of 10 is still
    // gathering.
    std::size_t bodyBytes;
    Readiness readiness;
  } cases[] = {
      {"GET / HTTP/1.1\r\nHost: a\r\n\r\n", 0, Readiness::kWhole},
      {"POST / HTTP/1.1\r\nContent-Length: 10\r\n\r\n", 9, Readiness::kGathering},
      {"POST / HTTP/1.1\r\ncontent-length:10\r\n\r\n", 10, Readiness::kWhole},
      {"POST / HTTP/1.1\r\nContent-Length: 65536\r\n\r\n", 0, Readiness::kGathering},
      {"POST / HTTP/1.1\r\nContent-Length: 65537\r\n\r\n", 0, Readiness::kStreamed},
      {"POST / HTTP/1.1\r\nContent-Length: 1073741824\r\n\r\n", 0, Readiness::kStreamed},
      {"POST / HTTP/1.1\r\nContent-Length: ten\r\n\r\n", 10, Readiness::kStreamed},
      {"POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n", 10, Readiness::kStreamed},
      {"POST / HTTP/1.1\r\nTransfer-Encoding: Chunked\r\n\r\n", 5, Readiness::kStreamed},
      {"POST / HTTP/1.1\r\nTransfer-Encoding: gzip, chunked\r\nContent-Length: 3\r\n\r\n", 3, Readiness::kStreamed},
      {"POST / HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 3\r\n\r\n", 0, Readiness::kStreamed},
  };
  for (const auto& [headers, bodyBytes, readiness] : cases) {
    // The added text stands for a body's start, which the length must leave out.
    EXPECT_EQ(HeadersLength(headers + "param"), headers.size()) << headers;
    EXPECT_EQ(ReadinessOf(ShapeOf(headers), bodyBytes), readiness) << headers;
  }
  // Without the blank line the headers have not ended, so they have no length yet.
  EXPECT_EQ(HeadersLength("GET / HTTP/1.1\r\nHost: a\r\n"), std::nullopt);
}

}  // namespace
}  // namespace sandbox
