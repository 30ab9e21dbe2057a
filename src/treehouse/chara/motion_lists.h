// The motion lists of the tree house's action kinds: which motions a character plays on a piece, by her role.
#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "data/chara/chara_motion_define.h"

namespace treehouse::motions {

using ActKey = CharaMotionDefine::ActKey;
using List = std::span<const ActKey>;
using enum CharaMotionDefine::ActKey;

// In a list read through ForRole an entry's place is the role, so reordering the entries changes
// who plays what.
inline constexpr std::array chat_mot{MYR_CHAT_1MOT, MYR_CHAT_2MOT, MYR_CHAT_3MOT, MYR_CHAT_4MOT};
inline constexpr std::array tea_mot{MYR_TEA_1MOT, MYR_TEA_2MOT, MYR_TEA_3MOT, MYR_TEA_4MOT};
inline constexpr std::array play_mot{MYR_PLAY_1MOT, MYR_PLAY_2MOT, MYR_PLAY_3MOT, MYR_PLAY_4MOT};
inline constexpr std::array talk_mot{MYR_TALK_1MOT_NOHAND, MYR_TALK_2MOT_NOHAND, MYR_TALK_3MOT_NOHAND,
                                     MYR_TALK_4MOT_NOHAND};
// RightHandItemOf puts an item in the hand during these four motions; it has none for the drw2
// lists below.
inline constexpr std::array drw1_mot{MYR_DRW_ST, MYR_DRW_LP_A, MYR_DRW_LP_B, MYR_DRW_EN};
inline constexpr std::array drw2_mot{MYR_DRW_SEE_ST, MYR_DRW_SEE_LP, MYR_DRW_SEE_EN};
inline constexpr std::array drw2n_mot{MYR_DRW_SEE_NOHAND_ST, MYR_DRW_SEE_NOHAND_LP, MYR_DRW_SEE_NOHAND_EN};
inline constexpr std::array cos1_mot{MYR_COS_ST, MYR_COS_EN};
inline constexpr std::array cos1n_mot{MYR_COS_NOHAND_ST, MYR_COS_NOHAND_EN};
inline constexpr std::array cos2_mot{MYR_COS_SEE_ST, MYR_COS_SEE_LP, MYR_COS_SEE_EN};
inline constexpr std::array cos2n_mot{MYR_COS_SEE_NOHAND_ST, MYR_COS_SEE_NOHAND_LP, MYR_COS_SEE_NOHAND_EN};
// The third entry here and in gam2_mot is what EmotionStep answers with the GAME mark.
inline constexpr std::array gam1_mot{MYR_GAME_1MOT_ST, MYR_GAME_1MOT_LP_A, MYR_GAME_1MOT_LP_B, MYR_GAME_1MOT_END};
inline constexpr std::array gam2_mot{MYR_GAME_2MOT_ST, MYR_GAME_2MOT_LP_A, MYR_GAME_2MOT_LP_B, MYR_GAME_2MOT_END};
inline constexpr std::array gamn_mot{MYR_GAME_NOHAND_ST, MYR_GAME_NOHAND_LP, MYR_GAME_NOHAND_EN};
inline constexpr std::array game_mot{MYR_GAME_EMO_JOY, MYR_GAME_EMO_SAD};
inline constexpr std::array sleep_mot{MYR_SLEEP_1, MYR_SLEEP_2, MYR_SLEEP_3, MYR_SLEEP_4};
// Both entries are also in sleep_mot, so a motion found here is found there too.
inline constexpr std::array bed_mot{MYR_SLEEP_2, MYR_SLEEP_4};
inline constexpr std::array book_mot{MYR_BOOK_READ_1, MYR_BOOK_READ_2};
inline constexpr std::array kitchen_mot{MYR_KITCHEN_TEA, MYR_KITCHEN_FOOD};
inline constexpr std::array diary_mot{MYR_NOTE_1, MYR_NOTE_2};
inline constexpr std::array banner_mot{MYR_BANNER_1, MYR_BANNER_2};
inline constexpr std::array garden_mot{MYR_GARDEN_WATER, MYR_GARDEN_SEE};
inline constexpr std::array xylo_mot{MYR_XYLOPHONE_PLAY_DUO, MYR_XYLOPHONE_SEE_DUO};
inline constexpr std::array curry_mot{MYR_CURRY_1, MYR_CURRY_2, MYR_CURRY_3, MYR_CURRY_4};
// Roles 0 and 1 share one motion, so IndexIn gives 0 for either and cannot tell the role.
inline constexpr std::array tent_mot{MYR_TENT_TALK, MYR_TENT_TALK};
inline constexpr std::array jpntea_mot{MYR_JPNTEA_1, MYR_JPNTEA_2};
inline constexpr std::array sweets_mot{MYR_SWEETS_1, MYR_SWEETS_2};
inline constexpr std::array car_mot{MYR_CAR_1, MYR_CAR_SEE};
inline constexpr std::array sand_mot{MYR_SAND_PLAY_1, MYR_SAND_PLAY_2, MYR_SAND_PLAY_3, MYR_SAND_PLAY_4};
inline constexpr std::array kakizome_mot{MYR_KAKIZOME_1, MYR_KAKIZOME_2};
// The throwing games: the thrower's three throws, the watcher's motions, and the round's two endings.
inline constexpr std::array ring_mot{MYR_WANAGE_THROW_1, MYR_WANAGE_THROW_2, MYR_WANAGE_THROW_3};
inline constexpr std::array ball_mot{MYR_BALL_THROW_1, MYR_BALL_THROW_2, MYR_BALL_THROW_3};
inline constexpr std::array see_mot{MYR_PLAYSEE_1, MYR_PLAYSEE_2, MYR_PLAYSEE_3};
// Holds the same two keys as game_mot and balle_mot: the motion alone does not tell which game
// ended, so EmotionStep tests the action number as well.
inline constexpr std::array ringe_mot{MYR_GAME_EMO_JOY, MYR_GAME_EMO_SAD};
inline constexpr std::array balle_mot{MYR_GAME_EMO_JOY, MYR_GAME_EMO_SAD};
// Unlike xylo_mot this leaves out the watching motion, so RightHandItemOf gives the watcher no
// drumstick.
inline constexpr std::array xylo_play{MYR_XYLOPHONE_PLAY_DUO, MYR_XYLOPHONE_PLAY_SOLO};

// A linear search is enough, as the lists above have at most four entries.
inline bool In(List list, ActKey key) { return std::ranges::find(list, key) != list.end(); }
// The list's entry for a role; a role past a short list takes its last entry.
inline ActKey ForRole(List list, int idx) {
  // A negative role becomes 0 before the conversion to size_t, where it would turn huge and pick
  // the last entry. With four entries, role 5 takes index 3 and role -1 takes index 0. The list
  // must not be empty, since size() - 1 would wrap round.
  return list[std::clamp<std::size_t>(idx < 0 ? 0 : idx, 0, list.size() - 1)];
}
// The position of the key in the list, -1 when it is not there.
inline int IndexIn(List list, ActKey key) {
  // The first match counts when a key is repeated.
  const auto found = std::ranges::find(list, key);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace treehouse::motions
