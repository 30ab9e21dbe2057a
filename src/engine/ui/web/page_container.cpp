#include "engine/ui/web/page_container.h"

#include <map>
#include <vector>

#include <litehtml/litehtml.h>
// After the engine's own header, which its parts need before them.
#include <litehtml/el_text.h>
#include <utf8.h>

#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "engine/ui/font.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/web/page_encoding.h"
#include "engine/ui/web/page_sheet.h"
#include "engine/ui/web/page_style.h"
#include "engine/ui/web/page_text.h"

namespace ui {
namespace {

constexpr int kDefaultFontSize = 20;
constexpr int kBoldWeight = 600;
// Of a line of the engine's font, as its labels set it: the em square reaches this far above the baseline, and the
// leading is shared evenly above and below.
constexpr float kEmTop = 0.88F;
constexpr float kXHeight = 0.52F;
constexpr int kPointsPerInch = 72;
constexpr int kPixelsPerInch = 96;
// A picture that repeats over a box is drawn at most this many times.
constexpr int kMostTiles = 400;

Color ColorOf(litehtml::web_color color) { return Color::FromBytes(color.red, color.green, color.blue, color.alpha); }

PageBox BoxOf(const litehtml::position& position) { return {position.x, position.y, position.width, position.height}; }

// Calls `each` with every code point, and stops at a byte that is not UTF-8.
template <class Each>
void ForEachCodePoint(std::string_view text, Each&& each) {
  auto at = text.begin();
  try {
    while (at != text.end()) {
      const char32_t code = utf8::next(at, text.end());
      each(code);
    }
  } catch (const utf8::exception&) {
  }
}

// Its sheet is only read once loaded, by each document that is read, on whichever thread. A document keeps a pointer to
// it, and one that is no longer wanted may end while the program does, so it is never freed.
litehtml::context& PageContext() {
  static auto* context = [] {
    auto* made = new litehtml::context;
    made->load_master_stylesheet(std::string(kPageDefaultStyle).c_str());
    return made;
  }();
  return *context;
}

// Leaves out the boxes nested past the bounds, as the page's styles have made them, before anything is laid out. The
// tree is walked without recursion, as deep as it is.
int LeaveOutNested(litehtml::element& root, PageBoxBounds bounds) {
  struct Inside {
    litehtml::element* element;
    int tables;
    int fitted;
  };
  std::vector<Inside> left{{&root, 0, 0}};
  int leftOut = 0;
  while (!left.empty()) {
    const Inside at = left.back();
    left.pop_back();
    std::vector<litehtml::element::ptr> past;
    for (int i = 0; i < static_cast<int>(at.element->get_children_count()); ++i) {
      const litehtml::element::ptr child = at.element->get_child(i);
      const litehtml::style_display display = child->get_display();
      if (display == litehtml::display_none) continue;
      const bool isTable = display == litehtml::display_table || display == litehtml::display_inline_table;
      const litehtml::element_position position = child->get_element_position();
      const bool isFitted =
          isTable || display == litehtml::display_inline_block || child->get_float() != litehtml::float_none ||
          position == litehtml::element_position_absolute || position == litehtml::element_position_fixed;
      const Inside inside{child.get(), at.tables + (isTable ? 1 : 0), at.fitted + (isFitted ? 1 : 0)};
      if (inside.tables > bounds.tables || inside.fitted > bounds.fitted) {
        past.push_back(child);
      } else {
        left.push_back(inside);
      }
    }
    for (const litehtml::element::ptr& child : past) at.element->removeChild(child);
    leftOut += static_cast<int>(past.size());
  }
  return leftOut;
}

}  // namespace

namespace detail {

// What the HTML engine asks of the game: letters, pictures, styles and where the page's paints go.
class PageContainer final : public litehtml::document_container {
 public:
  // Fixed boxes are drawn this far down, below any page, so that their paints are told from the page's.
  static constexpr int kFixedTop = 1 << 26;
  // Of a paint or a clip drawn while the fixed boxes are: no page reaches half as far.
  static bool IsFixed(const PageBox& box) { return box.y >= kFixedTop / 2; }

  PageContainer(PageResources& resources, Font& letters) : resources_(&resources), letters_(&letters) {}

  // While the page draws, its fixed boxes are placed by the view's top at kFixedTop.
  void SetDrawing(bool isDrawing) { isDrawing_ = isDrawing; }

