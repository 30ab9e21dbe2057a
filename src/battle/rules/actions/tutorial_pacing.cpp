/*
 * Spreads the party's damage over the hits that an enemy should still last. The constructor turns
 * the tutorial step and the turn position into a number of hits, and Strike counts them down until
 * one is left. For an enemy's action or outside a tutorial the number stays 0, which switches the
 * pacing off.
 */
#include "battle/rules/actions/tutorial_pacing.h"

namespace battle {
namespace {

// The actions, counting this one, that the present enemy is to last.
int ActionsLeft(const Battle& b, int sc) {
  const auto bodies = Where(b.emyWave, [](const Enemy* enemy) { return enemy->hasModel; });
  const int alive = Count(Where(bodies, [](const Enemy* enemy) { return enemy->Stands(true); }));
  switch (b.tutorialStep) {
    case TutorialStep::BATTLE2_3_1:
      return 6 - sc - alive;
    case TutorialStep::BATTLE2_8_1:
      return 5 - sc - (sc < 2 ? 1 : 0) - alive;
    case TutorialStep::BATTLE3_5_1:
      return 5 - sc - alive;
    case TutorialStep::BATTLE3_8_1:
      return 1;
    case TutorialStep::BATTLE4_3_1:
      return Count(bodies);
    default:
      return 4 - sc - alive;
  }
}

}  // namespace

TutorialPacing::TutorialPacing(const Battle& b, const Action& cmd, int sc) {
  if (!cmd.chara->IsPlayerSide() || b.tutorialStep == TutorialStep::NONE) return;
  const auto hits = static_cast<int>(std::ranges::count_if(cmd.act, [](const Act& hit) { return hit.dmg != nullptr; }));
  // Two actions left with three damage hits each give 6. ActionsLeft may fall below 1 and is
  // raised to 1 here.
  hitsLeft_ = std::max(std::max(ActionsLeft(b, sc), 1) * hits, 1);
}

void TutorialPacing::Strike(Tag& tag) {
  Chara& target = *tag.tag;
  if (hitsLeft_ == 1) {
    tag.hp = target.newHp + tag.hp / 10;
  } else {
    // With 600 HP and 6 hits left the share is 100: damage of 150 becomes 105, while 108 or 40
    // stays. The next share is taken from the HP then left.
    const int share = target.newHp / hitsLeft_--;
    if (tag.hp > share + share / 10) tag.hp = share + share / 20;
    if (tag.hp >= target.newHp) tag.hp = target.newHp / 2;
  }
  target.newHp = std::max(target.newHp - tag.hp, target.escapeHp);
}

}  // namespace battle
