/*
 * Matches a motion against fixed tables to find the voices she may say, and draws random waits
 * between them. The periodic and the reaction lookups walk their rows in order and take the first
 * match, but only the periodic table ends with a row for every other motion, so a reaction can be
 * missing. The lists handed out are static and stay valid; `WithoutRepeat` works on a copy.
 */
#include "treehouse/chara/room_voices.h"

#include <algorithm>

namespace treehouse {

namespace {

using namespace motions;
using enum VOICE_TYPE;

struct VoiceRow {
  // Empty: every other motion.
  std::vector<ActKey> motions;
  VoiceList voices;
};

// The periodic voices, searched in order.
const std::vector<VoiceRow>& voiceList() {
  // The row without motions matches everything, so it must stay last: a row placed after it would
  // be unreachable. The row with motions but no voices keeps those motions silent, which they
  // would not be if they fell through to the last row.
  static const std::vector<VoiceRow> table{
      {{MYR_SLEEP_1, MYR_SLEEP_2, MYR_SLEEP_3, MYR_SLEEP_4}, {SLP01, SLP02, SLP03, SWT03}},
      {{MYR_COS_ST, MYR_COS_EN, MYR_COS_NOHAND_ST, MYR_COS_NOHAND_EN}, {COS01}},
      {{MYR_GAME_1MOT_LP_A, MYR_GAME_1MOT_LP_B, MYR_GAME_2MOT_LP_A, MYR_GAME_2MOT_LP_B}, {ATK01, DMP01}},
      {{MYR_DRW_ST, MYR_DRW_LP_A, MYR_DRW_LP_B, MYR_DRW_EN, MYR_DRW_SEE_ST, MYR_DRW_SEE_LP, MYR_DRW_SEE_EN,
        MYR_DRW_SEE_NOHAND_ST, MYR_DRW_SEE_NOHAND_LP, MYR_DRW_SEE_NOHAND_EN, MYR_COS_SEE_ST, MYR_COS_SEE_LP,
        MYR_COS_SEE_EN, MYR_COS_SEE_NOHAND_ST, MYR_COS_SEE_NOHAND_LP, MYR_COS_SEE_NOHAND_EN, MYR_PLAYSEE_1,
        MYR_PLAYSEE_2, MYR_PLAYSEE_3},
       {CST01, QUE01, JOY01, ACT01}},
      {{MYR_STAND_BY, MYR_GAME_1MOT_ST, MYR_GAME_1MOT_END, MYR_GAME_2MOT_ST, MYR_GAME_2MOT_END, MYR_GAME_EMO_JOY,
        MYR_GAME_EMO_SAD, MYR_DRW_JOY, MYR_WANAGE_THROW_1, MYR_WANAGE_THROW_2, MYR_WANAGE_THROW_3, MYR_BALL_THROW_1,
        MYR_BALL_THROW_2, MYR_BALL_THROW_3},
       {}},
      {{}, {CST01, QUE01, JOY01, ACT01, MOV02, MOV03, MOV04, MOV05, HOM02, HOM03, HOM04, SWT01, SWT02, SWT04}},
  };
  return table;
}

// The games' voices come sooner.
constexpr float kGameVoiceSpread = 1.5F;
constexpr float kGameVoiceBase = 0.5F;
constexpr float kVoiceSpread = 8;
constexpr float kVoiceBase = 2;

}  // namespace

const VoiceList voiceTrw{ATK01};

const VoiceList& PeriodicVoicesOf(ActKey mot) {
  for (const VoiceRow& row : voiceList()) {
    if (row.motions.empty() || std::ranges::find(row.motions, mot) != row.motions.end()) return row.voices;
  }
  return voiceList().back().voices;
}

const VoiceList* ReactionVoicesOf(ActKey mot) {
  // The reactions as a motion starts.
  static const std::vector<VoiceRow> voiceMot{{{MYR_GAME_EMO_JOY, MYR_DRW_JOY}, {JOY01}},
                                              {{MYR_GAME_EMO_SAD}, {DMP01}}};
  for (const VoiceRow& row : voiceMot) {
    if (std::ranges::find(row.motions, mot) != row.motions.end()) return &row.voices;
  }
  return nullptr;
}

VoiceList WithoutRepeat(const VoiceList& voices, VOICE_TYPE last) {
  VoiceList copy = voices;
  // A single voice is kept even when it was the last one said, or the list would become empty.
  // With {ATK01, DMP01} and ATK01 said last, {DMP01} remains.
  if (copy.size() >= 2) std::erase(copy, last);
  return copy;
}

float NextVoiceWait(ActKey mot, float voiceTime, RandomSource& random) {
  const bool game = In(gam1_mot, mot) || In(gam2_mot, mot) || In(game_mot, mot);
  const float r = random.Range(0.0F, game ? kGameVoiceSpread : kVoiceSpread);
  // A negative `voiceTime` lengthens the wait: in a game, a draw of 1.0 with a `voiceTime` of -0.4
  // gives 1.0 + 0.5 + 0.4 = 1.9.
  return r + (game ? kGameVoiceBase : kVoiceBase) - voiceTime;
}

float RetryVoiceWait(RandomSource& random) { return random.Range(0.0F, 1.0F) + 1; }

}  // namespace treehouse
