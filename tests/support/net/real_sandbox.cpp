/*
 * Runs the sandbox process on a folder that outlives restarts, shares the clock with it in every
 * frame's input phase, and steers it by posts to its control paths.
 */
#include "tests/support/net/real_sandbox.h"

#include <httplib.h>

#include "engine/scene/world.h"
#include "tests/support/net/client_setup.h"

RealSandbox::RealSandbox(std::vector<std::string> arguments, LeftToTheGame left)
    : arguments_(std::move(arguments)), left_(left) {
  arguments_.insert(arguments_.end(), {"--seed", "1", "--faults"});
  Restart();
  World::Current().On(FramePhase::kInput).Add(this, [this] { process_->ShareClock(); });
}

void RealSandbox::Restart() {
  process_.emplace(state_.Path(), arguments_);
  // The address comes from the new process, so the client is pointed at it again.
  SetUpServerClient(RootUrl() + "corvelsv/", left_);
}

void RealSandbox::Fault(const std::string& order) const { Control("/control/fault", order); }

void RealSandbox::Notice(const std::string& notice) const { Control("/control/notice", notice); }

void RealSandbox::Control(const std::string& path, const std::string& order) const {
  // The client takes the address without its closing slash, as `path` brings its own.
  const auto result = httplib::Client(RootUrl().substr(0, RootUrl().size() - 1)).Post(path, order, "text/plain");
  if (!result || result->status != 200) Fail("the sandbox did not take \"{}\" at {}", order, path);
}
