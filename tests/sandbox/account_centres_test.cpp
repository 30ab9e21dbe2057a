/*
 * Checks that an outside identity stays with one account. A token from /auth goes to /bind, which
 * ties the identity to the account in `me` or gives back its owner. Each Bind reads `me` anew, so
 * its result depends on the last Register.
 */
#include "account/AuthSystem/wire/auth_centre.h"
#include "account/AuthSystem/wire/bind_centre.h"
#include "tests/sandbox/sandbox_test.h"

namespace sandbox {
namespace {

using namespace HX::GameModel::AuthCenter;
using namespace HX::GameModel::BindCenter;
using enum BindCenterResult;

class AccountCentresTest : public SandboxTest {
 protected:
  template <class Answer, class Request>
  Answer Post(const std::string& centre, const Request& request) {
    return Deliver<Answer>({.method = "POST", .path = centre + std::string(Request::kApi), .body = ToJson(request)});
  }
  std::string TokenOf(const std::string& outsideToken) {
    AuthInfo request;
    request.LoginWay = HX::LoginWay::Google;
    request.Token = outsideToken;
    return Post<AuthResponse>("/auth", request).Token;
  }
  BindOrInheritanceResponse Bind(const std::string& token) {
    return Post<BindOrInheritanceResponse>("/bind", BindOrInheritanceRequest{0, me.account_id, me.transfer_id, token});
  }
};

TEST_F(AccountCentresTest, AnIdentityBelongsToOneAccount) {
  Register();
  const std::string first = me.account_id;
  const std::string token = TokenOf("local-google-a");
  // TokenOf sends Google as the login way, and this token does not fit it.
  EXPECT_EQ(TokenOf("local-line-a"), "");
  EXPECT_EQ(Bind(token + "0").Result, AuthFail);
  EXPECT_EQ(Bind(token).Result, Success);
  EXPECT_EQ(Bind(token).Result, Success);
  EXPECT_EQ(Bind(TokenOf("local-google-b")).Result, ThridPartyAlreadyBind);

  // From here `me` is a second account, and the identity leads back to the first.
  Restart();
  Register();
  const BindOrInheritanceResponse owner = Bind(token);
  EXPECT_EQ(owner.Result, InheritanceSuccess);
  EXPECT_EQ(owner.Account, first);

  const auto unbind = [&](const std::string& transferId) {
    return Post<UnbindResponse>("/bind", UnbindRequest{first, transferId, HX::LoginWay::Google}).Result;
  };
  // The second account's transfer id does not open the first; the one that the inheritance gave
  // does.
  EXPECT_EQ(unbind(me.transfer_id), AuthFail);
  EXPECT_EQ(unbind(owner.TransferId), UnbindSuccess);
  EXPECT_EQ(unbind(owner.TransferId), NoSuchData);
  EXPECT_EQ(Bind(token).Result, Success);
}

}  // namespace
}  // namespace sandbox
