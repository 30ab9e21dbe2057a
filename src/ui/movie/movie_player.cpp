/*
 * Plays a movie through four steps, one Update at a time. The static functions find the player on
 * a node and pass the call on; play only leaves a name in `movie`. UpdateIdle takes the name and
 * asks for the download, UpdateLoad starts the decoder once the file is there, UpdatePlay watches
 * for the end, and UpdateSeek restarts the decoder at another frame. A name found in `movie`
 * during a later step is a newer request and leads back to IDLE.
 */
#include "ui/movie/movie_player.h"

#include "assets/ab/manager.h"
#include "assets/asset_manager.h"
#include "engine/base/geometry.h"
#include "engine/base/numbers.h"
#include "engine/scene/node.h"

using movie::Status;

namespace {

MoviePlayer* PlayerOn(const Ref<Node>& obj) { return obj ? obj->Peek<MoviePlayer>() : nullptr; }

}  // namespace

REGISTER_COMPONENT(MoviePlayer);

void MoviePlayer::Play(const Ref<Node>& obj, const std::string& mov, bool lp) {
  if (obj) obj->GetOrAdd<MoviePlayer>().play(mov, lp);
}

bool MoviePlayer::Playing(const Ref<Node>& obj) {
  const MoviePlayer* player = PlayerOn(obj);
  return player && player->playing();
}

bool MoviePlayer::Loading(const Ref<Node>& obj) {
  const MoviePlayer* player = PlayerOn(obj);
  return player && player->loading();
}

void MoviePlayer::Pause(const Ref<Node>& obj, bool sw) {
  MoviePlayer* player = PlayerOn(obj);
  // The controller is made when a movie has loaded, so a pause asked for before the first one has
  // no effect.
  if (player && player->player) player->player->SetPaused(sw);
}

float MoviePlayer::GetTime(const Ref<Node>& obj) {
  MoviePlayer* player = PlayerOn(obj);
  return player ? player->time() : 0;
}

void MoviePlayer::SetTime(const Ref<Node>& obj, float time) {
  if (MoviePlayer* player = PlayerOn(obj)) player->time(time);
}

bool MoviePlayer::Touch(const Ref<Node>& obj) {
  const MoviePlayer* player = PlayerOn(obj);
  return player && player->touch;
}

void MoviePlayer::play(const std::string& mov, bool lp) {
  movie = mov;
  loop = lp;
}

float MoviePlayer::time() {
  if (step != STEP::PLAY || length <= 0 || !player || !player->player().Info()) return 0;
  // Frame 450 of 1800 gives 0.25.
  return static_cast<float>(player->player().CurrentFrame()) / static_cast<float>(length);
}

void MoviePlayer::time(float value) {
  if (step != STEP::PLAY || length <= 0 || seek >= 0 || !player) return;
  step = STEP::SEEK;
  // The decoder takes its new position only after it has come to rest, so this merely asks it to
  // stop, and UpdateSeek does the rest in a later frame. Half of 1801 frames truncates to frame
  // 900.
  player->player().Stop();
  seek = TruncateToInt(Clamp01(value) * static_cast<float>(length));
}

void MoviePlayer::OnEnable() {
  img = GetNode().Get<ui::RawImage>();
  if (img) img->raycast = true;
  SetOpaque(false);
  touch = false;
  seek = -1;
}

void MoviePlayer::OnDisable() {
  // Hiding the node forgets both the movie and a request not yet taken; after showing it again, a
  // new Play is needed.
  if (player) player->Destroy();
  player = nullptr;
  movie.clear();
  SetOpaque(false);
  touch = false;
  step = STEP::IDLE;
}

void MoviePlayer::Update() {
  switch (step) {
    case STEP::IDLE:
      return UpdateIdle();
    case STEP::LOAD:
      return UpdateLoad();
    case STEP::PLAY:
      return UpdatePlay();
    case STEP::SEEK:
      return UpdateSeek();
  }
}

void MoviePlayer::SetOpaque(bool opaque) {
  if (!img) return;
  img->SetColor(opaque ? Color::White() : Color::Clear());
  // A picture that waited for its texture, as a layout's empty ones do, shows the movie's.
  if (opaque) img->SetEnabled(true);
}

void MoviePlayer::UpdateIdle() {
  // StopAndIdle leaves the picture as it is; the last frame disappears here, in the next update.
  SetOpaque(false);
  if (movie.empty()) return;
  path = kFolder + movie;
  AssetManager::DownloadAssetData(path);
  // An empty name marks the request as taken. The step changes in the same call, so playing()
  // stays true throughout.
  movie.clear();
  step = STEP::LOAD;
}

void MoviePlayer::UpdateLoad() {
  if (!movie.empty()) {
    step = STEP::IDLE;
    return;
  }
  // Neither a catalogue that lacks the movie nor one that is not there yet has a download to wait for.
  if (!AssetManager::IsExsistAssetData(path)) {
    step = STEP::IDLE;
    return;
  }
  if (!AssetManager::IsDownloadFinishAssetData(path)) return;
  SetOpaque(true);
  step = STEP::PLAY;
  if (!player) player = GetNode().GetOrAdd<MovieController>();
  // From here `path` is the file's full path and no longer the catalogue name that the
  // AssetManager calls above need; UpdateIdle sets it anew for the next movie.
  path = ORVFW::Ab::Manager::AssetPath() + "assets/" + AssetManager::GetAssetDataFullPath(path);
  movie::Decoder& decoder = player->player();
  decoder.SetFile(path);
  decoder.SetLoop(loop);
  decoder.Start();
  seek = -1;
  // Zero means not known yet: until UpdatePlay reads the decoder's info, time() gives 0 and a seek
  // is ignored.
  length = 0;
}

void MoviePlayer::UpdatePlay() {
  if (!player) return StopAndIdle();
  movie::Decoder& decoder = player->player();
  switch (decoder.GetStatus()) {
    case Status::kStop:
    case Status::kReady:
    case Status::kError:
    case Status::kStopProcessing:
      return StopAndIdle();
    case Status::kPlayEnd:
      if (!loop) return StopAndIdle();
      decoder.Start();
      break;
    default:
      break;
  }
  if (!movie.empty()) return StopAndIdle();
  if (length == 0) {
    if (const auto info = decoder.Info()) length = info->totalFrames;
  }
}

void MoviePlayer::UpdateSeek() {
  if (!player) return StopAndIdle();
  movie::Decoder& decoder = player->player();
  const Status status = decoder.GetStatus();
  // At rest, the decoder restarts at the wanted frame; while it is still stopping, this waits. Any
  // other status, or a new request during the wait, ends the movie.
  if (status == Status::kStop) {
    // UpdatePlay takes kStop for the end of the movie, so the step may return to PLAY only
    // together with the Start below.
    step = STEP::PLAY;
    decoder.SetSeekPosition(seek);
    decoder.Start();
    seek = -1;
  } else if (status != Status::kStopProcessing || !movie.empty()) {
    StopAndIdle();
  }
}

void MoviePlayer::StopAndIdle() {
  if (player) player->player().Stop();
  step = STEP::IDLE;
}
