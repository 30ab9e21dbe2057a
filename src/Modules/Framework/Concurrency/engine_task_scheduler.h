// EngineTaskScheduler: brings work to the main thread, where it is run in each update and each late update.
#pragma once

#include "Modules/Foundation/Concurrency/task_scheduler.h"
#include "Modules/Framework/Common/singleton.h"

namespace HX::Framework::Concurrency {

class EngineTaskScheduler final : public Foundation::Concurrency::ManualTaskScheduler, public Tracked {
 public:
  // Ask on the main thread; any thread may then post for as long as the world lives.
  static EngineTaskScheduler& Default() { return World::System<EngineTaskScheduler>(); }

  EngineTaskScheduler() : ManualTaskScheduler(kSlowMilliseconds, "EngineTaskScheduler") {
    Common::Singleton<>::OnUpdate().Add(this, &EngineTaskScheduler::Update);
    Common::Singleton<>::OnLateUpdate().Add(this, &EngineTaskScheduler::Update);
  }
};

}  // namespace HX::Framework::Concurrency
