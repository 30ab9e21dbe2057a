/*
 * Sends requests through the shared Http to a small server run by each test, or to files, and
 * checks what the transfers report. A transfer is started at once but ends only within a frame, so
 * tests send, run frames and then look. Patience, proxy, answer delay and cookies are state of the
 * shared Http and apply to requests beyond the one at hand, while limits on size, time and
 * redirects travel with the single request.
 */
#include "engine/platform/http.h"

#include <future>
#include <mutex>
#include <thread>

#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "engine/platform/folders.h"
#include "tests/support/engine/platform/local_server.h"
#include "tests/support/engine/scene/world_test.h"
#include "tests/support/temporary_folder.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using Answer = LocalServer::Answer;
using Request = LocalServer::Request;

class HttpTest : public WorldTest {
 protected:
  // A frame waits for its pending answers up to the patience. With 20 seconds, one frame is enough
  // for Exchange even on a busy machine; tests about waiting set a shorter one.
  HttpTest() { Http::Current().patience = 20s; }

  Shared<HttpTransfer> Exchange(HttpRequest request) {
    const auto transfer = Http::Current().Send(std::move(request));
    // Holds for requests that are bound to fail as well: even a malformed address is reported in
    // the next frame, not from within Send.
    EXPECT_FALSE(transfer->IsDone());
    RunFrames();
    EXPECT_TRUE(transfer->IsDone());
    return transfer;
  }
};

TEST_F(HttpTest, PostsBytesAndHeaders) {
  const LocalServer server([](Request request) {
    return Answer{request.method + request.headers["Content-Type"] + request.headers["X-Key"] + request.body};
  });
  // The length is given because the text holds a zero byte; without it the string would end after
  // "a".
  const std::string body("a\0b", 3);
  const auto transfer = Exchange({.url = server.Url("/"), .isPost = true, .body = body, .headers = {{"X-Key", "7"}}});
  // The request names no content type, so the octet-stream one is the default for a posted body.
  EXPECT_EQ(transfer->Body(), "POSTapplication/octet-stream7" + body);
  EXPECT_EQ(transfer->Status(), 200);
  EXPECT_EQ(transfer->Progress(), 1);
  EXPECT_FALSE(transfer->IsError());
}

TEST_F(HttpTest, KeepsCookiesOnlyForThoseWhoAsk) {
  const LocalServer server([](Request request) {
    return Answer{.body = request.headers["Cookie"], .headers = {{"Set-Cookie", "visit=1"}}};
  });
  const HttpRequest withCookies{.url = server.Url("/"), .useCookies = true};
  EXPECT_EQ(Exchange(withCookies)->Body(), "");
  EXPECT_EQ(Exchange(withCookies)->Body(), "visit=1");
  // The cookie is still stored here, as the request before it showed, but a request that does not
  // ask for cookies sends none.
  EXPECT_EQ(Exchange({.url = server.Url("/")})->Body(), "");
  Http::Current().ClearCookies();
  EXPECT_EQ(Exchange(withCookies)->Body(), "");
}

TEST_F(HttpTest, ReportsFailures) {
  const LocalServer server([](const Request& request) {
    if (request.target == "/away") return Answer{.status = 302, .headers = {{"Location", "file:///etc/passwd"}}};
    return Answer{.status = request.target == "/missing" ? 404 : 200};
  });
  EXPECT_EQ(Exchange({.url = server.Url("/missing")})->Status(), 404);
  // In turn: an error status, a redirect that leaves the web for a file, a port where nothing
  // listens, a scheme other than the web's, and no address at all.
  for (const std::string& url : {server.Url("/missing"), server.Url("/away"), std::string("http://127.0.0.1:1/"),
                                 std::string("ftp://127.0.0.1/"), std::string()}) {
    EXPECT_TRUE(Exchange({.url = url})->IsError()) << url;
  }
  // A line break inside a header's value would start a second header, so such a request fails.
  EXPECT_TRUE(Exchange({.url = server.Url("/"), .headers = {{"A", "1\r\nB: 2"}}})->IsError());
}

