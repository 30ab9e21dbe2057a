#include "account/AuthSystem/project_config.h"

#include "engine/platform/device.h"
#include "engine/platform/settings.h"
#include "engine/templates/asset_types.h"

namespace HX {

REGISTER_ASSET_WITH_FIELDS(ProjectConfig, "ProjectConfig");

const std::string& ProjectConfig::Version() { return platform::SettingsOf<platform::ApplicationSettings>().version; }

}  // namespace HX
