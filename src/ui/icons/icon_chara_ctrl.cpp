/*
 * Paints a character onto the nodes that GUI binds. Setup stores the pack and the detail setting,
 * hides the whole icon if the pack has no usable character, and otherwise resets the elements one
 * after another. A helper's set-up runs the same path with isHelper_ raised, then overwrites the
 * level text for two sort types. SetupStoryInfo and the Disp methods adjust what Setup left, so
 * they must come after it. Taps go to the stored callback and long presses to the detail window,
 * and the portrait takes touches while either has a use.
 */
#include "ui/icons/icon_chara_ctrl.h"

#include "core/time/time_manager.h"
#include "core/upcall.h"
#include "data/battle/attr_match.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/helper/helper_pack_data.h"
#include "data/quest/data_manager_quest.h"
#include "engine/base/scope_guard.h"
#include "ui/icons/chara_icon_rules.h"
#include "ui/icons/detail_windows.h"

REGISTER_COMPONENT(IconCharaCtrl);

using namespace IconParts;

namespace {

constexpr int kLitStar = 1;
constexpr int kUnlitStar = 2;
constexpr int kBonusMark = 1;
constexpr int kPickUpMark = 2;
// The faces below this one are her first.
constexpr int kSecondFace = 2;
constexpr int kLastFace = 4;

}  // namespace

// The attribute's number is the index: 1 gives "icon_atr_r" and 6 gives "icon_atr_b2". 0 and
// numbers outside the table give an empty name.
std::string IconCharaCtrl::Attribute2IconName(CharaDef::AttributeType attribute) {
  constexpr std::array kNames = {"",           "icon_atr_r", "icon_atr_g", "icon_atr_b", "icon_atr_r2", "icon_atr_g2",
                                 "icon_atr_b2"};
  return HasIndex(kNames, ToInt(attribute)) ? kNames.at(ToInt(attribute)) : "";
}

const IconCharaCtrl::GUI& IconCharaCtrl::Gui() const {
  // gui_ is mutable so that const methods can bind it, even when a set-up comes before OnCreate.
  if (!gui_) gui_.emplace(GetNode());
  return *gui_;
}

void IconCharaCtrl::OnCreate() {
  defaultTextColor();
  Listen(NodeOf(Gui().texChara), {this, &IconCharaCtrl::OnPointerClick}, {this, &IconCharaCtrl::OnLongPress});
}

// Guards the reads of staticData in the methods that may run on an icon without a character.
bool IconCharaCtrl::HasChara() const {
  return charaPackData && !charaPackData->IsInvalid() && charaPackData->staticData;
}

