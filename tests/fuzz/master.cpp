// Master tables as the server sends them, read into their records and then built into the data root's static tables,
// among the sample world's other tables.
//
// Input: "<table name>\n<JSON array of rows>", for instance "ITEM_COMMON\n[{...}]", or the name and the table as the
// download carries it, in Base64 of gzip.

#include <filesystem>

#include <unistd.h>

#include "data/mst/mst_cache.h"
#include "tests/fuzz/sample_client.h"

namespace {

using fuzz::MstTable;
using fuzz::MstType;
namespace MstClass = fuzz::MstClass;

struct Client : fuzz::SampleClient {
  ~Client() {
    std::error_code ignored;
    std::filesystem::remove(download, ignored);
  }

  // Where a downloaded table is kept.
  std::filesystem::path download = std::filesystem::temp_directory_path() / fmt::format("fuzz-master-{}", getpid());
};

Client* client = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static Client sample;
  QuietClient();
  client = &sample;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const FuzzInput input(data, size);
  const std::optional<MstType> type = MstClass::ParseType(input.kind);
  if (!type) return -1;
  MstTable table;
  try {
    table = input.rest.starts_with('[') ? MstClass::cnv(*type, input.rest)
                                        : ORVFW::Mst::MstCache::Save(client->download, *type, input.rest);
  } catch (const Error&) {
    // The cache and the download both refuse such a table and ask again.
    return 0;
  }
  FuzzExpect(table.Type() == *type, "a table was read as another kind");
  client->mst->cacheMst(std::move(table));
  client->Build();
  client->mst->cacheMst(client->samples[ToInt(*type)]);
  return 0;
}
