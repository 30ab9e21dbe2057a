#include "tests/support/net/real_sandbox.h"

#include <httplib.h>

#include "engine/scene/world.h"
#include "tests/support/net/client_setup.h"

RealSandbox::RealSandbox(std::vector<std::string> arguments) : arguments_(std::move(arguments)) {
  arguments_.insert(arguments_.end(), {"--seed", "1", "--faults"});
  Restart();
  World::Current().On(FramePhase::kInput).Add(this, [this] { process_->ShareClock(); });
}

void RealSandbox::Restart() {
  process_.emplace(state_.Path(), arguments_);
  SetUpServerClient(RootUrl() + "corvelsv/");
}

void RealSandbox::Fault(const std::string& order) const {
  const auto result =
      httplib::Client(RootUrl().substr(0, RootUrl().size() - 1)).Post("/control/fault", order, "text/plain");
  if (!result || result->status != 200) Fail("the sandbox did not take the fault \"{}\"", order);
}
