// Decoder: plays a movie file that the Encoder wrote, its pictures and its sound, decoding a few frames ahead on a
// worker thread while the frame loop shows them in time.
//
//   decoder.SetFile(path);
//   decoder.Start();
//   ...each frame:
//   if (decoder.Update(FrameTime::UnscaledDelta())) decoder.ExchangePicture(texture->Edit());
//   if (decoder.GetStatus() == movie::Status::kPlayEnd) ...
#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/playback.h"
#include "engine/audio/stream.h"
#include "engine/base/enums.h"
#include "engine/base/shared.h"
#include "engine/render/picture.h"

namespace movie {

// From Start on: the header is read (kDechead), then the first frame is awaited (kPrep), then it plays until its end
// (kPlayEnd) or a fault (kError). Stop returns to kStop at once. The other states are those that callers of such
// players know, and this decoder does not pass through them.
NAMED_ENUM(Status, kStop, kDechead, kWaitPrep, kPrep, kReady, kPlaying, kPlayEnd, kError, kStopProcessing,
           kReadyForRendering);

struct MovieInfo {
  Vec2Int size;
  double framesPerSecond = 0;
  int totalFrames = 0;
  bool hasSound = false;
};

class Decoder {
 public:
  // What the worker keeps decoded beyond the frame on show.
  static constexpr int kFramesAhead = 4;

  Decoder();
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;
  ~Decoder();

  // Stops, and plays this file from the next Start.
  void SetFile(std::filesystem::path file);
  // Starts again at the first frame after the last, without ever reaching kPlayEnd. Taken at Start.
  void SetLoop(bool loop) { loop_ = loop; }
  // The frame that the next Start shows first; 0 after it.
  void SetSeekPosition(int frame) { seekFrame_ = std::max(frame, 0); }
  // From kStop, kPlayEnd or kError; otherwise it stops first.
  void Start();
  void Stop();
  // Holds the picture and the sound where they are; kept over a Stop.
  void Pause(bool paused);
  bool IsPaused() const { return paused_; }

  Status GetStatus() const { return status_; }
  // Known from the end of kDechead.
  std::optional<MovieInfo> Info() const;
  // Of the picture on show, from 0.
  int CurrentFrame() const { return currentFrame_; }

  // Moves the play position on by `seconds` while it plays and is not paused, and takes the frames that are due.
  // True when the picture on show has changed.
  bool Update(double seconds);
  // The picture on show, with its rows from the bottom up; empty before the first frame and after an exchange.
  const gfx::Picture& Picture() const { return picture_; }
  // Hands over the picture on show, and takes `picture` back to be painted with a later frame: a texture's picture
  // is given a frame so without a copy.
  void ExchangePicture(gfx::Picture& picture);

  // Its sound plays as a voice of this category of the mixer, while the picture moves.
  std::string soundCategory;

  // Returns once every decoder's worker has its frames ready or has nothing more to do, so that a run on a stepped
  // clock shows the same frames each time.
  static void AwaitAll();

 private:
  struct Session;
  struct Frame {
    // Counts on through the laps of a loop.
    int sequence = 0;
    int index = 0;
    gfx::Picture picture;
  };
  // What the worker and the frame loop share.
  struct WorkerState {
    mutable std::mutex lock;  // Guards the members below.
    std::condition_variable changed;
    std::deque<Frame> ready;
    std::vector<gfx::Picture> spare;
    std::optional<MovieInfo> info;
    Shared<audio::Stream> sound;
    bool stopping = false;
    bool ended = false;
    bool failed = false;
    bool waiting = false;
  };

  struct Worker;

  // The worker thread: opens the movie, then decodes ahead of the frame loop until it is stopped or at the end.
  void Work(std::filesystem::path file, int firstFrame, bool loop);
  // Waits while enough frames are ready; false once the decoder is stopping.
  bool AwaitRoom();
  void FinishWork(bool failed);
  void TakeDueFrames();
  void UpdateSound(double seconds);

  std::filesystem::path file_;
  bool loop_ = false;
  int seekFrame_ = 0;
  bool paused_ = false;

  Status status_ = Status::kStop;
  // Seconds of play since the first frame.
  double clock_ = 0;
  int firstFrame_ = 0;
  int currentSequence_ = -1;
  int currentFrame_ = 0;
  gfx::Picture picture_;
  audio::Playback voice_;

  WorkerState shared_;
  std::thread worker_;
};

}  // namespace movie
