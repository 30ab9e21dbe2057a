/*
 * Queues answers in one list, which a handler of the input phase delivers.
 */
#include "engine/platform/service.h"

#include "engine/base/diagnostics.h"

namespace platform {
namespace {

struct Answers : Tracked {
  Answers() { World::Current().On(FramePhase::kInput).Add(this, &Answers::Deliver); }

  void Deliver() {
    // Emptying the list first lets an answer queue another, which then waits for the following
    // delivery.
    for (const Callback<>& answer : std::exchange(waiting, {})) Guarded(answer, [] { return "a service's answer"; });
  }

  std::vector<Callback<>> waiting;
};

}  // namespace

void CallNextFrame(Callback<> answer) { World::System<Answers>().waiting.push_back(std::move(answer)); }

}  // namespace platform