TEST_F(HttpTest, ARuleForRedirectsChecksEveryHop) {
  // Each hop of a chain, the last one to a place that the rule refuses; the proxy sees a visit there.
  const LocalServer server([](const Request& request) {
    const std::map<std::string, Answer> hops = {
        {"/one", {.status = 302, .headers = {{"Location", "/two"}}}},
        {"/two", {.status = 301, .headers = {{"Location", "/end"}}}},
        {"/end", {"here"}},
        {"/out", {.status = 302, .headers = {{"Location", "/two?then=away"}}}},
        {"/loop", {.status = 302, .headers = {{"Location", "/loop"}}}},
    };
    const auto hop = hops.find(request.target.substr(0, request.target.find('?')));
    if (request.target == "/two?then=away")
      return Answer{.status = 307, .headers = {{"Location", "http://away.test/x"}}};
    // A request through a proxy carries the whole address as its target, which is how this server
    // can answer for away.test. Requests to the server itself arrive with the bare path that the
    // table above is searched for.
    if (request.target.starts_with("http://away.test")) return Answer{"visited"};
    return hop == hops.end() ? Answer{.status = 404} : hop->second;
  });
  Http::Current().proxy = server.Url();
  std::vector<std::string> asked;
  // The rule may be called on another thread than the test's, so the list is guarded while it
  // grows. It is read without the lock only after the transfer is done.
  std::mutex lock;
  const auto onThisMachine = [&](std::string_view url) {
    const std::scoped_lock hold(lock);
    asked.emplace_back(url);
    return url.starts_with("http://127.0.0.1");
  };

  const auto followed = Exchange({.url = server.Url("/one"), .allowsRedirectTo = onThisMachine});
  EXPECT_EQ(followed->Body(), "here");
  EXPECT_FALSE(followed->IsRefusedRedirect());
  // The address first asked for is not put to the rule, only the places redirected to, and these
  // are already completed from "/two" to a full address.
  EXPECT_EQ(asked, (std::vector<std::string>{server.Url("/two"), server.Url("/end")}));

  // Two hops: the rule lets "/two?then=away" pass and refuses the next one, to away.test. The
  // empty body shows that the proxy's "visited" was not taken as the answer.
  const auto refused = Exchange({.url = server.Url("/out"), .allowsRedirectTo = onThisMachine});
  EXPECT_TRUE(refused->IsError());
  EXPECT_TRUE(refused->IsRefusedRedirect());
  EXPECT_EQ(refused->Body(), "");
  EXPECT_THAT(refused->ErrorText(), testing::HasSubstr("http://away.test/x"));

  // A loop on this machine is too many redirects, with a rule or without one; not a refusal.
  for (const std::function<bool(std::string_view)>& rule :
       {std::function<bool(std::string_view)>(onThisMachine), std::function<bool(std::string_view)>()}) {
    const auto looping = Exchange({.url = server.Url("/loop"), .allowsRedirectTo = rule});
    EXPECT_TRUE(looping->IsError());
    EXPECT_TRUE(looping->IsTooManyRedirects());
    EXPECT_FALSE(looping->IsRefusedRedirect());
  }
  EXPECT_FALSE(refused->IsTooManyRedirects());
  EXPECT_FALSE(followed->IsTooManyRedirects());
  // Without a rule every hop is followed, as before.
  EXPECT_EQ(Exchange({.url = server.Url("/out")})->Body(), "visited");
}

TEST_F(HttpTest, HoldsNoAnswerLongerThanItsRequestAllows) {
  const std::string body(20000, 'q');
  const LocalServer server(
      [&body](const Request& request) { return Answer{.body = body, .chunked = request.target == "/chunks"}; });
  const TemporaryFolder root;
  // Files can be fetched only from the game's folders, so these are moved to where the file is
  // written.
  Folders::Current().MoveTo(root.Path());
  WriteFile(root / "data/file", body);
  // One answer that is not chunked, one sent in chunks, which announce no total beforehand, and a
  // file. The limit is inclusive: 20000 bytes pass a limit of 20000 and fail one of 19999, and
  // nothing of a refused body is kept.
  for (const std::string& url : {server.Url("/"), server.Url("/chunks"), "file://" + (root / "data/file").string()}) {
    EXPECT_EQ(Exchange({.url = url, .maxBodySize = body.size()})->Body(), body) << url;
    const auto refused = Exchange({.url = url, .maxBodySize = body.size() - 1});
    EXPECT_TRUE(refused->IsError()) << url;
    EXPECT_THAT(refused->ErrorText(), testing::HasSubstr("longer than the 19999 bytes")) << url;
    EXPECT_EQ(refused->Body(), "") << url;
  }
  // Any answer that fits a command goes through without a word.
  EXPECT_EQ(Exchange({.url = server.Url("/")})->Body(), body);
}

TEST_F(HttpTest, ATransferEndsByItsDeadlineHoweverItsBytesTrickle) {
  const LocalServer server([](const Request& request) {
    if (request.target == "/hop") return Answer{.status = 302, .headers = {{"Location", "/slow"}}};
    return Answer{.body = "slow but sure", .chunked = true, .trickle = request.target == "/slow" ? 100ms : 0ms};
  });
  const auto loopback = [](std::string_view url) { return url.starts_with("http://127.0.0.1"); };
  // Whether through a redirection or not, the deadline is the whole transfer's.
  for (const HttpRequest& request :
       {HttpRequest{.url = server.Url("/slow"), .deadline = 300ms},
        HttpRequest{.url = server.Url("/hop"), .allowsRedirectTo = loopback, .deadline = 300ms}}) {
    const auto start = std::chrono::steady_clock::now();
    const auto slow = Exchange(request);
    // The bound leaves room beyond the 300 ms for a slow machine, yet is far below the fixture's
    // patience of 20 seconds, so it is the deadline that ends the wait.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1000ms) << request.url;
    EXPECT_TRUE(slow->IsError()) << request.url;
    EXPECT_TRUE(slow->IsTimedOut()) << request.url;
    EXPECT_EQ(slow->Body(), "") << request.url;
  }
  const auto quick = Exchange({.url = server.Url("/quick"), .deadline = 300ms});
  EXPECT_EQ(quick->Body(), "slow but sure");
  EXPECT_FALSE(quick->IsTimedOut());
  // Without one it ends when its answer does.
  const auto sure = Exchange({.url = server.Url("/slow")});
  EXPECT_EQ(sure->Body(), "slow but sure");
}

