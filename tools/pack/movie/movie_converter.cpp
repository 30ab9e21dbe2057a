// "<name>.movie.yaml" under "Movie/": a movie painted from our own pictures and portraits, shot after shot, with a
// score in the sound notation, encoded as a raw catalogue file, and its thumbnail.

#include <mutex>
#include <thread>

#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/movie/encoder.h"
#include "tools/pack/converter.h"
#include "tools/pack/field_encoder.h"
#include "tools/pack/movie/shot_painter.h"
#include "tools/pack/pictures/svg.h"
#include "tools/pack/sound/mixdown.h"

namespace pack::movie {
namespace {

// An empty path means that no thumbnail is made.
struct Thumbnail {
  std::string path;
  // Seconds into the movie.
  double at = 0;
  Vec2Int size{320, 180};
  RECORD(path, at, size);
};

struct MovieDescription {
  Vec2Int size{1280, 720};
  int framesPerSecond = 30;
  // Files under the served assets whose pictures the shots name by their asset paths.
  std::vector<std::string> sources;
  pack::sound::CueDescription score;
  std::vector<Shot> shots;
  Thumbnail thumbnail;
  RECORD(size, framesPerSecond, sources, score, shots, thumbnail);
};

constexpr int kQualityMin = 20;
constexpr int kQualityMax = 26;
constexpr double kSoundFadeSeconds = 1.5;
constexpr std::string_view kAssetsFolder = "sample/assets/";

// The pictures that another file's converter makes, shared by every movie that names the file: a file of figures
// takes seconds to paint.
struct Converted {
  std::map<std::string, std::string> pngByPath;
  std::set<std::string> filesRead;
};

// Entries are never removed and a std::map does not move them, so the returned reference, and
// pointers to its PNGs, hold until the process ends.
const Converted& ConvertOnce(Job& job, const std::string& source) {
  static std::mutex lock;
  static std::map<std::string, Converted> done;
  // Held during the conversion too, so a second movie that names the same source waits for the
  // result instead of painting it again.
  const std::scoped_lock hold(lock);
  const std::string file = std::string(kAssetsFolder) + source;
  // By where it lies: a process may pack more than one content folder.
  const std::string key = job.ContentFolder() / file;
  const auto found = done.find(key);
  if (found != done.end()) return found->second;
  const Converter* converter = Converter::For(source);
  if (!converter) Fail("content/{}: no converter reads {}", job.File(), source);
  if (!std::filesystem::exists(job.ContentFolder() / file)) Fail("content/{}: there is no source {}", job.File(), file);
  // The first dot after the last slash ends the name: "cast/hero.figure.yaml" gives "cast/hero".
  // Without a slash, npos + 1 is 0 and the search starts at the front.
  const std::string name = source.substr(0, source.find('.', source.rfind('/') + 1));
  Job other(job.ContentFolder(), file, name, job.GetTheme());
  converter->convert(other);
  // Stored only after the conversion has succeeded, so a failed one leaves no empty entry behind.
  Converted& converted = done[key];
  converted.filesRead = other.filesRead;
  for (PackedAsset& asset : other.assets) {
    if (asset.extension == "texture") converted.pngByPath[asset.path] = std::move(asset.bytes);
  }
  return converted;
}

// Makes one movie: the constructor collects the pictures of its sources, and Make paints, encodes
// and adds the results to the job, which must outlive it.
class Director {
 public:
  Director(Job& job, MovieDescription description) : job_(job), movie_(std::move(description)) {
    for (const std::string& source : movie_.sources) {
      const Converted& converted = ConvertOnce(job_, source);
      // Needed even when the source was converted for an earlier movie, since this job then read
      // none of those files itself.
      job_.filesRead.insert(converted.filesRead.begin(), converted.filesRead.end());
      // If two sources make the same path, the first one listed wins.
      for (const auto& [path, png] : converted.pngByPath) pictures_.emplace(path, &png);
    }
  }

