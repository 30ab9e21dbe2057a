// The publisher's log lines, each labelled with the place that writes it.
#pragma once

#include "Modules/Foundation/Loggers/logger_extension.h"
#include "Modules/Foundation/Loggers/share_logger.h"

namespace HX::Log {

using Foundation::Loggers::CallSite;
using Foundation::Loggers::ShareLogger;

// Stands in a line for a token, key, session or address.
inline constexpr std::string_view kMask = "***";

inline void Info(std::string_view message, CallSite site = {}) { FuncInfo(ShareLogger::Instance(), message, site); }
inline void Warn(std::string_view message, CallSite site = {}) { FuncWarn(ShareLogger::Instance(), message, site); }
inline void Error(std::string_view message, CallSite site = {}) { FuncError(ShareLogger::Instance(), message, site); }
inline void Exception(std::string_view message, const std::exception& failure, CallSite site = {}) {
  FuncException(ShareLogger::Instance(), message, failure, site);
}

constexpr std::string_view TrueOrFalse(bool value) { return value ? "True" : "False"; }

}  // namespace HX::Log
