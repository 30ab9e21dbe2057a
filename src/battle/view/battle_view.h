// BattleView: the battle's presenter, as the rules see it. The rules tell it what happened; it hands each tale on to
// the parts of the screen that show it (the gauges, the models and their effects, the deck, the pop-ups), in the
// order in which they were added. A part overrides only the hooks that it shows.
#pragma once

#include <algorithm>
#include <vector>

#include "battle/rules/state/presenter.h"

namespace battle {

class BattleView final : public Presenter {
 public:
  // `part` must outlive the view. A part hears each tale once, however often it is added: a part that adds itself
  // may be in its scene's list as well.
  void Add(Presenter& part) {
    if (std::ranges::find(parts_, &part) == parts_.end()) parts_.push_back(&part);
  }
  void SetModels(const Presenter& models) { models_ = &models; }

  Vec3 ModelRotation(const Chara& chr) const override {
    return models_ ? models_->ModelRotation(chr) : Presenter::ModelRotation(chr);
  }

  void ShowDamage(const Chara& chr, const DamageNumber& number) override { Tell(&Presenter::ShowDamage, chr, number); }
  void ShowHeal(const Chara& chr, int heal, bool withEffect) override {
    Tell(&Presenter::ShowHeal, chr, heal, withEffect);
  }
  void ShowStruck(const Action& act, const Act& hit, const Chara& chr, bool fell) override {
    Tell(&Presenter::ShowStruck, act, hit, chr, fell);
  }
  void ShowHurt(const Chara& chr, bool fell, bool crossFade) override {
    Tell(&Presenter::ShowHurt, chr, fell, crossFade);
  }
  void ShowReflecting(const Chara& chr) override { Tell(&Presenter::ShowReflecting, chr); }
  void ShowReflected(const Action& act, int damage) override { Tell(&Presenter::ShowReflected, act, damage); }
  void ShowStat(const Chara& chr, const InfoBuff& info, bool good) override {
    Tell(&Presenter::ShowStat, chr, info, good);
  }
  void ShowImmune(const Chara& chr) override { Tell(&Presenter::ShowImmune, chr); }
  void ShowRevival(const Chara& chr) override { Tell(&Presenter::ShowRevival, chr); }
  void ShowStagger(const Chara& chr) override { Tell(&Presenter::ShowStagger, chr); }
  void SayPoisoned(const Chara& chr) override { Tell(&Presenter::SayPoisoned, chr); }
  void PlaySound(std::string_view name) override { Tell(&Presenter::PlaySound, name); }
  void ShowAbility(const std::string& message, int time) override { Tell(&Presenter::ShowAbility, message, time); }
  void ShowEffect(const Chara& chr, std::string_view name) override { Tell(&Presenter::ShowEffect, chr, name); }
  void ShowStatus(const Chara& chr) override { Tell(&Presenter::ShowStatus, chr); }
  void ShowSwitchedCards(const std::vector<Friends*>& members) override {
    Tell(&Presenter::ShowSwitchedCards, members);
  }
  void ShowActionCards(const std::vector<Shared<FriendsCommand>>& commands) override {
    Tell(&Presenter::ShowActionCards, commands);
  }
  void ClearCardTexts() override { Tell(&Presenter::ClearCardTexts); }
  void ShowHandCard(const Friends& member) override { Tell(&Presenter::ShowHandCard, member); }
  void ShowCardsTakenBack(const std::vector<Shared<FriendsCommand>>& commands) override {
    Tell(&Presenter::ShowCardsTakenBack, commands);
  }
  void ShowPartyRevived() override { Tell(&Presenter::ShowPartyRevived); }
  void ShowTrainingScore() override { Tell(&Presenter::ShowTrainingScore); }
  void ShowTrainingRevive() override { Tell(&Presenter::ShowTrainingRevive); }
  void ShowPvpTrainingVerdict() override { Tell(&Presenter::ShowPvpTrainingVerdict); }

 private:
  template <class... Params, class... Args>
  void Tell(void (Presenter::*hook)(Params...), Args&&... args) {
    for (Presenter* part : parts_) (part->*hook)(args...);
  }

  std::vector<Presenter*> parts_;
  const Presenter* models_ = nullptr;
};

}  // namespace battle
