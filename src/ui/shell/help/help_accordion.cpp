/*
 * Builds a list in which at most one chapter and one of its topics are open. A click only leaves a
 * Tap; Effects takes it, closes what is in the way and opens the new choice over several frames,
 * while Reset reaches the same state at once. Both ways change the selected indices and the two
 * shares, and Arrange turns these into positions, so it must run after either changes. A topic
 * opens after its chapter and closes before it, because its index counts within that chapter.
 * ResizeContent then sets the height to scroll.
 */
#include "ui/shell/help/help_accordion.h"

#include "assets/asset_manager.h"
#include "engine/base/scope_guard.h"
#include "engine/base/waits.h"
#include "engine/templates/template.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

namespace {

constexpr float SPACE_SIZE_B = 15;
// Also the gap below an open page.
constexpr float SPACE_SIZE_S = 8;
// Frames; closing takes as many.
constexpr int OPEN_TIME = 4;
constexpr float kPageSpacing = 10;
constexpr float kBottomMargin = 25;

Shared<Template> Part(std::string_view path) { return AssetManager::GetAssetData<Template>(std::string(path)); }

float HeightOf(const Node& node) { return node.GetRect().SizeDelta().y; }
void SetHeight(Node& node, float height) { node.GetRect().SetSizeDelta({node.GetRect().SizeDelta().x, height}); }
// Depth counts downwards while y grows upwards, hence the minus; x goes back to 0.
void PlaceAt(Node& node, float depth) { node.GetRect().SetAnchoredPosition({0, -depth}); }

}  // namespace

HelpAccordion::HelpAccordion(Node& content, std::vector<HelpBigLabelData> labels)
    : helpBigLabelList_(std::move(labels)),
      ContentRect_(content),
      content_(content),
      page_(Part(PageView::kPlaces[0].templatePath)->Instantiate(content)),
      guiText_(page_.root),
      bigHeight_(HeightOf(Part(kBigBar)->Root()) + SPACE_SIZE_B),
      smallHeight_(HeightOf(Part(kSmallBar)->Root()) + SPACE_SIZE_S) {
  guiText_->SetName("Help_Txt");
  guiText_->SetAsFirstSibling();
  labelBList_ = MakeBars(kBigBar, *content_.BigGroup, Count(helpBigLabelList_), true);
  int mostTopics = 0;
  for (int i = 0; i < Count(labelBList_); ++i) {
    labelBList_[i].Txt->SetText(helpBigLabelList_[i].title);
    mostTopics = std::max(mostTopics, Count(helpBigLabelList_[i].smallLabelList));
  }
  // All chapters share one set of topic bars, as long as the longest list: chapters with 3, 7 and
  // 5 topics need 7 bars. BeginOpenBig gives them new titles and Arrange hides those left over.
  labelSList_ = MakeBars(kSmallBar, *content_.SamllGroup, mostTopics, false);
  Reset(kNone);
}

void HelpAccordion::SetArrow(const BarView& bar, bool open) {
  bar.Arrow->SetImageByName(open ? "btn_yaji_act" : "btn_yaji_nor");
}

std::vector<HelpAccordion::BarView> HelpAccordion::MakeBars(std::string_view kind, Node& group, int count, bool isBig) {
  std::vector<BarView> bars;
  for (int index = 0; index < count; ++index) {
    const BarView& bar = bars.emplace_back(Part(kind)->Instantiate(group));
    bar.root->SetName(std::to_string(index));
    // A click during an effect, or while another click waits, is dropped, not queued. The listener
    // keeps the index and not the bar, since the bars can move in memory as the vector grows.
    bar.button->AddOnClickListener({this, [this, isBig, index] {
                                      if (!effectRuns_ && !tapped_) tapped_ = Tap{isBig, index};
                                    }});
  }
  return bars;
}

void HelpAccordion::Reset(int helpId) {
  tapped_.reset();
  CloseSmallNow();
  CloseBigNow();
  Arrange();
  ResizeContent();
  PlaceAt(*ContentRect_, 0);

  // An id below 1 leaves everything closed. Otherwise the first chapter wins that has the id
  // itself or holds a topic with it.
  for (int big = 0; helpId >= 1 && big < Count(helpBigLabelList_); ++big) {
    const HelpBigLabelData& chapter = helpBigLabelList_[big];
    const int small = IndexWhere(chapter.smallLabelList, [&](const auto& topic) { return topic.id == helpId; });
    if (chapter.id != helpId && small == kNone) continue;
    LabelEffectNow(true, big);
    if (small != kNone) LabelEffectNow(false, small);
    // The chapter at index 2 lies at y = -2 * bigHeight_; PlaceAt negates that, so the content
    // moves up by the two bars before it.
    PlaceAt(*ContentRect_, labelBList_[big].root->GetRect().AnchoredPosition().y);
    return;
  }
}

