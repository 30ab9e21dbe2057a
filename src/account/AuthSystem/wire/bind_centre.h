// What the client and the publisher's bind centre say to each other. The sandbox shares it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "account/AuthSystem/wire/login_way.h"
#include "engine/base/record.h"

namespace HX::GameModel::BindCenter {

// InheritanceSuccess: the identity belongs to another game account, whose ids come with the answer.
NAMED_ENUM(BindCenterResult, Success, InheritanceSuccess, UnbindSuccess, InvalidRequest, AuthFail, NoSuchData,
           InsertDBError, SelectDBError, DeleteDbError, ThridPartyAlreadyBind);

struct BindOrInheritanceRequest {
  static constexpr std::string_view kApi = "/api/BindingAccount";
  int FriendCode = 0;
  std::string Account;
  std::string TransferId;
  // From the auth centre.
  std::string Token;
  RECORD(FriendCode, Account, TransferId, Token);
};

struct BindOrInheritanceResponse {
  BindCenterResult Result = BindCenterResult::Success;
  int FriendCode = 0;
  std::string Account;
  std::string TransferId;
  LoginWay loginWay{};
  RECORD(Result, FriendCode, Account, TransferId, loginWay);
};

struct FetchBindingAccountInfoRequest {
  static constexpr std::string_view kApi = "/api/FetchBindingAccountInfo";
  std::string Account;
  std::string TransferId;
  RECORD(Account, TransferId);
};

struct FetchBindingAccountInfoResponse {
  BindCenterResult Result = BindCenterResult::Success;
  std::vector<LoginWay> BindingAccountInfos;
  RECORD(Result, BindingAccountInfos);
};

struct UnbindRequest {
  static constexpr std::string_view kApi = "/api/UnbindingAccount";
  std::string Account;
  std::string TransferId;
  LoginWay loginWay{};
  RECORD(Account, TransferId, loginWay);
};

struct UnbindResponse {
  BindCenterResult Result = BindCenterResult::Success;
  RECORD(Result);
};

}  // namespace HX::GameModel::BindCenter
