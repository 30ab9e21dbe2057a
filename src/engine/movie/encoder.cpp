/*
 * Turns pictures and 16-bit sound into an H.264 and AAC file through FFmpeg's libraries. Prepare
 * opens the codecs in a new Session, Start adds the streams and writes the header, PutFrame and
 * PutSound convert and encode, and Stop drains the codecs and writes the trailer. Packets of both
 * kinds leave through Session::Encode, which puts them on their stream's clock. The Session owns
 * the library's objects and frees them when it goes.
 */
#include "engine/movie/encoder.h"

#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswscale/swscale.h>
}

namespace movie {

struct Encoder::Session {
  Session() = default;
  Session(const Session&) = delete;
  // The output is closed while the container that points to it still exists, so the container goes
  // last.
  ~Session() {
    sws_freeContext(scaler);
    av_packet_free(&packet);
    av_frame_free(&frame);
    av_frame_free(&soundFrame);
    avcodec_free_context(&codec);
    avcodec_free_context(&soundCodec);
    if (container) avio_closep(&container->pb);
    avformat_free_context(container);
  }

  // A null frame drains the codec.
  int Encode(AVCodecContext* into, int stream, const AVFrame* next) const {
    // One frame may give no packet or several, so packets are taken until the codec wants more
    // input (EAGAIN) or is drained (EOF); both count as success.
    int result = avcodec_send_frame(into, next);
    while (result >= 0 && (result = avcodec_receive_packet(into, packet)) >= 0) {
      if (into == codec) packet->duration = 1;
      packet->stream_index = stream;
      // The muxer may have picked another time base for the stream while writing the header. At 60
      // frames a second, timestamp 3 in a stream of 1/15360 second becomes 3 * 256 = 768.
      av_packet_rescale_ts(packet, into->time_base, container->streams[stream]->time_base);
      // The muxer takes over the packet's data and leaves it blank, so one packet serves the whole
      // session.
      result = av_interleaved_write_frame(container, packet);
    }
    return result == AVERROR(EAGAIN) || result == AVERROR_EOF ? 0 : result;
  }

  int PrepareSound(const EncoderSettings& settings) {
    const AVCodec* aac = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (!aac) return AVERROR_ENCODER_NOT_FOUND;
    AVCodecContext& sound = *(soundCodec = avcodec_alloc_context3(aac));
    sound.sample_fmt = AV_SAMPLE_FMT_FLTP;
    sound.sample_rate = settings.soundRate;
    sound.bit_rate = settings.soundBitsPerSecond;
    sound.time_base = {1, settings.soundRate};
    sound.flags |= AV_CODEC_FLAG_BITEXACT;
    av_channel_layout_default(&sound.ch_layout, settings.soundChannels);
    // Containers such as MP4 keep the codec's parameters in their header; the codec must know
    // before it opens.
    if (container->oformat->flags & AVFMT_GLOBALHEADER) sound.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    int result = avcodec_open2(&sound, aac, nullptr);
    if (result < 0) return result;
    soundFrame->format = sound.sample_fmt;
    // The open codec tells its frame size. The buffer is made for a full frame, so a shorter last
    // one fits too.
    soundFrame->nb_samples = sound.frame_size;
    soundFrame->sample_rate = sound.sample_rate;
    result = av_channel_layout_copy(&soundFrame->ch_layout, &sound.ch_layout);
    return result < 0 ? result : av_frame_get_buffer(soundFrame, 0);
  }

  // Encodes the waiting samples in the codec's frames; the last, short one only at the end.
  int EncodeSound(bool last) {
    const int channels = soundCodec->ch_layout.nb_channels;
    const int frameSize = soundCodec->frame_size;
    std::size_t used = 0;
    int result = 0;
    // With stereo and frames of 1024 samples, 5000 waiting values give two frames of 2048 values
    // and leave 904 for the next call; when `last` is set, these go out as a frame of 452 samples.
    while (result >= 0 && (pendingSound.size() - used >= static_cast<std::size_t>(frameSize) * channels ||
                           (last && used < pendingSound.size()))) {
      const int count = std::min<int>(frameSize, static_cast<int>((pendingSound.size() - used) / channels));
      result = av_frame_make_writable(soundFrame);
      if (result < 0) break;
      soundFrame->nb_samples = count;
      for (int channel = 0; channel < channels; ++channel) {
        auto* plane = reinterpret_cast<float*>(soundFrame->data[channel]);
        for (int index = 0; index < count; ++index) {
          // Interleaved values are spread over one plane per channel; -32768 becomes -1, and 32767
          // just under 1.
          plane[index] = static_cast<float>(pendingSound[used + (index * channels) + channel]) / 32768.0F;
        }
      }
      used += static_cast<std::size_t>(count) * channels;
      soundFrame->pts = soundSamples;
      soundSamples += count;
      result = Encode(soundCodec, 1, soundFrame);
    }
    pendingSound.erase(pendingSound.begin(), pendingSound.begin() + static_cast<std::ptrdiff_t>(used));
    return result;
  }