  void Make() {
    if (movie_.shots.empty()) Fail("content/{}: a movie needs shots", job_.File());
    std::vector<PaintedShot> shots;
    for (const Shot& shot : movie_.shots) shots.push_back(Prepare(shot));
    const ShotPainter painter(movie_.size, std::move(shots));
    const int frames = painter.FrameCount(movie_.framesPerSecond);

    // Declared before the encoder, so it is destroyed after it and the file outlasts its writer.
    const TemporaryFile file;
    ::movie::Encoder encoder;
    // Its length comes from the frame count, not from the shots' seconds, so that it matches the
    // rounded number of frames: 100 frames at 30 a second ask for 3.33 seconds. It is mixed first
    // because Prepare needs its rate and channels.
    const audio::Samples sound = Score(static_cast<double>(frames) / movie_.framesPerSecond);
    Check(encoder.Prepare({.file = file.path,
                           .container = "mp4",
                           .size = movie_.size,
                           .framesPerSecond = movie_.framesPerSecond,
                           .gopLength = movie_.framesPerSecond * 2,
                           .qualityMin = kQualityMin,
                           .qualityMax = kQualityMax,
                           .soundRate = sound.rate,
                           .soundChannels = sound.channels}));
    Check(encoder.Start());
    // Counted in single values, not in moments: 48,000 a second in stereo at 30 frames gives 1,600
    // * 2 = 3,200.
    const std::size_t samplesPerFrame = static_cast<std::size_t>(sound.rate / movie_.framesPerSecond) * sound.channels;
    // Cut to a whole frame: 2.55 seconds at 30 frames a second is frame 76. A time past the end
    // matches no frame.
    const int thumbnailFrame = static_cast<int>(movie_.thumbnail.at * movie_.framesPerSecond);
    // The frames are painted a batch at a time side by side, and encoded in their order.
    std::vector<gfx::Picture> batch(std::size_t{2} * std::max(1U, std::thread::hardware_concurrency()));
    // The batch bounds the memory and its pictures are reused. With 8 hardware threads it holds
    // 16, so 100 frames start batches at 0, 16 and so on to 96, the last with 4 frames.
    for (int first = 0; first < frames; first += static_cast<int>(batch.size())) {
      const int count = std::min(static_cast<int>(batch.size()), frames - first);
      // Each call writes only the picture at its own index and the painter is const, so the calls
      // share nothing that changes. The loop below needs the whole batch finished.
      SideBySide(count, [&](std::size_t index) {
        painter.Paint(static_cast<double>(first + static_cast<int>(index)) / movie_.framesPerSecond, batch[index]);
      });
      for (int frame = first; frame < first + count; ++frame) {
        const gfx::Picture& picture = batch[frame - first];
        Check(encoder.PutFrame(picture));
        // Both ends are held to the length of the score, as a subspan must not start or end beyond
        // it.
        const std::size_t from = std::min(frame * samplesPerFrame, sound.values.size());
        const std::size_t to = std::min(from + samplesPerFrame, sound.values.size());
        Check(encoder.PutSound(std::span(sound.values).subspan(from, to - from)));
        if (frame == thumbnailFrame && !movie_.thumbnail.path.empty()) {
          job_.Add(movie_.thumbnail.path, "texture", Shrink(picture, movie_.thumbnail.size).EncodePng());
        }
      }
    }
    Check(encoder.Stop());
    // Read only after Stop, when the encoder has been told that no more frames follow.
    job_.Add(job_.Path(), kRawFile, ReadFile(file.path).value_or(""));
  }

 private:
  // A scratch file for the library, which writes to a path.
  struct TemporaryFile {
    TemporaryFile() {
      std::string pattern = std::filesystem::temp_directory_path() / "quorrel-movie-XXXXXX";
      // Creates the file and replaces the X's in the pattern itself, so movies packed at the same
      // time get different names.
      const int handle = mkstemp(pattern.data());
      if (handle < 0) Fail("cannot make a temporary file for a movie");
      // Only the path is needed from here on.
      close(handle);
      path = pattern;
    }
    // A copy would remove the same file a second time, perhaps while the other still uses it.
    TemporaryFile(const TemporaryFile&) = delete;
    ~TemporaryFile() {
      // Keeps a failed removal from throwing out of the destructor.
      std::error_code ignored;
      std::filesystem::remove(path, ignored);
    }
    std::filesystem::path path;
  };

  void Check(int result) const {
    if (result < 0) Fail("content/{}: the movie cannot be encoded (error {})", job_.File(), result);
  }

