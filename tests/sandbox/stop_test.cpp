// The sandbox as a process of its own: stopped with SIGTERM or SIGINT, as the end of a play stops it, it answers what
// has come, moves its log into its database file and ends cleanly (in a sanitized build, with nothing leaked), and
// the file alone then holds every account. A client keeps the mark of its cookie, by which its retries are its own.
#include <csignal>
#include <cstring>
#include <set>

#include <httplib.h>
#include <yaml-cpp/yaml.h>

#include "engine/base/json.h"
#include "net/protocol/account.h"
#include "net/protocol/digests.h"
#include "sandbox/process.h"
#include "tests/sandbox/sandbox_test.h"

namespace sandbox {
namespace {

namespace fs = std::filesystem;

class StopTest : public testing::Test {
 protected:
  StopTest() {
    const YAML::Node net = YAML::LoadFile((ProgramFolder() / "settings.yaml").string())["net"];
    defaultKey_ = net["default_key"].as<std::string>();
    padding_ = net["digest_padding"].as<std::string>();
  }

  httplib::Client Client() const {
    const std::string& root = sandbox_.RootUrl();
    return httplib::Client(root.substr(0, root.size() - 1));
  }

  // A registration, as a device that keeps `cookie` sends it; gives the new account's id.
  std::string Register(const std::string& cookie, std::int64_t sequenceNumber = 1) const {
    const std::string query =
        "param=" + ORVFW::Http::Scramble(ToJson(RegistAccountRequest{{._tm_ = sequenceNumber}}), defaultKey_, padding_);
    httplib::Headers headers;
    if (!cookie.empty()) headers.emplace("Cookie", cookie);
    const auto answer = Client().Get("/corvelsv/RegistAccount.do?" + query, headers);
    if (!answer || answer->status != 200) return "no answer";
    return FromJson<RegistAccountResponse>(answer->body).account_id;
  }

  // The cookie that the sandbox gives a client that has none.
  std::string NewCookie() const {
    const auto answer = Client().Get("/webconfig/index.json");
    if (!answer) return {};
    const std::string set = answer->get_header_value("Set-Cookie");
    return set.substr(0, set.find(';'));
  }

  TemporaryFolder state;
  Process sandbox_{state.Path(), {"--seed", "1"}};

 private:
  std::string defaultKey_;
  std::string padding_;
};

TEST_F(StopTest, StoppedItEndsCleanlyAndItsDatabaseFileAloneHoldsEveryAccount) {
  const std::string cookie = NewCookie();
  ASSERT_FALSE(cookie.empty());
  const std::set<std::string> registered{Register(cookie, 1), Register(cookie, 2)};
  ASSERT_EQ(registered.size(), 2U);
  EXPECT_TRUE(sandbox_.Stop());

  const fs::path file = state / AccountStore::kFileName;
  EXPECT_FALSE(fs::exists(fs::path(file.string() + "-wal")));
  const TemporaryFolder alone;
  fs::copy_file(file, alone / AccountStore::kFileName);
  EXPECT_EQ(AccountsIn(alone / AccountStore::kFileName), registered);

  // SIGINT, as a terminal's Ctrl-C sends it, SIGHUP, as a closed terminal sends it, and SIGQUIT stop it alike.
  std::size_t accounts = registered.size();
  std::int64_t sequenceNumber = 3;
  for (const int signal : {SIGINT, SIGHUP, SIGQUIT}) {
    sandbox_.StartAgain();
    EXPECT_EQ(Register(cookie, sequenceNumber++).size(), registered.begin()->size()) << strsignal(signal);
    EXPECT_TRUE(sandbox_.Stop(signal)) << strsignal(signal);
    EXPECT_FALSE(fs::exists(fs::path(file.string() + "-wal"))) << strsignal(signal);
    EXPECT_EQ(AccountsIn(file).size(), ++accounts) << strsignal(signal);
  }
}

TEST_F(StopTest, ARetriedRegistrationIsAnsweredToItsOwnDeviceAlone) {
  const std::string mine = NewCookie();
  const std::string theirs = NewCookie();
  ASSERT_NE(mine, theirs);
  const std::string account = Register(mine);
  EXPECT_EQ(Register(mine), account);
  EXPECT_NE(Register(theirs), account);
  EXPECT_NE(Register(""), account);
}

}  // namespace
}  // namespace sandbox