void IconCharaCtrl::Setup(Shared<CharaPackData> cpd, SortType sortType, bool isEnableMask,
                          Shared<DetailParamSetting> detailParam, int eventId, int iconId, int bonusQuest) {
  // Stored before the check, since HasChara reads the member. An empty pack thus also replaces the
  // former character, and a long press cannot open her.
  charaPackData = std::move(cpd);
  detailParam_ = std::move(detailParam);
  GetNode().SetActive(HasChara());
  if (!HasChara()) return;

  const CharaPackData& chara = *charaPackData;
  const CharaStaticBase& base = chara.staticData->baseData;
  // A gacha's result shows her as she is drawn, however far the player has raised her.
  const bool asDrawn = detailParam_ && detailParam_->UIPreset == DetailParamSetting::Preset::GACHA_RESULT;
  const bool isVariant = base.OriginalId > 0;
  const GUI& gui = Gui();

  Show(gui.frame, !chara.IsEnableSpAbility());
  Show(gui.frameKiseki, chara.IsEnableSpAbility());
  Show(gui.imgBase, !isVariant);
  Show(gui.imgBaseV2, isVariant);
  // The plate's sprites are numbered by attribute; a character who is no variant gets sprite 0 on
  // a plate that is hidden anyway.
  gui.imgBaseV2->Replace(isVariant ? ToInt(base.attribute) : 0);
  // Face 0 forces the plain portrait from the static data, while the default of -1 would follow
  // the player's own choice.
  ShowPortrait(asDrawn ? 0 : iconId);
  SetSprite(gui.imgAttribute, Attribute2IconName(base.attribute));
  // The bar's colours are looked up by the attribute's number written as text.
  Tint(gui.colorAttrBar->GetGameObjectById(std::to_string(ToInt(base.attribute))), gui.imgAttrBar);
  ShowTexts(sortType);
  SetWakeUp(asDrawn ? 0 : chara.dynamicData->promoteNum);
  // Lit stars count the rank, shown stars count the highest rank she can reach. With rank 4 and
  // rankHigh 6, six stars show and the first four are lit.
  ShowStars(asDrawn ? base.rankLow : chara.dynamicData->rank);
  for (int star = 0; star < Count(gui.imgStar); ++star) Show(gui.imgStar[star], star < base.rankHigh);

  // Story slots start out hidden on a reused card; SetupStoryInfo turns on those that have an
  // episode.
  for (const StoryInfo& slot : gui.storyInfo) {
    for (const Ref<Node>& part : {NodeOf(slot.icon), NodeOf(slot.textAct), NodeOf(slot.textNor)}) Show(part, false);
  }
  Show(gui.aeNew, false);
  DispAttributeMark({});
  DispCurrentFrame(false);
  DispEventGrowPickUp(false);
  DispMarkExpUp(CharaIconRules::GainsMoreExp(chara.id, eventId, detailParam_ ? &*detailParam_ : nullptr, bonusQuest));
  // The top icon has an overlay node for the disabled look; the other types are tinted part by
  // part.
  if (type == Type::ICON_TOP) {
    DispDisable(isEnableMask);
  } else {
    IsEnableMask(isEnableMask);
  }
  const CharaIconRules::EventBonus bonus = CharaIconRules::EventBonusOf(chara.id, eventId, bonusQuest);
  DispMarkEvent(bonus.any, bonus.pickUp);
  // Filled here but hidden on the next line, so that a screen need only call DispPhotoPocketLevel
  // to show it.
  if (gui.imgMarkPhotoPocketLevel) gui.imgMarkPhotoPocketLevel->Setup({charaPackData});
  DispPhotoPocketLevel(false);
  DispMarkAccessory(static_cast<bool>(chara.dynamicData->accessory));
  DispFavorite(chara);
}

void IconCharaCtrl::SetupPrm(const SetupParam& param) {
  Setup(param.cpd, param.sortType, param.isEnableMask, param.detaiParam, param.eventId, param.iconId);
}

void IconCharaCtrl::SetupHelper(const Shared<HelperPackData>& hpd, SortType sortType, bool isEnableMask,
                                Shared<DetailParamSetting> detailParam, bool isSendView) {
  // Without a helper the character is null too, so Setup hides the icon.
  SetupHelper(hpd ? hpd->FavoriteChara : nullptr, hpd, sortType, isEnableMask, std::move(detailParam), isSendView);
}

void IconCharaCtrl::SetupHelper(Shared<CharaPackData> cpd, const Shared<HelperPackData>& hpd, SortType sortType,
                                bool isEnableMask, Shared<DetailParamSetting> detaiParam, bool isSendView,
                                int bonusQuest) {
  isHelper_ = true;
  // Lowers the flag on each way out, including the early return without a helper, so that a later
  // plain Setup is not taken for a helper's.
  const ScopeGuard done([this] { isHelper_ = false; });
  Setup(std::move(cpd), sortType, isEnableMask, std::move(detaiParam), 0, -1, bonusQuest);
  if (!hpd) return;
  // Must follow Setup, whose ShowTexts writes the sort value into the same label. A helper of
  // level 45 reads "Rank.45".
  if (sortType == SortType::USER_RANK) SetText(Gui().textLevel, fmt::format("Rank.{}", hpd->level));
  if (sortType == SortType::NEW) {
    // The list of sent follows shows when ours was sent, the other list when theirs arrived.
    const DateTime followed = isSendView ? hpd->sendFollowTime : hpd->receiveFollowTime;
    SetText(Gui().textLevel, TimeManager::FormattedTime(followed, TimeManager::Format::yyyyMMdd));
  }
}

void IconCharaCtrl::ShowPortrait(int iconId) const {
  // Faces 0 and 1 use the plain static name, and 3 appends "_03". Anything outside 0 to 4, such as
  // the default -1, takes the name from the player's data.
  const bool chosenByCaller = iconId >= 0 && iconId <= kLastFace;
  std::string path = chosenByCaller ? charaPackData->staticData->GetIconName() : charaPackData->dynamicData->IconName();
  if (chosenByCaller && iconId >= kSecondFace) path += fmt::format("_{:02}", iconId);
  Load(Gui().texChara, std::move(path));
  // Setup has just replaced detailParam_, on which the portrait's need for touches depends.
  RefreshTouch();
}

