/*
 * Holds one maker of web views for the whole process and hands each request to it, so Register has
 * to come before Create.
 */
#include "engine/platform/services/web_view.h"

#include "engine/base/error.h"

namespace platform {
namespace {

LocalWebViews::Maker& TheMaker() {
  static LocalWebViews::Maker maker = nullptr;
  return maker;
}

}  // namespace

bool LocalWebViews::Register(Maker maker) {
  TheMaker() = maker;
  return true;
}

std::unique_ptr<WebView> LocalWebViews::Create(Node& host) {
  if (!TheMaker()) Fail("no web view is registered");
  return TheMaker()(host);
}

}  // namespace platform
