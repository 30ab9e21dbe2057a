#include "account/AuthSystem/web_config/web_config_loader.h"

#include <map>
#include <stdexcept>

#include "Modules/Foundation/Utilities/redaction.h"
#include "Modules/Framework/Net/web_client_helper.h"
#include "account/AuthSystem/publisher_log.h"
#include "account/AuthSystem/publisher_settings.h"

HX::WebConfig HX::WebConfig::ForDevelopment() {
  const PublisherSettings& settings = PublisherSettings::Get();
  WebConfig config;
  config.LineChannelID = settings.environments.at(0).LineChannelID;
  config.AuthCenterUrl = settings.environments.at(0).AuthCenterUrl;
  config.GoldenWebServer = settings.golden_web_server;
  return config;
}

namespace HX::GameModel::WebConfigSystem::WebConfigLoader {
namespace {

using Foundation::Net::HttpResult;
using Foundation::Utilities::Redacted;
using StatusCode = WebConfig::StatusCode;
namespace JsonHelper = Framework::Utilities::JsonHelper;
namespace WebClientHelper = Framework::Net::WebClientHelper;

struct Downloads {
  std::vector<std::string> files;
  std::map<std::string, std::pair<HttpResult, std::string>> answers;
  // A file that is listed twice counts twice.
  std::size_t answered = 0;
};

void RequireArgument(bool holds, std::string_view message, std::string_view name) {
  if (!holds) throw std::invalid_argument(fmt::format("{} ({})", message, name));
}

void ReportFailure(const std::exception& failure, const OnLoadFinish& onLoadFinish) {
  Log::Exception(fmt::format("WebConfig Status {0}", StatusCode::Exception), failure);
  onLoadFinish(StatusCode::Exception, nullptr);
}

// Empty when no file has a key.
Shared<WebConfig> Merge(const Downloads& downloads) {
  JsonHelper::JsonMembers merged;
  for (const std::string& file : downloads.files) {
    const auto& [result, body] = downloads.answers.at(file);
    if (result != HttpResult::OK) {
      Fail("File : {0}, Status: {1}, HttpResult: {2}, Contnet : {3}", file, StatusCode::WebOpenError, result,
           Redacted(body));
    }
    JsonHelper::Merge(merged, JsonHelper::ParseObject(body));
    Log::Info(file + " :\n" + Redacted(body));
  }
  if (merged.empty()) return nullptr;
  const auto config = Share(WebConfig::ForDevelopment());
  JsonHelper::Read(JsonHelper::ToJson(merged), Value::Of(*config));
  return config;
}

void Finish(const Downloads& downloads, const OnLoadFinish& onLoadFinish) {
  Shared<WebConfig> config;
  try {
    config = Merge(downloads);
  } catch (const std::exception& failure) {
    return ReportFailure(failure, onLoadFinish);
  }
  if (!config) Log::Error("No webConfig.");
  onLoadFinish(config ? StatusCode::Ready : StatusCode::WebOpenError, config);
}

void LoadListedFiles(HttpResult result, const std::string& body, const OnLoadFinish& onLoadFinish) {
  try {
    if (result != HttpResult::OK) {
      Fail("[WebConfigIndexFile] Status: {0}, HttpResult: {1}, Contnet : {2}", StatusCode::WebOpenError, result,
           Redacted(body));
    }
    const auto index = JsonHelper::FromJson<WebConfigIndexFile>(body);
    Load(index.BaseUrl, index.Files, onLoadFinish);
  } catch (const std::exception& failure) {
    ReportFailure(failure, onLoadFinish);
  }
}

}  // namespace

void Load(const std::string& webConfigIndexFileUrl, OnLoadFinish onLoadFinish) {
  RequireArgument(!webConfigIndexFileUrl.empty(), "URL can't be empty", "webConfigIndexFileUrl");
  Log::Info(Redacted(webConfigIndexFileUrl));
  WebClientHelper::Get(webConfigIndexFileUrl, Unowned([onLoadFinish](HttpResult result, const std::string& body) {
                         LoadListedFiles(result, body, onLoadFinish);
                       }));
}

void Load(const std::string& webConfigBaseUrl, const std::vector<std::string>& webConfigFiles,
          OnLoadFinish onLoadFinish) {
  RequireArgument(!webConfigBaseUrl.empty(), "URL can't be empty", "webConfigBaseUrl");
  RequireArgument(!webConfigFiles.empty(), "Files can't be empty", "webConfigFiles");
  const auto downloads = Share(Downloads{webConfigFiles});
  for (const std::string& file : webConfigFiles) {
    const auto onAnswer = [downloads, file, onLoadFinish](HttpResult result, const std::string& body) {
      downloads->answers[file] = {result, body};
      if (++downloads->answered == downloads->files.size()) Finish(*downloads, onLoadFinish);
    };
    Log::Info(Redacted(webConfigBaseUrl + file));
    WebClientHelper::Get(webConfigBaseUrl + file, Unowned(onAnswer));
  }
}

}  // namespace HX::GameModel::WebConfigSystem::WebConfigLoader
