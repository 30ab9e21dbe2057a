// The roulette's rules: which spin the model plays for the server's result, and which of the server's names the
// presentation may load.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "data/home/home_check_result.h"
#include "engine/base/enums.h"

class RandomSource;

namespace roulette {

NAMED_ENUM(PERFORMANCE_LIST, RESTART);

inline constexpr std::string_view ROULETTE_MOTION_KEY = "RLT_CH_40401_PTN_";
inline constexpr std::string_view DEFAULT_CUTIN_TEX_PATH = "Texture2D/Roulette/cutin_bg_default";
inline constexpr std::string_view LUCKY_ACTION_ID = "4";
inline constexpr int DEFAULT_ROULETTE_MODEL_ID = 40401;

bool IsRestart(const HomeCheckResult::RouletteData& data);
int RouletteModelId(const HomeCheckResult::RouletteData& data);

// The spin, and with the restart performance the spin that follows the cut-in; empty for a result without spins.
struct Spin {
  std::string key;
  std::string restartKey;
};
std::optional<Spin> ChooseSpin(const HomeCheckResult::RouletteData& data, RandomSource& random);
std::string MotionName(std::string_view key);
std::string ResultSound(const HomeCheckResult::RouletteData& data);

// The server's names are used only when they name something that the client has or can fetch.
using Exists = bool (*)(const std::string& path);
std::string TextureOr(const std::string& path, std::string_view fallback, Exists exists);

}  // namespace roulette
