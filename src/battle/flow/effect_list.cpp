/*
 * Keeps lists of effect names by level and passes each new name on to the request function. The
 * overloads for actions and effect parameters break their data down into names, and all of these
 * end in the overload for a single name, where empty and repeated ones are dropped. A level is
 * then waited for with Loaded and given up with Release.
 */
#include "battle/flow/effect_list.h"

#include <algorithm>

namespace battle {

const std::vector<std::string> kCommonEffects{"Ef_buff_status_up",
                                              "Ef_buff_status_down",
                                              "Ef_buff_stun_lp",
                                              "Ef_buff_poison_lp",
                                              "Ef_buff_sleep",
                                              "Ef_buff_heal",
                                              "Ef_buff_ice_small",
                                              "Ef_buff_ice_middle",
                                              "Ef_buff_ice_large",
                                              "Ef_buff_ice_small_boss",
                                              "Ef_buff_ice_middle_boss",
                                              "Ef_buff_ice_large_boss",
                                              "Ef_buff_reflection",
                                              "Ef_buff_reflection_damage",
                                              "Ef_buff_reflection_invalid",
                                              "Ef_buff_tickling",
                                              "Ef_info_treasure_c_box",
                                              "Ef_info_treasure_uc_box",
                                              "Ef_info_treasure_r_box",
                                              "Ef_info_treasure_sr_box",
                                              "Ef_info_treasure_ssr_box",
                                              "Ef_info_revival",
                                              "Ef_info_recover",
                                              "Ef_info_advantagedamage_hit",
                                              "Ef_info_disadvantagedamage_hit",
                                              "Ef_act_hit_02_common"};

void EffectList::LoadEffect(const std::string& eff, int lvl) {
  if (eff.empty()) return;
  // Looking up a level that is not there yet creates it empty.
  std::vector<std::string>& level = effectList_[lvl];
  // The check covers this level alone: a name held at level 0 is requested again when it is
  // registered at level 2, so that each level can be released by itself.
  if (std::ranges::find(level, eff) != level.end()) return;
  level.push_back(eff);
  request_(eff);
}

void EffectList::LoadEffect(const CharaStaticAction* param, int lvl) {
  // An action that is not there adds nothing, so callers may pass on an optional one unchecked.
  if (!param) return;
  LoadEffect(param->motionParam.charaEffectName, lvl);
  for (const CharaDamageParam& damage : param->damageList) LoadEffect(&damage.actionEffect, lvl);
  for (const CharaBuffParam& buff : param->buffList) LoadEffect(&buff.actionEffect, lvl);
}

void EffectList::LoadEffect(const ActionEffectParam* param, int lvl) {
  if (!param) return;
  LoadEffect(param->effectName, lvl);
  LoadEffect(param->hitEffectName, lvl);
}

const std::vector<std::string>& EffectList::Level(int lvl) const {
  // A lasting empty list, so that a reference can be returned for an unknown level without
  // creating it.
  static const std::vector<std::string> none;
  const auto found = effectList_.find(lvl);
  return found == effectList_.end() ? none : found->second;
}

bool EffectList::Loaded(int lvl, const std::function<bool(const std::string&)>& finished) const {
  // True for an empty or unknown level, so waiting for nothing ends at once.
  return std::ranges::all_of(Level(lvl), finished);
}

std::vector<std::string> EffectList::Release(int lvl) {
  const auto found = effectList_.find(lvl);
  if (found == effectList_.end()) return {};
  // The names are moved out before the entry is erased, which would destroy them. Afterwards the
  // level is unknown again, and registering the same effect requests it anew.
  std::vector<std::string> names = std::move(found->second);
  effectList_.erase(found);
  return names;
}

}  // namespace battle
