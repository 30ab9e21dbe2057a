/*
 * Remembers what a Source has started so that it can stop it, and lists enabled Listeners with the
 * current Mixer.
 */
#include "engine/audio/source.h"

#include "engine/audio/mixer.h"

namespace audio {

REGISTER_COMPONENT(Source);
REGISTER_COMPONENT(Listener);

Playback Source::Play(std::string_view cue) {
  // Finished handles go first, or the list would grow with each call.
  std::erase_if(started_, [](Playback playback) { return !playback.IsPlaying(); });
  Mixer& mixer = Mixer::Current();
  const Playback playback = mixer.Play(mixer.FindCueSheet(sheetName), cue, {.loop = loop, .source = this});
  started_.push_back(playback);
  return playback;
}

void Source::Stop() {
  for (const Playback playback : std::exchange(started_, {})) playback.Stop();
}

void Listener::OnEnable() { Mixer::Current().listeners_.emplace_back(this); }

void Listener::OnDisable() {
  // Clears out empty references on the way.
  std::erase_if(Mixer::Current().listeners_, [this](const Ref<Listener>& held) { return !held || held.Get() == this; });
}

}  // namespace audio
