/*
 * Looks up classes and methods by name at run time, so a misspelled name shows only when the call
 * is made, through Fail.
 */
#include "engine/platform/services/native_plugins.h"

#include "engine/scene/world.h"

namespace platform {

NativeValue NativeObject::Invoke(const std::string& method, const NativeArguments& arguments) const {
  const auto found = methods_.find(method);
  if (found == methods_.end()) Fail("the native object has no method {}", method);
  return found->second(arguments);
}

NativePlugins& NativePlugins::Current() { return World::System<NativePlugins>(); }

Shared<NativeObject> NativePlugins::Create(const std::string& className) const {
  const auto found = classes_.find(className);
  if (found == classes_.end()) Fail("there is no native class {}", className);
  // The factory runs on each call and decides what object is handed out.
  return found->second();
}

}  // namespace platform
