#include "tools/pack/converter.h"

#include <deque>

#include "engine/base/files.h"

namespace {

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

void WriteIfChanged(const std::filesystem::path& path, std::string_view bytes) {
  if (ReadFile(path) != bytes) WriteFile(path, bytes);
}
