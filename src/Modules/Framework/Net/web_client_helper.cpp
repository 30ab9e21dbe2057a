#include "Modules/Framework/Net/web_client_helper.h"

#include "Modules/Foundation/Loggers/share_logger.h"
#include "Modules/Foundation/Utilities/redaction.h"
#include "Modules/Framework/Common/singleton.h"
#include "engine/base/waits.h"
#include "engine/platform/http.h"
#include "engine/platform/settings.h"

namespace HX::Framework::Net::WebClientHelper {
namespace {

using Foundation::Net::HttpResult;
using Foundation::Utilities::Redacted;

constexpr int kStatusOk = 200;

struct ClientSettings {
  static constexpr std::string_view kSection = "account_centre_client";
  double timeout_seconds = 30;
  RECORD(timeout_seconds);
};

Routine SendRequest(platform::HttpRequest request, OnResponse onResponse) {
  const std::string url = Redacted(request.url);
  const Shared<platform::HttpTransfer> transfer = platform::Http::Current().Send(std::move(request));
  const double deadline = FrameTime::Real() + platform::SettingsOf<ClientSettings>().timeout_seconds;
  co_await Until([&] { return transfer->IsDone() || FrameTime::Real() >= deadline; });

  const auto log = Foundation::Loggers::ShareLogger::Instance();
  if (!transfer->IsDone() || transfer->IsError()) {
    const std::string reason = transfer->IsDone() ? transfer->ErrorText() : "Request timeout";
    onResponse(HttpResult::NetworkError, reason);
    log->Error("Send {} Network Error {}.", url, Redacted(reason));
  } else if (transfer->Status() != kStatusOk) {
    const auto status = static_cast<HttpResult>(transfer->Status());
    onResponse(status, transfer->Body());
    log->Error("[WebClientHelper.SendRequest] Status {0}, URL : {1}, Content {2}", status, url,
               Redacted(transfer->Body()));
  } else {
    onResponse(HttpResult::OK, transfer->Body());
  }
}

void Start(platform::HttpRequest request, OnResponse onResponse) {
  Common::Singleton<>::Helper().StartRoutine(SendRequest(std::move(request), std::move(onResponse)));
}

}  // namespace

void Get(std::string url, OnResponse onResponse) {
  Start(
      {.url = std::move(url), .headers = {{"Cache-Control", "max-age=0, no-cache, no-store"}, {"Pragma", "no-cache"}}},
      std::move(onResponse));
}

void Post(std::string url, std::string postData, OnResponse onResponse) {
  Start({.url = std::move(url), .isPost = true, .body = std::move(postData)}, std::move(onResponse));
}

}  // namespace HX::Framework::Net::WebClientHelper
