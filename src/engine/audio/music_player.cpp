/*
 * Start must stop the old cue before it assigns current_, which holds the only id it keeps for
 * fading that cue.
 */
#include "engine/audio/music_player.h"

#include "engine/audio/mixer.h"

namespace audio {

Playback MusicPlayer::Start(const Shared<CueSheet>& sheet, std::string_view cue) {
  Stop();
  return current_ = Mixer::Current().Play(
             sheet, cue,
             {.loop = loop, .delayMilliseconds = fadeInStartOffset, .fadeInMilliseconds = fadeInMilliseconds});
}

}  // namespace audio
