/*
 * Answers questions about motions by looking their names up in fixed lists. The skirt functions
 * add or remove the long suffix for the few motions that have both variants, and the root check
 * goes through the short name, so one entry covers both.
 */
#include "render/chara/motion_rules.h"

#include "engine/base/collections.h"

namespace MotionRules {
namespace {

const std::string kLongSuffix = "_LONG";

constexpr std::string_view kWithLongVariant[] = {"PVP_ENTRY",    "PVP_DEATH_ST",   "PVP_DEATH_LP",
                                                 "PVP_DEATH_EN", "PVP_RESULT_SIT", "PIC_SITTING_DOWN"};

// With their long variants.
constexpr std::string_view kRootResetMotion[] = {
    "H_ITEM_BED_LP", "H_ACT_TREE_SLP_LP",    "H_ITEM_CHR_LP",        "PVP_DEATH_ST",         "PVP_DEATH_LP",
    "PVP_DEATH_EN",  "PVP_RESULT_LIE",       "PVP_RESULT_SIT",       "PIC_SITTING_DOWN",     "MYR_CHAT_1MOT",
    "MYR_CHAT_2MOT", "MYR_CHAT_3MOT",        "MYR_CHAT_4MOT",        "MYR_TEA_1MOT",         "MYR_TEA_2MOT",
    "MYR_TEA_3MOT",  "MYR_TEA_4MOT",         "MYR_PLAY_1MOT",        "MYR_PLAY_2MOT",        "MYR_PLAY_3MOT",
    "MYR_PLAY_4MOT", "MYR_TALK_1MOT_NOHAND", "MYR_TALK_2MOT_NOHAND", "MYR_TALK_3MOT_NOHAND", "MYR_TALK_4MOT_NOHAND"};

constexpr std::string_view kTailOffMotion[] = {"MYR_SLEEP_1", "MYR_SLEEP_2", "MYR_SLEEP_3", "MYR_SLEEP_4"};

// Cuts the suffix only when the rest is listed: PVP_DEATH_ST_LONG becomes PVP_DEATH_ST, while an
// unlisted name that happens to end the same way comes back whole. The result is a view into the
// argument, which must outlive it.
std::string_view ShortVariantOf(std::string_view motion) {
  if (!motion.ends_with(kLongSuffix)) return motion;
  const std::string_view stem = motion.substr(0, motion.size() - kLongSuffix.size());
  return Contains(kWithLongVariant, stem) ? stem : motion;
}

}  // namespace

// A name that is already long is not in the list, so it never gets a second suffix.
std::string skirt2long(const std::string& str) { return Contains(kWithLongVariant, str) ? str + kLongSuffix : str; }

std::string skirt2short(const std::string& str) { return std::string(ShortVariantOf(str)); }

bool ResetsRoot(std::string_view motion) { return Contains(kRootResetMotion, ShortVariantOf(motion)); }

bool StartsWithoutFade(std::string_view motion) { return motion == "GACHA_LP"; }

bool HidesTail(std::string_view motion) { return Contains(kTailOffMotion, motion); }

}  // namespace MotionRules