  // Where the page came from, against which its links, pictures and style sheets are resolved.
  void SetAddress(std::string url) { address_ = std::move(url); }
  const std::string& Address() const { return address_; }
  void SetEncoding(std::string name) { encoding_ = std::move(name); }
  // The width and height of the view, for the page's client area and media queries.
  void SetViewSize(int width, int height) { viewSize_ = {width, height}; }
  Vec2Int ViewSize() const { return viewSize_; }
  const std::string& Caption() const { return caption_; }
  // What the page's drawing left, and what is drawn next is added to.
  PagePaints TakePaints() { return std::move(paints_); }
  // Before the page is read again: its style sheets are imported anew.
  void ForgetSheets() {
    sheetDepths_.clear();
    sheets_ = SheetReader();
  }

  // Paints past this many are left out.
  void SetMostPaints(int most) { mostPaints_ = most; }
  // Whether text past kMostTextPieces was left out since the page was read.
  bool IsTextCut() const { return textPieces_ > kMostTextPieces; }
  void ForgetText() { textPieces_ = 0; }
  std::string Resolve(const char* url, const char* base) const;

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
  // The frame follows a tapped link by the page's links (PageLayout), without the engine.
  void on_anchor_click(const litehtml::tchar_t* /*url*/, const litehtml::element::ptr& /*el*/) override {}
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
  const PageFontStyle* FontOf(litehtml::uint_ptr handle) const;
  // What of a paint at `box` may show: a fixed box is clipped by no box of the page's flow, which scrolls beneath it,
  // nor the page's by a fixed one.
  PageBox Clip(const PageBox& box) const {
    PageBox clip = kEverywhere;
    for (const PageBox& each : clips_) {
      if (IsFixed(each) == IsFixed(box)) clip = clip.Within(each);
    }
    return clip;
  }
  void Fill(const litehtml::position& box, litehtml::web_color color, int radius = 0);
  void Add(PagePaint paint) {
    if (static_cast<int>(paints_.size()) < mostPaints_) paints_.push_back(std::move(paint));
  }

  static constexpr PageBox kEverywhere{-(1 << 28), -(1 << 28), 1 << 29, 1 << 29};

