// Texture: a picture that shaders can read, with (0, 0) at its lower left corner and premultiplied alpha.
#pragma once

#include <deque>
#include <string>
#include <utility>

#include "engine/base/asset.h"
#include "engine/base/shared.h"
#include "engine/render/gl.h"
#include "engine/render/picture.h"

namespace gfx {

// kMipmapped is for pictures that are drawn much smaller than they are.
NAMED_ENUM(Filter, kLinear, kNearest, kMipmapped);
NAMED_ENUM(Wrap, kClamp, kRepeat);

// No side of a texture is longer than this, which every device that the game runs on draws.
inline constexpr int kLargestTextureSide = 16384;

class Texture : public Asset {
 public:
  // A picture with a side past the largest is shrunk to it, its shape kept, rather than drawn as nothing.
  explicit Texture(Picture picture);
  ~Texture() override;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  // From a PNG or JPEG file; empty when it is neither. Of a PNG only the header is read until it is drawn.
  static Shared<Texture> FromFile(std::string file);
  // One white pixel.
  static const Shared<Texture>& White();
  // A transparent one that only the device holds once it is drawn: what is painted on it waits in main memory only
  // until then. One that is only ever added to, as an atlas, is so held once rather than twice.
  static Shared<Texture> OnTheDevice(Vec2Int size);

  Vec2Int Size() const { return picture_.size; }
  int Width() const { return Size().x; }
  int Height() const { return Size().y; }

  // A texture that is made from a picture may be painted on, or given another size, as an atlas or a movie does. Say
  // which rows have changed, or else all of them are sent again.
  Picture& Edit();
  Picture& EditRows(int first, int count);
  // Of a texture on the device, in place of editing: a picture of the area's size, bottom row first, that lands there
  // as the texture is next drawn. It stays valid until the next call.
  Picture& Paint(const PixelRect& area);
  // Of a texture on the device: makes it transparent again, at this size.
  void Wipe(Vec2Int size);
  // Of a texture on the device: whether what was painted on it went with the device's context, so that it must be
  // wiped and painted anew.
  bool LostItsPaint() const { return lostPaint_ || (sentPaint_ && !object_.Exists()); }

  // Decodes if need be; of a texture on the device, reads it back, which needs the context.
  virtual Picture ReadPixels();
  // What the game holds of its picture: the pixels, its file, or what waits to be painted.
  std::size_t HeldBytes() const;
  // Changes whenever what it holds may have changed.
  int Version() const { return version_; }

  // While drawing: makes it the texture of a unit.
  virtual void Bind(int unit);

  // Gives back the device's copy of every picture that has not been drawn since the last call, to be sent again when
  // it is next drawn: the picture itself stays, decoded or in its file. A screen that is kept for its next visit thus
  // holds its pictures once, not twice. The bytes given back.
  static std::size_t ForgetUndrawn();

  Filter filter = Filter::kLinear;
  Wrap wrap = Wrap::kClamp;

 protected:
  explicit Texture(Vec2Int size) { picture_.size = size; }
  // Binds the GL object, with the filter and wrap that are set.
  void Select(int unit);
  void ForgetSampling() { sampling_.reset(); }
  void MayHaveChanged() { ++version_; }

  GlObject object_{GlObject::Kind::kTexture};

 private:
  void Upload(const Picture& picture);
  // Of a texture on the device: makes the device's copy if need be, and lays on it what was painted since.
  void SendPaint();

  // Only its size, while the file stands in for it.
  Picture picture_;
  std::string file_;
  Vec2Int uploadedSize_;
  std::size_t uploadedBytes_ = 0;
  int firstStaleRow_ = 0;
  int endStaleRow_ = 0;
  std::optional<std::pair<Filter, Wrap>> sampling_;
  bool hasMipmaps_ = false;
  // Drawn since the last ForgetUndrawn; only what Upload sends is ever forgotten.
  bool drawn_ = false;
  // Whether the device alone holds its pixels, what waits to be painted, whether paint was sent since the last wipe,
  // and whether it was lost since.
  bool onDevice_ = false;
  std::deque<std::pair<PixelRect, Picture>> painted_;
  bool sentPaint_ = false;
  bool lostPaint_ = false;
  int version_ = 0;
};

}  // namespace gfx
