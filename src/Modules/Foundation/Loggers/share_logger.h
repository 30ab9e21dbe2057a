// ShareLogger: the logger of the whole process, whose output is the console until it is replaced.
#pragma once

#include <string>

#include "Modules/Foundation/Loggers/logger_base.h"

namespace HX::Foundation::Loggers {

struct ShareLogger {
  // Always the same object.
  static Logger Instance();
  static Logger Output();
  static void SetInstance(const Logger& logger);

  // Writes to the console and to the shared output.
  static Logger Console();
  static void SetConsole(Logger logger);

  // Has a level of its own, and puts "[name] " before each message. An empty name gives Instance().
  static Logger NamedLogger(const std::string& name);
};

}  // namespace HX::Foundation::Loggers