  PageResources* resources_;
  Font* letters_;
  bool isDrawing_ = false;
  std::string address_;
  // The page's, which its sheets that name none are read in.
  std::string encoding_;
  std::string base_;
  std::string caption_;
  Vec2Int viewSize_{};
  std::vector<PageFontStyle> fonts_;
  std::vector<PageBox> clips_;
  PagePaints paints_;
  int mostPaints_ = PageLayoutBounds{}.paints;
  // The words and spaces that the engine has made elements of.
  int textPieces_ = 0;
  // Of each style sheet imported while the page was read, how deep among the imports it was, and the encoding that it
  // was read in, which its own imports that name none are read in.
  struct Imported {
    int depth = 0;
    std::string encoding;
  };
  std::map<std::string, Imported, std::less<>> sheetDepths_;
  // The rules of the sheets that the page links and imports, within bounds; those of its own style elements were kept
  // within them as the page was read.
  SheetReader sheets_;
};

}  // namespace detail

using detail::PageContainer;

PageBox PageBox::Within(const PageBox& clip) const {
  const int left = std::max(x, clip.x);
  const int top = std::max(y, clip.y);
  const int right = std::min(Right(), clip.Right());
  const int bottom = std::min(Bottom(), clip.Bottom());
  return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

std::string ResolvePageAddress(std::string_view base, std::string_view url) {
  url = Trim(url);
  const std::size_t colon = url.find(':');
  const bool hasScheme = colon != std::string_view::npos && colon > 0 &&
                         url.substr(0, colon).find_first_of("/?#") == std::string_view::npos;
  if (hasScheme || base.empty()) return std::string(url);
  const std::size_t schemeEnd = base.find("://");
  if (schemeEnd == std::string_view::npos) return std::string(url);
  if (url.starts_with("//")) return fmt::format("{}{}", base.substr(0, schemeEnd + 1), url);
  const std::size_t pathStart = std::min(base.find_first_of("/?#", schemeEnd + 3), base.size());
  if (url.starts_with('/')) return fmt::format("{}{}", base.substr(0, pathStart), url);
  // Without its query and fragment, the page's own address.
  const std::string_view page = base.substr(0, std::min(base.find_first_of("?#", pathStart), base.size()));
  // A place on the page is on the page as it was asked for, its query too.
  const std::string_view asked = base.substr(0, std::min(base.find('#', pathStart), base.size()));
  if (url.empty() || url.starts_with('#')) return fmt::format("{}{}", asked, url);
  if (url.starts_with('?')) return fmt::format("{}{}", page, url);
  const std::size_t lastSlash = page.rfind('/');
  const std::string_view folder =
      lastSlash != std::string_view::npos && lastSlash >= pathStart ? page.substr(0, lastSlash + 1) : page;
  std::string whole = fmt::format("{}{}{}", folder, folder.size() == pathStart ? "/" : "", url);
  // "./" and "../" steps of the path, which stay below the host.
  const std::size_t root = pathStart + 1;
  for (std::size_t at; (at = whole.find("/./", root - 1)) != std::string::npos;) whole.erase(at, 2);
  for (std::size_t at; (at = whole.find("/../", root - 1)) != std::string::npos;) {
    const std::size_t before = at > root - 1 ? whole.rfind('/', at - 1) : at;
    whole.erase(before, at + 3 - before);
  }
  return whole;
}

litehtml::uint_ptr PageContainer::create_font(const litehtml::tchar_t* /*faceName*/, int size, int weight,
                                              litehtml::font_style italic, unsigned int decoration,
                                              litehtml::font_metrics* fm) {
  const float pixels = static_cast<float>(std::max(size, 1));
  const int height = RoundToInt(pixels * kLineHeight);
  const int ascent = RoundToInt(pixels * (kEmTop + (kLineHeight - 1) / 2));
  fonts_.push_back({.size = pixels,
                    .bold = weight >= kBoldWeight,
                    .italic = italic == litehtml::fontStyleItalic,
                    .underline = (decoration & litehtml::font_decoration_underline) != 0,
                    .lineThrough = (decoration & litehtml::font_decoration_linethrough) != 0,
                    .baseline = ascent});
  if (fm) {
    fm->height = height;
    fm->ascent = ascent;
    fm->descent = height - ascent;
    fm->x_height = RoundToInt(pixels * kXHeight);
    fm->draw_spaces = fonts_.back().underline || fonts_.back().lineThrough;
  }
  return fonts_.size();
}

const PageFontStyle* PageContainer::FontOf(litehtml::uint_ptr handle) const {
  return handle >= 1 && handle <= fonts_.size() ? &fonts_[handle - 1] : nullptr;
}

int PageContainer::text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) {
  const PageFontStyle* font = FontOf(hFont);
  if (!font || !text) return 0;
  float ems = 0;
  ForEachCodePoint(text, [&](char32_t code) { ems += letters_->Advance(code, font->bold); });
  return RoundToInt(std::ceil(ems * font->size));
}

void PageContainer::draw_text(litehtml::uint_ptr /*hdc*/, const litehtml::tchar_t* text, litehtml::uint_ptr hFont,
                              litehtml::web_color color, const litehtml::position& pos) {
  const PageFontStyle* font = FontOf(hFont);
  if (!font || !text || color.alpha == 0) return;
  Add({.kind = PagePaint::Kind::kText,
       .box = BoxOf(pos),
       .clip = Clip(BoxOf(pos)),
       .color = ColorOf(color),
       .text = text,
       .font = *font});
}

int PageContainer::pt_to_px(int pt) const { return pt * kPixelsPerInch / kPointsPerInch; }

int PageContainer::get_default_font_size() const { return kDefaultFontSize; }

void PageContainer::Fill(const litehtml::position& box, litehtml::web_color color, int radius) {
  if (color.alpha == 0 || box.width <= 0 || box.height <= 0) return;
  Add({.box = BoxOf(box), .clip = Clip(BoxOf(box)), .color = ColorOf(color), .radius = radius});
}

void PageContainer::draw_list_marker(litehtml::uint_ptr /*hdc*/, const litehtml::list_marker& marker) {
  // A bullet is a third of the line's height, in its middle.
  litehtml::position dot = marker.pos;
  const int side = std::max(std::min(dot.width, dot.height) / 3, 2);
  dot.x += (dot.width - side) / 2;
  dot.y += (dot.height - side) / 2;
  dot.width = dot.height = side;
  const bool isRound = marker.marker_type != litehtml::list_style_type_square;
  Fill(dot, marker.color, isRound ? side / 2 : 0);
}

void PageContainer::load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl,
                               bool /*redraw_on_ready*/) {
  if (src && *src) resources_->PictureSize(Resolve(src, baseurl));
}

