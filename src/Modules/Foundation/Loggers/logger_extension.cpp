/*
 * Builds log text that names its origin and describes failures. A CallSite becomes a label of type
 * and method, which the Func functions put before the message. FuncException writes a failure and
 * its chain of causes as one error entry and then calls the OnException subscribers, and Attempt
 * turns a throwing action into such an entry and a false result.
 */
#include "Modules/Foundation/Loggers/logger_extension.h"

#include <cstring>
#include <filesystem>

#include "engine/base/text.h"

namespace HX::Foundation::Loggers {
namespace {

void WriteLabelled(const Logger& logger, LogLevel level, std::string_view message, CallSite site) {
  logger->Log(level, fmt::format("{} {}", LoggerHelper::GetMethodName(site.file, site.caller), message));
}

bool IsSocketFailure(const std::system_error* failure) {
  if (!failure) return false;
  // Maps system codes to the generic category, in which the errno constants can be compared.
  const std::error_condition condition = failure->code().default_error_condition();
  // Linux numbers its socket errors in one run, 88 to 115: ECONNREFUSED, 111, is inside, and
  // ENOENT, 2, is not.
  return condition.category() == std::generic_category() && condition.value() >= ENOTSOCK &&
         condition.value() <= EINPROGRESS;
}

void AppendDetails(std::string& builder, const std::exception& failure) {
  const auto* system = dynamic_cast<const std::system_error*>(&failure);
  // Tested before the socket case, because a filesystem_error is a system_error too.
  if (const auto* file = dynamic_cast<const std::filesystem::filesystem_error*>(&failure)) {
    if (!file->path1().empty()) builder += "FileLoadException File : " + file->path1().string() + "\n";
  } else if (IsSocketFailure(system)) {
    builder += fmt::format("SocketException ErrorCode : {}\n", strerrorname_np(system->code().value()));
  } else {
    OnLogException()(builder, failure);
  }
}

}  // namespace

std::string CallSite::Type() const {
  std::string type;
  for (const std::string_view word : SplitViews(LoggerHelper::GetFileNameWithoutExtension(file), "_")) {
    // "auth_login" gives "Auth" and then "AuthLogin". The empty word between doubled underscores
    // is skipped.
    if (!word.empty()) type += ToUpper(word.substr(0, 1)).append(word.substr(1));
  }
  return type;
}

std::string LoggerHelper::GetMethodName(const char* fileName, const char* methodName) {
  return fmt::format("[{}.{}]", CallSite(fileName).Type(), methodName);
}

std::string_view LoggerHelper::GetFileNameWithoutExtension(std::string_view path) {
  // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so nothing is cut.
  path.remove_prefix(path.find_last_of("/\\:") + 1);
  // A name with no such ending stays whole, which lets a caller pass a plain label such as
  // "FileLogger" as the file.
  return path.ends_with(".cpp") || path.ends_with(".h") ? path.substr(0, path.rfind('.')) : path;
}

inline namespace LoggerExtension {

void FuncDebug(const Logger& logger, std::string_view message, CallSite site) {
  WriteLabelled(logger, LogLevel::Debug, message, site);
}

void FuncInfo(const Logger& logger, std::string_view message, CallSite site) {
  WriteLabelled(logger, LogLevel::Info, message, site);
}

void FuncWarn(const Logger& logger, std::string_view message, CallSite site) {
  WriteLabelled(logger, LogLevel::Warn, message, site);
}

void FuncError(const Logger& logger, std::string_view message, CallSite site) {
  WriteLabelled(logger, LogLevel::Error, message, site);
}

void FuncException(const Logger& logger, std::string_view message, const std::exception& failure, CallSite site) {
  std::string text = fmt::format("{} An exception occurs", message);
  Exception(text, failure);
  FuncError(logger, text, site);
  // A subscriber that throws gets a plain error line, since FuncException here would call the
  // subscribers again.
  try {
    OnException()(message, failure);
  } catch (const std::exception& inSubscriber) {
    FuncError(logger, inSubscriber.what());
  }
}

void FuncException(const Logger& logger, const std::exception& failure, CallSite site) {
  FuncException(logger, "", failure, site);
}

bool Attempt(const Logger& logger, const Concurrency::Action& work, CallSite site) {
  try {
    work();
    return true;
  } catch (const std::exception& failure) {
    // Hands the site on, so that the line names the caller of Attempt.
    FuncException(logger, failure, site);
    return false;
  }
}

void Exception(std::string& builder, const std::exception& failure) {
  builder += fmt::format("\n{}, {}\n", TypeName(typeid(failure)), failure.what());
  try {
    // Throws the cause if there is one, and the recursion ends at the innermost failure. For A
    // caused by B the text holds A, then B, then the details of B alone.
    std::rethrow_if_nested(failure);
  } catch (const std::exception& cause) {
    Exception(builder, cause);
    return;
  }
  AppendDetails(builder, failure);
}

Concurrency::Hook<void(std::string_view, const std::exception&)>& OnException() {
  return Concurrency::Immortal<Concurrency::Hook<void(std::string_view, const std::exception&)>>();
}

Concurrency::Hook<void(std::string&, const std::exception&)>& OnLogException() {
  return Concurrency::Immortal<Concurrency::Hook<void(std::string&, const std::exception&)>>();
}

}  // namespace LoggerExtension
}  // namespace HX::Foundation::Loggers