  AVFormatContext* container = nullptr;
  AVCodecContext* codec = nullptr;
  AVCodecContext* soundCodec = nullptr;
  AVFrame* frame = av_frame_alloc();
  AVFrame* soundFrame = av_frame_alloc();
  AVPacket* packet = av_packet_alloc();
  SwsContext* scaler = nullptr;
  std::int64_t frames = 0;
  std::int64_t soundSamples = 0;
  std::vector<std::int16_t> pendingSound;
  bool started = false;
};

Encoder::Encoder() { av_log_set_level(AV_LOG_ERROR); }
Encoder::~Encoder() { Stop(); }

int Encoder::Prepare(const EncoderSettings& settings) {
  Stop();
  auto session = std::make_unique<Session>();
  // The library would take a relative name with a colon in it for an address.
  const std::filesystem::path file = std::filesystem::absolute(settings.file);
  if (const int result = avformat_alloc_output_context2(
          &session->container, nullptr, settings.container.empty() ? nullptr : settings.container.c_str(),
          file.c_str());
      result < 0) {
    return result;
  }
  // No version or time of writing in the file.
  session->container->flags |= AVFMT_FLAG_BITEXACT;
  const AVCodec* h264 = avcodec_find_encoder(AV_CODEC_ID_H264);
  if (!h264) return AVERROR_ENCODER_NOT_FOUND;

  AVCodecContext& codec = *(session->codec = avcodec_alloc_context3(h264));
  session->frame->width = codec.width = settings.size.x;
  session->frame->height = codec.height = settings.size.y;
  session->frame->format = codec.pix_fmt = AV_PIX_FMT_YUV420P;
  codec.time_base = {1, settings.framesPerSecond};
  codec.framerate = {settings.framesPerSecond, 1};
  codec.sample_aspect_ratio = {1, 1};
  codec.gop_size = settings.gopLength;
  codec.max_b_frames = settings.bFrames;
  codec.qmin = settings.qualityMin;
  codec.qmax = settings.qualityMax;
  codec.thread_count = settings.threads;
  codec.flags |= AV_CODEC_FLAG_BITEXACT;
  if (session->container->oformat->flags & AVFMT_GLOBALHEADER) codec.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  int result = avcodec_open2(&codec, h264, nullptr);
  if (result >= 0) result = av_frame_get_buffer(session->frame, 0);
  if (result >= 0 && settings.soundRate > 0) result = session->PrepareSound(settings);
  // Kept only when everything opened; after a failure the session is freed here and Start gives
  // EINVAL.
  if (result >= 0) session_ = std::move(session);
  return std::min(result, 0);
}

int Encoder::Start() {
  if (!session_ || session_->started) return AVERROR(EINVAL);
  AVFormatContext& container = *session_->container;
  int result = 0;
  for (AVCodecContext* codec : {session_->codec, session_->soundCodec}) {
    if (!codec || result < 0) continue;
    // Pictures come first and sound second, which gives the stream indices 0 and 1 that the calls
    // of Encode pass.
    AVStream& stream = *avformat_new_stream(&container, nullptr);
    stream.time_base = codec->time_base;
    result = avcodec_parameters_from_context(stream.codecpar, codec);
  }
  if (result >= 0) result = avio_open(&container.pb, container.url, AVIO_FLAG_WRITE);
  if (result >= 0) result = avformat_write_header(&container, nullptr);
  session_->started = result >= 0;
  return std::min(result, 0);
}

int Encoder::PutFrame(const gfx::Picture& picture) {
  if (!session_ || !session_->started || picture.channels != gfx::Picture::kRgba) return AVERROR(EINVAL);
  AVFrame& frame = *session_->frame;
  session_->scaler =
      sws_getCachedContext(session_->scaler, picture.size.x, picture.size.y, AV_PIX_FMT_RGBA, frame.width, frame.height,
                           AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr, nullptr, nullptr);
  if (!session_->scaler) return AVERROR(EINVAL);
  // The codec may still hold the last picture's buffer; the frame then gets a new one, so that
  // picture is not painted over.
  if (const int result = av_frame_make_writable(&frame); result < 0) return result;
  // A picture's rows run from the bottom up.
  const int rowSize = picture.size.x * picture.channels;
  // The scaler starts at the last row in memory and steps backward. A picture of 4 by 2 has rows
  // of 16 bytes, so it reads from byte 16, then from byte 0.
  const std::array<const std::uint8_t*, 4> topRow = {&picture.bytes.at(picture.bytes.size() - rowSize)};
  const std::array<int, 4> stride = {-rowSize};
  sws_scale(session_->scaler, topRow.data(), stride.data(), 0, picture.size.y, frame.data, frame.linesize);
  frame.pts = session_->frames++;
  return session_->Encode(session_->codec, 0, &frame);
}

int Encoder::PutSound(std::span<const std::int16_t> samples) {
  if (!session_ || !session_->started || !session_->soundCodec) return AVERROR(EINVAL);
  session_->pendingSound.insert(session_->pendingSound.end(), samples.begin(), samples.end());
  return std::min(session_->EncodeSound(false), 0);
}

int Encoder::Stop() {
  // With the session moved out, the encoder is unprepared again, and the file is closed on return,
  // after the trailer.
  const std::unique_ptr<Session> session = std::move(session_);
  if (!session || !session->started) return 0;
  int drained = session->Encode(session->codec, 0, nullptr);
  if (session->soundCodec) {
    // The waiting samples go in before the null frame, since a codec takes no more input once
    // draining has begun.
    drained = std::min(drained, session->EncodeSound(true));
    drained = std::min(drained, session->Encode(session->soundCodec, 1, nullptr));
  }
  return std::min(drained, av_write_trailer(session->container));
}

}  // namespace movie
