/*
 * Checks content against an entry's checksum and reads its kind and save columns.
 */
#include "assets/ab/data.h"

#include "assets/ab/crc32.h"

namespace ORVFW::Ab {

bool Data::Accepts(std::string_view content) const { return !isHashCheck || CRC32::GetHashUint(content) == hash; }

void Data::SetType(std::string_view text) {
  const auto named = ParseEnum<Define::EntryType>(text);
  const auto number = ParseInt(text);
  if (!named && !number) throw Exception(Exception::Code::Parse);
  type = named ? *named : static_cast<Define::EntryType>(*number);
}

void Data::SetSave(std::string_view text) {
  // Text that is no number leaves save as it was, false in a new entry.
  if (const auto number = ParseInt(text)) save = *number != 0;
}

}  // namespace ORVFW::Ab
