/*
 * Keeps each flag as an integer preference, where 1 means set and other values mean not set.
 * FetchFromBindCentre replaces the local picture with the bind centre's; the setters change single
 * flags in between.
 */
#include "account/login_way/login_way_flags.h"

#include "account/AuthSystem/third_party_bind.h"
#include "engine/platform/preferences.h"

namespace LoginWayFlags {
namespace {

using HX::LoginWay;

constexpr LoginWay kOfferedWays[] = {LoginWay::PhoneNumber, LoginWay::Line, LoginWay::Google, LoginWay::Apple};
constexpr const char* kImmediatelyPlay = "ImmediatelyPlay";

platform::Preferences& Store() { return platform::Preferences::Current(); }
// Line gives the key "LineLogin".
std::string KeyOf(LoginWay loginWay) { return fmt::format("{0}Login", loginWay); }

void ClearWays() {
  for (const LoginWay way : kOfferedWays) SetBound(way, false);
}

}  // namespace

bool IsBound(LoginWay loginWay) { return Store().GetInt(KeyOf(loginWay)) == 1; }
void SetBound(LoginWay loginWay, bool isBound) { Store().SetInt(KeyOf(loginWay), isBound ? 1 : 0); }
bool IsAnyBound() { return std::ranges::any_of(kOfferedWays, &IsBound); }

bool IsImmediatelyPlay() { return Store().GetInt(kImmediatelyPlay) == 1; }
void SetImmediatelyPlay() { Store().SetInt(kImmediatelyPlay, 1); }

void Clear() {
  ClearWays();
  Store().SetInt(kImmediatelyPlay, 0);
}

Routine FetchFromBindCentre() {
  const auto bindings = co_await ThirdPartyBind::FetchBindRequest();
  if (!bindings) co_return;
  // Cleared first, so that a way missing from the answer loses its flag.
  ClearWays();
  for (const LoginWay way : bindings->BindingAccountInfos) SetBound(way, true);
  // The other functions here do not save; that is left to their callers.
  Store().Save();
}

}  // namespace LoginWayFlags
