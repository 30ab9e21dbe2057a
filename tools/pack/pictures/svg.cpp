/*
 * Renders SVG text into PNG bytes with librsvg and cairo, and adds them to a job as a sprite or a
 * texture. AddPicture rasterises first and then chooses the kind of asset. The C objects on the
 * way are held by owning pointers, so a failure, which is thrown with the picture's path, releases
 * them too.
 */
#include "tools/pack/pictures/svg.h"

#include <memory>

#include <librsvg/rsvg.h>

#include "engine/base/json.h"
#include "engine/base/numbers.h"

namespace {

template <class T, class Free>
auto Owning(T* object, Free free) {
  return std::unique_ptr<T, Free>(object, free);
}

// Takes over the error, which must not be null, and frees it even though Fail leaves by throwing.
[[noreturn]] void FailWith(const std::string& path, GError* error) {
  const auto owned = Owning(error, &g_error_free);
  Fail("the picture {}: {}", path, error->message);
}

cairo_status_t AppendBytes(void* png, const unsigned char* bytes, unsigned length) {
  static_cast<std::string*>(png)->append(reinterpret_cast<const char*>(bytes), length);
  return CAIRO_STATUS_SUCCESS;
}

std::string Rasterise(const std::string& path, const std::string& svg, float scale) {
  GError* error = nullptr;
  const auto handle = Owning(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
                             &g_object_unref);
  if (!handle) FailWith(path, error);
  double width = 0;
  double height = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height) || width < 1 || height < 1) {
    Fail("the picture {} needs a width and a height", path);
  }

  const int pixelsAcross = RoundToInt(width * scale);
  const int pixelsDown = RoundToInt(height * scale);
  const auto surface =
      Owning(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelsAcross, pixelsDown), &cairo_surface_destroy);
  const auto painter = Owning(cairo_create(surface.get()), &cairo_destroy);
  // The factor is taken from the rounded pixels, not from scale, so that the drawing fills the
  // surface to its edge: a width of 33.3 at scale 2 gives 67 pixels and a factor of about 2.01.
  cairo_scale(painter.get(), pixelsAcross / width, pixelsDown / height);
  const RsvgRectangle viewport{0, 0, width, height};
  if (!rsvg_handle_render_document(handle.get(), painter.get(), &viewport, &error)) FailWith(path, error);

  std::string png;
  if (cairo_surface_write_to_png_stream(surface.get(), &AppendBytes, &png)) Fail("the picture {} is too large", path);
  return png;
}

}  // namespace

std::string SvgToPng(const std::string& path, const std::string& svg, float scale) {
  return Rasterise(path, svg, scale);
}

void AddPicture(Job& job, const std::string& path, const std::string& svg, const PictureOptions& options) {
  const std::string png = SvgToPng(path, svg, options.scale);
  if (options.as == "texture" || (options.as.empty() && path.starts_with("Texture2D/"))) {
    job.Add(path, "texture", png);
  } else if (options.as == "sprite" || options.as.empty()) {
    // The border and the scale stand as JSON before a newline, and the PNG bytes follow.
    job.Add(path, "sprite",
            fmt::format("{{\"border\":{},\"scale\":{}}}\n{}", ToJson(options.border), options.scale, png));
  } else {
    Fail("the picture {} is a sprite or a texture, not a {}", path, options.as);
  }
}
