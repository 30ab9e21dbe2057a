// ProjectConfig: the publisher's record of this build.
#pragma once

#include "Modules/Framework/Common/config.h"
#include "engine/base/enums.h"

namespace HX {

NAMED_ENUM(BuildLoadType, resources, assetBundle);

class ProjectConfig final : public Framework::Common::Config<ProjectConfig> {
 public:
  static const std::string& Version();
  int BuildNumber() const { return buildNumber_; }

  BuildLoadType LoadType = BuildLoadType::resources;
  FIELDS(LoadType, buildNumber_);

 private:
  int buildNumber_ = 200000;
};

}  // namespace HX
