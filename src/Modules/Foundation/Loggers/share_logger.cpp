/*
 * Keeps one shared logger for good and swaps only what it wraps, so a Logger taken from Instance()
 * early on still reaches an output that is set later. The console has a wrapper of its own, which
 * SetInstance rebuilds along with the output. Named loggers hold no output: they send each line
 * through the shared logger at the moment of writing.
 */
#include "Modules/Foundation/Loggers/share_logger.h"

#include "Modules/Foundation/Loggers/console_logger.h"
#include "Modules/Foundation/Utilities/small_utilities.h"

namespace HX::Foundation::Loggers {
namespace {

class Named final : public LoggerBase {
 public:
  explicit Named(std::string name) : name_(std::move(name)) {}

 private:
  void Write(LogLevel level, std::string_view message) override {
    ShareLogger::Instance()->Log(level, fmt::format("[{}] {}", name_, message));
  }

  const std::string name_;
};

struct Table {
  Table() {
    shared->Wrap(ConsoleLogger::Default());
    console.Wrap(ConsoleLogger::Default());
  }

  const Shared<InternalLogger> shared = MakeShared<InternalLogger>();
  InternalLogger console;
  std::mutex namedMutex;
  std::map<std::string, Logger> named;
};

Table& Loggers() { return Concurrency::Immortal<Table>(); }

}  // namespace

Logger ShareLogger::Instance() { return Loggers().shared; }
Logger ShareLogger::Output() { return Loggers().shared->Wrapped(); }

void ShareLogger::SetInstance(const Logger& logger) {
  // Wrapped in itself, the shared logger would pass each line round for ever.
  if (logger == Output() || logger == Instance()) return;
  Loggers().shared->Wrap(logger);
  const Logger console = ConsoleLogger::Default();
  // When the console is itself the output, adding it to itself would print each line twice, so it
  // stands alone.
  SetConsole(logger == console ? console : console + logger);
}

Logger ShareLogger::Console() { return Loggers().console.Wrapped(); }
void ShareLogger::SetConsole(Logger logger) { Loggers().console.Wrap(std::move(logger)); }

Logger ShareLogger::NamedLogger(const std::string& name) {
  if (name.empty()) return Instance();
  // GetOrAdd searches, inserts and searches again, so the lock must span the whole call, including
  // the copy of the Logger that is returned.
  const std::lock_guard lock(Loggers().namedMutex);
  return Utilities::DictionaryExtensions::GetOrAdd(Loggers().named, name,
                                                   [](const std::string& key) { return MakeShared<Named>(key); });
}

}  // namespace HX::Foundation::Loggers
