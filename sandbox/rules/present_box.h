// The present box: what waits in it, what a new account finds there, and taking presents out.
#pragma once

#include <cstdint>
#include <vector>

#include "net/protocol/present.h"
#include "sandbox/frame/call.h"

namespace sandbox {

// Drops the presents whose item has reached its end time.
void DropEndedPresents(Call& call);
// The presents that a new account finds waiting.
void FillStartingBox(Call& call);

struct PresentsTaken {
  std::vector<std::int64_t> ids;
  std::vector<GachaResult> prizes;
};
// Takes each listed present once, in the box's order; one that would pass its holding limit stays in the box.
PresentsTaken TakePresents(Call& call, const std::vector<std::int64_t>& targetIds);

}  // namespace sandbox