Routine HelpAccordion::Effects(Callback<bool()> over) {
  for (;;) {
    co_await Until([&] { return over() || tapped_; });
    // A request to stop goes before a waiting tap, which stays until the next Reset clears it.
    if (over()) co_return;
    const Tap tap = *std::exchange(tapped_, std::nullopt);
    effectRuns_ = true;
    // Also runs if the routine is destroyed midway, so that later clicks are heard again.
    const ScopeGuard ended([this] { effectRuns_ = false; });
    // A stopped effect can leave a share between 0 and 1 with its index still set; the next Reset
    // closes from there.
    co_await FinishedBefore(LabelEffect(tap.isBig, tap.index), over);
  }
}

Routine HelpAccordion::LabelEffect(bool isBig, int index) {
  // Read first, because the closing steps below set the index to kNone. With topic 1 open, a tap
  // on 1 only closes it, and a tap on 3 closes 1, then opens 3.
  const bool wasOpen = index == (isBig ? selectBigIndex_ : selectSmallndex_);
  co_await LabelEffectCloseSmall();
  if (isBig) co_await LabelEffectCloseBig();
  if (!wasOpen) co_await (isBig ? LabelEffectOpenBig(index) : LabelEffectOpenSmall(index));
  ResizeContent();
}

void HelpAccordion::LabelEffectNow(bool isBig, int index) {
  const bool wasOpen = index == (isBig ? selectBigIndex_ : selectSmallndex_);
  CloseSmallNow();
  if (isBig) CloseBigNow();
  if (!wasOpen) {
    if (isBig) {
      BeginOpenBig(index);
      SlideNow(&bigShare_, true);
    } else {
      BeginOpenSmall(index);
      SlideNow(&smallShare_, true);
    }
  }
  ResizeContent();
}

void HelpAccordion::BeginOpenBig(int index) {
  selectBigIndex_ = index;
  const BarView& bar = labelBList_.at(index);
  SetArrow(bar, true);
  bar.root->SetAsLastSibling();
  content_.SamllGroup->SetParent(*bar.Anchor);
  for (int i = 0; i < Count(Topics()); ++i) labelSList_[i].Txt->SetText(Topics()[i].title);
}

Routine HelpAccordion::LabelEffectOpenBig(int index) {
  BeginOpenBig(index);
  co_await Slide(&bigShare_, true);
}

Routine HelpAccordion::LabelEffectCloseBig() {
  if (selectBigIndex_ == kNone) co_return;
  SetArrow(labelBList_[selectBigIndex_], false);
  co_await Slide(&bigShare_, false);
  selectBigIndex_ = kNone;
  // The last step of the slide still counts the chapter's topics, so their bars are active at
  // share 0; this pass, with no chapter selected, hides them.
  Arrange();
}

void HelpAccordion::CloseBigNow() {
  if (selectBigIndex_ == kNone) return;
  SetArrow(labelBList_[selectBigIndex_], false);
  SlideNow(&bigShare_, false);
  selectBigIndex_ = kNone;
  Arrange();
}

void HelpAccordion::BeginOpenSmall(int index) {
  selectSmallndex_ = index;
  SetArrow(labelSList_.at(index), true);
  // The page must have its final height before the slide starts, as Arrange measures it in each
  // step.
  FillPage(Topics().at(index));
}

Routine HelpAccordion::LabelEffectOpenSmall(int index) {
  BeginOpenSmall(index);
  co_await Slide(&smallShare_, true);
}

Routine HelpAccordion::LabelEffectCloseSmall() {
  if (selectSmallndex_ == kNone) co_return;
  SetArrow(labelSList_[selectSmallndex_], false);
  co_await Slide(&smallShare_, false);
  selectSmallndex_ = kNone;
  Arrange();
}

void HelpAccordion::CloseSmallNow() {
  if (selectSmallndex_ == kNone) return;
  SetArrow(labelSList_[selectSmallndex_], false);
  SlideNow(&smallShare_, false);
  selectSmallndex_ = kNone;
  Arrange();
}

