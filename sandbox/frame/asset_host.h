// The asset host: serves the packed catalogue and bundles under
// AssetBundles/<release>/<platform>/<version>/<language>/.
#pragma once

#include <string>

namespace sandbox {

class Server;

// The folder of the release, without a closing slash, as a real server gives it.
std::string AssetHostUrl(const Server& server);
// The first line of the packed catalogue.
std::string AssetVersion(const Server& server);

}  // namespace sandbox
