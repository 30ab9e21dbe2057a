/*
 * Answers questions about the machine from uname, sysconf, the environment and /proc, and passes
 * web addresses on to the desktop's browser.
 */
#include "engine/platform/device.h"

#include <cstdlib>

#include <sys/utsname.h>
#include <unistd.h>

#include "engine/base/files.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/platform/url.h"

namespace platform {
namespace {

utsname SystemNames() {
  utsname names{};
  uname(&names);
  return names;
}

std::int64_t PagesToBytes(std::int64_t pages) { return pages * sysconf(_SC_PAGESIZE); }

}  // namespace

Device& Device::Current() { return World::System<Device>(); }

std::string Device::Model() { return fmt::format("{} PC ({})", SystemNames().sysname, SystemNames().machine); }

std::string Device::Locale() {
  // The first variable with an underscore in its value wins, so "C" is passed over; "zh_TW.UTF-8"
  // is cut to "zh_TW".
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    const std::string_view name = value ? value : "";
    if (HasText(name, "_")) return std::string(name.substr(0, name.find_first_of(".@")));
  }
  return "en_US";
}

std::int64_t Device::TotalMemoryBytes() { return PagesToBytes(sysconf(_SC_PHYS_PAGES)); }

std::int64_t Device::FreeMemoryBytes() { return PagesToBytes(sysconf(_SC_AVPHYS_PAGES)); }

std::int64_t Device::UsedMemoryBytes() {
  // The second figure of statm is the resident pages: 250 pages of 4096 bytes give 1024000. An
  // unreadable file gives 0.
  const std::vector<std::string> figures = Split(ReadFile("/proc/self/statm").value_or(""), " ");
  return figures.size() > 1 ? PagesToBytes(ParseLong(figures[1]).value_or(0)) : 0;
}

bool Desktop::OpenUrl(const std::string& url) { return IsWebUrl(url) && Browse(url); }

bool LocalDesktop::Browse(const std::string& url) {
  // Nothing is opened here; the address is only recorded, after OpenUrl has checked it.
  openedUrls.push_back(url);
  return true;
}

}  // namespace platform
