/*
 * Keeps the log switch, the problem event and the set of unwritten names already reported. LogLine
 * obeys the switch but Report does not: a problem without a listener is printed even while the log
 * is off. Both forms of Unbuilt share the set and pass only new names on to Report.
 */
#include "engine/base/diagnostics.h"

#include <atomic>
#include <cstdio>
#include <set>

#include "engine/base/text.h"

namespace {

std::atomic<bool> logEnabled = true;

const char* Heading(Problem::Kind kind) {
  switch (kind) {
    case Problem::Kind::kException:
      return "error";
    case Problem::Kind::kMissingAsset:
      return "missing asset";
    case Problem::Kind::kUnbuilt:
      return "not written yet";
  }
  return "";
}

// A full disk under a redirected log loses the line: it must not stop what was being logged.
void Write(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fputc('\n', stderr);
}

}  // namespace

void LogLine(std::string_view line) {
  if (logEnabled) Write(line);
}

void SetLogEnabled(bool enabled) { logEnabled = enabled; }

Event<const Problem&>& ProblemReported() {
  static Event<const Problem&> event;
  return event;
}

void Report(Problem::Kind kind, std::string text) {
  // Empty() does not count listeners whose owner has died, so a problem that only they would have
  // received is printed.
  if (ProblemReported().Empty()) {
    Write(fmt::format("{}: {}", Heading(kind), text));
  } else {
    ProblemReported()(Problem{kind, std::move(text)});
  }
}

namespace {

std::set<std::string, std::less<>>& ReportedUnbuilt() {
  static std::set<std::string, std::less<>> reported;
  return reported;
}

}  // namespace

void Unbuilt(std::string_view className) {
  if (ReportedUnbuilt().emplace(className).second) Report(Problem::Kind::kUnbuilt, std::string(className));
}

void Unbuilt(const std::vector<std::string>& classNames) {
  std::vector<std::string> fresh;
  for (const std::string& name : classNames) {
    // The insertion succeeds only for a new name, which also drops repeats within the list.
    if (ReportedUnbuilt().insert(name).second) fresh.push_back(name);
  }
  if (!fresh.empty()) Report(Problem::Kind::kUnbuilt, Join(fresh, ", "));
}
