// The asset catalogue that the asset host serves, and the list of checksums that the client keeps beside its cache.
//
// Input: "catalogue\n<text>", whose own first line is taken for the data version so that its lines are read, or
// "hashes\n<text>".

#include "assets/ab/catalogue.h"

#include "engine/base/files.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

using ORVFW::Ab::Exception;
using ORVFW::Ab::Pack;

void ReadCatalogue(std::string_view text) {
  Pack pack;
  try {
    pack.ReadCatalogue(text, text.substr(0, text.find_first_of("\r\n")));
  } catch (const Exception&) {
    return;
  }
  // An entry's name becomes a file of the cache that is written and deleted.
  for (const Shared<ORVFW::Ab::Data>& entry : pack.dataList) {
    FuzzExpect(IsPlainFileName(entry->name), "a catalogue entry's name leads out of the cache");
    FuzzExpect(pack.dataDic.contains(entry->name), "a catalogue entry cannot be found by its name");
  }
}

void ReadHashes(std::string_view text) {
  Pack pack;
  pack.ReadHashList(text);
  Pack again;
  again.ReadHashList(pack.HashListText());
  FuzzExpect(again.hashDic == pack.hashDic, "the list of checksums does not survive being written");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const FuzzInput input(data, size);
  if (input.kind == "catalogue") {
    ReadCatalogue(input.rest);
  } else if (input.kind == "hashes") {
    ReadHashes(input.rest);
  } else {
    return -1;
  }
  return 0;
}
