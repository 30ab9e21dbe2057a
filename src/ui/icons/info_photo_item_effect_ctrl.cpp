/*
 * Pages through the effects of a set of photos: first the item bonuses, two to a page, then the
 * extra lottery draws. Both Setup methods fill PhotoBonusResults and hand over to Begin, which
 * counts the draws, draws page 0 and starts the animators. An animator's callback raises
 * SwitchFlag_, and the next Update turns the page, redraws it and starts the animators again.
 * PhotoBonusResults, bonusDrawNum and page_ must be set before UpdateIcon runs, as it draws from
 * them.
 */
#include "ui/icons/info_photo_item_effect_ctrl.h"

#include "core/animation/ex_animator.h"
#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "engine/base/numbers.h"
#include "ui/icons/icon_parts.h"

REGISTER_COMPONENT(InfoPhotoItemEffectCtrl);

using namespace IconParts;

namespace {

constexpr int kSlots = 2;
constexpr int kEarnMoreMark = 1;
constexpr int kLotteryMoreMark = 2;
// Bonuses count in hundredths of a percent.
constexpr float kPerPercent = 100;

struct DropPhoto {
  PhotoDropItemData drop;
  bool limitReached = false;
};

// Those of the photos that earn extra draws now, or would at a higher rank.
std::vector<DropPhoto> DropPhotosOf(const DataManagerPhoto::PhotoList& photos) {
  const std::vector<PhotoDropItemData> drops = DataManager::DmPhoto().GetPhotoQuestDropItemList(TimeManager::Now());
  std::vector<DropPhoto> found;
  for (const Shared<PhotoPackData>& photo : photos) {
    if (!photo || photo->IsInvalid()) continue;
    const PhotoDynamicData& own = photo->dynamicData;
    // Photos without a running drop are left out. Two copies of one photo give two entries, each
    // with its own rank.
    if (const auto* drop =
            FindWhere(drops, [&](const PhotoDropItemData& each) { return each.PhotoId == own.photoId; })) {
      found.push_back({*drop, own.levelRank >= drop->PhotoLimitOverNum});
    }
  }
  return found;
}

void ShowBonus(CguiRawImageCtrl& icon, CguiTextCtrl& share, const DataManagerPhoto::CalcPhotoBonusResult& bonus) {
  // A ratio of 250 becomes 2.5 percent. Zero has its own pattern so that a digit is still written.
  // Ratios below 1 are shown in black.
  const std::string text =
      "+" + FormatNumber(static_cast<float>(bonus.ratio) / kPerPercent, bonus.ratio == 0 ? "0" : "#.#") + "%";
  share.SetText(bonus.ratio < 1 ? "<color=#000000>" + text + "</color>" : text);
  const Shared<ItemStaticBase> item = DataManager::DmItem().GetItemStaticBase(bonus.targetItemId);
  icon.SetRawImage(item ? item->GetIconName() : "");
}

void Restart(ExAnimator& animator, float startTime, bool moving) {
  animator.ExInit();
  animator.ExPlayAnimation(ExCguiStatus::START, nullptr);
  animator.ExPlayAnimation(ExCguiStatus::START, startTime, moving ? 1 : 0);
}

}  // namespace

const InfoPhotoItemEffectCtrl::GUI& InfoPhotoItemEffectCtrl::Gui() const {
  if (!gui_) gui_.emplace(GetNode());
  return *gui_;
}

void InfoPhotoItemEffectCtrl::InitForce() {
  const GUI& gui = Gui();
  for (const Ref<Node>& tinted : {Ref<Node>(GetNode()), gui.Base, Ref<Node>(gui.Mark_PhotoEffect->GetNode()),
                                  Ref<Node>(gui.Txt_Title->GetNode()), Ref<Node>(gui.Num_Add->GetNode())}) {
    Node& node = *tinted;
    // The original colour is saved only once. ExplainLottery may have darkened the graphic since,
    // and saving again would make the dark colour the new original.
    if (!node.Peek<CguiDataHolder>()) node.Add<CguiDataHolder>().color = node.Require<ui::Graphic>().GetColor();
  }
}

void InfoPhotoItemEffectCtrl::Setup(SetupParam param) {
  setupParam_ = std::move(param);
  PhotoBonusResults = DataManager::DmPhoto().CalcPhotoBonus(setupParam_.photoPackDatas, TimeManager::Now(), nullptr);
  // ShowOptions returns early when there are no option photos and would then leave the parent as
  // it was, so it is hidden here first.
  Show(OptionParent(), false);
  Begin(setupParam_.photoPackDatas);
}

void InfoPhotoItemEffectCtrl::Setup(std::vector<Bonus> bonus, const PhotoList& photoPackDatas) {
  // Clears the info text and options of an earlier Setup. This form therefore explains nothing and
  // counts only draws from photos at their limit.
  setupParam_ = {};
  PhotoBonusResults = std::move(bonus);
  SortByDescending(PhotoBonusResults, &Bonus::targetItemId);
  Begin(photoPackDatas);
}

void InfoPhotoItemEffectCtrl::Begin(const PhotoList& photos) {
  InitForce();
  page_ = 0;
  SwitchFlag_ = false;
  bonusDrawNum = 0;
  for (const DropPhoto& photo : DropPhotosOf(photos)) {
    // With an info text, photos below the limit count too, since the text tells what they lack.
    // Given 2 draws at the limit and 3 below it, the sum is 5 with the text and 2 without.
    if (photo.limitReached || setupParam_.infoText) bonusDrawNum += photo.drop.BonusDrawNum;
  }
  GetNode().SetActive(PageCount() > 0);
  UpdateIcon();
  StartToggle(1);
}

