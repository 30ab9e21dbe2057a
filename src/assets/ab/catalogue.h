// Pack: the catalogue in memory, with the checksums of the files that this device has written.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "assets/ab/data.h"

namespace ORVFW::Ab {

// One line of the catalogue. Throws Exception(Parse) for a kind or size that does not read, and for a name that is no
// plain file name, since the name becomes a path that is written and deleted.
Shared<Data> ParseLine(std::string_view line);

struct Pack {
  void Add(const Shared<Data>& entry);
  // Adds the entries of a catalogue file. Throws Exception(Parse) for a file without its end mark, or at a bad line,
  // and Exception(Version) for another data version. An entry whose name is no plain file name is logged and left out
  // alone, so that one bad line does not keep the game from starting.
  void ReadCatalogue(std::string_view text, std::string_view dataVersion);
  // Skips what does not read; the first line for a name counts.
  void ReadHashList(std::string_view text);
  std::string HashListText() const;
  void Clear() { *this = {}; }

  // In line order.
  DataList dataList;
  std::unordered_map<std::string, Shared<Data>> dataDic;
  std::unordered_map<std::string, DataList> categoryDic;
  std::unordered_map<std::string, DataList> tagDic;
  std::map<std::string, std::uint32_t> hashDic;
};

}  // namespace ORVFW::Ab
