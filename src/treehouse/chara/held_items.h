// What a character shows while she acts on a piece: the mark above her head, the item in her right hand or on the
// piece, the drumstick in her left hand and the notes that her strikes make. The choices are plain functions; the
// room's effects follow them each frame.
#pragma once

#include <optional>
#include <string_view>

#include "engine/base/geometry.h"
#include "engine/base/random.h"
#include "treehouse/chara/action_ctrl.h"
#include "treehouse/chara/chara_ctrl.h"
#include "treehouse/chara/motion_lists.h"

namespace treehouse {

// An item and where it sits on its parent.
struct HeldItem {
  std::string_view effect;
  Vec3 position{0};
  Vec3 euler{0};
};

std::string_view EmotionEffectOf(EmoTyp kind);
// The item in the right hand for the motion (the action and the role pick among variants), or none.
std::optional<HeldItem> RightHandItemOf(motions::ActKey mot, int act, int idx);
// The item put on the piece under her seat while her hand is empty, or none.
std::optional<HeldItem> TableItemOf(int act);
extern const HeldItem kLeftDrumstick;
extern const std::string_view kNoteEffect;
bool IsXylophonePlay(motions::ActKey mot);
// The watering cans pour while tipped.
bool IsWateringCan(std::string_view effect);

// The mark to show now, when she has none: it counts `tim` down while she talks or sleeps, and marks a throwing
// round's end once.
EmoTyp EmotionStep(CharaCtrl& cc, motions::ActKey mot, RoundResult result, float dt, RandomSource& random);

// A wrist's strike tracker: it follows the lowest height, is armed by a rise, and a return near the lowest height is a
// strike. True for a strike.
bool StrikeStep(float& tracker, float height);

}  // namespace treehouse
