// WebConfig: the part of the publisher's configuration that can come from the web.
#pragma once

#include <string>
#include <vector>

#include "Modules/Framework/Utilities/json_helper.h"
#include "engine/base/enums.h"
#include "engine/base/shared.h"

namespace HX {

struct WebConfig : Framework::Common::JsonObject<WebConfig> {
  MEMBER_ENUM(StatusCode, Ready, WebOpenError, Exception, NotReady);

  // With the channel and the addresses of the build's development settings.
  static WebConfig ForDevelopment();

  bool UseReporter = true;
  bool UseLogException = true;
  std::string BundleUrl;
  int BundleBuildNumber = 0;
  std::string LineChannelID;
  std::string BindCenterUrl;
  std::string GoldenWebServer;
  std::string AuthCenterUrl;
  FIELDS(UseReporter, UseLogException, BundleUrl, BundleBuildNumber, LineChannelID, BindCenterUrl, GoldenWebServer,
         AuthCenterUrl);
};

struct WebConfigIndexFile {
  std::string BaseUrl;
  std::vector<std::string> Files;
  RECORD(BaseUrl, Files);
};

// What the publisher's services keep of a login's configuration.
struct LoginProcess {
  std::string WebConfigIndexFileUrl;
  Shared<HX::WebConfig> WebConfig;
};

namespace GameModel::WebConfigSystem {

// A configuration with a name.
struct SiteContent {
  const std::string& ToString() const { return Name; }

  std::string Name;
  Shared<HX::WebConfig> WebConfig = MakeShared<HX::WebConfig>();
  RECORD(Name, WebConfig);
};

}  // namespace GameModel::WebConfigSystem
}  // namespace HX
