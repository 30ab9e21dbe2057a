// RandomSource: where every random decision comes from, so that a seed repeats a run.
#pragma once

#include <cstdint>
#include <vector>

class RandomSource {
 public:
  virtual ~RandomSource() = default;

  // From `least` up to but not including `top`; `least` when the range is empty.
  virtual int Range(int least, int top) = 0;
  // From `least` to `most`.
  virtual float Range(float least, float most) = 0;

  // From 0 to 1.
  float Value() { return Range(0.0F, 1.0F); }

  // Throws for an empty list.
  template <class T>
  const T& Pick(const std::vector<T>& list) {
    return list.at(Range(0, static_cast<int>(list.size())));
  }
};

// The same seed gives the same numbers on every machine. Not for secrets: see SecureRandomBytes.
class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

  int Range(int least, int top) override;
  float Range(float least, float most) override;

 private:
  std::uint32_t Next();

  std::uint64_t state_;
};

// The source of screens and presentations; rules take theirs as a parameter. Main thread only.
RandomSource& GameRandom();
// The source that the game's own rules seed their streams from (a battle at its start), which no screen or
// presentation draws from: a fixed seed repeats a battle however long the home's characters walked before it.
RandomSource& RulesRandom();
// Seeds both sources, each with a stream of its own.
void SeedGameRandom(std::uint64_t seed);