// Rounds up: 3 bonuses take 2 pages, and none take 0.
int InfoPhotoItemEffectCtrl::BonusPageCount() const { return (Count(PhotoBonusResults) + kSlots - 1) / kSlots; }

InfoPhotoItemEffectCtrl::Type InfoPhotoItemEffectCtrl::TypeOfPage(int page) const {
  return page < BonusPageCount() ? Type::EarnMore : page < PageCount() ? Type::LotteryMore : Type::None;
}

// The options are taken to share the parent of the first one. Null if there are no options.
Ref<Node> InfoPhotoItemEffectCtrl::OptionParent() const {
  return setupParam_.optionGameObjects.empty() ? nullptr : ParentOf(setupParam_.optionGameObjects.front());
}

void InfoPhotoItemEffectCtrl::UpdateIcon() {
  if (CurrentType() == Type::None) return;
  const GUI& gui = Gui();
  for (int slot = 0; slot < kSlots; ++slot) {
    // Page 1 starts at index 2, so with 3 bonuses its second slot is hidden. On the lottery page
    // the index is past the end, which hides both slots.
    const int index = page_ * kSlots + slot;
    const SlotView& shown = gui.Icon_Item.at(slot);
    Node& node = *shown.root;
    node.SetActive(HasIndex(PhotoBonusResults, index));
    if (node.IsActive()) ShowBonus(*shown.icon, *shown.Num_Percent, PhotoBonusResults[index]);
  }
  gui.Mark_PhotoEffect->Replace(IsLotteryMore() ? kLotteryMoreMark : kEarnMoreMark);
  gui.Num_Add->GetNode().SetActive(IsLotteryMore());
  gui.Num_Add->SetText(fmt::format("+{}", bonusDrawNum));
  gui.Txt_Title->SetText(IsLotteryMore() ? "追加報酬抽選" : "獲得量提升！");
  ExplainLottery();
  ShowOptions();
}

// Only the first photo with a drop decides the text, and a rank below the limit goes before the
// helper notice. It runs for each page drawn, because the other pages need their saved colours
// back.
void InfoPhotoItemEffectCtrl::ExplainLottery() const {
  const std::vector<DropPhoto> photos = DropPhotosOf(setupParam_.photoPackDatas);
  const bool explains = setupParam_.infoText && IsLotteryMore() && !photos.empty();
  const bool belowLimit = explains && !photos.front().limitReached;
  for (const Ref<CguiDataHolder>& holder : GetNode().GetAllInChildren<CguiDataHolder>(Search::kAll)) {
    Tint(belowLimit ? (holder->color * mskColor).WithAlpha(1) : holder->color, holder);
  }
  Show(setupParam_.infoText, belowLimit || (explains && !photos.front().drop.HelperEnabled));
  SetText(setupParam_.infoText, belowLimit ? "極限突破至最大值！" : "協助者裝備的相片為非特效對象");
}

void InfoPhotoItemEffectCtrl::ShowOptions() const {
  const SetupParam& param = setupParam_;
  if (!param.optionPhotoPackDatas || !OptionParent()) return;
  if (!IsEarnMore()) return Show(OptionParent(), false);

  // photoPackDatas must hold at least one entry when there are option photos. A null first entry
  // stands for an empty slot and is replaced by an invalid photo.
  const Shared<PhotoPackData> base =
      param.photoPackDatas.front() ? param.photoPackDatas.front() : PhotoPackData::MakeInvalid();
  const std::vector<Bonus> grown =
      DataManager::DmPhoto().CalcPhotoClampBonus(*base, *param.optionPhotoPackDatas, TimeManager::Now());
  // Options use the same index as the item slots, so each option lines up with the bonus on the
  // same page.
  int index = page_ * kSlots;
  Show(OptionParent(), HasIndex(grown, index));
  for (const Ref<Node>& option : param.optionGameObjects) {
    option->SetActive(HasIndex(grown, index));
    if (option->IsActive()) {
      // Set exactly one of the two callbacks, as each runs only when the other is absent. The
      // float is in percent: a ratio of 250 is passed as 2.5.
      if (!param.optionPhotoBonusResultCB)
        param.optionFloatValueCB(*option, static_cast<float>(grown[index].ratio) / kPerPercent);
      if (!param.optionFloatValueCB) param.optionPhotoBonusResultCB(*option, grown[index]);
    }
    ++index;
  }
}

void InfoPhotoItemEffectCtrl::StartToggle(float startTime) {
  ExAnimator& all = *Gui().All;
  ExAnimator& grid = *Gui().Grid;
  Restart(all, startTime, IsToggle());
  Restart(grid, startTime, IsToggle());
  // Only one animator gets the callback, so a page is turned once. The callback just sets the
  // flag, and the restart happens in Update rather than inside the animator's own call.
  if (IsToggle()) (IsNextSameTypeEarnMore() ? grid : all).ExResumeAnimation({this, [this] { SwitchFlag_ = true; }});
  if (auto* options = OptionParent() ? OptionParent()->Peek<ExAnimator>() : nullptr)
    Restart(*options, startTime, BonusPageCount() > 1);
}

void InfoPhotoItemEffectCtrl::Update() {
  // Reading the flag also clears it, so one signal turns one page.
  if (!std::exchange(SwitchFlag_, false)) return;
  page_ = NextPage();
  UpdateIcon();
  StartToggle(0);
}
