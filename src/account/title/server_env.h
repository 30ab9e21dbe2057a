// DataInitializeResolver's data: the build's server environments, and what start-up hands to the title.
#pragma once

#include <string>
#include <vector>

#include "engine/base/enums.h"

// Its routines are in app/start_up.
namespace DataInitializeResolver {

NAMED_ENUM(SEVER_ENV, LOCAL, DEVELOP01, DEVELOP02, DEVELOP03, STAGE, PROD, QA);

struct SEVER_ENV_INFO {
  SEVER_ENV env = SEVER_ENV::LOCAL;
  // The server root.
  std::string url;
  // The client version that the server is told.
  std::string ver;
  std::string proxy;
};

inline constexpr SEVER_ENV DEFAULT_SERVER = SEVER_ENV::PROD;

// In the order of the enumeration.
std::vector<SEVER_ENV_INFO> ServerEnvInfo();
// The environment in force.
SEVER_ENV_INFO ServerEnv();

// The asset path of the logo that start-up has loaded for the title.
std::string& titleLogo();

const std::string& TermsPageUrl();
const std::string& StorePageUrl();

// The offer wall's credentials; empty on a platform that it does not serve.
std::string Consumer_key();
std::string Secret_key();
std::string Action_id();

}  // namespace DataInitializeResolver
