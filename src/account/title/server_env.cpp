/*
 * Reads the hosts, pages and credentials from the platform settings and hands them out through
 * plain functions. ServerEnvInfo joins each host to its path and version, and ServerEnv picks the
 * row for DEFAULT_SERVER. The title's logo path is different: it is shared state, written and read
 * through one reference.
 */
#include "account/title/server_env.h"

#include "engine/platform/settings.h"
#include "engine/scene/world.h"

namespace DataInitializeResolver {
namespace {

// A host must be given without a slash at its end, since the paths joined to it begin with one.
struct HostSettings {
  static constexpr std::string_view kSection = "server_hosts";
  std::string local;
  std::string develop01;
  std::string develop02;
  std::string develop03;
  std::string stage;
  std::string prod;
  std::string qa;
  RECORD(local, develop01, develop02, develop03, stage, prod, qa);
};

struct PageSettings {
  static constexpr std::string_view kSection = "pages";
  std::string terms;
  std::string store;
  RECORD(terms, store);
};

// Has no section name of its own, because it is read as a part of OfferWallSettings.
struct OfferWallCredentials {
  std::string consumer_key;
  std::string secret_key;
  std::string action_id;
  RECORD(consumer_key, secret_key, action_id);
};

struct OfferWallSettings {
  static constexpr std::string_view kSection = "offer_wall_credentials";
  OfferWallCredentials ios;
  OfferWallCredentials android;
  RECORD(ios, android);
};

OfferWallCredentials Credentials() {
  // Marked because the last branch below, for other platforms, returns empty credentials and never
  // reads it.
  [[maybe_unused]] const auto& settings = platform::SettingsOf<OfferWallSettings>();
#if defined(__ANDROID__)
  return settings.android;
#elif defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
  return settings.ios;
#else
  return {};
#endif
}

// Gives the path a type of its own, by which World::System can find it.
struct TitleLogo {
  std::string path;
};

}  // namespace

// Rows must follow the enumeration, for ServerEnv finds them by position; a new environment needs
// its row at the same place.
std::vector<SEVER_ENV_INFO> ServerEnvInfo() {
  using enum SEVER_ENV;
  const auto& hosts = platform::SettingsOf<HostSettings>();
  return {
      {LOCAL, hosts.local + "/corvelsv_local/", "1.0.0"},
      {DEVELOP01, hosts.develop01 + "/corvelsv", "1.0.0"},
      {DEVELOP02, hosts.develop02 + "/corvelsv/", "1.0.0"},
      {DEVELOP03, hosts.develop03 + "/corvelsv/", "1.0.0"},
      {STAGE, hosts.stage + "/corvelsv/", "1.0.0"},
      {PROD, hosts.prod + "/corvelsv/", "1.0.2"},
      {QA, hosts.qa + "/corvelsv/", "1.0.0"},
  };
}

// PROD is the sixth name, so index 5 gives the prod row with version "1.0.2". With a row missing
// at the end, at() throws and does not read past the table.
SEVER_ENV_INFO ServerEnv() { return ServerEnvInfo().at(ToInt(DEFAULT_SERVER)); }

std::string& titleLogo() { return World::System<TitleLogo>().path; }

const std::string& TermsPageUrl() { return platform::SettingsOf<PageSettings>().terms; }
const std::string& StorePageUrl() { return platform::SettingsOf<PageSettings>().store; }

// These three return copies, since Credentials() gives a temporary and a reference into it would
// dangle.
std::string Consumer_key() { return Credentials().consumer_key; }
std::string Secret_key() { return Credentials().secret_key; }
std::string Action_id() { return Credentials().action_id; }

}  // namespace DataInitializeResolver
