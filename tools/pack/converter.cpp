/*
 * Keeps the registered converters and pack steps, gives a job its files while noting which it
 * read, and spreads work over threads. Registration happens while static objects are set up,
 * before main, and the lists are looked up afterwards.
 */
#include "tools/pack/converter.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#include "engine/base/files.h"

namespace {

// A static inside the function exists from the first call on, whichever source file registers
// first. A deque, because For hands out pointers to its elements, which push_back leaves valid.
std::deque<Converter>& Converters() {
  static std::deque<Converter> converters;
  return converters;
}

std::vector<PackStep>& Steps() {
  static std::vector<PackStep> steps;
  return steps;
}

}  // namespace

Job::Job(std::filesystem::path contentFolder, std::string file, std::string path, const Theme& theme)
    : contentFolder_(std::move(contentFolder)), file_(std::move(file)), path_(std::move(path)), theme_(theme) {}

std::string Job::Read(const std::string& file) {
  auto bytes = ReadFile(contentFolder_ / file);
  if (!bytes) Fail("content/{}: cannot read content/{}", file_, file);
  // Noted only once the read has succeeded.
  filesRead.insert(file);
  return std::move(*bytes);
}

void Job::Add(std::string path, std::string_view extension, std::string bytes, std::set<std::string> uses) {
  assets.push_back({std::move(path), std::string(extension), std::move(bytes), std::move(uses), "content/" + file_});
}

void Job::Need(std::vector<std::string> anyOf, std::string fault, std::string holding) {
  needs.push_back({std::move(anyOf), std::move(holding), std::move(fault)});
}

bool Converter::Register(Converter converter) {
  Converters().push_back(converter);
  return true;
}

const Converter* Converter::For(std::string_view fileName) {
  const Converter* best = nullptr;
  for (const Converter& converter : Converters()) {
    // With ".yaml" and ".anim.yaml" registered, "a.anim.yaml" goes to the latter. Of equal
    // suffixes the first registered stays.
    if (fileName.ends_with(converter.suffix) && (!best || converter.suffix.size() > best->suffix.size()))
      best = &converter;
  }
  return best;
}

bool PackStep::Register(PackStep step) {
  Steps().push_back(step);
  return true;
}

const std::vector<PackStep>& PackStep::All() { return Steps(); }

void SideBySide(std::size_t count, const std::function<void(std::size_t index)>& work) {
  std::atomic<std::size_t> next = 0;
  std::mutex lock;
  std::size_t faultIndex = count;
  std::exception_ptr fault;
  const auto run = [&] {
    // Each thread draws the next free index until they run out; a fault does not stop the
    // remaining ones.
    for (std::size_t index = 0; (index = next++) < count;) {
      try {
        work(index);
      } catch (...) {
        const std::scoped_lock hold(lock);
        if (index < faultIndex) {
          faultIndex = index;
          fault = std::current_exception();
        }
      }
    }
  };
  {
    // The caller works too, so three items on eight processors start two helpers. Leaving this
    // block joins them, which is why `fault` can then be read without the lock.
    std::vector<std::jthread> helpers;
    const std::size_t threads = std::min<std::size_t>(count, std::max(1U, std::thread::hardware_concurrency()));
    for (std::size_t helper = 1; helper < threads; ++helper) helpers.emplace_back(run);
    run();
  }
  if (fault) std::rethrow_exception(fault);
}

void WriteIfChanged(const std::filesystem::path& path, std::string_view bytes) {
  // A missing file differs even from empty bytes, and so is written.
  if (ReadFile(path) != bytes) WriteFile(path, bytes);
}
