/*
 * Feeds the lines of the console and file loggers to one background thread. EnqueueLine fills a
 * pooled record on the caller's thread and queues the write; the worker passes the record to the
 * logger's function and then gives it back. The thread is shared but each LogScheduler has its own
 * disposed flag, so disposing one logger leaves the others running.
 */
#include "Modules/Foundation/Loggers/log_scheduler.h"

#include "Modules/Foundation/Concurrency/work_queue.h"
#include "Modules/Foundation/Loggers/console_logger.h"
#include "Modules/Foundation/Utilities/object_pool.h"
#include "Modules/Foundation/Utilities/time_x.h"

namespace HX::Foundation::Loggers {
namespace {

using Concurrency::Action;
using Utilities::ObjectPool;

// A single thread keeps the order of queueing across loggers, and kFinish has it write what is
// still queued at exit.
struct Writer : Concurrency::WorkQueue {
  Writer() : WorkQueue(1, AtExit::kFinish) {}
};

bool Post(Action action) {
  return Concurrency::StoppedAtExit<Writer>().Post([action = std::move(action)] {
    try {
      action();
    } catch (const std::exception& failure) {
      // Printed directly, since a logger would queue more work that might fail in turn.
      WriteInColor(stdout, ConsoleColor::Red, fmt::format("{}: {}\n", TypeName(typeid(failure)), failure.what()));
    }
  });
}

// Threads are numbered as they first write.
int CurrentThreadId() {
  static std::atomic<int> last = 0;
  thread_local const int id = ++last;
  return id;
}

}  // namespace

std::string LogObject::Line(std::string_view zone) const {
  return fmt::format("[{}{}] [{}] [{:04}] - {}\n", LogTime.Format(kLogTimePattern), zone, LevelName(Level), ThreadId,
                     Message);
}

void LogScheduler::Enqueue(Action action) {
  if (!disposedIndicator_.IsToggled()) Post(std::move(action));
}

void LogScheduler::EnqueueLine(LogLevel level, std::string_view message, std::function<void(const LogObject&)> write) {
  if (disposedIndicator_.IsToggled()) return;
  const Shared<LogObject> record = ObjectPool::Spawn<LogObject>();
  record->Message = message;
  record->Level = level;
  record->ThreadId = CurrentThreadId();
  record->LogTime = TimeX::Now();
  Post([record, write = std::move(write)] {
    write(*record);
    ObjectPool::Despawn(record);
  });
}

void LogScheduler::Dispose(Action last) {
  if (disposedIndicator_.CheckAndToggle()) return;
  // Goes through Post, because Enqueue drops work from here on.
  if (last) Post(std::move(last));
  // Shared, because the wait may give up before the worker reaches this marker.
  const auto reached = MakeShared<std::promise<void>>();
  const std::future<void> done = reached->get_future();
  if (Post([reached] { reached->set_value(); })) done.wait_for(std::chrono::seconds(1));
}

}  // namespace HX::Foundation::Loggers
