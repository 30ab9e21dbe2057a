/*
 * Plays the result's music and victory voices and keeps the effects' sheet for as long as the
 * object lives. A voice's cue name marks it as still to be played and is emptied when it plays,
 * while its sheet name stays until the visit ends, when StopResultVoice needs it for the
 * unloading.
 */
#include "battle/result/result_sound.h"

#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"

namespace battle::result {
namespace {

constexpr std::string_view kSeSheet = "se_cb";

}  // namespace

ResultSound::ResultSound(ResultScreen& screen) : screen_(screen) {
  seLoad = host_.Start(SoundManager::LoadCueSheetWithDownload(std::string(kSeSheet)));
}

ResultSound::~ResultSound() { SoundManager::UnloadCueSheet(std::string(kSeSheet)); }

void ResultSound::OnEnableScene() {
  if (!screen_.Shows()) return;
  SceneBattleResultArgs& record = screen_.Args();
  if (!record.resultVoiceFirstSheet.empty() && !record.resultVoiceFirst.empty()) {
    SoundManager::PlayVoice(record.resultVoiceFirstSheet, std::exchange(record.resultVoiceFirst, {}));
    // The second voice waits for the first one's length: 2.5 seconds become 2500 ms from now.
    record.resultVoiceSecondTime =
        TimeManager::SystemNow() +
        TimeSpan::FromMilliseconds(static_cast<std::int64_t>(record.resultVoiceFirstLength * 1000));
  }
  if (!record.bgm.empty()) SoundManager::PlayBGM(record.bgm);
}

bool ResultSound::Update() {
  SceneBattleResultArgs& record = screen_.Args();
  if (!record.resultVoiceSecondSheet.empty() && !record.resultVoiceSecond.empty() &&
      record.resultVoiceSecondTime <= TimeManager::SystemNow()) {
    SoundManager::PlayVoice(record.resultVoiceSecondSheet, std::exchange(record.resultVoiceSecond, {}));
  }
  return true;
}

void ResultSound::OnDisableScene() {
  ResultState& s = screen_.s;
  // Without a record there are no voices, and Args would dereference null.
  if (s.resultArgs) screen_.StopResultVoice();
  if (s.expSE) s.expSEHdl.Stop();
}

}  // namespace battle::result
