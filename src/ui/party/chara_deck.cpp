/*
 * Builds the slots of the party panel and connects their taps. CharaDeck makes an IconChara in
 * each slot place, and each IconChara hangs an icon set, small photo icons and an accessory icon
 * on its layout. Setup then leads the taps on a slot's parts into one callback that tells them
 * apart by pocket number. Several layouts share these views, so many nodes are optional and are
 * checked before use.
 */
#include "ui/party/chara_deck.h"

#include <ranges>

#include "core/sound/sound_manager.h"
#include "data/chara/chara_pack_data.h"
#include "engine/templates/resources.h"
#include "engine/templates/template.h"
#include "engine/ui/graphic.h"
#include "ui/ae/ae_layer_constraint.h"
#include "ui/icons/icon_parts.h"
#include "ui/scroll/reuse_scroll.h"
#include "ui/shell/canvas_manager.h"
#include "ui/widgets/cgui_touch_trigger.h"

namespace CharaDeckGUI {
namespace {

constexpr const char* kSlotTemplate = "SelCmn/GUI/Prefab/CharaDeck_CharaIconSet";
constexpr const char* kClickSound = "prd_se_click";

// The sprite of an empty base by attribute number: RED, GREEN, BLUE, PINK, LIME, AQUA.
constexpr int kBlankByAttribute[] = {1, 3, 2, 4, 6, 5};
constexpr int kBlankOther = 7;
constexpr int kBlankSlot = 8;

void Hide(const Ref<Node>& node) {
  if (node) node->SetActive(false);
}

}  // namespace

IconCharaSet::IconCharaSet(Node& root)
    : IconCharaSetView(root), iconCharaCtrl(iconBase->GetInChildren<IconCharaCtrl>(Search::kAll)) {
  if (!iconCharaCtrl) {
    iconCharaCtrl = CanvasManager::RefResource().Icon_Chara->Instantiate(iconBase).Require<IconCharaCtrl>();
  }
  Hide(currentFrame);
  Hide(removeFrame);
  Hide(selected);
  Hide(disable);
}

void IconCharaSet::InvalidAE() const {
  Hide(aeEffChange);
  // The constraint is switched off along with the effect, so that it no longer places the icon.
  if (auto* constraint = iconBase->Peek<AELayerConstraint>()) constraint->SetEnabled(false);
}

bool IconCharaSet::IsMarked() const { return IconParts::IsShown(selected) || IconParts::IsShown(disable); }

void IconCharaSet::PlayChange() const {
  if (!aeEffChange) return;
  // Starting it again from the top: a change may follow another before the first has played out.
  aeEffChange->SetActive(false);
  aeEffChange->SetActive(true);
}

// The base view is bound before the members are made, so the lambda can already read iconAnchor. A
// ban mark passed in takes precedence over the layout's own.
IconChara::IconChara(Node& root, Ref<Node> banMark, int /*index*/)
    : IconCharaView(root), banObj(banMark ? banMark : IconCharaView::banMark), iconCharaSet([this, &root]() -> Node& {
        Node& set = CanvasManager::RefResource().Icon_CharaSet->Instantiate(root);
        if (iconAnchor) set.SetParent(iconAnchor);
        return set;
      }()) {
  if (anime) {
    anime->ExInit();
    anime->ExPauseAnimation(ExCguiStatus::START);
  }
  Hide(banObj);
  // The three lists grow together, so one index names the same pocket in each; a missing blank
  // frame is therefore pushed as an empty reference. A layout with more than four pockets uses its
  // first four, one with none leaves the lists empty.
  for (const PhotoPocketView& pocket : photoPockets | std::views::take(kPhotoPockets)) {
    photoRect.push_back(pocket.rect);
    iconPhotoCtrl.push_back(
        CanvasManager::RefResource().Icon_Photo_Mini->Instantiate(pocket.iconAnchor).Require<IconPhotoCtrl>());
    iconBlankFrame.push_back(pocket.blankFrame);
  }
  // The kind marks come from a part of the layout of their own, so their number need not match
  // that of the pockets.
  for (const PhotoKindView& kind : photoKinds | std::views::take(kPhotoPockets)) {
    iconPhotoKind.push_back(kind.kind);
    iconStatusKind.push_back(kind.status);
  }
  if (accessoryAnchor) {
    iconAccessoryCtrl =
        CanvasManager::RefResource().Icon_Accessory_Mini->Instantiate(accessoryAnchor).Require<IconAccessoryCtrl>();
  }
}

int IconChara::CharaId() const { return chara ? chara->id : 0; }

int IconChara::BlankSpriteOf(bool isDeck, int attributeNumber) {
  if (isDeck) return kBlankSlot;
  // Attribute numbers start at 1: number 2 reads entry 1 and gives sprite 3, while 0 or 7 falls
  // outside the table and gives kBlankOther.
  if (attributeNumber < 1 || attributeNumber > static_cast<int>(std::size(kBlankByAttribute))) return kBlankOther;
  return kBlankByAttribute[attributeNumber - 1];
}

void IconChara::Setup(const SetupParam& param) {
  // The listeners below read this copy when the tap comes, long after the argument may have gone;
  // a later Setup thereby changes what earlier listeners call.
  param_ = param;
  if (Base_CharaBlank) Base_CharaBlank->Replace(BlankSpriteOf(param.isDeck, param.index));
  if (param.cbTouchCharaIcon) {
    const auto touch = [this](int pocket) {
      return Callback<>{this, [this, pocket] { param_.cbTouchCharaIcon(FrameType::DECK, *this, pocket); }};
    };
    iconCharaSet.iconCharaCtrl->AddOnClickListener(
        {this, [this](IconCharaCtrl&) { param_.cbTouchCharaIcon(FrameType::DECK, *this, 0); }});
    // The whole icon answers a tap, its marks too, also while her portrait is still on its way.
    Node& face = *iconCharaSet.baseObj;
    face.GetOrAdd<ui::HitArea>();
    face.GetOrAdd<CguiTouchTrigger>().AddListener(touch(0));
    if (Base_CharaBlank) Base_CharaBlank->GetNode().Require<CguiTouchTrigger>().AddListener(touch(0));
    if (const Ref<Node>& remove = iconCharaSet.removeFrame) {
      remove->GetOrAdd<CguiTouchTrigger>().AddListener(touch(0));
    }
    for (int k = 0; k < Count(photoRect); ++k) {
      // Pocket 0 stands for the character, so pockets are reported from 1: the icon at index 2
      // reports 3. The pocket's own area reports the same number as the icon in it.
      iconPhotoCtrl[k]->AddOnClickListener(
          {this, [this, k](IconPhotoCtrl&) { param_.cbTouchCharaIcon(FrameType::DECK, *this, k + 1); }});
      photoRect[k]->Require<CguiTouchTrigger>().AddListener(touch(k + 1));
    }
    if (iconAccessoryCtrl) {
      // The accessory has no number of its own and reports 0, as the character does.
      iconAccessoryCtrl->AddOnClickListener(
          {this, [this](IconAccessoryCtrl&) { param_.cbTouchCharaIcon(FrameType::DECK, *this, 0); }});
      // In the layout accessoryRect is the parent of accessoryAnchor, so an accessory icon implies
      // that this node is bound as well.
      accessoryRect->Require<CguiTouchTrigger>().AddListener(touch(0));
    }
  }
  // These listeners are added even without a touch callback. Whether a kind callback exists is
  // asked at the tap, and without one there is no sound either.
  for (const Ref<CguiReplaceSpriteCtrl>& kind : iconPhotoKind) {
    kind->GetNode().GetOrAdd<CguiTouchTrigger>().AddListener({this, [this] {
                                                                if (!param_.cbClickIconPhotoKind) return;
                                                                SoundManager::Play(kClickSound);
                                                                param_.cbClickIconPhotoKind();
                                                              }});
  }
}

CharaDeck::CharaDeck(Node& root, int slotCount) : CharaDeckView(root) {
  if (EnemyInfo) enemyInfoList = EnemyInfoView(*EnemyInfo).circles;
  if (Campaign) campaignInfo.emplace(*Campaign);
  for (int i = 0; i < slotCount; ++i) {
    // A layout with fewer places than slotCount throws here, so the count must suit the panel.
    const SlotPlaceView& place = slotPlaces.at(i);
    Node& slot = Resources::Instantiate(kSlotTemplate, *place.anchor);
    // The listeners of an IconChara keep its address. Held by pointer, it stays where it is when
    // the list grows.
    iconCharaPacks.push_back({std::make_unique<IconChara>(slot, nullptr, i), place.helperBase});
  }
  // The list ends up with one toggle for each slot, or empty on a panel without the setting; check
  // that before indexing by slot. The switch texts below follow the same rule.
  if (StaySkillSettingAnim) {
    for (int i = 0; i < slotCount; ++i) Btn_StaySkills.push_back(staySkillToggles.at(i).toggle);
  }
  if (StaySkillInfo) {
    for (int i = 0; i < slotCount; ++i) Txt_StaySkill_Switches.push_back(staySkillSwitches.at(i).text);
  }
  Hide(Txt_None);
}

// Each slot is set, not just the helper's, so the marks of an earlier helper go away. With index 2
// in a quest, slot 2 shows Mark_Friend and no slot shows the friend base; an index that matches no
// slot, such as -1, clears both everywhere. The helperBase of each place is hidden in either case.
void CharaDeck::SwitchHelperIcon(int index, bool isEnemyInfo) const {
  for (int i = 0; i < Count(iconCharaPacks); ++i) {
    const IconChara& icon = *iconCharaPacks[i].iconChara;
    if (icon.Mark_Friend) icon.Mark_Friend->SetActive(isEnemyInfo && i == index);
    if (icon.Base_CharaBlank_Friend) icon.Base_CharaBlank_Friend->SetActive(!isEnemyInfo && i == index);
    Hide(iconCharaPacks[i].helperBase);
  }
}

void CharaDeck::ResizeScrollView(int count) const {
  if (Txt_None) Txt_None->SetActive(count < 1);
}

void CharaDeck::UpdateCampaignInfoCategory(QuestUtil::Category category, int chapterId) const {
  // Panels whose layout has no campaign node never fill campaignInfo, and the call does nothing
  // there.
  if (!campaignInfo) return;
  campaignInfo->DispCampaignOf(category, chapterId);
}

}  // namespace CharaDeckGUI