  gfx::Picture PictureOf(const std::string& path) const {
    const auto found = pictures_.find(path);
    if (found == pictures_.end()) Fail("content/{}: no source makes the picture {}", job_.File(), path);
    auto picture = gfx::Picture::Decode(*found->second);
    if (!picture) Fail("content/{}: the picture {} cannot be read", job_.File(), path);
    return std::move(*picture);
  }

  PaintedShot Prepare(const Shot& shot) {
    PaintedShot painted{.shot = shot, .background = PictureOf(shot.picture)};
    // The painter pairs portraits and pictures by index, so the order must stay the shot's.
    for (const Portrait& portrait : shot.portraits) painted.portraits.push_back(PictureOf(portrait.picture));
    // Without text the optional stays empty, and the painter draws no band.
    if (!shot.caption.empty()) painted.caption = Caption(shot.caption);
    return painted;
  }

  // White bold text on a soft band of ink, as wide as the frame.
  gfx::Picture Caption(const std::string& text) const {
    constexpr int kBandHeight = 96;
    // For a frame 1280 wide, the band starts at 160, is 960 wide and 80 high, and the text is
    // centred on 640. Long text is not wrapped.
    const std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}">)"
        R"(<rect x="{2}" y="8" width="{3}" height="{4}" rx="24" fill="#3b2f2a" fill-opacity="0.62"/>)"
        R"(<text x="{5}" y="62" font-family="Noto Sans CJK TC" font-weight="bold" font-size="34" fill="#fff9ec" )"
        R"(text-anchor="middle">{6}</text></svg>)",
        movie_.size.x, kBandHeight, movie_.size.x / 8, movie_.size.x * 3 / 4, kBandHeight - 16, movie_.size.x / 2,
        EscapeXml(text));
    // A job of its own, so that the caption's picture does not end up among the movie's assets.
    Job scratch(job_.ContentFolder(), job_.File(), job_.Path(), job_.GetTheme());
    AddPicture(scratch, "Texture2D/caption", svg, {.scale = 1});
    return *gfx::Picture::Decode(scratch.assets.at(0).bytes);
  }

  static std::string EscapeXml(const std::string& text) {
    // The ampersand goes first; otherwise "<" would become "&lt;" and then "&amp;lt;".
    return Replace(Replace(Replace(text, "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
  }

  // The score, repeated to fill the movie, and faded out at its end.
  audio::Samples Score(double seconds) const {
    audio::Samples once = pack::sound::MixDown(movie_.score, 2, 1);
    audio::Samples sound{.rate = once.rate, .channels = once.channels};
    // Cut to whole moments before the channels are counted, so the sound never ends between two
    // channels.
    const std::size_t wanted = static_cast<std::size_t>(seconds * once.rate) * once.channels;
    // A score of 10 seconds under a movie of 25 is appended three times and then trimmed. An empty
    // score skips the loop, and the resize fills the movie with silence.
    while (!once.values.empty() && sound.values.size() < wanted) {
      sound.values.insert(sound.values.end(), once.values.begin(), once.values.end());
    }
    sound.values.resize(wanted);
    const std::size_t fade = static_cast<std::size_t>(kSoundFadeSeconds * once.rate) * once.channels;
    // The minimum keeps the unsigned subtraction from wrapping when the movie is shorter than the
    // fade. A movie of 0.6 seconds then starts at 0.6 / 1.5 = 0.4 of its volume.
    for (std::size_t index = wanted - std::min(fade, wanted); index < wanted; ++index) {
      const double left = static_cast<double>(wanted - index) / static_cast<double>(fade);
      sound.values[index] = static_cast<std::int16_t>(sound.values[index] * left);
    }
    return sound;
  }

  Job& job_;
  MovieDescription movie_;
  // By asset path; the PNGs belong to the map in ConvertOnce.
  std::map<std::string, const std::string*> pictures_;
};

void ConvertMovie(Job& job) {
  // The movie is packed under the job's own path, so the folder is checked before any costly work.
  if (!job.Path().starts_with("Movie/")) Fail("content/{}: a movie lies under Movie/", job.File());
  Director(job, ReadYaml<MovieDescription>(job.ReadYaml(), job.GetTheme())).Make();
}

REGISTER_CONVERTER(".movie.yaml", kCostly, &ConvertMovie);

}  // namespace
}  // namespace pack::movie
