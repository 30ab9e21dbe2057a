// SoundManager: loads cue sheets, and plays effects, voices and one piece of music by name.
#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/singleton.h"
#include "core/sound/sound_def.h"
#include "engine/audio/music_player.h"
#include "engine/base/routine_host.h"

namespace audio {
class Source;
}

// The asset facade, for owner Sound; reached through Upcall. Names are such as "Sounds/cv_0001.acb".
class SoundAssets {
 public:
  virtual ~SoundAssets() = default;

  virtual bool IsExsistAssetData(const std::string& /*name*/) { return false; }
  virtual void Download(const std::string& /*name*/) {}
  // Also true for a download that was given up.
  virtual bool IsDownloadFinished(const std::string& /*name*/) { return true; }
  // False for a file of the catalogue that is missing or damaged.
  virtual bool IsIntact(const std::string& /*name*/) { return true; }
  virtual void UnloadAssetData(const std::string& /*name*/) {}
  // The files lie in its folder "assets".
  virtual std::filesystem::path AssetPath();
};

// Nothing here fails: without the manager, the sheet or the cue, a playback has the id 0 and a name is empty.
class SoundManager : public ORVFW::Common::Singleton<SoundManager> {
 public:
  using Playback = audio::Playback;

  static constexpr std::string_view VOICE_PREF_NAME = "cv_";
  static constexpr std::string_view VOICE_PREF_PRJ = "prd_";
  static constexpr std::string_view SE_PREF_PRJ = "se_";
  static constexpr std::string_view acf = "CorvelSound.acf";
  static constexpr std::string_view secmn = "se_common";
  static constexpr std::size_t BGM_SEET_LOAD_MAX = 2;

  void Initialize();

  // Sheets. Each stays until it has been unloaded as often as it was loaded.

  static std::string LoadCueSheet(const std::string& sheetName);
  static Routine LoadCueSheetWithDownload(std::string sheetName);
  static void UnloadCueSheet(const std::string& sheetName);
  // Once for each sheet but the common one.
  static void UnloadCueSheetAll();
  static bool IsExsistCueSheetAssetData(const std::string& sheetName);
  static std::vector<std::string> GetCueNameList(const std::string& sheetName);
  static void Stop(const std::string& sheetName);
  // Makes the sheet sound from where `obj` is now, up to `dist` away; with no node, from nowhere.
  static void SetPosition(const std::string& sheetName, const Ref<Node>& obj, float dist);

  // Effects.

  static Playback Play(const std::string& name, bool loop = false);
  // Draws anew which of the cue's variants is heard.
  static Playback randPlay(const std::string& name, bool loop = false);

  // Voices. Lengths are seconds.

  static Playback PlayVoice(const std::string& sheetName, const std::string& name);
  static Playback PlayVoice(const std::string& sheetName, VOICE_TYPE voiceType);
  static Playback PlayVoiceByTypeName(const std::string& sheetName, const std::string& typeName);
  static float GetVoiceLength(const std::string& sheetName, const std::string& name);
  static float GetVoiceLength(const std::string& sheetName, VOICE_TYPE voiceType);
  static float GetVoiceLengthByTypeName(const std::string& sheetName, const std::string& typeName);
  static std::string CharaIdToSheet(int charaId);
  static std::string CreateVoiceName(const std::string& sheetName, const std::string& name);
  static std::string CreateVoiceNameByType(const std::string& sheetName, VOICE_TYPE voiceType);
  static std::string CreateVoiceNameByCharaCombi(int charaId, const std::string& name);

  // Music. Times are milliseconds.

  // Starts in the next frame, after a download if need be. Only a negative offset restarts the present title.
  static void PlayBGM(const std::string& bgmName, int fadeOutTime = 0, int fadeInTime = 0, int startOffset = 0);
  static void StopBGM(int fadeOutTime = 0);

  // Volumes, from 0 to 1.

  static void SetCategoryVolume(SoundCategory kind, float volume);
  // By the categories' numbers; a list that is too short is ignored.
  static void SetCategoryVolume(std::span<const float> volumeList);
  static float GetCategoryVolume(SoundCategory kind);
  // Multiplies the music's volume, until it is returned.
  static void SetTempVolume(float changeValue);
  static void ReturnOrgVolume();

  void Update() override { CheckPlayBGM(); }

 private:
  struct SourceData {
    Ref<audio::Source> sourceOneShot;
    // Only sheets of effects have one.
    Ref<audio::Source> sourceLoop;
    Ref<Node> obj;
    std::vector<std::string> cueNameList;
    int count = 1;
  };
  struct NextBGM {
    std::string bgmName;
    int fadeOutTime = 0;
    int fadeInTime = 0;
    int fadeInStartOffset = 0;
  };

  void OnSingletonDestroy() override;

  static SourceData* FindSheet(const std::string& sheetName);
  static Ref<audio::Source> SourceOfCue(const std::string& name, bool loop);
  void AddSources(const std::string& sheetName, const audio::CueSheet& sheet);
  void CheckPlayBGM();
  Routine DownloadBGM(std::string title);
  void StartBGM(const NextBGM& request, const Shared<audio::CueSheet>& sheet);

  // The first sheet that declares a cue has it.
  std::unordered_map<std::string, std::string> cueToSheetList_;
  std::map<std::string, SourceData> sourceList_;
  std::string currentBgm_;
  // Oldest first.
  std::deque<std::string> loadBgmSeetList_;
  std::optional<audio::MusicPlayer> bgmPlayer_;
  std::optional<NextBGM> nextBGM_;
  float preVolume_ = 1;
  // The download of the next music's sheet, which CheckPlayBGM runs before it looks for the sheet.
  OwnedRoutine loadBGM_;
};
