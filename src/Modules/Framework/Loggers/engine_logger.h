// EngineLogger: lines for the engine's log, written at once on the calling thread.
#pragma once

#include <string_view>

#include "Modules/Foundation/Concurrency/concurrent.h"

class Node;

namespace HX::Framework::Loggers::EngineLogger {

// Makes the engine's log the output of the shared logger. Main thread only.
void Initialize();

// Filtered by the shared logger's level. The context, which may be null, is named after the message.
void Debug(const Node* context, std::string_view message);
void Info(const Node* context, std::string_view message);
void Warn(const Node* context, std::string_view message);
void Error(const Node* context, std::string_view message);

// Once initialised, tells of each exception that the engine reports.
Foundation::Concurrency::Hook<void(const std::string& message)>& OnException();

}  // namespace HX::Framework::Loggers::EngineLogger
