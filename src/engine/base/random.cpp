/*
 * Keeps two separate generators, one for presentation and one for rules, so that draws from one
 * never shift the other. Each starts from a random seed on first use, until SeedGameRandom
 * replaces both states.
 */
#include "engine/base/random.h"

#include <random>

namespace {

SeededRandom& GameSource() {
  static SeededRandom source(std::random_device{}());
  return source;
}

SeededRandom& RulesSource() {
  static SeededRandom source(std::random_device{}());
  return source;
}

// Keeps the rules' stream apart from the game's for every seed.
constexpr std::uint64_t kRulesStream = 0x5171e0a3c2d4b6f1;

}  // namespace

// SplitMix64.
std::uint32_t SeededRandom::Next() {
  // The state advances by a fixed step and only the copy is mixed, so equal states continue alike.
  std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
  return static_cast<std::uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

int SeededRandom::Range(int least, int top) {
  if (top <= least) return least;
  // Widened first, since the distance between two ints may overflow an int.
  const auto width = static_cast<std::uint64_t>(std::int64_t{top} - least);
  // Scales 32 random bits to the width: for width 6, a draw of 2^31 gives 3. The product fits in
  // 64 bits.
  return static_cast<int>(least + static_cast<std::int64_t>((Next() * width) >> 32));
}

float SeededRandom::Range(float least, float most) {
  // A float holds 24 bits exactly, and dividing by the largest such number lets the fraction reach
  // 1.
  constexpr float kLargest24Bits = (1 << 24) - 1;
  return least + (most - least) * (static_cast<float>(Next() >> 8) / kLargest24Bits);
}

RandomSource& GameRandom() { return GameSource(); }

RandomSource& RulesRandom() { return RulesSource(); }

void SeedGameRandom(std::uint64_t seed) {
  GameSource() = SeededRandom(seed);
  RulesSource() = SeededRandom(seed ^ kRulesStream);
}
