/*
 * Keeps loaded cue sheets in a counted table, each with a node that carries its audio sources, and
 * maps cue names to sheets so that effects can be played by cue name alone. Music takes another
 * path: PlayBGM only leaves a request, and CheckPlayBGM, run from Update, fetches a sheet the
 * mixer lacks and then starts the single player. Initialize must come before music can play, since
 * it creates that player and registers the project.
 */
#include "core/sound/sound_manager.h"

#include "core/upcall.h"
#include "engine/audio/mixer.h"
#include "engine/audio/source.h"
#include "engine/base/collections.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/base/waits.h"
#include "engine/platform/folders.h"

namespace {

using audio::Mixer;

constexpr int kSeedLimit = 1000;

SoundAssets& Assets() { return Upcall<SoundAssets>::Get(); }

// For "cv_0001" these are "Sounds/cv_0001_acb_info.xml", "Sounds/cv_0001.awb" and
// "Sounds/cv_0001.acb"; the download, integrity and existence checks share this list.
std::array<std::string, 3> AssetNamesOf(const std::string& sheetName) {
  const std::string name = "Sounds/" + sheetName;
  return {name + "_acb_info.xml", name + ".awb", name + ".acb"};
}

// Relative for what ships with the client.
std::string MakeFilePath(const std::string& fileName) {
  if (fileName == SoundManager::acf || fileName == SoundManager::secmn) return fileName;
  return std::filesystem::absolute(Assets().AssetPath() / "assets" / fileName);
}

}  // namespace

std::filesystem::path SoundAssets::AssetPath() { return platform::Folders::Current().Cache(); }

// The player doubles as the mark that this has run, so a second call does not raise the common
// sheet's count.
void SoundManager::Initialize() {
  if (bgmPlayer_) return;
  Mixer::Current().RegisterProject(MakeFilePath(std::string(acf)));
  bgmPlayer_.emplace();
  LoadCueSheet(std::string(secmn));
}

// Instance() still gives this manager here, which StopBGM relies on. Sheets are removed whatever
// their count, and the project is unregistered last.
void SoundManager::OnSingletonDestroy() {
  StopBGM();
  bgmPlayer_.reset();
  for (const auto& [sheetName, data] : std::exchange(sourceList_, {})) {
    if (data.obj) data.obj->Destroy();
    Mixer::Current().RemoveCueSheet(sheetName);
  }
  Mixer::Current().UnregisterProject();
}

// The pointer holds until that sheet is erased, as a std::map does not move its elements. A
// non-null result also proves that the manager exists, so callers then use Instance() unchecked.
SoundManager::SourceData* SoundManager::FindSheet(const std::string& sheetName) {
  const Ref<SoundManager> self = Instance();
  return self && self->sourceList_.contains(sheetName) ? &self->sourceList_.at(sheetName) : nullptr;
}

// Gives the sheet's name on success and an empty string otherwise. A new entry starts with count
// 1, so two loads make 2 and the second UnloadCueSheet removes it.
std::string SoundManager::LoadCueSheet(const std::string& sheetName) {
  // Scripts and master data name sheets, and the name becomes a path.
  if (!Instance() || !IsPlainFileName(sheetName)) return "";
  if (SourceData* loaded = FindSheet(sheetName)) {
    ++loaded->count;
    return sheetName;
  }
  if (!std::ranges::all_of(AssetNamesOf(sheetName), std::bind_front(&SoundAssets::IsIntact, &Assets()))) return "";
  const std::string base = MakeFilePath(sheetName);
  const Shared<audio::CueSheet> sheet = Mixer::Current().AddCueSheet(sheetName, base + ".acb", base + ".awb");
  // A sheet without cues counts as a failed load, and its name is taken out of the mixer because
  // sourceList_ gets no entry through which it could be unloaded later.
  if (!sheet || sheet->Cues().empty()) {
    Mixer::Current().RemoveCueSheet(sheetName);
    return "";
  }
  Instance()->AddSources(sheetName, *sheet);
  return sheetName;
}

