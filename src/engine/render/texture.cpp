/*
 * Keeps pictures in main memory, in their undecoded PNG file or on the device alone, and brings
 * the device's copy up to date when they are bound. Edits widen a range of stale rows and paint
 * queues up as patches; Bind then sends the whole picture, those rows or those patches. What
 * Upload sends is listed in one shared set, from which ForgetUndrawn drops the copies that have
 * gone undrawn. Binding, and reading back a texture on the device, need the GL context.
 */
#include "engine/render/texture.h"

#include <unordered_set>

#include <epoxy/gl.h>

#include "engine/base/diagnostics.h"
#include "engine/templates/asset_types.h"

namespace gfx {
namespace {

// The length is given because the text holds zero bytes, at which it would otherwise end. The
// width and height follow these 16 bytes.
constexpr std::string_view kPngStart("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);
constexpr int kLargestSide = kLargestTextureSide;
// A texture on the device is made transparent so many rows at a time, which spares a whole picture of zeros.
constexpr int kRowsWipedAtOnce = 64;

int BigEndianAt(std::string_view file, std::size_t offset) {
  std::uint32_t number = 0;
  // The bytes 0, 0, 2, 128 give 2 * 256 + 128 = 640. Without the cast a byte from 128 up could be
  // negative and spoil the higher bits.
  for (const char byte : file.substr(offset, 4)) number = number << 8 | static_cast<std::uint8_t>(byte);
  return static_cast<int>(number);
}

GLenum FormatOf(const Picture& picture) { return picture.channels == 1 ? GL_RED : GL_RGBA; }

// The textures whose pictures the device holds a copy of, as Upload sent them.
std::unordered_set<Texture*>& Uploaded() {
  static std::unordered_set<Texture*> uploaded;
  return uploaded;
}

Shared<Asset> DecodeTexture(const AssetSource& source) {
  Shared<Texture> texture = Texture::FromFile(std::string(source.bytes));
  if (!texture) Fail("it is no PNG or JPEG file");
  return texture;
}

}  // namespace

REGISTER_ASSET(Texture, "texture", &DecodeTexture);

Texture::Texture(Picture picture) : picture_(std::move(picture).Within(kLargestTextureSide)) {}

// The set holds bare pointers, so a texture must leave it before it goes, or ForgetUndrawn would
// follow a dead one.
Texture::~Texture() { Uploaded().erase(this); }

std::size_t Texture::ForgetUndrawn() {
  std::size_t bytes = 0;
  std::erase_if(Uploaded(), [&bytes](Texture* texture) {
    // A texture drawn since the last call only loses its mark here; it goes at the next call
    // unless it is drawn in between.
    if (std::exchange(texture->drawn_, false)) return false;
    // Each mipmap level has a quarter of the pixels of the one before, which adds up to about a
    // third more: 3000 bytes count as 4000.
    bytes += texture->hasMipmaps_ ? texture->uploadedBytes_ * 4 / 3 : texture->uploadedBytes_;
    // Bind sends the whole picture again to a texture without an object.
    texture->object_.Drop();
    return true;
  });
  return bytes;
}

Shared<Texture> Texture::FromFile(std::string file) {
  if (!file.starts_with(kPngStart) || file.size() < kPngStart.size() + 8) {
    std::optional<Picture> picture = Picture::Decode(file);
    return picture ? MakeShared<Texture>(std::move(*picture)) : nullptr;
  }
  const Vec2Int size(BigEndianAt(file, kPngStart.size()), BigEndianAt(file, kPngStart.size() + 4));
  // Refuses a side of zero or less, which includes a number too large for an int, and one past the
  // largest. Damage after the header shows only in ReadPixels.
  if (glm::clamp(size, 1, kLargestSide) != size) return nullptr;
  const auto texture = MakeShared<Texture>(Picture{.size = size});
  texture->file_ = std::move(file);
  return texture;
}

const Shared<Texture>& Texture::White() {
  static const auto white = MakeShared<Texture>(Picture::Filled({1, 1}, Color::White()));
  return white;
}

Shared<Texture> Texture::OnTheDevice(Vec2Int size) {
  const auto texture = MakeShared<Texture>(Picture{.size = size});
  texture->onDevice_ = true;
  return texture;
}

Picture& Texture::Paint(const PixelRect& area) {
  if (!onDevice_) Fail("only a texture on the device is painted on");
  if (!area.IsEmpty() && area.Within({{}, Size()}) != area)
    Fail("the area {}x{} at {}, {} is outside the texture", area.size.x, area.size.y, area.min.x, area.min.y);
  MayHaveChanged();
  return painted_.emplace_back(area, Picture::Blank(area.size)).second;
}

void Texture::Wipe(Vec2Int size) {
  if (!onDevice_) Fail("only a texture on the device is wiped");
  picture_.size = size;
  painted_.clear();
  // Bind makes it anew.
  uploadedSize_ = {};
  // SendPaint copies sentPaint_ into lostPaint_ when it makes the texture anew, so without this a
  // wipe would pass for a loss.
  sentPaint_ = lostPaint_ = false;
  MayHaveChanged();
}

std::size_t Texture::HeldBytes() const {
  std::size_t bytes = picture_.bytes.size() + file_.size();
  for (const auto& [area, paint] : painted_) bytes += paint.bytes.size();
  return bytes;
}

Picture& Texture::Edit() { return EditRows(0, kLargestSide); }

Picture& Texture::EditRows(int first, int count) {
  if (onDevice_) Fail("a texture on the device is painted on, not edited");
  // The file is decoded before it is dropped; from here on the edited picture is the only source.
  if (!file_.empty()) picture_ = ReadPixels();
  file_.clear();
  MayHaveChanged();
  // The stale rows run from the first up to, but not including, the end, and grow to span every
  // edit: rows 10 to 19 and then 40 to 44 give 10 to 45, with those between sent too. An empty
  // range takes the new first row as it is, since its 0 is no real row.
  firstStaleRow_ = std::max(0, firstStaleRow_ < endStaleRow_ ? std::min(firstStaleRow_, first) : first);
  endStaleRow_ = std::max(endStaleRow_, first + count);
  return picture_;
}

Picture Texture::ReadPixels() {
  if (onDevice_) {
    SendPaint();
    Picture picture = Picture::Blank(Size());
    GLint reading = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    GlObject framebuffer(GlObject::Kind::kFramebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Name());
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, object_.Name(), 0);
    glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
    return picture;
  }
  if (file_.empty()) return picture_;
  if (std::optional<Picture> picture = Picture::Decode(file_)) return std::move(*picture);
  Report(Problem::Kind::kMissingAsset, fmt::format("the picture \"{}\" is damaged", name));
  return Picture::Blank(Size());
}

void Texture::Bind(int unit) {
  if (onDevice_) {
    // SendPaint binds to whichever unit is active, so the unit is chosen first; otherwise another
    // unit would lose its texture.
    glActiveTexture(GL_TEXTURE0 + unit);
    SendPaint();
    Select(unit);
    drawn_ = true;
    if (filter == Filter::kMipmapped && !std::exchange(hasMipmaps_, true)) glGenerateMipmap(GL_TEXTURE_2D);
    return;
  }
  // Decided before Select asks for the object's name, while a missing object can still be told.
  const bool whole = !object_.Exists() || uploadedSize_ != Size();
  Select(unit);
  // Edit marks more rows than most pictures have; at a height of 256 this cuts them to 256. Zero
  // or less means that nothing is sent.
  const int staleRows = std::min(endStaleRow_, Height()) - firstStaleRow_;
  if (whole) {
    file_.empty() ? Upload(picture_) : Upload(ReadPixels());
  } else if (staleRows > 0) {
    // Rows are packed without gaps. At GL's default of 4, a row of 5 one-byte pixels would be read
    // as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstStaleRow_, Width(), staleRows, FormatOf(picture_), GL_UNSIGNED_BYTE,
                    &picture_.bytes.at(static_cast<std::size_t>(firstStaleRow_) * Width() * picture_.channels));
  }
  if (whole || staleRows > 0) hasMipmaps_ = false;
  drawn_ = true;
  firstStaleRow_ = endStaleRow_ = 0;
  // Mipmaps are built only when the filter needs them and the pixels have changed since, so a
  // filter set later gets them at its next Bind.
  if (filter == Filter::kMipmapped && !std::exchange(hasMipmaps_, true)) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::SendPaint() {
  if (!object_.Exists()) sampling_.reset();
  const bool whole = !object_.Exists() || uploadedSize_ != Size();
  glBindTexture(GL_TEXTURE_2D, object_.Name());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (whole) {
    // Made anew with the paint of the last wipe already sent: the context that held it has gone.
    lostPaint_ = sentPaint_;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Width(), Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    const Picture clear = Picture::Blank({Width(), std::min(Height(), kRowsWipedAtOnce)});
    // A height of 150 is cleared in strips of 64, 64 and 22 rows.
    for (int row = 0; row < Height(); row += clear.size.y) {
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, Width(), std::min(clear.size.y, Height() - row), GL_RGBA,
                      GL_UNSIGNED_BYTE, clear.bytes.data());
    }
    uploadedSize_ = Size();
    hasMipmaps_ = false;
  }
  // Patches land in the order they were painted, so a later one covers an earlier one where they
  // overlap.
  for (const auto& [area, paint] : painted_) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.min.x, area.min.y, area.size.x, area.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    paint.bytes.data());
    hasMipmaps_ = false;
    sentPaint_ = true;
  }
  painted_.clear();
}

void Texture::Select(int unit) {
  // Filter and wrap belong to the GL object, so a new object must be given them again even if they
  // are unchanged.
  if (!object_.Exists()) sampling_.reset();
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, object_.Name());
  if (sampling_ == std::pair(filter, wrap)) return;
  sampling_ = {filter, wrap};
  const GLint enlarging = filter == Filter::kNearest ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarging);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  filter == Filter::kMipmapped ? GL_LINEAR_MIPMAP_NEAREST : enlarging);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, wrap == Wrap::kRepeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
}

void Texture::Upload(const Picture& picture) {
  const bool isCoverage = picture.channels == 1;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, isCoverage ? GL_R8 : GL_RGBA8, picture.size.x, picture.size.y, 0, FormatOf(picture),
               GL_UNSIGNED_BYTE, picture.bytes.data());
  if (isCoverage) {
    // The single channel is read as green, blue and alpha too, so a shader gets the coverage in
    // all four.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
      glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
  }
  uploadedSize_ = Size();
  uploadedBytes_ = picture.bytes.size();
  Uploaded().insert(this);
}

}  // namespace gfx