void PageContainer::get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, litehtml::size& sz) {
  const Vec2Int size = src && *src ? resources_->PictureSize(Resolve(src, baseurl)) : Vec2Int{};
  sz.width = size.x;
  sz.height = size.y;
}

void PageContainer::draw_background(litehtml::uint_ptr /*hdc*/, const litehtml::background_paint& bg) {
  Fill(bg.clip_box, bg.color, bg.border_radius.top_left_x);
  if (bg.image.empty() || bg.image_size.width <= 0 || bg.image_size.height <= 0) return;
  // Drawn by the frame from its own picture of that address.
  const std::string source = Resolve(bg.image.c_str(), bg.baseurl.c_str());
  if (resources_->PictureSize(source) == Vec2Int{}) return;

  const PageBox area = BoxOf(bg.clip_box).Within(Clip(BoxOf(bg.clip_box)));
  const Vec2Int tile(bg.image_size.width, bg.image_size.height);
  const bool repeatsX =
      bg.repeat == litehtml::background_repeat_repeat || bg.repeat == litehtml::background_repeat_repeat_x;
  const bool repeatsY =
      bg.repeat == litehtml::background_repeat_repeat || bg.repeat == litehtml::background_repeat_repeat_y;
  // The first tile at or before the area's corner, when the picture repeats.
  const auto first = [](int at, int start, int step, bool repeats) {
    return repeats ? at - (at - start + step - 1) / step * step : at;
  };
  const int left = first(bg.position_x, area.x, tile.x, repeatsX);
  const int top = first(bg.position_y, area.y, tile.y, repeatsY);
  int tiles = 0;
  for (int y = top; y < area.Bottom() && tiles < kMostTiles; y += tile.y) {
    for (int x = left; x < area.Right() && tiles < kMostTiles; x += tile.x, ++tiles) {
      Add({.kind = PagePaint::Kind::kPicture,
           .box = {x, y, tile.x, tile.y},
           .clip = area,
           .color = Color::White(),
           .source = source});
      if (!repeatsX) break;
    }
    if (!repeatsY) break;
  }
}

void PageContainer::draw_borders(litehtml::uint_ptr /*hdc*/, const litehtml::borders& borders,
                                 const litehtml::position& draw_pos, bool /*root*/) {
  const auto side = [&](const litehtml::border& border, litehtml::position box) {
    if (border.width <= 0 || border.style == litehtml::border_style_none ||
        border.style == litehtml::border_style_hidden) {
      return;
    }
    Fill(box, border.color);
  };
  const litehtml::position& at = draw_pos;
  side(borders.top, {at.x, at.y, at.width, borders.top.width});
  side(borders.bottom, {at.x, at.bottom() - borders.bottom.width, at.width, borders.bottom.width});
  side(borders.left,
       {at.x, at.y + borders.top.width, borders.left.width, at.height - borders.top.width - borders.bottom.width});
  side(borders.right, {at.right() - borders.right.width, at.y + borders.top.width, borders.right.width,
                       at.height - borders.top.width - borders.bottom.width});
}

void PageContainer::set_base_url(const litehtml::tchar_t* base_url) {
  base_ = base_url && *base_url ? ResolvePageAddress(address_, base_url) : "";
}

std::string PageContainer::Resolve(const char* url, const char* base) const {
  const std::string_view page = base_.empty() ? address_ : base_;
  const std::string from = base && *base ? ResolvePageAddress(page, base) : std::string(page);
  return ResolvePageAddress(from, url ? url : "");
}

void PageContainer::transform_text(litehtml::tstring& text, litehtml::text_transform tt) {
  switch (tt) {
    case litehtml::text_transform_uppercase:
      text = ToUpper(text);
      break;
    case litehtml::text_transform_lowercase:
      text = ToLower(text);
      break;
    case litehtml::text_transform_capitalize:
      if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
      break;
    default:
      break;
  }
}

