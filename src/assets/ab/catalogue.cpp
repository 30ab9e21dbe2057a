/*
 * Turns catalogue text into shared entries and files each in Pack by line order, name, category
 * and tag. ReadCatalogue checks the end mark and the version before it adds an entry, so either
 * failure leaves the pack untouched; a bad field further on throws with the earlier entries
 * already in. The hash list is a separate text of "name:HEX" lines, read into and written from
 * hashDic.
 */
#include "assets/ab/catalogue.h"

#include "assets/ab/crc32.h"
#include "core/log/verbose.h"
#include "engine/base/collections.h"
#include "engine/base/files.h"
#include "engine/base/text.h"

namespace ORVFW::Ab {
namespace {

constexpr std::string_view kEndMark = "[EOF]";

enum Field : std::uint8_t { kName, kSave, kType, kCategory, kTags, kSize, kHash, kDependencies };

std::vector<std::string> Lines(std::string_view text) {
  // "\r\n" must go first: replacing "\r" before it would turn one line end into two and add an
  // empty line.
  return Split(Replace(Replace(text, "\r\n", "\n"), "\r", "\n"), "\n");
}

}  // namespace

Shared<Data> ParseLine(std::string_view line) {
  const std::vector<std::string_view> fields = SplitViews(line, "\t");
  const auto has = [&fields](Field field) { return field < fields.size(); };
  if (!IsPlainFileName(fields[kName])) throw Exception(Exception::Code::Parse);

  Data entry{.name = std::string(fields[kName])};
  if (has(kSave)) entry.SetSave(fields[kSave]);
  if (has(kType)) entry.SetType(fields[kType]);
  if (has(kCategory)) entry.category = fields[kCategory];
  if (has(kTags) && !fields[kTags].empty()) entry.tags = Split(fields[kTags], ",");
  if (has(kSize)) {
    const auto size = ParseInt(fields[kSize]);
    if (!size) throw Exception(Exception::Code::Parse);
    entry.size = *size;
  }
  // A checksum that is missing or does not read leaves isHashCheck false, and Accepts then takes
  // any content.
  if (const auto hash = has(kHash) ? CRC32::Parse(fields[kHash]) : std::nullopt) {
    entry.hash = *hash;
    entry.isHashCheck = true;
  }
  if (has(kDependencies)) {
    for (const auto index : SplitViews(fields[kDependencies], ","))
      entry.dependencies.push_back(ParseInt(index).value_or(0));
  }
  return Share(std::move(entry));
}

void Pack::Add(const Shared<Data>& entry) {
  dataList.push_back(entry);
  // For a repeated name the later entry wins here, while dataList keeps both.
  dataDic[entry->name] = entry;
  if (!entry->category.empty()) categoryDic[entry->category].push_back(entry);
  for (const std::string& tag : entry->tags) {
    if (!tag.empty()) tagDic[tag].push_back(entry);
  }
}

void Pack::ReadCatalogue(std::string_view text, std::string_view dataVersion) {
  if (!text.ends_with(std::string(kEndMark) + "\n")) throw Exception(Exception::Code::Parse);
  const std::vector<std::string> lines = Lines(text);
  if (lines.front() != dataVersion) throw Exception(Exception::Code::Version);
  // Where each entry line went in dataList. A name that is a path would be written and deleted outside the cache: that
  // entry alone is left out, and the dependencies of the others are pointed at where their entries went.
  std::vector<std::optional<int>> placed;
  for (auto line = lines.begin() + 1; line != lines.end() && !line->starts_with(kEndMark); ++line) {
    if (line->empty()) continue;
    const std::string_view name = SplitViews(*line, "\t").front();
    if (!IsPlainFileName(name)) {
      Verbose::LogWarningFormat("the catalogue's entry {:?} is no plain file name and is left out", name);
      placed.emplace_back();
      continue;
    }
    // Counted before Add, so it is the index the entry is about to get. With the lines A, a bad
    // name and C, placed holds 0, nothing, 1: a dependency on 2 becomes 1, and one on 1 is
    // dropped.
    placed.emplace_back(Count(dataList));
    Add(ParseLine(*line));
  }
  if (!Contains(placed, std::optional<int>())) return;
  for (const Shared<Data>& entry : dataList) {
    std::vector<int> dependencies;
    for (const int index : entry->dependencies) {
      // An index beyond the catalogue still finds nothing.
      if (!HasIndex(placed, index))
        dependencies.push_back(index);
      else if (const auto at = placed[index])
        dependencies.push_back(*at);
    }
    entry->dependencies = std::move(dependencies);
  }
}

void Pack::ReadHashList(std::string_view text) {
  for (const std::string& line : Lines(text)) {
    const std::vector<std::string> parts = Split(line, ":");
    // The empty piece after the last newline has one part and is passed over.
    if (const auto hash = parts.size() == 2 ? CRC32::Parse(parts[1]) : std::nullopt) hashDic.emplace(parts[0], *hash);
  }
}

std::string Pack::HashListText() const {
  std::string text;
  // The digits are not padded: 0xAB is written as "AB", which Parse reads back.
  for (const auto& [name, hash] : hashDic) text += fmt::format("{}:{:X}\n", name, hash);
  return text;
}

}  // namespace ORVFW::Ab