// With OPEN_TIME at 4, cnt from 0 to 4 gives 0, 0.25, 0.5, 0.75 and 1 when opening, and the same
// values backwards when closing.
void HelpAccordion::SlideTo(float* share, bool opening, int cnt) const {
  *share = static_cast<float>(opening ? cnt : OPEN_TIME - cnt) / OPEN_TIME;
  Arrange();
}

Routine HelpAccordion::Slide(float* share, bool opening) {
  for (int cnt = 0; cnt <= OPEN_TIME; ++cnt) {
    SlideTo(share, opening, cnt);
    co_await NextFrame();
  }
}

void HelpAccordion::SlideNow(float* share, bool opening) const {
  for (int cnt = 0; cnt <= OPEN_TIME; ++cnt) SlideTo(share, opening, cnt);
}

// Stacks the parts from the top; an empty one is hidden and takes no room. A text 40 high at depth
// 10 puts a picture 405 high at 60, the next part would start at 475, and without one the page is
// 485 high.
void HelpAccordion::FillPage(const HelpSmallLabelData& topic) const {
  float depth = kPageSpacing;
  const auto stack = [&](Node& part, bool shown) {
    part.SetActive(shown);
    PlaceAt(part, depth);
    if (shown) depth += HeightOf(part) + kPageSpacing;
  };
  for (int slot = 0; slot < HelpSmallLabelData::ARRAY_SIZE; ++slot) {
    CguiTextCtrl& text = *page_.Text.at(slot);
    text.SetText(topic.text[slot]);
    SetHeight(text.GetNode(), text.GetLabel().PreferredHeight());
    stack(text.GetNode(), !topic.text[slot].empty());

    CguiRawImageCtrl& picture = *page_.Image.at(slot);
    picture.SetRawImage(topic.image[slot]);
    picture.GetNode().GetRect().SetSizeDelta(ImagePath2Size(topic.image[slot]));
    stack(picture.GetNode(), !topic.image[slot].empty());
  }
  SetHeight(*guiText_, depth + kPageSpacing);
}

void HelpAccordion::Arrange() const {
  const int topics = selectBigIndex_ == kNone ? 0 : Count(Topics());
  const bool hasPage = selectSmallndex_ != kNone;
  const float pageRoom = hasPage ? HeightOf(*guiText_) + SPACE_SIZE_S : 0;
  const float pageShown = pageRoom * smallShare_;
  const auto rows = [](int count, float pitch) { return static_cast<float>(count) * pitch; };

  for (int i = 0; i < Count(labelSList_); ++i) {
    labelSList_[i].root->SetActive(i < topics);
    // With a pitch of 50 and the chapter half open, the bars lie at 25, 50, 75. Those after the
    // open topic also make way for the page. With no topic open the index is -1 and each bar
    // passes the test, but pageShown is 0.
    PlaceAt(*labelSList_[i].root, rows(i + 1, smallHeight_) * bigShare_ + (i > selectSmallndex_ ? pageShown : 0));
  }
  const float chapterShown = rows(topics, smallHeight_) * bigShare_ + pageShown;
  for (int i = 0; i < Count(labelBList_); ++i)
    PlaceAt(*labelBList_[i].root, rows(i, bigHeight_) + (i > selectBigIndex_ ? chapterShown : 0));

  // Takes the chapter as fully open, which holds because a topic is open only while its chapter
  // is.
  const float pageTop = rows(selectBigIndex_ + 1, bigHeight_) + rows(selectSmallndex_ + 1, smallHeight_);
  guiText_->SetActive(hasPage);
  // The page slides down into place: with pageTop 400 and pageRoom 300 it lies at 175 for a share
  // of 0.25 and at 400 for 1. TextGroup spans the strip from 100 to 400 meanwhile.
  PlaceAt(*guiText_, pageTop - pageRoom + pageShown);
  content_.TextGroup->SetActive(hasPage && smallShare_ < 1);
  SetHeight(*content_.TextGroup, pageRoom);
  PlaceAt(*content_.TextGroup, pageTop - pageRoom);
}

// Counts full heights and ignores the shares, so it belongs after a change, not in its steps.
void HelpAccordion::ResizeContent() const {
  float height = bigHeight_ * static_cast<float>(labelBList_.size()) + kBottomMargin;
  if (selectBigIndex_ != kNone) height += smallHeight_ * static_cast<float>(Topics().size());
  if (selectSmallndex_ != kNone) height += HeightOf(*guiText_);
  SetHeight(*ContentRect_, height);
}