void PageContainer::import_css(litehtml::tstring& text, const litehtml::tstring& url, litehtml::tstring& baseurl) {
  const std::string whole = Resolve(url.c_str(), baseurl.c_str());
  // A sheet's imports are read with the sheet's own address as their base, which tells the importer apart from the
  // page.
  const auto importer = sheetDepths_.find(baseurl);
  const bool isThePages = importer == sheetDepths_.end();
  const int depth = (isThePages ? 0 : importer->second.depth) + 1;
  const std::string referrer = isThePages ? encoding_ : importer->second.encoding;
  text.clear();
  baseurl = whole;
  // A sheet seen before is not applied again, which also ends a sheet that imports itself, however far round.
  if (depth > kDeepestImport) return;
  const auto [imported, isNew] = sheetDepths_.emplace(whole, Imported{.depth = depth});
  if (!isNew) return;
  const std::optional<PageSheetFile> file = resources_->StyleSheet(whole);
  if (!file) return;
  // Read in the encoding that a browser reads it in; bytes that are no text are no sheet.
  const PageEncoding encoding = EncodingOfSheet(file->bytes, file->contentType, referrer);
  imported->second.encoding = encoding.name;
  text = sheets_.Within(AsUtf8(file->bytes, encoding).value_or(""));
}

void PageContainer::set_clip(const litehtml::position& pos, const litehtml::border_radiuses& /*bdr_radius*/,
                             bool valid_x, bool valid_y) {
  PageBox box = BoxOf(pos);
  if (!valid_x) box.x = kEverywhere.x, box.width = kEverywhere.width;
  // Only across, which leaves it to the boxes of its own side.
  if (!valid_y) box.y = IsFixed(box) ? kFixedTop / 2 : kEverywhere.y, box.height = kFixedTop / 2 - kEverywhere.y;
  clips_.push_back(box);
}

void PageContainer::del_clip() {
  if (!clips_.empty()) clips_.pop_back();
}

void PageContainer::get_client_rect(litehtml::position& client) const {
  client = {0, isDrawing_ ? kFixedTop : 0, viewSize_.x, viewSize_.y};
}

std::shared_ptr<litehtml::element> PageContainer::create_element(const litehtml::tchar_t* tag_name,
                                                                 const litehtml::string_map& attributes,
                                                                 const std::shared_ptr<litehtml::document>& doc) {
  // A picture that is missing shows its words instead, as the page's text.
  if (!tag_name || std::string_view(tag_name) != "img") return nullptr;
  const auto source = attributes.find("src");
  const auto words = attributes.find("alt");
  if (source == attributes.end() || words == attributes.end() || Trim(words->second).empty()) return nullptr;
  if (!resources_->IsMissingPicture(Resolve(source->second.c_str(), nullptr))) return nullptr;
  return std::make_shared<litehtml::el_text>(words->second.c_str(), doc);
}

void PageContainer::get_media_features(litehtml::media_features& media) const {
  constexpr int kColourBits = 8;
  media.type = litehtml::media_type_screen;
  media.width = media.device_width = viewSize_.x;
  media.height = media.device_height = viewSize_.y;
  media.color = kColourBits;
  media.monochrome = 0;
  media.color_index = 0;
  media.resolution = kPixelsPerInch;
}

void PageContainer::get_language(litehtml::tstring& language, litehtml::tstring& culture) const {
  language = "zh";
  culture = "zh-Hant";
}

void PageContainer::split_text(const char* text, const std::function<void(const litehtml::tchar_t*)>& on_word,
                               const std::function<void(const litehtml::tchar_t*)>& on_space) {
  // Each piece is an element of the engine's, and past the most of them the text ends.
  const auto piece = [&](const std::function<void(const litehtml::tchar_t*)>& make, std::string_view bytes) {
    if (++textPieces_ <= kMostTextPieces) make(std::string(bytes).c_str());
  };
  SplitPageText(
      text ? text : "", [&](std::string_view word) { piece(on_word, word); },
      [&](std::string_view space) { piece(on_space, space); });
}

PageDocument::PageDocument(PageResources& resources, Font& letters)
    : container_(std::make_unique<PageContainer>(resources, letters)) {}

PageDocument::~PageDocument() = default;

void PageDocument::SetAddress(std::string url) { container_->SetAddress(std::move(url)); }

void PageDocument::SetEncoding(std::string name) { container_->SetEncoding(std::move(name)); }