void SoundManager::AddSources(const std::string& sheetName, const audio::CueSheet& sheet) {
  SourceData& data = sourceList_[sheetName];
  data.cueNameList = Select(sheet.Cues(), &audio::Cue::name);
  for (const std::string& cue : data.cueNameList) cueToSheetList_.emplace(cue, sheetName);
  data.obj = Node::Create(sheetName, GetNode());
  const auto addSource = [&](bool loop) -> audio::Source& {
    auto& source = data.obj->Add<audio::Source>();
    source.sheetName = sheetName;
    source.loop = loop;
    return source;
  };
  data.sourceOneShot = addSource(false);
  // For a cue of any other sheet, SourceOfCue finds no looping source, so Play with loop set
  // returns an empty playback.
  if (sheetName.starts_with(SE_PREF_PRJ)) data.sourceLoop = addSource(true);
}

// The name is taken by value because the routine outlives the call. A download that was given up
// also ends the wait, so LoadCueSheet decides whether the files can be used.
Routine SoundManager::LoadCueSheetWithDownload(std::string sheetName) {
  if (!IsPlainFileName(sheetName)) co_return;
  const auto names = AssetNamesOf(sheetName);
  for (const std::string& name : names) Assets().Download(name);
  co_await Until(
      [&] { return std::ranges::all_of(names, std::bind_front(&SoundAssets::IsDownloadFinished, &Assets())); });
  LoadCueSheet(sheetName);
}

void SoundManager::UnloadCueSheet(const std::string& sheetName) {
  SourceData* data = FindSheet(sheetName);
  // Goes on only when the last load is returned. The cues are erased first, since erasing the
  // entry frees the list that `data` points to.
  if (!data || --data->count > 0) return;
  for (const std::string& cue : data->cueNameList) Instance()->cueToSheetList_.erase(cue);
  data->obj->Destroy();
  Instance()->sourceList_.erase(sheetName);
  Mixer::Current().RemoveCueSheet(sheetName);
  for (const char* ending : {".acb", ".awb"}) Assets().UnloadAssetData("Sounds/" + sheetName + ending);
}

void SoundManager::UnloadCueSheetAll() {
  if (!Instance()) return;
  // UnloadCueSheet may erase the entry, so the loop must not walk sourceList_ itself. A sheet
  // loaded twice stays, with count 1.
  for (const std::string& sheetName : KeysOf(Instance()->sourceList_)) {
    if (sheetName != secmn) UnloadCueSheet(sheetName);
  }
}

bool SoundManager::IsExsistCueSheetAssetData(const std::string& sheetName) {
  return std::ranges::any_of(AssetNamesOf(sheetName), std::bind_front(&SoundAssets::IsExsistAssetData, &Assets()));
}

std::vector<std::string> SoundManager::GetCueNameList(const std::string& sheetName) {
  const SourceData* data = FindSheet(sheetName);
  return data ? data->cueNameList : std::vector<std::string>();
}

void SoundManager::Stop(const std::string& sheetName) {
  const SourceData* data = FindSheet(sheetName);
  if (!data) return;
  for (const auto& source : data->obj->GetAll<audio::Source>()) source->Stop();
}

void SoundManager::SetPosition(const std::string& sheetName, const Ref<Node>& obj, float dist) {
  const SourceData* data = FindSheet(sheetName);
  if (!data) return;
  const bool placed = static_cast<bool>(obj);
  for (const auto& source : data->obj->GetAll<audio::Source>()) {
    if (std::exchange(source->use3d, placed) == placed) continue;
    source->minDistance = placed ? 1 : 0;
    source->maxDistance = placed ? dist : 0;
  }
  if (placed) data->obj->SetPosition(obj->Position());
}

