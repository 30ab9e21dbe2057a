#include "ui/tutorial/tutorial_mask_ctrl.h"

#include "core/animation/ex_animator.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "engine/base/collections.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"
#include "engine/ui/rects.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/view.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/shared_windows.h"
#include "ui/tutorial/holed_sheet.h"
#include "ui/tutorial/stick_pose.h"
#include "ui/tutorial/tutorial_event_trigger.h"
#include "ui/tutorial/words_place.h"
#include "ui/widgets/cgui_graphics.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/widgets/cgui_touch_trigger.h"

namespace {

// The guide's balloon and pointer over the mask.
struct TutorialMaskView : View<TutorialMaskView> {
  static constexpr ViewPlace kPlaces[] = {{"Tutorial/GUI/Tutorial_Mask", ""}};
  using View::View;

  Ref<Node> Serif = Bind("Serif");
  Ref<Node> SerifWindow = Bind("Serif/SerifWindow");
  Ref<ExAnimator> SerifAnime = Bind<ExAnimator>("Serif");
  Ref<CguiRawImageCtrl> Icon_Chara = Bind<CguiRawImageCtrl>("Serif/Chara/Icon_Chara");
  Ref<CguiTextCtrl> Txt_Serif = Bind<CguiTextCtrl>("Serif/SerifWindow/Txt_Serif");
  Ref<Node> Txt_Touch = Bind("Serif/SerifWindow/Txt_Touch");
  Ref<Node> Stick = Bind("Stick");
};

constexpr std::int64_t InvalidMessageSkipTickInterval = 2'000'000;
constexpr float kDarkening = 0.5F;
// The guide's panel's height beside its portrait.
constexpr float kSerifHeight = 144;
// Half of the guide's panel at its widest.
const Vec2 kSerifOffset(360, kSerifHeight / 2);
// The panel is as wide as its longest words need, beside the portrait, between these widths; it keeps its portrait's
// side where it was asked to stand.
constexpr float kSerifNarrowest = 360;
constexpr float kSerifWidest = 720;
// The portrait's column, and the words' own margins, across and up.
constexpr float kSerifPortraitColumn = 152;
const Vec2 kSerifWordsMargins(24 + 48, 12 + 12);
const float kSerifBesideWords = kSerifPortraitColumn + kSerifWordsMargins.x;
// Where no layout beside the portrait finds room: how much narrower each next one is, the narrowest words alone, and
// the lowest panel.
constexpr float kSerifNarrowing = 24;
constexpr float kSerifNarrowestWords = 120;
constexpr float kSerifLowest = 72;
// What takes taps over more than this share of the screen is a backdrop, which the words may cover.
constexpr float kTappedShare = 0.25F;
// How long the words keep stepping aside from a screen that comes in under them.
constexpr int kSettlingFrames = 45;
// How far the pointer pokes out beyond its own length.
constexpr float kStickPoke = 18;
// The frame of the guide's panel beyond its place.
constexpr float kSerifFrame = 12;
// The rounding of the kit's buttons, panels and cards, which a hole takes so that no square corner of what lies behind
// them shows undarkened.
constexpr float kHoleCornerRadius = 22;

// A round button is drawn from a sprite without slices on an element as wide as it is tall; the hole is round too.
float CornerRadiusOf(const Node& element) {
  const Vec2 size = element.GetRect().Size();
  if (std::abs(size.x - size.y) >= 1) return kHoleCornerRadius;
  for (const Ref<ui::Image>& image : element.GetAllInChildren<ui::Image>()) {
    const Vec2 drawn = image->GetNode().GetRect().Size();
    if (image->GetSprite() && image->GetSprite()->Border() == ui::Insets(0) &&
        glm::all(glm::lessThan(glm::abs(drawn - size), Vec2(1)))) {
      return size.x / 2;
    }
  }
  return kHoleCornerRadius;
}

}  // namespace

REGISTER_COMPONENT(TutorialMaskCtrl);

TutorialMaskCtrl& CanvasManager::HdlTutorialMaskCtrl() {
  return Windows().Get<TutorialMaskCtrl>(WindowId::TutorialMask, [](TutorialMaskCtrl& mask) { mask.SetEnable(false); });
}

