/*
 * Derives from a body's name which model, prop, effect, ears, tails and voice go with it. The
 * functions share no state and do not depend on one another's order; they match pieces of the name
 * against fixed tables. MakeOptionModelName also asks the asset catalogue, so its result depends
 * on what is listed there.
 */
#include "render/chara/chara_model_names.h"

#include "assets/asset_manager.h"
#include "engine/base/collections.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"

namespace CharaModelNames {
namespace {

struct PropUser {
  std::string_view model;
  // For the costumes from "b" on.
  std::vector<std::string_view> props;
};

const std::vector<std::string_view> kHidingPlaces = {"Ef_info_stump", "Ef_info_rock", "Ef_info_cardboard"};
const PropUser kPropUsers[] = {{"_1004_", kHidingPlaces},
                               {"_1005_", kHidingPlaces},
                               {"_1025_", kHidingPlaces},
                               {"_1013_", {"Ef_info_stand_vorra"}},
                               {"_1014_", {"Ef_info_stand_zellin"}}};

// The last digit of a longer number is a variant, and the variants share a voice.
constexpr int kFirstFiveDigitModel = 10000;

// A match at the very start does not count. The underscores in a part such as "_1004_" keep it
// from matching a longer number such as 10041.
bool Mentions(std::string_view name, std::string_view part) {
  const std::size_t at = name.find(part);
  return at != 0 && at != std::string_view::npos;
}

SpecialEffect EffectOf(std::string_view name) {
  if (Mentions(name, "_0241_")) return SpecialEffect::kTessik;
  if (Mentions(name, "_0306_")) return SpecialEffect::kZerrin;
  for (const char variant : std::string_view("012345")) {
    // No closing underscore: the variant is the fifth digit, so "_20213_" matches but "_2021_"
    // does not.
    if (Mentions(name, std::string("_2021") + variant)) return SpecialEffect::kYaba;
  }
  return SpecialEffect::kNone;
}

}  // namespace

Recipe RecipeOf(const std::string& bodyModelName) {
  Recipe recipe{.modelName = bodyModelName, .effect = EffectOf(bodyModelName)};
  if (const auto* user = FindWhere(kPropUsers, [&](const auto& row) { return Mentions(bodyModelName, row.model); })) {
    // For "ch_1004_c" the model becomes "ch_1004_a" and the index is 1, the second hiding place.
    // Costume "a" gives -1, which HasIndex turns down, so it has no prop.
    const int prop = std::exchange(recipe.modelName.back(), 'a') - 'b';
    if (HasIndex(user->props, prop)) recipe.prop = fmt::format("Effects/info/{}", user->props[prop]);
  }
  return recipe;
}

bool IsGumlet(std::string_view modelName) { return Mentions(modelName, "_1015_") || Mentions(modelName, "_1016_"); }

std::vector<std::string> MakeOptionModelName(const std::string& bodyModelName, const std::string& optionSuffix) {
  // "ch_0001_b" gives "ch_0001_"; a name without an underscore gives an empty prefix.
  const std::string prefix = bodyModelName.substr(0, bodyModelName.rfind('_') + 1);
  const auto ifListed = [&](const std::string& body) {
    return AssetManager::IsExsistAssetData(CHARA_MODEL_PATH + body + optionSuffix) ? body + optionSuffix : "";
  };
  std::string own = ifListed(bodyModelName);
  if (own.empty()) own = ifListed(prefix + "a");
  if (own.empty()) return {};
  return {own, "", ifListed(prefix + "x"), ifListed(prefix + "y"), ifListed(prefix + "z")};
}

std::string VoiceSheetOf(std::string_view modelName) {
  const auto pieces = SplitViews(modelName, "_");
  const std::optional<int> number = pieces.size() > 1 ? ParseInt(pieces[1]) : std::nullopt;
  if (!number) return {};
  // 20213 gives "cv_20210", while 1 gives "cv_0001".
  return fmt::format("cv_{:04}", *number >= kFirstFiveDigitModel ? *number / 10 * 10 : *number);
}

}  // namespace CharaModelNames
