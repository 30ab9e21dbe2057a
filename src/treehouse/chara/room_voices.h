// The voices of the room's characters: the ones that a motion lets her say from time to time, the reaction as a
// motion starts, and the wait between voices.
#pragma once

#include <vector>

#include "engine/base/random.h"
#include "treehouse/chara/chara_ctrl.h"
#include "treehouse/chara/motion_lists.h"

namespace treehouse {

using VoiceList = std::vector<VOICE_TYPE>;

// The voices that the motion may say now and then (empty: she is silent in it).
const VoiceList& PeriodicVoicesOf(motions::ActKey mot);
// The reaction as the motion starts, or none.
const VoiceList* ReactionVoicesOf(motions::ActKey mot);
// The periodic voices without the last one said, where there are others.
VoiceList WithoutRepeat(const VoiceList& voices, VOICE_TYPE last);
// The next wait after a voice ended `voiceTime` ago (a negative time): shorter in the games.
float NextVoiceWait(motions::ActKey mot, float voiceTime, RandomSource& random);
// Nothing was said: try again in one to two seconds.
float RetryVoiceWait(RandomSource& random);
extern const VoiceList voiceTrw;

}  // namespace treehouse
