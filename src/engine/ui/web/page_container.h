// PageContainer: what the HTML engine asks of the game to lay out and draw a page: its letters, pictures and styles.
#pragma once

#include <litehtml/litehtml.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/ui/web/page_paint.h"

namespace ui {

// Where the pictures and style sheets that a page names come from. An answer of nothing may come later, and then the
// owner lays the page out again.
class PageResources {
 public:
  virtual ~PageResources() = default;
  // Whole addresses.
  virtual Shared<gfx::Texture> Picture(const std::string& url) = 0;
  virtual std::optional<std::string> StyleSheet(const std::string& url) = 0;
};

// Paints are recorded by Draw, in page pixels. Lengths are design units, so a page looks alike at every window size.
class PageContainer final : public litehtml::document_container {
 public:
  explicit PageContainer(PageResources& resources) : resources_(resources) {}

  // Where the page came from, against which its links, pictures and style sheets are resolved.
  void SetAddress(std::string url) { address_ = std::move(url); }
  const std::string& Address() const { return address_; }
  // The width and height of the view, for the page's client area and media queries.
  void SetViewSize(int width, int height) { viewSize_ = {width, height}; }
  const std::string& Caption() const { return caption_; }
  // What the page's drawing left, and what is drawn next is added to.
  PagePaints TakePaints() { return std::move(paints_); }

  // A tapped link, resolved against the page.
  Callback<void(const std::string& url)> onLink;

  litehtml::uint_ptr create_font(const litehtml::tchar_t* faceName, int size, int weight, litehtml::font_style italic,
                                 unsigned int decoration, litehtml::font_metrics* fm) override;
  void delete_font(litehtml::uint_ptr /*hFont*/) override {}
  int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) override;
  void draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr hFont,
                 litehtml::web_color color, const litehtml::position& pos) override;
  int pt_to_px(int pt) const override;
  int get_default_font_size() const override;
  const litehtml::tchar_t* get_default_font_name() const override { return "sans-serif"; }
  void draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) override;
  void load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, bool redraw_on_ready) override;
  void get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, litehtml::size& sz) override;
  void draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) override;
  void draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders, const litehtml::position& draw_pos,
                    bool root) override;
  void set_caption(const litehtml::tchar_t* caption) override { caption_ = caption ? caption : ""; }
  void set_base_url(const litehtml::tchar_t* base_url) override;
  void link(const std::shared_ptr<litehtml::document>& /*doc*/, const litehtml::element::ptr& /*el*/) override {}
  void on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr& el) override;
  void set_cursor(const litehtml::tchar_t* /*cursor*/) override {}
  void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override;
  void import_css(litehtml::tstring& text, const litehtml::tstring& url, litehtml::tstring& baseurl) override;
  void set_clip(const litehtml::position& pos, const litehtml::border_radiuses& bdr_radius, bool valid_x,
                bool valid_y) override;
  void del_clip() override;
  void get_client_rect(litehtml::position& client) const override;
  std::shared_ptr<litehtml::element> create_element(const litehtml::tchar_t* tag_name,
                                                    const litehtml::string_map& attributes,
                                                    const std::shared_ptr<litehtml::document>& doc) override;
  void get_media_features(litehtml::media_features& media) const override;
  void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override;
  // Between the letters of Chinese text too, as the game's labels break it.
  void split_text(const char* text, const std::function<void(const litehtml::tchar_t*)>& on_word,
                  const std::function<void(const litehtml::tchar_t*)>& on_space) override;

 private:
  std::string Resolve(const char* url, const char* base) const;
  const PageFontStyle* FontOf(litehtml::uint_ptr handle) const;
  PageBox Clip() const { return clips_.empty() ? kEverywhere : clips_.back(); }
  void Fill(const litehtml::position& box, litehtml::web_color color, int radius = 0);

  static constexpr PageBox kEverywhere{-(1 << 28), -(1 << 28), 1 << 29, 1 << 29};

  PageResources& resources_;
  std::string address_;
  std::string base_;
  std::string caption_;
  Vec2Int viewSize_{};
  std::vector<PageFontStyle> fonts_;
  std::vector<PageBox> clips_;
  PagePaints paints_;
};

// The address that `url` names on the page at `base`: whole, from the root of its host, or beside the page.
std::string ResolvePageAddress(std::string_view base, std::string_view url);

}  // namespace ui