TEST_F(HttpTest, AnAnswerThatTricklesHoldsUpTheFramesForThePatienceInAll) {
  const LocalServer server([](const Request& request) {
    // The pauses of 150 ms are shorter than the patience of 200 ms. A limit on silence alone would
    // start anew with every piece and not be reached; the total has to be what counts.
    return Answer{.body = "slow", .chunked = true, .trickle = request.target == "/slow" ? 150ms : 0ms};
  });
  Http::Current().patience = 200ms;
  const auto slow = Http::Current().Get(server.Url("/slow"));
  const auto quick = Http::Current().Get(server.Url("/quick"));
  const auto start = std::chrono::steady_clock::now();
  RunFrames();
  // Never silent for the patience, but waited for that long in all.
  EXPECT_FALSE(slow->IsDone());
  // The quick answer is delivered in the same frame, although the slow one, sent before it, is
  // still under way.
  EXPECT_TRUE(quick->IsDone());
  EXPECT_GE(std::chrono::steady_clock::now() - start, 200ms);
  // Taking the list empties it, and an address already told is not listed again in the next frame.
  EXPECT_THAT(Http::Current().TakeOverdue(), testing::ElementsAre(server.Url("/slow")));
  // It goes on, told once, and holds up no frame: the game's own time-outs can run.
  RunFrames();
  EXPECT_FALSE(slow->IsDone());
  EXPECT_THAT(Http::Current().TakeOverdue(), testing::IsEmpty());
  // The count bounds the wait, so that a transfer that never ends fails the test instead of
  // hanging it.
  for (int frame = 0; frame < 100 && !slow->IsDone(); ++frame) {
    std::this_thread::sleep_for(20ms);
    RunFrames();
  }
  EXPECT_EQ(slow->Body(), "slow");
}

TEST_F(HttpTest, AnAnswerCanBeHeldBackForSomeFrames) {
  const LocalServer server([](const Request&) { return Answer{"held"}; });
  // A delay of n frames delivers in frame n + 1: with 3, three frames pass without an answer and
  // the fourth brings it. With 0 it is the first frame.
  for (const int delay : {0, 1, 3}) {
    Http::Current().answerDelay = delay;
    const auto transfer = Http::Current().Get(server.Url("/"));
    RunFrames(delay);
    EXPECT_FALSE(transfer->IsDone()) << delay;
    EXPECT_EQ(Http::Current().HasPending(), true);
    RunFrames();
    EXPECT_EQ(transfer->Body(), "held") << delay;
    EXPECT_FALSE(Http::Current().HasPending());
  }
}

TEST_F(HttpTest, ReadsFilesOfTheGamesFoldersAlone) {
  const TemporaryFolder root;
  Folders::Current().MoveTo(root.Path());
  WriteFile(root / "data/a b%20", "cached");
  WriteFile(root / "data-secret", "secret");
  std::filesystem::create_symlink(root / "data-secret", root / "cache/link");

  // The path is taken as it is written: the space needs no escape and "%20" is not turned into
  // one.
  EXPECT_EQ(Exchange({.url = "file://" + (root / "data/a b%20").string()})->Body(), "cached");
  // In turn: a neighbour whose name merely begins like the folder's, a path that climbs out, a
  // link that leads out, and a file that does not exist.
  for (const char* name : {"data-secret", "data/../data-secret", "cache/link", "data/missing"}) {
    EXPECT_TRUE(Exchange({.url = "file://" + (root / name).string()})->IsError()) << name;
  }
}

TEST_F(HttpTest, ASilentServerHoldsUpNoFrameAndCanBeLeft) {
  std::promise<void> release;
  // Both requests wait on the same future, so it is a shared one.
  const LocalServer server([released = release.get_future().share()](const Request&) {
    released.wait();
    return Answer{"late"};
  });
  // With no patience the frames go on at once, though both answers are held back.
  Http::Current().patience = 0ms;
  const auto cancelled = Http::Current().Get(server.Url("/"));
  auto dropped = Http::Current().Get(server.Url("/"));
  RunFrames(10);
  EXPECT_FALSE(cancelled->IsDone());
  cancelled->Cancel();
  EXPECT_TRUE(Http::Current().HasPending());
  dropped = nullptr;
  // Letting go of the last reference ends a transfer at once. That nothing is pending now also
  // shows that the cancelled one had stopped counting before.
  EXPECT_FALSE(Http::Current().HasPending());
  release.set_value();
  // The server now answers, but the late body must not reach the cancelled transfer.
  RunFrames();
  EXPECT_TRUE(cancelled->IsError());
  EXPECT_EQ(cancelled->Body(), "");
}

}  // namespace
}  // namespace platform