void TutorialMaskCtrl::OnCreate() {
  Node& root = GetNode();
  sheets_ = {maskImage};
  for (const Ref<Node>& child : root.Children()) {
    if (child->Name().starts_with("OutFrame")) sheets_.emplace_back(child->Require<ui::Graphic>());
  }
  for (const Ref<ui::Graphic>& sheet : sheets_) {
    sheet->GetNode().Add<CguiTouchTrigger>().AddListener({this, &TutorialMaskCtrl::OnTouchMask});
  }
  for (const Ref<CguiCollider>& collider : frameCollider) {
    collider->GetNode().Require<TutorialEventTrigger>().overlay = root;
  }
  holes_.resize(frameCollider.size());

  const TutorialMaskView view(root);
  serifRT_ = view.Serif;
  serifWindow_ = view.SerifWindow;
  stickRT_ = view.Stick;
  tutorialSerifAnime_ = view.SerifAnime;
  infoCharaImage_ = view.Icon_Chara;
  infoMessageText_ = view.Txt_Serif;
  touchNextObj_ = view.Txt_Touch;
}

void TutorialMaskCtrl::SetEnable(bool isEnable) {
  SetMaskEnable(true);
  GetNode().SetActive(isEnable);
}

void TutorialMaskCtrl::SetMaskEnable(bool isEnable) const {
  for (const Ref<ui::Graphic>& sheet : sheets_) sheet->GetNode().SetActive(isEnable);
}

void TutorialMaskCtrl::SetBlackMask(bool isDisp) const {
  SetMaskEnable(true);
  for (const Ref<ui::Graphic>& sheet : sheets_) sheet->SetColor({0, 0, 0, isDisp ? kDarkening : 0});
}

bool TutorialMaskCtrl::HasHole(int index) const { return index >= 0 && index < Count(holes_); }

void TutorialMaskCtrl::SetFrame(int index, bool isDisp, std::optional<Rect> rect, bool isCollThrough) {
  if (!HasHole(index)) return;
  OpenHole(index, {.rect = isDisp && rect && rect->height > 0 ? *rect : Rect{}, .cornerRadius = kHoleCornerRadius},
           isCollThrough);
  if (index == 0 && isDisp) SoundManager::Play("prd_se_tutorial_emphasis");
}

void TutorialMaskCtrl::SetFrame(int index, const Node& element, bool isCollThrough, float scaleX, float scaleY) {
  if (HasHole(index)) {
    OpenHole(index, {.element = element, .scale = {scaleX, scaleY}, .cornerRadius = CornerRadiusOf(element)},
             isCollThrough);
  }
}

void TutorialMaskCtrl::OpenHole(int index, const Hole& hole, bool isCollThrough) {
  holes_.at(index) = hole;
  frameCollider.at(index)->raycast = isCollThrough;
  SetFrame(index);
}

void TutorialMaskCtrl::SetFrame(int index) {
  Hole& hole = holes_.at(index);
  if (hole.element) {
    const Vec2 corner = CornerOf(*hole.element);
    const Vec2 opposite = corner + hole.element->GetRect().Size() * hole.scale;
    hole.rect = Rect::Between(glm::min(corner, opposite), glm::max(corner, opposite));
  }
  maskImage->SetHoles(Select(holes_, [](const Hole& each) {
    return HoledSheet::Hole{each.rect, each.cornerRadius * std::min(std::abs(each.scale.x), std::abs(each.scale.y))};
  }));

  Node& collider = frameCollider.at(index)->GetNode();
  collider.SetActive(hole.rect.height > 0);
  collider.GetRect().SetAnchoredPosition({hole.rect.x, hole.rect.y});
  collider.GetRect().SetSizeDelta(hole.rect.Size());
  KeepWordsClear();
}

// By way of the screen, since the element may lie on any layer.
Vec2 TutorialMaskCtrl::CornerOf(const Node& element) const {
  const Rect onScreen = ui::ScreenRect(element);
  const Rect& bounds = GetNode().GetRect().Bounds();
  return ui::ScreenToLocal(GetNode(), {onScreen.x, onScreen.y}).value_or(Vec2()) - Vec2(bounds.x, bounds.y);
}

