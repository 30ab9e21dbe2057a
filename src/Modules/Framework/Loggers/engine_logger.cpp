/*
 * Prints the shared logger's lines through LogLine, with the time and the level in front, and
 * listens for reported problems to print them too. Initialize sets up both. The functions that
 * take a node print directly instead of through the shared logger, but still obey its level.
 */
#include "Modules/Framework/Loggers/engine_logger.h"

#include "Modules/Foundation/Loggers/log_scheduler.h"
#include "Modules/Foundation/Loggers/share_logger.h"
#include "Modules/Foundation/Utilities/time_x.h"
#include "engine/base/diagnostics.h"
#include "engine/scene/node.h"

namespace HX::Framework::Loggers::EngineLogger {
namespace {

using namespace Foundation::Loggers;

void WriteLine(LogLevel level, std::string_view message) {
  LogLine(fmt::format("[{}] [{}] - {}", TimeX::Now().Format(kLogTimePattern), LevelName(level), message));
}

void WriteAbout(const Node* context, LogLevel level, std::string_view message) {
  // This is the one filter for these lines, and it comes before the node's path is looked up and
  // the text is formatted.
  if (level > ShareLogger::Instance()->Level()) return;
  // Both branches become a string_view. The formatted string it may point to lives only until
  // WriteLine returns.
  WriteLine(level, context ? fmt::format("{} ({})", message, context->Path()) : message);
}

class DebugLogger final : public LoggerBase {
  void Write(LogLevel level, std::string_view message) override { WriteLine(level, message); }
};

void OnLogMessage(const Problem& problem) {
  // A listener takes the printing of problems over.
  LogLine(problem.text);
  if (problem.kind == Problem::Kind::kException) OnException()(problem.text);
}

}  // namespace

void Initialize() {
  // A repeated call does nothing while a DebugLogger is the output. Once another logger has
  // replaced it, a call installs a new one.
  if (ShareLogger::Output().As<DebugLogger>()) return;
  LogLine("Initialize DebugLogger");
  ShareLogger::SetInstance(MakeShared<DebugLogger>());
#ifndef NDEBUG
  ShareLogger::Instance()->SetLevel(LogLevel::Debug);
#endif
  // The listener may still be there from an earlier call, and adding it twice would print each
  // problem twice.
  ProblemReported().Remove(&OnLogMessage);
  ProblemReported().Add(&OnLogMessage);
}

void Debug(const Node* context, std::string_view message) { WriteAbout(context, LogLevel::Debug, message); }
void Info(const Node* context, std::string_view message) { WriteAbout(context, LogLevel::Info, message); }
void Warn(const Node* context, std::string_view message) { WriteAbout(context, LogLevel::Warn, message); }
void Error(const Node* context, std::string_view message) { WriteAbout(context, LogLevel::Error, message); }

Foundation::Concurrency::Hook<void(const std::string&)>& OnException() {
  return Foundation::Concurrency::Immortal<Foundation::Concurrency::Hook<void(const std::string&)>>();
}

}  // namespace HX::Framework::Loggers::EngineLogger
