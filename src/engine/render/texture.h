// Texture: a picture that shaders can read, with (0, 0) at its lower left corner and premultiplied alpha.
#pragma once

#include <string>

#include "engine/base/asset.h"
#include "engine/base/shared.h"
#include "engine/render/gl.h"
#include "engine/render/picture.h"

namespace gfx {

// kMipmapped is for pictures that are drawn much smaller than they are.
NAMED_ENUM(Filter, kLinear, kNearest, kMipmapped);
NAMED_ENUM(Wrap, kClamp, kRepeat);

class Texture : public Asset {
 public:
  explicit Texture(Picture picture);
  ~Texture() override;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  // From a PNG or JPEG file; empty when it is neither. Of a PNG only the header is read until it is drawn.
  static Shared<Texture> FromFile(std::string file);
  // One white pixel.
  static const Shared<Texture>& White();

  Vec2Int Size() const { return picture_.size; }
  int Width() const { return Size().x; }
  int Height() const { return Size().y; }

  // A texture that is made from a picture may be painted on, or given another size, as an atlas or a movie does. Say
  // which rows have changed, or else all of them are sent again.
  Picture& Edit();
  Picture& EditRows(int first, int count);
  // Decodes if need be.
  virtual Picture ReadPixels();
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
  int version_ = 0;
};

}  // namespace gfx
