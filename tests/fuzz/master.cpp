// Master tables as the server sends them, read into their records and then built into the data root's static tables,
// among the sample world's other tables.
//
// Input: "<table name>\n<JSON array of rows>", for instance "ITEM_COMMON\n[{...}]", or the name and the table as the
// download carries it, in Base64 of gzip.

#include <array>
#include <thread>

#include <unistd.h>

#include "core/scene/scene_manager.h"
#include "core/thread/thread_pool.h"
#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/mst/mst_cache.h"
#include "data/mst/mst_class.h"
#include "data/mst/mst_manager.h"
#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/frame_time.h"
#include "engine/scene/world.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

using ORVFW::Mst::MstManager;
using ORVFW::Mst::MstTable;
using ORVFW::Mst::MstType;
namespace MstClass = ORVFW::Mst::MstClass;

// A building that takes longer than this has lost its way.
constexpr int kMostFrames = 600;

// The world of a client that has logged in and downloaded the sample tables.
struct Client {
  Client() {
    Node& node = Node::Create("Data");
    root = &node.Add<DataManager>();
    mst = &node.Add<MstManager>();
    node.Add<SceneManager>();
    SceneManager::InitializeOption();
    node.Add<ORVFW::Thread::ThreadPool>();
    // Stepped frames would otherwise outrun the workers.
    world.On(FramePhase::kEndOfFrame).Add([] {
      while (!ORVFW::Thread::ThreadPool::Instance()->IsProcessDone()) std::this_thread::yield();
    });
    TimeManager::SetServerStartTime(0);
    for (int kind = 0; kind < ORVFW::Mst::kMstTypeCount; ++kind) {
      samples[kind] = ReadSample(static_cast<MstType>(kind));
      mst->cacheMst(samples[kind]);
    }
  }

  ~Client() {
    std::error_code ignored;
    std::filesystem::remove(download, ignored);
  }

  // The packed sample table beside the program, or an empty one.
  static MstTable ReadSample(MstType type) {
    const auto text = ReadFile(ProgramFolder() / "content/server/mst" / fmt::format("{}.json", type));
    try {
      return MstClass::cnv(type, text.value_or("[]"));
    } catch (const Error&) {
      return MstClass::cnv(type, "[]");
    }
  }

  // What the client does once every table is in. What the building throws is reported by the frame loop.
  void Build() {
    root->Initialize();
    Routine build = root->InitializeMstData();
    for (int frame = 0; frame < kMostFrames; ++frame) {
      try {
        if (!build.Step()) return;
      } catch (const std::exception&) {
        return;
      }
      clock.AdvanceFrame();
      world.RunFrame();
    }
    FuzzExpect(false, "building the static tables does not end");
  }

  SteppedClock clock{DateTime::Of(2026, 6, 10, 4)};
  World world;
  DataManager* root = nullptr;
  MstManager* mst = nullptr;
  std::array<MstTable, ORVFW::Mst::kMstTypeCount> samples;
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
