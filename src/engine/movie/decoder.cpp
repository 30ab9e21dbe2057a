/*
 * Plays a movie with a worker thread that decodes ahead and a frame loop that takes each picture
 * when its time comes. Work opens the file, publishes its info and sound stream, and then feeds
 * packets to the codecs until the queue of ready pictures is full. Update moves the clock, takes
 * what is due and hands used picture buffers back. What both threads touch lies in shared_ under
 * its lock, and its condition variable wakes either side. Start and Stop join the previous worker
 * before anything else changes.
 */
#include "engine/movie/decoder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <set>

#include "engine/audio/mixer.h"
#include "engine/base/diagnostics.h"
#include "engine/scene/world.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace movie {
namespace {

// Threads of the picture codec, beside the worker itself.
constexpr int kCodecThreads = 2;
// In frames. A clock summed from many small steps can fall just short: 2.9999999 frames must count
// as 3.
constexpr double kTolerance = 1e-6;
// Bytes that the scaler may write at once, to which its rows are padded.
constexpr int kScalerBlock = 64;

// Only the frame loop's thread touches it.
std::set<Decoder*>& Live() {
  static std::set<Decoder*> live;
  return live;
}

std::int16_t ToShort(float value) {
  // The clamp keeps loud samples in range: 1.5 becomes 32767, where the bare product would
  // overflow 16 bits.
  return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0F, 1.0F) * 32767));
}

// One sample of one channel, whatever the codec's layout.
std::int16_t SampleOf(const AVFrame& frame, int channel, int index) {
  const auto format = static_cast<AVSampleFormat>(frame.format);
  const bool planar = av_sample_fmt_is_planar(format) != 0;
  const int channels = frame.ch_layout.nb_channels;
  // Planar sound has one array for each channel. Otherwise the channels alternate in one array:
  // sample 3 of channel 1 in stereo lies at 3 * 2 + 1 = 7.
  const int at = planar ? index : index * channels + channel;
  const std::uint8_t* data = frame.extended_data[planar ? channel : 0];
  switch (av_get_packed_sample_fmt(format)) {
    case AV_SAMPLE_FMT_S16:
      return reinterpret_cast<const std::int16_t*>(data)[at];
    case AV_SAMPLE_FMT_S32:
      // The upper 16 bits carry the sample; the finer ones are dropped.
      return static_cast<std::int16_t>(reinterpret_cast<const std::int32_t*>(data)[at] >> 16);
    case AV_SAMPLE_FMT_FLT:
      return ToShort(reinterpret_cast<const float*>(data)[at]);
    case AV_SAMPLE_FMT_DBL:
      return ToShort(static_cast<float>(reinterpret_cast<const double*>(data)[at]));
    default:
      return 0;
  }
}

}  // namespace

