// The stay's plain rules that the plays' characters follow at their spots: how far a catch thrower turns to her
// partner along her throw, how the snowball shrinks as it is patted and grows as it is rolled, and when a hana
// dancer joins in.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "data/chara/chara_motion_define.h"
#include "picnic/scene/picnic_records.h"
#include "render/chara/chara_motions.h"

class RandomSource;

namespace picnic {

inline constexpr int trainLpNum = 4;
inline constexpr float snowBallSizMax = 1.7F;
inline constexpr float snowBallSizMin = 1.1F;
inline constexpr int snowBallLpNum = 4;
inline constexpr float snowBallTopSpeed = 0.75F;

// The windows of the patting motion (seconds from its start) in which one pat presses the snowball smaller; the last
// never comes.
struct PatWindow {
  float start;
  float end;
};
inline constexpr std::array<PatWindow, 5> patWindows{
    {{1.3F, 3.5F}, {5.2F, 7.8F}, {9.4F, 11.5F}, {17.9F, 19.8F}, {9999, 0}}};

// The share of the turn to the partner at a frame of PIC_CATCHBALL_THROW: none while the ball comes in, over 18
// frames to the whole while she holds it and throws, back to none by frame 178.
float ThrowTurnWeight(float frames);

// The snowball's size at `seconds` into the patting motion: four pats take it from the largest to the smallest.
float PatSize(float seconds);

// The rolled snowball: its speed and size, its angle round its circle and its own rolling angle.
struct SnowBall {
  float spd = 0;
  float siz = snowBallSizMin;
  float rot = 0;
  float ang = 0;
};
// One frame of the roller's motion `key` (of the rolling sequence) with its clip length: she speeds up while she
// starts and rolls, slows down as she stops; the snowball grows only while she rolls.
void Roll(SnowBall& ball, CharaMotionDefine::ActKey key, float clipLength, float dt);

// The snow play's cycles of one-shot motions: the two snowmen's builders, and the roller who rolls the snowball and
// then pats it firm.
inline constexpr std::array snowMan1{CharaMotionDefine::ActKey::PIC_SNOWMAN_1_ST,
                                     CharaMotionDefine::ActKey::PIC_SNOWMAN_1_LP,
                                     CharaMotionDefine::ActKey::PIC_SNOWMAN_1_ED};
inline constexpr std::array snowMan2{CharaMotionDefine::ActKey::PIC_SNOWMAN_2_ST,
                                     CharaMotionDefine::ActKey::PIC_SNOWMAN_2_LP,
                                     CharaMotionDefine::ActKey::PIC_SNOWMAN_2_ED};
inline constexpr std::array snowBall1{CharaMotionDefine::ActKey::PIC_SNOWROLING_ST,
                                      CharaMotionDefine::ActKey::PIC_SNOWROLING_LP,
                                      CharaMotionDefine::ActKey::PIC_SNOWROLING_EN};
inline constexpr std::array snowBall2{CharaMotionDefine::ActKey::PIC_HARDING_ST,
                                      CharaMotionDefine::ActKey::PIC_HARDING_LP,
                                      CharaMotionDefine::ActKey::PIC_HARDING_EN};
// Rolling, then patting.
inline constexpr std::array snowBallCycle{snowBall1[0], snowBall1[1], snowBall1[2],
                                          snowBall2[0], snowBall2[1], snowBall2[2]};

// The next motion of a cycle: its first when she shows none of it, the following one (after the last, the first)
// once the shown one ended, none while it plays.
std::optional<CharaMotionDefine::ActKey> NextOf(std::span<const CharaMotionDefine::ActKey> cycle,
                                                CharaMotionDefine::ActKey shown, bool ended);

// A hana dancer starts: the first row (even places) at once, the second once some dancer is half through.
bool StartsDancing(int place, std::span<const float> dancersTime);

// The train's cars from their stay: what a car plays next, by the motion she shows (and whether it ended), whether
// she leads, and the train's phase and loops; the leader alone moves the phase. The notes that rise over her head
// with the motion are asked for by kind.
enum class TrainNotes { kNone, kCall, kStart, kWalk, kLoop };
struct TrainCue {
  std::optional<CharaMotionDefine::ActKey> play;
  bool loop = false;
  CharaMotions::Fade fade = CharaMotions::kHold;
  TrainStep step = TrainStep::kIdle;
  int loops = 0;
  TrainNotes notes = TrainNotes::kNone;
};
TrainCue TrainNext(CharaMotionDefine::ActKey shown, bool ended, bool leader, TrainStep step, int loops);
// The delays of the notes of a kind, in seconds; `clip` is the clip length of the motion they rise with.
std::vector<float> TrainNoteDelays(TrainNotes notes, float clip, RandomSource& random);

}  // namespace picnic
