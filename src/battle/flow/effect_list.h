// EffectList: the effects that a battle has asked for, by load level, so that each is requested once per level and a
// level can be waited for and released as a whole (0 lives with the scene, 1 with a battle, 2 with a wave).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/battle/action_effect_param.h"
#include "data/chara/chara_static_action.h"

namespace battle {

class EffectList {
 public:
  // Asks the effect system to load one effect; the real one goes through the effect manager.
  using Request = std::function<void(const std::string& eff)>;
  explicit EffectList(Request request) : request_(std::move(request)) {}

  // Registers the effect at the level and requests it, unless the level holds it already. An empty name is ignored.
  void LoadEffect(const std::string& eff, int lvl);
  // The character effect of the action, then the effects of its damage entries and of its buff entries.
  void LoadEffect(const CharaStaticAction* param, int lvl);
  // The effect and its hit effect.
  void LoadEffect(const ActionEffectParam* param, int lvl);

  // In the order of registration; empty for a level without any.
  const std::vector<std::string>& Level(int lvl) const;
  // Whether every effect of the level has loaded, by `finished`.
  bool Loaded(int lvl, const std::function<bool(const std::string&)>& finished) const;
  // Forgets the level and gives what it held, for the caller to unload.
  std::vector<std::string> Release(int lvl);

 private:
  Request request_;
  std::map<int, std::vector<std::string>> effectList_;
};

// The effects that every battle uses, registered at level 0 when the scene is made.
extern const std::vector<std::string> kCommonEffects;

}  // namespace battle
