/*
 * Chooses, from the motion, the action number and the role, which effect a character holds or
 * shows, and steps two small per-character trackers. The item and mark lookups change nothing:
 * they hand back a name, for items with a local place and turn, and leave creating and destroying
 * effects to the caller. EmotionStep and StrikeStep do keep state between calls, the first in the
 * character's tim and the second in the tracker passed in.
 */
#include "treehouse/chara/held_items.h"

#include <array>

namespace treehouse {

namespace {

using namespace motions;

// A mark comes two to four seconds after a talk or a sleep starts, and again after each.
constexpr float kLeastMarkWait = 2;
constexpr float kMostMarkWait = 4;
// A wrist that rises this far above its lowest point is armed; coming back within the second is a strike.
constexpr float kArmingRise = 0.1F;
constexpr float kStrikeReach = 0.05F;

constexpr HeldItem kPencils{"Ef_info_colored_pencils_a", {-0.057F, -0.033F, 0.029F}, {0, 6.3F, 0}};
constexpr Vec3 kPenAt{-0.07F, -0.045F, 0};
constexpr Vec3 kPenTurn{-25, 0, 0};
// The order counts: RightHandItemOf picks index 1 for action 2018 and 2 for 2020. IsWateringCan
// searches the same array, so a can added here is recognised there too.
constexpr std::array kWateringCans{"Ef_info_treehoue_wateringcan", "Ef_info_treehoue_wateringcan_christmas",
                                   "Ef_info_treehoue_wateringcan_tinplate"};

}  // namespace

// Has the same turn as the right hand's stick, with the sign of the z offset changed. The header's
// extern declaration is what makes this const visible to other sources.
const HeldItem kLeftDrumstick{"Ef_info_treehoue_drumstick", {-0.08F, -0.04F, -0.03F}, {90, 0, 60}};
const std::string_view kNoteEffect = "Ef_info_treehoue_onpu";

std::string_view EmotionEffectOf(EmoTyp kind) {
  // By the kind's number; INVALID has none.
  static constexpr std::array<std::string_view, 7> emoEffName{"",
                                                              "Ef_info_picnic_speak",
                                                              "Ef_stage_surface_game_emotion",
                                                              "Ef_info_treehouse_sleep",
                                                              "Ef_info_home_happy",
                                                              "Ef_info_home_stroke",
                                                              "Ef_info_home_supprise"};
  // A number outside 0 to 6 makes at() throw, so a new kind needs an entry at its own number.
  return emoEffName.at(ToInt(kind));
}

std::optional<HeldItem> RightHandItemOf(ActKey mot, int act, int idx) {
  if (In(tea_mot, mot)) return HeldItem{"Ef_info_cup_a", {-0.06F, -0.04F, 0.05F}, {-130, 90, 0}};
  if (In(drw1_mot, mot)) {
    if (act != 2028) return kPencils;
    return HeldItem{"Ef_info_treehouse_easteregg", kPencils.position, kPencils.euler};
  }
  if (mot == MYR_KITCHEN_TEA) return HeldItem{"Ef_info_treehoue_teapot", {-0.08F, 0.02F, 0.02F}, {180, 30, 0}};
  if (In(diary_mot, mot)) return HeldItem{"Ef_info_colored_pencils_a", kPenAt, kPenTurn};
  if (In(banner_mot, mot))
    return HeldItem{idx == 0 ? "Ef_info_treehoue_marker_a" : "Ef_info_treehoue_marker_b", kPenAt, kPenTurn};
  if (In(kakizome_mot, mot)) {
    return HeldItem{idx == 0 ? "Ef_info_treehoue_marker_newyear_a" : "Ef_info_treehoue_marker_newyear_b", kPenAt,
                    kPenTurn};
  }
  if (mot == MYR_GARDEN_WATER) {
    const std::string_view can = act == 2018 ? kWateringCans[1] : act == 2020 ? kWateringCans[2] : kWateringCans[0];
    return HeldItem{can, {-0.05F, 0, 0.025F}, {0, -90, 180}};
  }
  if (IsXylophonePlay(mot)) return HeldItem{"Ef_info_treehoue_drumstick", {-0.08F, -0.04F, 0.03F}, {90, 0, 60}};
  if (In(curry_mot, mot) || In(sweets_mot, mot))
    return HeldItem{"Ef_info_treehoue_spoon", {-0.06F, -0.0275F, 0.04F}, {5, 180, 180}};
  if (mot == MYR_KITCHEN_GREENTEA)
    return HeldItem{"Ef_info_treehoue_jpteapot", {-0.06F, -0.025F, 0.025F}, {15, -190, 145}};
  if (mot == MYR_COOK) return HeldItem{"Ef_info_treehoue_kitchenware_a", {-0.06F, 0, 0.03F}, {0, 0, 155}};
  if (In(jpntea_mot, mot)) return HeldItem{"Ef_info_cup_b", {-0.09F, -0.015F, 0.055F}, {170, -100, 10}};
  return std::nullopt;
}

std::optional<HeldItem> TableItemOf(int act) {
  switch (act) {
    case 1002:
      return HeldItem{"Ef_info_cup_a", {0.08F, 0.06F, 0}, {0, 0, 0}};
    case 1018:
      return HeldItem{"Ef_info_treehoue_spoon", {0.1F, 0.025F, 0}, {0, 60, 0}};
    case 1021:
      return HeldItem{"Ef_info_cup_b", {0, 0, 0}, {0, 0, 0}};
    default:
      return std::nullopt;
  }
}

bool IsXylophonePlay(ActKey mot) { return In(xylo_play, mot); }

bool IsWateringCan(std::string_view effect) { return std::ranges::find(kWateringCans, effect) != kWateringCans.end(); }

EmoTyp EmotionStep(CharaCtrl& cc, ActKey mot, RoundResult result, float dt, RandomSource& random) {
  static constexpr std::array kGameHeat{MYR_GAME_1MOT_LP_B, MYR_GAME_2MOT_LP_B};
  const auto talks = [mot] {
    for (const List list : {List(chat_mot), List(talk_mot), List(tea_mot), List(play_mot), List(curry_mot),
                            List(tent_mot), List(jpntea_mot), List(sweets_mot), List(sand_mot)}) {
      if (In(list, mot)) return true;
    }
    return false;
  };
  const auto countDown = [&](EmoTyp kind) {
    cc.tim -= dt;
    return cc.tim <= 0 ? kind : EmoTyp::INVALID;
  };
  if (In(kGameHeat, mot)) return EmoTyp::GAME;
  // The mark is returned by the call that brings tim to zero or below. The next call finds tim no
  // longer positive and falls to the last step, which draws a new wait: with tim 0.01 and dt 0.02,
  // this call gives SPEAK and the next one redraws.
  if (talks() && cc.tim > 0) return countDown(EmoTyp::SPEAK);
  if ((In(sleep_mot, mot) || In(bed_mot, mot)) && cc.tim > 0) return countDown(EmoTyp::SLEEP);
  const bool roundEnd = ((cc.act == 1010 || cc.act == 1026) && In(ringe_mot, mot)) ||
                        ((cc.act == 1013 || cc.act == 1027) && In(balle_mot, mot));
  if (roundEnd) {
    if (cc.tim <= 0) return EmoTyp::INVALID;
    // Marks the ending as handled, even when the result gives no mark, so later frames of the same
    // motion return early.
    cc.tim = -1;
    if (result == RoundResult::kDoubleHit) return EmoTyp::SUPPRISE;
    if (result != RoundResult::kNone) return cc.idx == 0 ? EmoTyp::HAPPY : EmoTyp::STROKE;
    return EmoTyp::INVALID;
  }
  // Other motions redraw the wait on each call, so a talk or a sleep begins with a full one.
  // Xylophone play leaves tim untouched.
  if (!IsXylophonePlay(mot)) cc.tim = random.Range(kLeastMarkWait, kMostMarkWait);
  return EmoTyp::INVALID;
}

bool StrikeStep(float& tracker, float height) {
  if (tracker > 0) {
    if (height < tracker) tracker = height;
    if (height > tracker + kArmingRise) tracker = -tracker;
    return false;
  }
  if (height < kStrikeReach - tracker) {
    tracker = height;
    return true;
  }
  return false;
}

}  // namespace treehouse
