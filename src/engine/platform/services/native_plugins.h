// NativePlugins: objects outside the game's own code, reached by class name and called by method name.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/shared.h"

namespace platform {

class NativeObject;
using NativeValue = std::variant<std::monostate, bool, int, std::int64_t, std::string, Shared<NativeObject>>;
using NativeArguments = std::vector<NativeValue>;

// An object, or a class with its static methods. Dropping the last handle releases it.
class NativeObject {
 public:
  using Method = std::function<NativeValue(const NativeArguments&)>;

  explicit NativeObject(std::map<std::string, Method> methods) : methods_(std::move(methods)) {}

  // Throws for a missing method, or a result of another type.
  template <class Result = void>
  Result Call(const std::string& method, const NativeArguments& arguments = {}) const {
    NativeValue result = Invoke(method, arguments);
    if constexpr (!std::is_void_v<Result>) return std::get<Result>(std::move(result));
  }

 private:
  NativeValue Invoke(const std::string& method, const NativeArguments& arguments) const;

  std::map<std::string, Method> methods_;
};

// A desktop has no plug-ins of its own, so whoever knows a class's name defines what stands in for it.
class NativePlugins {
 public:
  using Factory = std::function<Shared<NativeObject>()>;

  static NativePlugins& Current();

  void Define(const std::string& className, Factory factory) { classes_[className] = std::move(factory); }
  bool IsDefined(const std::string& className) const { return classes_.contains(className); }
  // A new object of the class, which also answers its static methods. Throws for an unknown class.
  Shared<NativeObject> Create(const std::string& className) const;

 private:
  std::map<std::string, Factory> classes_;
};

}  // namespace platform
