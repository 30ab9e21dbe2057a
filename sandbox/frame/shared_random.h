// SharedRandom: a seeded source that the calls of many threads draw from in turn, giving the seed's numbers in the
// order of the draws.
#pragma once

#include <cstdint>
#include <mutex>

#include "engine/base/random.h"

namespace sandbox {

class SharedRandom final : public RandomSource {
 public:
  explicit SharedRandom(std::uint64_t seed) : random_(seed) {}

  int Range(int least, int top) override {
    const std::scoped_lock lock(mutex_);
    return random_.Range(least, top);
  }
  float Range(float least, float most) override {
    const std::scoped_lock lock(mutex_);
    return random_.Range(least, most);
  }

 private:
  std::mutex mutex_;
  SeededRandom random_;
};

}  // namespace sandbox
