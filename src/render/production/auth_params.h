// The parameters that a production carries in the names of its nodes and the texts of its events.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct AbstractAuthParam {
  static constexpr std::string_view SPLIT_STR = "__";
  static constexpr std::string_view EF_PREFIX = "Ef_";
  // Productions are authored in frames.
  static constexpr float kFramesPerSecond = 30;
  static constexpr float kSecondsPerFrame = 1 / kFramesPerSecond;
};

// "Ef_name__index", and optionally "__control__s30__e90". What is absent or no number reads as empty or 0.
struct AuthEffectParam : AbstractAuthParam {
  static constexpr std::string_view AUTH_EF_CTRL_INVALID = "EFNONE";

  explicit AuthEffectParam(const std::string& text);

  std::string strParam;
  std::string effectName;
  std::string index;
  std::string locaterName;
  std::string ctrlParam{AUTH_EF_CTRL_INVALID};
  float startTime = 0;
  float endTime = 0;
};

// "name__unused__control__s30__e90".
struct AuthSoundParam : AbstractAuthParam {
  explicit AuthSoundParam(const std::string& text);

  std::string effectName;
  std::optional<std::string> ctrlParam;
  float startTime = 0;
  // The length, not the end.
  float endTime = 0;
};
