// The expected values come from md5sum and a separate script, since client and sandbox share this code.
#include "net/protocol/digests.h"

#include <gtest/gtest.h>

#include "sandbox/frame/unscramble.h"

namespace {

TEST(Digests, ScramblingMatchesTheWireForm) {
  const struct {
    const char* json;
    const char* key;
    std::string scrambled;
  } cases[] = {
      // The padding fills up a short key.
      {R"({"a":1})", "SANDKEY", "bb6cb5c64d9fc9a2c3b3c28e3367efe05daa168acadf674fac4031"},
      // Longer than the key stream, and not ASCII.
      {R"({"name":"旅人","n":1234567890})", "0123456789abcdef",
       "f79b4e3bcb6b249fc10dbb8d759ba0722626a5c79c6b24dc9659ab84634801c0faa52f980db5a54b714c126b415dc4e84481a379"},
  };
  for (const auto& [json, key, scrambled] : cases) {
    EXPECT_EQ(ORVFW::Http::Scramble(json, key, "LOCALPADDING"), scrambled);
    EXPECT_EQ(sandbox::Unscramble("param=" + scrambled), json);
  }
}

TEST(Digests, AccountDigestsAreUpperCaseMd5) {
  using namespace ORVFW::Login::LoginUtil;
  EXPECT_EQ(GetLoginSecureID("acc1", "LOCALSALT"), "FC2EBB7A260FD29F1422EB05E5CD60EA");
  EXPECT_EQ(GetLoginSecureID("", ""), "D41D8CD98F00B204E9800998ECF8427E");
  EXPECT_EQ(GetPasswordDigest("pass字"), "259793123E296C99BC24D6212F69AA04");
}

}  // namespace