Rect TutorialMaskCtrl::PlaceOf(const Node& element) const {
  const Vec2 corner = CornerOf(element);
  return Rect::Between(corner, corner + element.GetRect().Size());
}

void TutorialMaskCtrl::SetCharaInfo(CharaInfoParameter param) {
  using enum CharaDispType;
  if (!param.charaImagePath.empty()) infoCharaImage_->SetRawImage(param.charaImagePath);
  if (param.postion) serifRT_->GetRect().SetAnchoredPosition(*param.postion + kSerifOffset);
  infoCharaImage_->GetNode().Parent()->SetActive(param.dispInfoChara);

  if (param.postion) askedPlace_ = *param.postion + kSerifOffset;

  const CharaDispType type = param.dispType;
  const Callback<> leave(this, [this, done = param.finishCallBack] {
    serifRT_->SetActive(false);
    done();
  });
  if (type == OUT && serifRT_->IsActiveInHierarchy()) {
    tutorialSerifAnime_->ExPlayAnimation(ExCguiStatus::END, leave);
  } else if (type == OUT || type == OUT_QUICK) {
    leave();
  }
  if (type != IN && type != IN_QUICK) return;

  charaInfoParameter_ = std::move(param);
  messageStep_ = 0;
  touchNextObj_->SetActive(false);
  serifRT_->SetActive(true);
  PlaceWords();
  if (stickTarget_ && stickRT_->IsActive()) PlaceStick();
  ShowMessage();
  if (type == IN) {
    tutorialSerifAnime_->ExPlayAnimation(ExCguiStatus::START, {this, &TutorialMaskCtrl::AwaitTouchOrFinish});
  } else {
    tutorialSerifAnime_->ExPauseAnimation(ExCguiStatus::END);
    AwaitTouchOrFinish();
  }
}

void TutorialMaskCtrl::ShowMessage() {
  infoMessageText_->SetText(charaInfoParameter_->messageList.at(messageStep_));
  invalidMessageSkipTick_ = TimeManager::Now().ticks + InvalidMessageSkipTickInterval;
}

void TutorialMaskCtrl::AwaitTouchOrFinish() {
  if (!charaInfoParameter_) return;
  const bool isLast = messageStep_ + 1 >= Count(charaInfoParameter_->messageList);
  const bool awaitsTouch = !isLast || charaInfoParameter_->enableTouchNext;
  touchNextObj_->SetActive(awaitsTouch);
  if (!awaitsTouch) Finish();
}

// The callback may show the next messages, so these are let go of first.
void TutorialMaskCtrl::Finish() { std::exchange(charaInfoParameter_, std::nullopt)->finishCallBack(); }

void TutorialMaskCtrl::OnTouchMask() {
  if (!charaInfoParameter_ || !touchNextObj_->IsActive() || invalidMessageSkipTick_ >= TimeManager::Now().ticks) return;
  SoundManager::Play("prd_se_click");
  if (++messageStep_ >= Count(charaInfoParameter_->messageList)) return Finish();
  ShowMessage();
  AwaitTouchOrFinish();
}

void TutorialMaskCtrl::SetStickCursor(bool isDisp, std::optional<Vec2> position, std::optional<Vec3> angles,
                                      std::optional<Vec2> offset) {
  stickTarget_ = nullptr;
  ShowStick(isDisp, position, angles, offset);
}

void TutorialMaskCtrl::ShowStick(bool isDisp, std::optional<Vec2> position, std::optional<Vec3> angles,
                                 std::optional<Vec2> offset) const {
  stickRT_->SetActive(isDisp);
  RectTransform& rect = stickRT_->GetRect();
  rect.SetAnchoredPosition(position.value_or(rect.AnchoredPosition()) + offset.value_or(Vec2()));
  if (angles) stickRT_->SetLocalEuler(*angles);
}

void TutorialMaskCtrl::SetStickCursor(const Node& element, float scaleX) {
  stickTarget_ = element;
  stickScale_ = scaleX;
  KeepWordsClear();
  PlaceStick();
}