bool PageDocument::Read(const std::string& html, PageBoxBounds bounds) {
  container_->ForgetSheets();
  container_->ForgetText();
  document_ = litehtml::document::createFromUTF8(html.c_str(), container_.get(), &PageContext());
  const bool isNestedLeftOut = document_ && LeaveOutNested(*document_->root(), bounds) > 0;
  return isNestedLeftOut || container_->IsTextCut();
}

void PageDocument::LayOut(int width, int height) {
  container_->SetViewSize(width, height);
  if (document_) document_->render(width);
}

int PageDocument::Height() const { return document_ ? document_->height() : 0; }

PageDrawing PageDocument::Paint(const PageBox& around, int most) {
  if (!document_) return {};
  PageDrawing drawing;
  container_->SetDrawing(true);
  container_->SetMostPaints(most);
  // The page's flow around the view, and then its fixed boxes where the view is, each left out of the other.
  for (const bool isFixed : {false, true}) {
    const PageBox area =
        isFixed ? PageBox{around.x, PageContainer::kFixedTop, around.width, container_->ViewSize().y} : around;
    const litehtml::position clip(area.x, area.y, area.width, area.height);
    document_->draw(0, 0, 0, &clip);
    PagePaints& paints = isFixed ? drawing.fixed : drawing.scrolled;
    for (PagePaint& paint : container_->TakePaints()) {
      // The engine leaves out most of what is elsewhere, not all.
      if (PageContainer::IsFixed(paint.box) != isFixed || paint.box.Within(paint.clip).Within(area).IsEmpty()) continue;
      if (isFixed) {
        paint.box.y -= PageContainer::kFixedTop;
        paint.clip.y -= PageContainer::kFixedTop;
      }
      paints.push_back(std::move(paint));
    }
    container_->SetMostPaints(most - static_cast<int>(drawing.scrolled.size()));
  }
  container_->SetDrawing(false);
  return drawing;
}

std::string PageDocument::Title() const { return container_->Caption(); }

namespace {

bool IsInFixedBox(const litehtml::element& element) {
  for (const litehtml::element* at = &element; at; at = at->parent().get()) {
    if (at->get_element_position() == litehtml::element_position_fixed) return true;
  }
  return false;
}

}  // namespace

PageLayout PageDocument::Layout(const PageLayoutBounds& bounds) {
  PageLayout layout;
  if (!document_) return layout;
  layout.height = document_->height();
  // The whole page: its flow from far above its top, as a box with a negative margin may begin there.
  constexpr int kFar = 1 << 28;
  PageDrawing drawing = Paint({-kFar, -kFar, 2 * kFar, kFar + layout.height}, bounds.paints);
  layout.scrolled = std::move(drawing.scrolled);
  layout.fixed = std::move(drawing.fixed);

  // The tree in the page's order, without recursion, as deep as it is: with the link that each element lies in.
  struct At {
    const litehtml::element* element;
    const std::string* link;
  };
  std::vector<std::unique_ptr<std::string>> linkUrls;
  std::vector<At> left{{document_->root().get(), nullptr}};
  while (!left.empty()) {
    const At at = left.back();
    left.pop_back();
    const litehtml::element& element = *at.element;
    const std::string_view tag = element.get_tagName();
    const char* own = element.get_attr("id");
    const char* name = tag == "a" ? element.get_attr("name") : nullptr;
    const litehtml::position placed = element.get_placement();
    for (const char* id : {own, name}) {
      if (id && *id && static_cast<int>(layout.places.size()) < bounds.places) {
        layout.places.push_back({.id = id, .top = placed.y});
      }
    }
    const std::string* link = at.link;
    const char* href = tag == "a" ? element.get_attr("href") : nullptr;
    if (href && *href)
      link = linkUrls.emplace_back(std::make_unique<std::string>(container_->Resolve(href, nullptr))).get();
    // A link's words and pictures, and its own box where it is one (a block, or a box of its own in a line).
    const bool isInline = element.get_display() == litehtml::display_inline;
    const bool isLeaf = element.get_children_count() == 0;
    if (link && (isLeaf || (!isInline && link != at.link)) && placed.width > 0 && placed.height > 0 &&
        static_cast<int>(layout.links.size()) < bounds.links) {
      layout.links.push_back({.box = BoxOf(placed), .url = *link, .isFixed = IsInFixedBox(element)});
    }
    for (int i = static_cast<int>(element.get_children_count()) - 1; i >= 0; --i)
      left.push_back({element.get_child(i).get(), link});
  }
  return layout;
}

}  // namespace ui
