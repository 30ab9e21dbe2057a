// The asset host: serves the packed catalogue and bundles under AssetBundles/<platform>/<version>/<language>/.
#pragma once

#include <string>

namespace sandbox {

class Server;

std::string AssetHostUrl(const Server& server);
// The first line of the packed catalogue.
std::string AssetVersion(const Server& server);

}  // namespace sandbox