Ref<audio::Source> SoundManager::SourceOfCue(const std::string& name, bool loop) {
  const SourceData* data = Instance() ? FindSheet(ValueOr(Instance()->cueToSheetList_, name)) : nullptr;
  if (!data) return nullptr;
  return loop ? data->sourceLoop : data->sourceOneShot;
}

audio::Playback SoundManager::Play(const std::string& name, bool loop) {
  const Ref<audio::Source> source = SourceOfCue(name, loop);
  return source ? source->Play(name) : Playback();
}

audio::Playback SoundManager::randPlay(const std::string& name, bool loop) {
  // The seed must be set before Play, which looks up the same source by the same name and loop.
  if (const auto source = SourceOfCue(name, loop)) source->SetRandomSeed(GameRandom().Range(1, kSeedLimit));
  return Play(name, loop);
}

audio::Playback SoundManager::PlayVoice(const std::string& sheetName, const std::string& name) {
  const SourceData* data = FindSheet(sheetName);
  // The map only shows that some loaded sheet declares the cue; the voice comes from the sheet the
  // caller named, even if the map gives the cue to another.
  return data && Instance()->cueToSheetList_.contains(name) ? data->sourceOneShot->Play(name) : Playback();
}

audio::Playback SoundManager::PlayVoice(const std::string& sheetName, VOICE_TYPE voiceType) {
  return PlayVoice(sheetName, CreateVoiceNameByType(sheetName, voiceType));
}

audio::Playback SoundManager::PlayVoiceByTypeName(const std::string& sheetName, const std::string& typeName) {
  return PlayVoice(sheetName, CreateVoiceName(sheetName, typeName));
}

// Asks the mixer and not sourceList_, so it needs no manager. A cue of 1500 milliseconds gives
// 1.5, an unknown one 0.
float SoundManager::GetVoiceLength(const std::string& sheetName, const std::string& name) {
  const Shared<audio::CueSheet> sheet = Mixer::Current().FindCueSheet(sheetName);
  const audio::Cue* cue = sheet ? sheet->Find(name) : nullptr;
  return cue ? static_cast<float>(cue->Milliseconds()) * 0.001F : 0;
}

float SoundManager::GetVoiceLength(const std::string& sheetName, VOICE_TYPE voiceType) {
  return GetVoiceLength(sheetName, CreateVoiceNameByType(sheetName, voiceType));
}

float SoundManager::GetVoiceLengthByTypeName(const std::string& sheetName, const std::string& typeName) {
  return GetVoiceLength(sheetName, CreateVoiceName(sheetName, typeName));
}

// Pads to four digits but never cuts: 1 gives "cv_0001", 12345 gives "cv_12345".
std::string SoundManager::CharaIdToSheet(int charaId) { return fmt::format("{}{:04}", VOICE_PREF_NAME, charaId); }

// "cv_0001" and "ATK01" give "prd_cv_0001_atk01".
std::string SoundManager::CreateVoiceName(const std::string& sheetName, const std::string& name) {
  return fmt::format("{}{}_{}", VOICE_PREF_PRJ, sheetName, ToLower(name));
}

std::string SoundManager::CreateVoiceNameByType(const std::string& sheetName, VOICE_TYPE voiceType) {
  return ToInt(voiceType) < 0 ? "" : CreateVoiceName(sheetName, EnumName(voiceType));
}

std::string SoundManager::CreateVoiceNameByCharaCombi(int charaId, const std::string& name) {
  return fmt::format("{}{}_{}", VOICE_PREF_PRJ, CharaIdToSheet(charaId), name);
}

void SoundManager::PlayBGM(const std::string& bgmName, int fadeOutTime, int fadeInTime, int startOffset) {
  const Ref<SoundManager> self = Instance();
  if (!self || bgmName.empty()) return;
  // Compares with the pending title if there is one. While A plays and B waits, asking for A
  // replaces B; CheckPlayBGM then finds A already current and drops the request, so A plays on.
  if (startOffset >= 0 && bgmName == (self->nextBGM_ ? self->nextBGM_->bgmName : self->currentBgm_)) return;
  self->nextBGM_ = {bgmName, fadeOutTime, fadeInTime, startOffset};
}

