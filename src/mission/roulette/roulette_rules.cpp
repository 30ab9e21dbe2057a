/*
 * Maps the server's result to the model's motions, sound and textures; the choice among equal
 * motions is random, while the result itself is fixed by the data.
 */
#include "mission/roulette/roulette_rules.h"

#include <map>
#include <vector>

#include "engine/base/random.h"

namespace roulette {
namespace {

const std::map<std::string, std::vector<std::string>, std::less<>> ACTION_ID_TO_MOTION_KEY = {
    {"1", {"A", "B", "C", "D"}}, {"2", {"E", "F", "G"}}, {"3", {"H", "I"}}, {"4", {"J"}}};
// The first spin stops once; the second starts again from there.
const std::vector<std::pair<std::string, std::string>> RESTART_KEYPAIR = {{"B", "K"}, {"C", "L"}};

}  // namespace

bool IsRestart(const HomeCheckResult::RouletteData& data) {
  // Matches the name anywhere in performanceId, not just the whole of it.
  return data.performanceId.find(EnumName(PERFORMANCE_LIST::RESTART)) != std::string::npos;
}

int RouletteModelId(const HomeCheckResult::RouletteData& data) {
  return data.rouletteModelId > 0 ? data.rouletteModelId : DEFAULT_ROULETTE_MODEL_ID;
}

// The restart performance wins over actionId, which is then not looked at. Otherwise action 3
// picks H or I, and an unknown action gives no spin, which ends the presentation.
std::optional<Spin> ChooseSpin(const HomeCheckResult::RouletteData& data, RandomSource& random) {
  if (IsRestart(data)) {
    const auto& [first, second] = random.Pick(RESTART_KEYPAIR);
    return Spin{first, second};
  }
  const auto keys = ACTION_ID_TO_MOTION_KEY.find(data.actionId);
  if (keys == ACTION_ID_TO_MOTION_KEY.end()) return std::nullopt;
  // restartKey may stay empty, as the second turn is played only for the restart performance.
  return Spin{random.Pick(keys->second), ""};
}

std::string MotionName(std::string_view key) { return std::string(ROULETTE_MOTION_KEY) + std::string(key); }

std::string ResultSound(const HomeCheckResult::RouletteData& data) {
  return data.actionId == LUCKY_ACTION_ID ? "prd_se_roulette_result_02" : "prd_se_roulette_result_01";
}

// An empty path falls back without asking exists.
std::string TextureOr(const std::string& path, std::string_view fallback, Exists exists) {
  return !path.empty() && exists(path) ? path : std::string(fallback);
}

}  // namespace roulette
