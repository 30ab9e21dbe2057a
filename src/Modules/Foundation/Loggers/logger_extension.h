// Log lines that name the place they come from, and the description of a failure with its causes.
#pragma once

#include <exception>
#include <string>

#include "Modules/Foundation/Concurrency/concurrent.h"
#include "Modules/Foundation/Loggers/logger_base.h"

namespace HX::Foundation::Loggers {

// As a default argument, the place of the call.
struct CallSite {
  CallSite(const char* file = __builtin_FILE(), const char* caller = __builtin_FUNCTION())
      : file(file), caller(caller) {}

  // The class that the file is named after: "AuthLogin" for "account/auth_login.cpp".
  std::string Type() const;

  const char* file;
  const char* caller;
};

namespace LoggerHelper {
// "[AuthLogin.StartLogin]".
std::string GetMethodName(const char* fileName, const char* methodName);
// Only the ending of a source file is removed.
std::string_view GetFileNameWithoutExtension(std::string_view path);
}  // namespace LoggerHelper

inline namespace LoggerExtension {

void FuncDebug(const Logger& logger, std::string_view message, CallSite site = {});
void FuncInfo(const Logger& logger, std::string_view message, CallSite site = {});
void FuncWarn(const Logger& logger, std::string_view message, CallSite site = {});
void FuncError(const Logger& logger, std::string_view message, CallSite site = {});
// Writes an error line with the failure's description, then tells OnException.
void FuncException(const Logger& logger, std::string_view message, const std::exception& failure, CallSite site = {});
void FuncException(const Logger& logger, const std::exception& failure, CallSite site = {});
// Runs `work` and writes what it throws with FuncException. False when it threw.
bool Attempt(const Logger& logger, const Concurrency::Action& work, CallSite site = {});

// Appends the type and message of the failure and of each one nested in it, and the details of the innermost.
void Exception(std::string& builder, const std::exception& failure);

Concurrency::Hook<void(std::string_view message, const std::exception&)>& OnException();
// Appends details for the kinds of failure that Exception does not know.
Concurrency::Hook<void(std::string& builder, const std::exception&)>& OnLogException();

}  // namespace LoggerExtension
}  // namespace HX::Foundation::Loggers
