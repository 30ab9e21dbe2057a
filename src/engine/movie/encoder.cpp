#include "engine/movie/encoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace movie {

struct Encoder::Session {
  Session() = default;
  Session(const Session&) = delete;
  ~Session() {
    sws_freeContext(scaler);
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&codec);
    if (container) avio_closep(&container->pb);
    avformat_free_context(container);
  }

  // A null frame drains the codec.
  int Encode(const AVFrame* next) const {
    int result = avcodec_send_frame(codec, next);
    while (result >= 0 && (result = avcodec_receive_packet(codec, packet)) >= 0) {
      packet->duration = 1;
      av_packet_rescale_ts(packet, codec->time_base, container->streams[0]->time_base);
      result = av_interleaved_write_frame(container, packet);
    }
    return result == AVERROR(EAGAIN) || result == AVERROR_EOF ? 0 : result;
  }

  AVFormatContext* container = nullptr;
  AVCodecContext* codec = nullptr;
  AVFrame* frame = av_frame_alloc();
  AVPacket* packet = av_packet_alloc();
  SwsContext* scaler = nullptr;
  std::int64_t frames = 0;
  bool started = false;
};

Encoder::Encoder() { av_log_set_level(AV_LOG_ERROR); }
Encoder::~Encoder() { Stop(); }

int Encoder::Prepare(const EncoderSettings& settings) {
  Stop();
  auto session = std::make_unique<Session>();
  // The library would take a relative name with a colon in it for an address.
  const std::filesystem::path file = std::filesystem::absolute(settings.file);
  if (const int result = avformat_alloc_output_context2(&session->container, nullptr, nullptr, file.c_str());
      result < 0) {
    return result;
  }
  const AVCodec* h264 = avcodec_find_encoder(AV_CODEC_ID_H264);
  if (!h264) return AVERROR_ENCODER_NOT_FOUND;

  AVCodecContext& codec = *(session->codec = avcodec_alloc_context3(h264));
  session->frame->width = codec.width = settings.size.x;
  session->frame->height = codec.height = settings.size.y;
  session->frame->format = codec.pix_fmt = AV_PIX_FMT_YUV420P;
  codec.time_base = {1, settings.framesPerSecond};
  codec.sample_aspect_ratio = {1, 1};
  codec.gop_size = settings.gopLength;
  codec.max_b_frames = settings.bFrames;
  codec.qmin = settings.qualityMin;
  codec.qmax = settings.qualityMax;
  if (session->container->oformat->flags & AVFMT_GLOBALHEADER) codec.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  int result = avcodec_open2(&codec, h264, nullptr);
  if (result >= 0) result = av_frame_get_buffer(session->frame, 0);
  if (result >= 0) session_ = std::move(session);
  return std::min(result, 0);
}

int Encoder::Start() {
  if (!session_ || session_->started) return AVERROR(EINVAL);
  AVFormatContext& container = *session_->container;
  AVStream& stream = *avformat_new_stream(&container, nullptr);
  stream.time_base = session_->codec->time_base;
  int result = avcodec_parameters_from_context(stream.codecpar, session_->codec);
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
  if (const int result = av_frame_make_writable(&frame); result < 0) return result;
  // A picture's rows run from the bottom up.
  const int rowSize = picture.size.x * picture.channels;
  const std::array<const std::uint8_t*, 4> topRow = {&picture.bytes.at(picture.bytes.size() - rowSize)};
  const std::array<int, 4> stride = {-rowSize};
  sws_scale(session_->scaler, topRow.data(), stride.data(), 0, picture.size.y, frame.data, frame.linesize);
  frame.pts = session_->frames++;
  return session_->Encode(&frame);
}

int Encoder::Stop() {
  const std::unique_ptr<Session> session = std::move(session_);
  if (!session || !session->started) return 0;
  const int drained = session->Encode(nullptr);
  return std::min(drained, av_write_trailer(session->container));
}

}  // namespace movie