void SoundManager::StopBGM(int fadeOutTime) {
  const Ref<SoundManager> self = Instance();
  if (!self || !self->bgmPlayer_) return;
  self->bgmPlayer_->fadeOutMilliseconds = fadeOutTime;
  self->bgmPlayer_->Stop();
  // Without this, PlayBGM would take the stopped title for the present one and ignore a request
  // for it.
  self->currentBgm_.clear();
  self->nextBGM_.reset();
}

void SoundManager::CheckPlayBGM() {
  // A running download holds back every request, so a newer one waits in nextBGM_ until it ends.
  if (loadBGM_.Run() || !nextBGM_ || !bgmPlayer_) return;
  if (nextBGM_->bgmName != currentBgm_ || nextBGM_->fadeInStartOffset < 0) {
    const Shared<audio::CueSheet> sheet = Mixer::Current().FindCueSheet(nextBGM_->bgmName);
    if (!sheet) {
      loadBGM_ = DownloadBGM(nextBGM_->bgmName);
      return;
    }
    StartBGM(*nextBGM_, sheet);
  }
  nextBGM_.reset();
}

// The title is a copy, since PlayBGM can replace nextBGM_ during the download. The comparison
// after the wait keeps such a newer request from being dropped with the failed one.
Routine SoundManager::DownloadBGM(std::string title) {
  co_await LoadCueSheetWithDownload(title);
  // Left pending, a title that cannot be loaded would be downloaded again without end.
  if (!FindSheet(title) && nextBGM_ && nextBGM_->bgmName == title) nextBGM_.reset();
}

void SoundManager::StartBGM(const NextBGM& request, const Shared<audio::CueSheet>& sheet) {
  if (!Contains(loadBgmSeetList_, request.bgmName)) {
    // With A and B held, starting C unloads A. The name is popped only after the call, which gets
    // a reference to it.
    if (loadBgmSeetList_.size() >= BGM_SEET_LOAD_MAX) {
      UnloadCueSheet(loadBgmSeetList_.front());
      loadBgmSeetList_.pop_front();
    }
    loadBgmSeetList_.push_back(request.bgmName);
  }
  currentBgm_ = request.bgmName;
  bgmPlayer_->fadeOutMilliseconds = request.fadeOutTime;
  bgmPlayer_->fadeInMilliseconds = request.fadeInTime;
  // A negative offset has done its work by forcing the restart; -1 starts at 0.
  bgmPlayer_->fadeInStartOffset = std::max(request.fadeInStartOffset, 0);
  bgmPlayer_->Start(sheet, request.bgmName);
}

void SoundManager::SetCategoryVolume(SoundCategory kind, float volume) {
  Mixer::Current().SetCategoryVolume(EnumName(kind), volume);
}

void SoundManager::SetCategoryVolume(std::span<const float> volumeList) {
  const std::vector<SoundCategory> kinds = EnumValues<SoundCategory>();
  if (volumeList.size() < kinds.size()) return;
  for (const SoundCategory kind : kinds) SetCategoryVolume(kind, volumeList[ToInt(kind)]);
}

float SoundManager::GetCategoryVolume(SoundCategory kind) { return Mixer::Current().CategoryVolume(EnumName(kind)); }

// At 0.8, a factor of 0.5 gives 0.4 and keeps 0.8 for ReturnOrgVolume. Call the two in pairs: a
// second change in between would store 0.4.
void SoundManager::SetTempVolume(float changeValue) {
  if (!Instance()) return;
  Instance()->preVolume_ = GetCategoryVolume(SoundCategory::BGM);
  SetCategoryVolume(SoundCategory::BGM, Instance()->preVolume_ * changeValue);
}

void SoundManager::ReturnOrgVolume() {
  if (Instance()) SetCategoryVolume(SoundCategory::BGM, Instance()->preVolume_);
}