void IconCharaCtrl::ShowTexts(SortType sortType) const {
  const CharaStaticBase& base = charaPackData->staticData->baseData;
  // Left out for helpers and wherever the detail setting says so; without a setting it is
  // included.
  const bool withBoard = !isHelper_ && (!detailParam_ || detailParam_->DispPelkaBordInfo());
  const std::string value = CharaIconRules::SortValue(*charaPackData, sortType, type != Type::ICON, withBoard);
  const GUI& gui = Gui();
  const Ref<CguiTextCtrl>& storyLevel = gui.textCharaNameStoryWNameLevel;

  // When a helper's player obtained her is nobody else's concern.
  if (!isHelper_ || sortType != SortType::NEW) SetText(gui.textLevel, value);
  SetText(gui.textLevelStory, value);
  SetText(storyLevel, value);
  SetText(gui.textCharaNameStory, base.name);
  SetText(gui.textEponymName, type == Type::ICON_TOP ? "" : base.eponymName);
  for (const Ref<CguiTextCtrl>& label : {gui.textCharaName, gui.textCharaNameStoryWName}) {
    if (label) label->SetParams(base.NickName, base.name);
  }
  // Puts back the plain labels, because an earlier SetupStoryInfo may have left the card with its
  // story labels.
  for (const Ref<CguiTextCtrl>& label : {gui.textLevel, storyLevel, gui.textCharaName}) Show(label, true);
  for (const Ref<CguiTextCtrl>& label : {gui.textLevelStory, gui.textCharaNameStory, gui.textCharaNameStoryWName})
    Show(label, false);
}

void IconCharaCtrl::SetupLevel(int lv) const {
  if (HasChara()) SetText(Gui().textLevel, CharaIconRules::LevelText(*charaPackData, lv));
}

void IconCharaCtrl::SetupStoryInfo(const CharaPackData& chara, bool isHave) const {
  const GUI& gui = Gui();
  // A layout without story slots keeps the labels that Setup gave it.
  if (gui.storyInfo.empty()) return;
  const bool hasNickName = !chara.staticData->baseData.NickName.empty();
  Show(gui.textLevel, false);
  Show(gui.textCharaName, false);
  // The level shows only for a character that the player's own data holds.
  Show(gui.textLevelStory, static_cast<bool>(DataManager::DmChara().GetUserCharaData(chara.id)));
  Show(gui.textCharaNameStory, !hasNickName);
  Show(gui.textCharaNameStoryWName, hasNickName);
  // This label lies under the nickname's label, so without a nickname it is hidden along with its
  // parent.
  if (hasNickName) Show(gui.textCharaNameStoryWNameLevel, isHave);

  const auto story = FirstWhere(DataManager::DmQuest().QuestStaticData->mapDataList,
                                [&](const Shared<QuestStaticMap>& map) { return map->questCharaId() == chara.id; });
  // Without a story the slots stay hidden, as Setup left them.
  if (!story) return;
  // The tables may list the episodes in any order; the last digit of a group's id is its episode.
  std::vector<Shared<QuestStaticQuestGroup>> episodes = story->questGroupList;
  // Sorts a copy, so the shared quest table keeps its order.
  SortBy(episodes, [](const Shared<QuestStaticQuestGroup>& group) { return group->questGroupId; });
  // Stops at the shorter list: with four slots and three episodes, the fourth slot stays hidden.
  for (int index = 0; index < std::min(Count(gui.storyInfo), Count(episodes)); ++index) {
    using enum CharaIconRules::Episode::State;
    const CharaIconRules::Episode episode = CharaIconRules::EpisodeOf(chara, *episodes[index], index);
    const StoryInfo& slot = gui.storyInfo[index];
    // One new episode is enough; the others do not switch the mark off again.
    if (episode.isNew) Show(gui.aeNew, true);
    Show(slot.icon, true);
    // The state's value is used as the sprite's number, so the order of the enum and that of the
    // sprites must agree.
    slot.iconSprites->Replace(static_cast<int>(episode.state));
    Show(slot.textAct, episode.state == kComplete);
    Show(slot.textNor, episode.state == kOpen);
    // Numbers start at 1. A locked episode's number goes into textNor, which stays hidden.
    SetText(episode.state == kComplete ? slot.textAct : slot.textNor, std::to_string(index + 1));
  }
}