// The library's side of one play, which only the worker touches.
struct Decoder::Session {
  Session() = default;
  Session(const Session&) = delete;
  // Also cleans up after an Open that failed halfway: the library's free functions accept what is
  // still null.
  ~Session() {
    sws_freeContext(scaler);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&picture);
    avcodec_free_context(&sound);
    avformat_close_input(&container);
  }

  bool Open(const std::filesystem::path& file) {
    if (avformat_open_input(&container, file.c_str(), nullptr, nullptr) < 0) return false;
    if (avformat_find_stream_info(container, nullptr) < 0) return false;
    pictureStream = av_find_best_stream(container, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (pictureStream < 0 || !OpenCodec(pictureStream, picture)) return false;
    soundStream = av_find_best_stream(container, AVMEDIA_TYPE_AUDIO, -1, pictureStream, nullptr, 0);
    // A movie whose sound cannot be opened still plays, without sound; one without a picture is
    // refused above.
    if (soundStream >= 0 && !OpenCodec(soundStream, sound)) soundStream = -1;
    const AVStream& stream = *container->streams[pictureStream];
    rate = av_guess_frame_rate(container, container->streams[pictureStream], nullptr);
    // Times are turned into frame numbers through the inverse of the rate, so it must be positive.
    if (rate.num <= 0 || rate.den <= 0) return false;
    // A stream need not begin at 0. Frame numbers and sound times count from this point, in ticks
    // of the picture stream.
    start = stream.start_time == AV_NOPTS_VALUE ? 0 : stream.start_time;
    return true;
  }

  // The context is stored in the caller's pointer before anything can fail, so the destructor
  // frees it in either case.
  bool OpenCodec(int index, AVCodecContext*& codec) const {
    const AVCodecParameters& parameters = *container->streams[index]->codecpar;
    const AVCodec* found = avcodec_find_decoder(parameters.codec_id);
    if (!found) return false;
    codec = avcodec_alloc_context3(found);
    // Takes effect only when set before the codec is opened.
    codec->thread_count = kCodecThreads;
    return avcodec_parameters_to_context(codec, &parameters) >= 0 && avcodec_open2(codec, found, nullptr) >= 0;
  }

  MovieInfo Info() const {
    const AVStream& stream = *container->streams[pictureStream];
    std::int64_t frames = stream.nb_frames;
    // Not every container states a frame count. It is then worked out from the stream's duration,
    // or failing that the container's: 10 seconds at 30 frames a second give 300.
    if (frames <= 0 && stream.duration != AV_NOPTS_VALUE)
      frames = av_rescale_q(stream.duration, stream.time_base, av_inv_q(rate));
    if (frames <= 0 && container->duration > 0)
      frames = av_rescale_q(container->duration, AV_TIME_BASE_Q, av_inv_q(rate));
    return {.size = {picture->width, picture->height},
            .framesPerSecond = av_q2d(rate),
            // A header may count more frames than an int holds.
            .totalFrames = static_cast<int>(std::clamp<std::int64_t>(frames, 0, std::numeric_limits<int>::max())),
            .hasSound = soundStream >= 0};
  }

  // To the key frame at or before `frame`; the frames before it are decoded and dropped.
  void SeekTo(int frame) {
    const AVStream& stream = *container->streams[pictureStream];
    // Frame 60 at 30 frames a second is 2 seconds in, or 180000 ticks of a 1/90000 time base,
    // added to the start.
    const std::int64_t target = start + av_rescale_q(frame, av_inv_q(rate), stream.time_base);
    av_seek_frame(container, pictureStream, target, AVSEEK_FLAG_BACKWARD);
    // The codec still holds frames from the old place. After a drain, this is also what lets it
    // accept packets again for the next lap.
    avcodec_flush_buffers(picture);
    if (sound) avcodec_flush_buffers(sound);
    firstIndex = frame;
  }

  int IndexOf(const AVFrame& decoded) const {
    const AVStream& stream = *container->streams[pictureStream];
    const std::int64_t pts = decoded.best_effort_timestamp == AV_NOPTS_VALUE ? start : decoded.best_effort_timestamp;
    // Rounds to the nearest frame because timestamps can be coarse: at 30 frames a second in
    // milliseconds, frame 1 is stamped 33, which is 0.99 frames and would be cut to 0.
    return static_cast<int>(av_rescale_q_rnd(pts - start, stream.time_base, av_inv_q(rate),
                                             static_cast<AVRounding>(AV_ROUND_NEAR_INF | AV_ROUND_PASS_MINMAX)));
  }

  // Seconds from the first frame.
  double SoundTimeOf(const AVFrame& decoded) const {
    const AVStream& stream = *container->streams[soundStream];
    if (decoded.best_effort_timestamp == AV_NOPTS_VALUE) return 0;
    // The start is in ticks of the picture stream and has to be converted to the sound's before
    // the two can be subtracted.
    const std::int64_t pts = decoded.best_effort_timestamp -
                             av_rescale_q(start, container->streams[pictureStream]->time_base, stream.time_base);
    return static_cast<double>(pts) * av_q2d(stream.time_base);
  }

  void Paint(const AVFrame& decoded, gfx::Picture& into) {
    // Keeps the scaler while size and format stay the same and replaces it when they change, so a
    // stream may change size midway.
    scaler =
        sws_getCachedContext(scaler, decoded.width, decoded.height, static_cast<AVPixelFormat>(decoded.format),
                             decoded.width, decoded.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    into.size = {decoded.width, decoded.height};
    into.channels = gfx::Picture::kRgba;
    const int rowSize = decoded.width * gfx::Picture::kRgba;
    into.bytes.resize(static_cast<std::size_t>(rowSize) * decoded.height);
    if (!scaler) return;
    // The scaler writes whole blocks of pixels, past the end of a row whose width is no multiple of them: it draws into
    // rows padded to the block, with a spare row, and they are copied into the picture, whose rows run from the bottom.
    const int paddedRow = (rowSize + kScalerBlock - 1) / kScalerBlock * kScalerBlock;
    // A picture 100 pixels wide has rows of 400 bytes, padded to 448.
    scaled.resize(static_cast<std::size_t>(paddedRow) * (decoded.height + 1));
    const std::array<std::uint8_t*, 4> rows = {scaled.data()};
    const std::array<int, 4> stride = {paddedRow};
    sws_scale(scaler, decoded.data, decoded.linesize, 0, decoded.height, rows.data(), stride.data());
    for (int y = 0; y < decoded.height; ++y) {
      std::copy_n(&scaled.at(static_cast<std::size_t>(y) * paddedRow), rowSize,
                  &into.bytes.at(static_cast<std::size_t>(decoded.height - 1 - y) * rowSize));
    }
  }

  AVFormatContext* container = nullptr;
  AVCodecContext* picture = nullptr;
  AVCodecContext* sound = nullptr;
  AVPacket* packet = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  SwsContext* scaler = nullptr;
  // Kept between frames so that its memory is reused.
  std::vector<std::uint8_t> scaled;
  int pictureStream = -1;
  int soundStream = -1;
  AVRational rate{0, 1};
  std::int64_t start = 0;
  // Frames before it, and sound before its time, come from before a seek's target.
  int firstIndex = 0;
  std::vector<std::int16_t> samples;
};

Decoder::Decoder() {
  av_log_set_level(AV_LOG_ERROR);
  Live().insert(this);
}

Decoder::~Decoder() {
  // The worker uses this object's members, so it must have ended before they are destroyed.
  Stop();
  Live().erase(this);
}

void Decoder::SetFile(std::filesystem::path file) {
  Stop();
  file_ = std::move(file);
}

void Decoder::Start() {
  // Once the old worker has been joined, nothing else fills the queue that is cleared below.
  Stop();
  {
    const std::scoped_lock hold(shared_.lock);
    shared_.ready.clear();
    shared_.info.reset();
    shared_.sound = nullptr;
    shared_.stopping = shared_.ended = shared_.failed = false;
    shared_.waiting = false;
  }
  status_ = Status::kDechead;
  clock_ = 0;
  // A seek holds for one start only; the next one begins at frame 0 again.
  firstFrame_ = std::exchange(seekFrame_, 0);
  // Below zero means that no frame has been shown yet, which lets TakeDueFrames take the first one
  // at once.
  currentSequence_ = -1;
  // The worker gets its own copies, so a later change of file or looping does not reach a run in
  // progress.
  worker_ = std::thread(&Decoder::Work, this, file_, firstFrame_, loop_);
}

void Decoder::Stop() {
  voice_.Stop();
  voice_ = {};
  if (worker_.joinable()) {
    {
      // The flag is set under the lock, or a worker about to wait could miss the signal. The lock
      // is released before the join, because the worker needs it to get out.
      const std::scoped_lock hold(shared_.lock);
      shared_.stopping = true;
    }
    shared_.changed.notify_all();
    worker_.join();
  }
  status_ = Status::kStop;
}

void Decoder::Pause(bool paused) {
  paused_ = paused;
  // Takes the pause to the voice at once, with no time passing, instead of at the next update.
  UpdateSound(0);
}

std::optional<MovieInfo> Decoder::Info() const {
  const std::scoped_lock hold(shared_.lock);
  return shared_.info;
}

bool Decoder::Update(double seconds) {
  const int shown = currentSequence_;
  double advanced = 0;
  if (status_ == Status::kDechead || status_ == Status::kPrep) {
    const std::scoped_lock hold(shared_.lock);
    if (shared_.info) status_ = Status::kPrep;
    // Ready pictures come before failure and end: a short movie may be decoded completely before
    // the first look, and must still be shown. The clock does not move in this call, so the first
    // frame starts at time 0.
    if (!shared_.ready.empty()) {
      status_ = Status::kPlaying;
    } else if (shared_.failed) {
      status_ = Status::kError;
    } else if (shared_.ended) {
      status_ = Status::kPlayEnd;
    }
  } else if (status_ == Status::kPlaying && !paused_) {
    clock_ += advanced = seconds;
  }
  // Runs while paused too, so a movie started in pause shows its first frame.
  if (status_ == Status::kPlaying) TakeDueFrames();
  UpdateSound(advanced);
  return currentSequence_ != shown;
}

void Decoder::TakeDueFrames() {
  const std::scoped_lock hold(shared_.lock);
  const double fps = shared_.info ? shared_.info->framesPerSecond : 0;
  // Started at frame 60, after 0.5 seconds at 30 frames a second, 60 + 15 = 75 is due.
  const int due = firstFrame_ + static_cast<int>(std::floor(clock_ * fps + kTolerance));
  std::deque<Frame>& ready = shared_.ready;
  bool took = false;
  // The first frame shows at once, whatever it is numbered.
  while (!ready.empty() && (currentSequence_ < 0 || ready.front().sequence <= due)) {
    // When several frames are due, the loop passes over all but the last, and their buffers go
    // back to the worker.
    if (!picture_.bytes.empty()) shared_.spare.push_back(std::move(picture_));
    Frame& next = ready.front();
    // The first frame to arrive may lie after the one asked for, so the clock counts from its real
    // number.
    if (currentSequence_ < 0) firstFrame_ = next.sequence;
    currentSequence_ = next.sequence;
    currentFrame_ = next.index;
    picture_ = std::move(next.picture);
    ready.pop_front();
    took = true;
  }
  if (took) {
    // The worker has room again, and is busy until it has filled it.
    shared_.waiting = false;
    shared_.changed.notify_all();
  }
  // Failure and end wait until the queue is empty, so whatever was decoded is still shown.
  if (shared_.failed && ready.empty()) {
    status_ = Status::kError;
  } else if (shared_.ended && ready.empty() && due > currentSequence_) {
    // The last frame keeps its full time: if it is number 89, the movie ends when 90 is due.
    status_ = Status::kPlayEnd;
  }
}

void Decoder::UpdateSound(double seconds) {
  Shared<audio::Stream> sound;
  {
    const std::scoped_lock hold(shared_.lock);
    // Holding a share of the stream lets the lock go before the mixer is called.
    sound = shared_.sound;
  }
  const bool playing = status_ == Status::kPlaying;
  const bool moving = playing && !paused_;
  // Sound that no voice plays goes by with the picture.
  if (sound && moving && !voice_.IsPlaying()) sound->Skip(seconds);
  // A movie without a category, or outside a world, gets no voice; its sound has been skipped
  // above to stay level with the picture.
  if (!playing || soundCategory.empty() || !World::Exists()) {
    voice_.Stop();
    voice_ = {};
    return;
  }
  // A paused movie holds its voice, with the sound that the device has queued, and goes on from there.
  if (voice_.IsPlaying()) return voice_.Pause(paused_);
  if (moving && sound && !sound->IsOver()) voice_ = audio::Mixer::Current().PlayStream(sound, soundCategory);
}

void Decoder::ExchangePicture(gfx::Picture& picture) {
  // The caller gets the current picture and leaves its old one for reuse. Call this only after
  // Update returned true: a second call for the same frame would hand out an empty picture.
  std::swap(picture, picture_);
  if (picture_.bytes.empty()) return;
  const std::scoped_lock hold(shared_.lock);
  shared_.spare.push_back(std::move(picture_));
  picture_ = {};
}

// Blocks until each running worker has filled its queue or finished, so that what the next updates
// find does not depend on the speed of the threads.
void Decoder::AwaitAll() {
  for (Decoder* decoder : Live()) {
    if (!decoder->worker_.joinable()) continue;
    WorkerState& state = decoder->shared_;
    std::unique_lock hold(state.lock);
    state.changed.wait(hold, [&state] { return state.waiting || state.ended || state.failed; });
  }
}

// The worker's side of one run: it paints the pictures and hears the sound of what the codecs give.
struct Decoder::Worker {
  Session& session;
  WorkerState& state;
  MovieInfo info;
  Shared<audio::Stream> sound;
  // The sequence number of this lap's frame 0. If the first lap ends with 89, the second starts at
  // 90.
  int lap = 0;
  int lastSequence = -1;

  void Paint(const AVFrame& decoded) {
    const int index = session.IndexOf(decoded);
    // Decoding starts at a key frame, which may lie before the target; later frames need these,
    // but they are not shown.
    if (index < session.firstIndex) return;
    gfx::Picture picture;
    {
      // The lock is held only to fetch a used buffer. Painting happens outside it, so the frame
      // loop is not held up.
      const std::scoped_lock hold(state.lock);
      if (!state.spare.empty()) {
        picture = std::move(state.spare.back());
        state.spare.pop_back();
      }
    }
    session.Paint(decoded, picture);
    // The sequence keeps rising over the laps, which the clock needs, while the index starts again
    // with each.
    lastSequence = lap + index;
    const std::scoped_lock hold(state.lock);
    state.ready.push_back({lastSequence, index, std::move(picture)});
  }

  void Hear(const AVFrame& decoded) {
    const double from = static_cast<double>(session.firstIndex) / info.framesPerSecond;
    const int channels = sound->Channels();
    // After a seek to 2 seconds, a block that starts at 1.99 with 48000 samples a second loses its
    // first 480. A block that lies wholly before the target loses all of them.
    const int skipped =
        std::clamp(static_cast<int>(std::lround((from - session.SoundTimeOf(decoded)) * decoded.sample_rate)), 0,
                   decoded.nb_samples);
    session.samples.clear();
    for (int index = skipped; index < decoded.nb_samples; ++index) {
      // The stream has at most two channels, so of a sound with more only the first two are heard.
      for (int channel = 0; channel < channels; ++channel) session.samples.push_back(SampleOf(decoded, channel, index));
    }
    sound->Put(session.samples);
  }

  // Sends a packet, or null to drain what the codec still holds: without that the last frames would be lost.
  // A codec on threads may refuse a packet until its frames are taken; then it is sent again.
  template <class Take>
  void Decode(AVCodecContext* codec, const AVPacket* packet, Take take) {
    for (int sent = avcodec_send_packet(codec, packet);; sent = avcodec_send_packet(codec, packet)) {
      while (avcodec_receive_frame(codec, session.frame) >= 0) {
        (this->*take)(*session.frame);
        av_frame_unref(session.frame);
      }
      // After any other error the packet is given up and play goes on with the next.
      if (sent != AVERROR(EAGAIN)) return;
    }
  }

  // Packets of other streams, such as subtitles, are passed over.
  void Take(const AVPacket& packet) {
    if (packet.stream_index == session.pictureStream) {
      Decode(session.picture, &packet, &Worker::Paint);
    } else if (packet.stream_index == session.soundStream) {
      Decode(session.sound, &packet, &Worker::Hear);
    }
  }

  void Drain() {
    Decode(session.picture, nullptr, &Worker::Paint);
    if (session.sound) Decode(session.sound, nullptr, &Worker::Hear);
  }
};

void Decoder::Work(std::filesystem::path file, int firstFrame, bool loop) {
  Session session;
  if (!session.Open(file)) {
    LogLine(fmt::format("The movie {} cannot be opened", file.filename().string()));
    return FinishWork(true);
  }
  Worker worker{.session = session, .state = shared_, .info = session.Info()};
  if (session.soundStream >= 0) {
    worker.sound =
        MakeShared<audio::Stream>(session.sound->sample_rate, std::min(session.sound->ch_layout.nb_channels, 2));
  }
  {
    // Published before the first picture, so that Update finds frame rate and sound in place once
    // it starts playing.
    const std::scoped_lock hold(shared_.lock);
    shared_.info = worker.info;
    shared_.sound = worker.sound;
  }
  shared_.changed.notify_all();
  if (firstFrame > 0) session.SeekTo(firstFrame);

  // Room is checked between packets only. One packet or a drain may yield several pictures, so the
  // queue can grow past kFramesAhead.
  while (AwaitRoom()) {
    const int read = av_read_frame(session.container, session.packet);
    if (read == AVERROR_EOF) {
      worker.Drain();
      // A lap that gave no picture ends the run even when looping, or a seek past the end would go
      // round forever.
      if (!loop || worker.lastSequence < worker.lap) return FinishWork(false);
      worker.lap = worker.lastSequence + 1;
      // Later laps begin at frame 0, wherever the first one started.
      session.SeekTo(0);
      continue;
    }
    if (read < 0) {
      LogLine(fmt::format("The movie {} is damaged", file.filename().string()));
      return FinishWork(true);
    }
    worker.Take(*session.packet);
    // Each read fills the packet with a new reference, which has to be released before the next.
    av_packet_unref(session.packet);
  }
}

// Returns false when the worker should leave. Work then returns without FinishWork, so a stopped
// run is marked neither ended nor failed.
bool Decoder::AwaitRoom() {
  WorkerState& state = shared_;
  std::unique_lock hold(state.lock);
  if (static_cast<int>(state.ready.size()) >= kFramesAhead && !state.stopping) {
    // Tells AwaitAll that this worker has nothing to do. TakeDueFrames clears it as soon as it
    // makes room, since the worker may wake only later.
    state.waiting = true;
    state.changed.notify_all();
    state.changed.wait(hold,
                       [&state] { return state.stopping || static_cast<int>(state.ready.size()) < kFramesAhead; });
    state.waiting = false;
  }
  return !state.stopping;
}

void Decoder::FinishWork(bool failed) {
  WorkerState& state = shared_;
  {
    const std::scoped_lock hold(state.lock);
    (failed ? state.failed : state.ended) = true;
    // No more sound will be put into the stream; what it still holds can be played out.
    if (state.sound) state.sound->End();
  }
  state.changed.notify_all();
}

}  // namespace movie
