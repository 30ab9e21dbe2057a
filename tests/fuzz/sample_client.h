// SampleClient: a client's data root on a stepped world, with the packed sample tables beside the program (or empty
// ones), for the fuzz targets that hand it what comes from outside.
#pragma once

#include <array>
#include <thread>

#include "core/scene/scene_manager.h"
#include "core/thread/thread_pool.h"
#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/mst/mst_class.h"
#include "data/mst/mst_manager.h"
#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/scene/world.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/support/engine/base/steps_routines.h"

namespace fuzz {

using ORVFW::Mst::MstManager;
using ORVFW::Mst::MstTable;
using ORVFW::Mst::MstType;
namespace MstClass = ORVFW::Mst::MstClass;

// A building that takes longer than this has lost its way.
constexpr int kMostFrames = 600;

// The world of a client that has downloaded the sample tables, with its data root.
struct SampleClient {
  SampleClient() {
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

  // The packed sample table beside the program, or an empty one.
  static MstTable ReadSample(MstType type) {
    const auto text = ReadFile(ProgramFolder() / "content/server/mst" / fmt::format("{}.json", type));
    try {
      return MstClass::cnv(type, text.value_or("[]"));
    } catch (const Error&) {
      return MstClass::cnv(type, "[]");
    }
  }

  // What the client does once every table is in, and again for a new login. What the building throws is reported by the
  // frame loop.
  void Build() {
    root->Initialize();
    Routine build = root->InitializeMstData();
    for (int frame = 0; frame < kMostFrames; ++frame) {
      try {
        if (!StepsRoutines::Step(build)) return;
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
};

}  // namespace fuzz
