#include "account/AuthSystem/centre_post.h"

#include "Modules/Framework/Net/web_client_helper.h"
#include "account/AuthSystem/hx_config.h"
#include "account/AuthSystem/publisher_log.h"
#include "engine/base/waits.h"

namespace HX::GameModel {
namespace {

using Foundation::Net::HttpResult;

std::string JoinUrl(std::string base, std::string_view apiName) {
  while (base.ends_with('/')) base.pop_back();
  return base.append(apiName);
}

bool ReadAnswer(const std::string& body, Value answer) {
  using namespace Framework::Utilities;
  return Attempt(Log::ShareLogger::Instance(), [&] {
    // Every result starts as Success, so a body such as "null" must not pass for an answer without keys.
    JsonHelper::ParseObject(body);
    JsonHelper::Read(body, answer);
  });
}

}  // namespace

std::string AuthCenter::AuthCenterUtil::GetAuthCenterApiURL(std::string_view apiName) {
  return JoinUrl(HXConfig::AuthCenterUrl(), apiName);
}

std::string BindCenter::BindCenterUtil::GetBindCenterApiURL(std::string_view apiName) {
  return JoinUrl(HXConfig::BindCenterUrl(), apiName);
}

Task<HttpResult> PostJson(std::string url, std::string json, Value answer) {
  const Pending<std::pair<HttpResult, std::string>> reply;
  Framework::Net::WebClientHelper::Post(
      std::move(url), std::move(json),
      Unowned([reply](HttpResult code, const std::string& text) { reply.Set({code, text}); }));
  auto [result, body] = co_await reply.Get();
  Log::Info(fmt::format("Status : {0}", ToInt(result)));
  if (result == HttpResult::OK && !ReadAnswer(body, answer)) result = HttpResult::Exception;
  if (result != HttpResult::OK) Log::Error(DescribeHttpFailure(result));
  co_return result;
}

std::string DescribeHttpFailure(HttpResult result) { return fmt::format("Http異常 : {0}", ToInt(result)); }

}  // namespace HX::GameModel