// Keeps the first colour read as the authored one. That read must precede any tint of the label,
// or the grey would be taken for the original; OnCreate and IsEnableMask both see to it.
Color IconCharaCtrl::defaultTextColor() {
  if (!defaultTextColor_) defaultTextColor_ = Gui().textLevel->GetLabel().GetColor();
  return *defaultTextColor_;
}

void IconCharaCtrl::IsEnableMask(bool isEnable) {
  const Color authored = defaultTextColor();
  const Color tint = isEnable ? MaskColor : Color::White();
  const GUI& gui = Gui();
  Tint(tint, gui.imgBase, gui.texChara, gui.imgAttribute, gui.imgMarkGood, gui.imgMarkBad, gui.frame, gui.frameKiseki,
       gui.imgWakeup, gui.imgMarkAccessory);
  for (const Ref<CguiReplaceSpriteCtrl>& star : gui.imgStar) Tint(tint, star);
  // The text returns to its authored colour, not to white like the pictures.
  Tint(isEnable ? MaskColor : authored, gui.textLevel);
}

void IconCharaCtrl::DispAttributeMark(CharaDef::AttributeMask attr) const {
  const auto own = HasChara() ? charaPackData->staticData->baseData.attributeMask() : CharaDef::AttributeMask{};
  // A row counts if it shares an attribute with her and its chosen side shares one with `attr`.
  // The member pointer picks the side, so one test serves both marks, and both can show at once.
  // An empty mask matches nothing and hides them.
  const auto meets = [&](CharaDef::AttributeMask AttributeMatch::* side) {
    return std::ranges::any_of(
        attrMatch, [&](const AttributeMatch& row) { return HasAny(row.attribute, own) && HasAny(row.*side, attr); });
  };
  Show(Gui().imgMarkGood, meets(&AttributeMatch::strongAgainst));
  Show(Gui().imgMarkBad, meets(&AttributeMatch::weakAgainst));
}

void IconCharaCtrl::SetWakeUp(int promoteNum) const {
  Show(Gui().imgWakeup, promoteNum > 0);
  // Skipped at 0, where the badge is hidden and its old sprite does no harm.
  if (promoteNum > 0) Gui().imgWakeup->Replace(promoteNum);
}

void IconCharaCtrl::ShowStars(int lit) const {
  const std::vector<Ref<CguiReplaceSpriteCtrl>>& stars = Gui().imgStar;
  for (int star = 0; star < Count(stars); ++star) stars[star]->Replace(star < lit ? kLitStar : kUnlitStar);
}

void IconCharaCtrl::DispRarity(bool flag) const {
  // Reads the present rank, so on a gacha result this replaces the rank as drawn.
  ShowStars(HasChara() ? charaPackData->dynamicData->rank : 0);
  for (const Ref<CguiReplaceSpriteCtrl>& star : Gui().imgStar) Show(star, flag);
}

void IconCharaCtrl::DispRanking() const {
  DispLevel(false);
  DispRarity(false);
  DispAttribute(false);
  DispAttributeMark({});
  DispWakeUp(false);
  DispMarkEvent(false, false);
}

void IconCharaCtrl::DispMarkEvent(bool norm, bool pick) const {
  const GUI& gui = Gui();
  Show(gui.imgMarkEvent, norm);
  // `pick` has an effect only while the mark itself shows; the pulse then runs for a pick-up and
  // stops for a plain bonus.
  if (!IsShown(gui.imgMarkEvent)) return;
  gui.imgMarkEventSprites->Replace(pick ? kPickUpMark : kBonusMark);
  gui.imgMarkEventPulse->SetEnabled(pick);
}

void IconCharaCtrl::DispFavorite(const CharaPackData& cpd) const {
  Show(Gui().imgFavoriteFlag, cpd.dynamicData && cpd.dynamicData->favoriteFlag);
}

void IconCharaCtrl::AddOnClickListener(OnClick callback) {
  callbackCL_ = std::move(callback);
  // The first listener may give the portrait its only reason to take touches.
  RefreshTouch();
}

// With neither a detail setting nor a callback, touches pass the portrait by and can reach what
// lies behind it.
void IconCharaCtrl::RefreshTouch() const { Gui().texChara->SetRaycastTarget(detailParam_ || callbackCL_); }

void IconCharaCtrl::OnLongPress() const {
  if (HasChara() && detailParam_) Upcall<CharaDetailWindow>::Get().Open(charaPackData, detailParam_);
}
