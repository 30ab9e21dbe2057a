// CharaModelNames: what follows from the name of a body: its ears and tails, its voice, and any special treatment.
#pragma once

#include <string>
#include <vector>

#include "engine/base/enums.h"

namespace CharaModelNames {

inline const std::string CHARA_MODEL_PATH = "Charas/Model/";
inline const std::string OPTION_SUFFIX_EAR = "_ear";
inline const std::string OPTION_SUFFIX_TAIL = "_tail";
// The effects that a few characters always wear.
inline const std::string tessikEffectName = "Ef_info_tessikpallow_glowmote";
inline const std::string yabaEffectName = "Ef_info_yaba_aura";
inline const std::string zerrinEffectName = "Ef_info_zerrin_kira";

NAMED_ENUM(SpecialEffect, kNone, kTessik, kYaba, kZerrin);

struct Recipe {
  // The body to load: for a character whose costumes are props to stand on, the first costume.
  std::string modelName;
  // The path of that prop, or empty.
  std::string prop;
  SpecialEffect effect = SpecialEffect::kNone;
};

Recipe RecipeOf(const std::string& bodyModelName);
// Whether it is shown as one picture on a board.
bool IsGumlet(std::string_view modelName);
// None, or five by variant: the costume's own (or else the first costume's), an empty name, and then x, y and z, which
// are empty where the catalogue lacks them.
std::vector<std::string> MakeOptionModelName(const std::string& bodyModelName, const std::string& optionSuffix);
// Empty for a name without a number.
std::string VoiceSheetOf(std::string_view modelName);

}  // namespace CharaModelNames
