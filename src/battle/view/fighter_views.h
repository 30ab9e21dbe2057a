// FighterView: what the screen keeps of one fighter beside the rules' Chara: its model in the field and the values
// that the screen last showed of it. FighterViews finds a fighter's record by the fighter's identity; the rules never
// see these records, and a new battle starts with new ones.
#pragma once

#include <memory>
#include <unordered_map>

#include "battle/rules/state/battle.h"
#include "engine/base/ref.h"
#include "render/chara/chara_model_handle.h"

namespace battle {

struct FighterView {
  explicit FighterView(const Chara& fighter) : chr(&fighter) {}

  const Chara* chr;
  // The model and its node in the field; none for a part without a model, which shows on its body's.
  Ref<Node> obj;
  Ref<CharaModelHandle> model;

  // What the screen last showed; -1 for never, which makes the next refresh show it.
  int dspHp = -1;
  int dspKp = -1;
  float dspAtr = -1;
  int dspCount = -1;
};

class FighterViews {
 public:
  // A record for every fighter of the battle, kept until the next Reset.
  void Reset() { views_.clear(); }
  FighterView& Of(const Chara& fighter) {
    std::unique_ptr<FighterView>& view = views_[&fighter];
    if (!view) view = std::make_unique<FighterView>(fighter);
    return *view;
  }
  // None for a fighter that has no record yet.
  FighterView* Find(const Chara& fighter) const {
    auto found = views_.find(&fighter);
    return found == views_.end() ? nullptr : found->second.get();
  }
  template <class Visit>
  void ForEach(Visit visit) const {
    for (const auto& [fighter, view] : views_) visit(*view);
  }

 private:
  std::unordered_map<const Chara*, std::unique_ptr<FighterView>> views_;
};

}  // namespace battle