void TutorialMaskCtrl::PlaceStick() {
  const Rect target = PlaceOf(*stickTarget_);
  const Vec2 size = target.Size();
  StickPose pose = StickPoseFor(target, Rect::Between(Vec2(), GetNode().GetRect().Size()), WordsPlace(),
                                stickRT_->GetRect().Size() + Vec2(0, kStickPoke));
  // A negative scale names the share of the width left of the corner, where the pointer leans in the guide's way.
  if (stickScale_ < 0) pose = {kStickPoses[0].tilt, {stickScale_, kStickPoses[0].spot.y}};
  ShowStick(true, target.Min(), Vec3(0, 0, pose.tilt), size * pose.spot);
}

// The natural layout first, the portrait beside words on as few lines as the widest panel allows; then, for a screen
// with no room for it, narrower ones whose words take more lines beside the portrait, and then the words alone, ever
// narrower and taller.
std::vector<TutorialMaskCtrl::SerifLayout> TutorialMaskCtrl::SerifLayouts() const {
  const ui::Label& label = infoMessageText_->GetLabel();
  const std::vector<std::string>& messages = charaInfoParameter_->messageList;
  float widest = 0;
  for (const std::string& message : messages) widest = std::max(widest, label.WidthOf(message));
  const auto tallest = [&](float width) {
    float height = 0;
    for (const std::string& message : messages) {
      height = std::max(height, ui::MeasureText(message, label.Style(), width).y);
    }
    return std::ceil(height);
  };
  const float natural = std::clamp(std::ceil(widest) + kSerifBesideWords, kSerifNarrowest, kSerifWidest);
  std::vector<SerifLayout> layouts{{{natural, kSerifHeight}, true}};
  for (float width = natural - kSerifNarrowing; width >= kSerifNarrowest; width -= kSerifNarrowing) {
    if (tallest(width - kSerifBesideWords) > kSerifHeight - kSerifWordsMargins.y) break;
    layouts.push_back({{width, kSerifHeight}, true});
  }
  const float alone = std::min(std::ceil(widest) + kSerifWordsMargins.x, kSerifWidest);
  for (float width = alone; width - kSerifWordsMargins.x >= kSerifNarrowestWords; width -= kSerifNarrowing) {
    const float height = std::max(tallest(width - kSerifWordsMargins.x) + kSerifWordsMargins.y, kSerifLowest);
    layouts.push_back({{width, height}, false});
  }
  return layouts;
}

void TutorialMaskCtrl::PlaceWords() {
  serifLayouts_ = SerifLayouts();
  serifPortrait_ = charaInfoParameter_->dispInfoChara;
  StandWords();
  settlingFrames_ = kSettlingFrames;
}

void TutorialMaskCtrl::StandWords() {
  RectTransform& rect = serifRT_->GetRect();
  // Where the step asked the widest panel to stand: each layout keeps its lower left corner there.
  const Vec2 asked = askedPlace_.value_or(rect.AnchoredPosition());
  const Vec2 corner = asked - Vec2(kSerifWidest, kSerifHeight) / 2.0F;
  const std::vector<WordsShape> shapes = Select(serifLayouts_, [&corner](const SerifLayout& layout) {
    return WordsShape{corner + layout.size / 2.0F, layout.size + Vec2(2 * kSerifFrame)};
  });
  wordsKeptOff_ = WordsKeepOff();
  const WordsPlacing placing = WordsPlaceFor(shapes, Rect::Between(Vec2(), GetNode().GetRect().Size()), wordsKeptOff_);
  const SerifLayout& layout = serifLayouts_.at(placing.shape);
  rect.SetSizeDelta(layout.size);
  rect.SetAnchoredPosition(placing.centre);
  serifWindow_->GetRect().SetOffsets({layout.portrait ? kSerifPortraitColumn : 0, 0}, {0, 0});
  infoCharaImage_->GetNode().Parent()->SetActive(layout.portrait && serifPortrait_);
}

// The words still show after their last touch while the step goes on to frame what they spoke of: a hole or a pointer
// that comes where they stand sends them aside.
void TutorialMaskCtrl::KeepWordsClear() {
  const std::optional<Rect> words = WordsPlace();
  if (!words || serifLayouts_.empty() || !WordsMeet(*words, WordsKeepOff().never)) return;
  StandWords();
}

