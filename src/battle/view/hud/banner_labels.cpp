/*
 * Dresses a banner for a label: the constructor gathers the text nodes directly under Content
 * once, and LabelBanner then swaps the clip and switches those texts on or off.
 */
#include "battle/view/hud/banner_labels.h"

#include <algorithm>
#include <string>

#include "engine/scene/node.h"

namespace battle {

namespace {

constexpr std::string_view kText = "Text";
constexpr std::string_view kLabelledText = "Text_";

}  // namespace

BannerView::BannerView(views::PartNode part) : View(part) {
  if (!Content) return;
  for (const Ref<Node>& text : Content->Children()) {
    const std::string& name = text->Name();
    if (!name.starts_with(kText)) continue;
    const bool labelled = name.starts_with(kLabelledText);
    // A name such as "TextShadow" is kept too, neither labelled nor plain, so LabelBanner hides
    // it.
    texts.push_back({.node = text,
                     .label = labelled ? name.substr(kLabelledText.size()) : std::string(),
                     .labelled = labelled,
                     .plain = name == kText});
  }
}

void LabelBanner(const BannerView& banner, const std::string& label) {
  if (banner.clips) banner.clips->Replace(label);
  if (!banner.Content) return;
  // The label's own text, else the plain one.
  const auto own = std::ranges::find_if(
      banner.texts, [&label](const BannerView::Text& text) { return text.labelled && text.label == label; });
  for (const BannerView::Text& text : banner.texts) {
    // Comparing addresses shows just the first of two texts that share a label.
    if (text.node) text.node->SetActive(own != banner.texts.end() ? &text == &*own : text.plain);
  }
}

}  // namespace battle