// Never what the guide frames, nor the pointer where it leans in its own way; and, where there is any room, not the
// words and what may be tapped that show on the screen beside the overlay: a button, an icon, a card, but not a
// backdrop that takes the taps of a whole screen, nor a list's ground between its rows, nor what lies under a window
// or its veil, drawn later, that takes the taps there.
WordsKeepOff TutorialMaskCtrl::WordsKeepOff() const {
  ::WordsKeepOff keepOff;
  for (const Hole& hole : holes_) {
    if (hole.rect.width > 0 && hole.rect.height > 0) keepOff.never.push_back(hole.rect);
  }
  if (stickTarget_ || stickRT_->IsActive()) {
    const Vec2 size = stickRT_->GetRect().Size() + Vec2(0, kStickPoke);
    if (stickTarget_) {
      const Rect target = PlaceOf(*stickTarget_);
      const StickPose& pose = kStickPoses[0];
      keepOff.never.push_back(StickBounds(target.Min() + target.Size() * pose.spot, pose.tilt, size));
    } else {
      keepOff.never.push_back(StickBounds(stickRT_->GetRect().AnchoredPosition(), stickRT_->LocalEuler().z, size));
    }
  }
  const Rect& bounds = GetNode().GetRect().Bounds();
  const Vec2 origin(bounds.x, bounds.y);
  const Vec2 screen = GetNode().GetRect().Size();
  std::vector<ui::VisibleGraphic> shown = ui::VisibleGraphics();
  std::erase_if(shown, [this](const ui::VisibleGraphic& each) { return each.graphic->GetNode().IsWithin(GetNode()); });
  const auto contains = [](const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x && inner.Max().y <= outer.Max().y;
  };
  for (auto each = shown.begin(); each != shown.end(); ++each) {
    const bool covered = std::any_of(std::next(each), shown.end(), [&](const ui::VisibleGraphic& later) {
      return later.graphic->raycast && contains(later.rect, each->rect);
    });
    if (covered) continue;
    const std::optional<Vec2> low = ui::ScreenToLocal(GetNode(), each->rect.Min());
    const std::optional<Vec2> high = ui::ScreenToLocal(GetNode(), each->rect.Max());
    if (!low || !high) continue;
    // In the overlay's places, whose share of the screen does not change with the screen's size.
    const Rect place = Rect::Between(glm::min(*low, *high) - origin, glm::max(*low, *high) - origin);
    const bool tapped = each->graphic->raycast && !each->graphic->GetNode().Peek<ui::ScrollView>() &&
                        place.width * place.height < kTappedShare * screen.x * screen.y;
    if (!each->text.empty() || tapped) keepOff.avoid.push_back(place);
  }
  return keepOff;
}

// The screen that the words speak of may still be coming in: while it settles, they step aside from what comes under
// them.
void TutorialMaskCtrl::Update() {
  if (settlingFrames_ <= 0 || !charaInfoParameter_ || !serifRT_->IsActiveInHierarchy()) return;
  --settlingFrames_;
  ::WordsKeepOff keepOff = WordsKeepOff();
  if (keepOff.never == wordsKeptOff_.never && keepOff.avoid == wordsKeptOff_.avoid) return;
  const std::optional<Rect> words = WordsPlace();
  if (!WordsMeet(*words, keepOff.never) && !WordsMeet(*words, keepOff.avoid)) {
    wordsKeptOff_ = std::move(keepOff);
    return;
  }
  const int left = settlingFrames_;
  PlaceWords();
  settlingFrames_ = left;
  if (stickTarget_ && stickRT_->IsActive()) PlaceStick();
}

std::optional<Rect> TutorialMaskCtrl::WordsPlace() const {
  if (!serifRT_->IsActive()) return std::nullopt;
  const RectTransform& rect = serifRT_->GetRect();
  const Vec2 half = rect.Size() / 2.0F + kSerifFrame;
  return Rect::Between(rect.AnchoredPosition() - half, rect.AnchoredPosition() + half);
}
