#include "ui/party/chara_deck.h"

#include <fmt/format.h>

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

template <class T>
Ref<T> Opt(Node& root, std::string_view path) {
  const Ref<Node> node = root.Find(path);
  return node ? node->Get<T>() : nullptr;
}

std::string Numbered(std::string_view stem, int number) { return fmt::format("{}{:02}", stem, number); }

void Hide(const Ref<Node>& node) {
  if (node) node->SetActive(false);
}

}  // namespace

IconCharaSet::IconCharaSet(Node& root)
    : baseObj(root),
      iconBase(root.At("Icon_Chara")),
      iconCharaCtrl(root.At("Icon_Chara").GetInChildren<IconCharaCtrl>(Search::kAll)),
      currentFrame(root.Find("Current")),
      aeEffChange(root.Find("AEImage_Eff_Change")),
      removeFrame(root.Find("Remove")),
      selected(root.At("Fnt_Selected")),
      disable(root.At("Txt_Disable")) {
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
  if (auto* constraint = iconBase->Peek<AELayerConstraint>()) constraint->SetEnabled(false);
}

bool IconCharaSet::IsMarked() const { return IconParts::IsShown(selected) || IconParts::IsShown(disable); }

void IconCharaSet::PlayChange() const {
  if (!aeEffChange) return;
  // Starting it again from the top: a change may follow another before the first has played out.
  aeEffChange->SetActive(false);
  aeEffChange->SetActive(true);
}

IconChara::IconChara(Node& root, Ref<Node> banMark, int /*index*/)
    : baseObj(root),
      anime(root.Get<ExAnimator>()),
      banObj(banMark ? banMark : root.Find("AEImage_Mark_Ban")),
      iconCharaSet([&root]() -> Node& {
        Node& set = CanvasManager::RefResource().Icon_CharaSet->Instantiate(root);
        if (const Ref<Node> anchor = root.Find("Icon_Chara")) set.SetParent(anchor);
        return set;
      }()),
      PhotoIconView(root.Find("PhotoIconView")),
      PhotoIconKind(root.Find("PhotoIconKind")),
      Mark_Friend(root.Find("Mark_Friend")),
      Base_CharaBlank(Opt<CguiReplaceSpriteCtrl>(root, "Base_CharaBlank")),
      Base_CharaBlank_Friend(root.Find("Base_CharaBlank_Friend")),
      AccessoryIconView(root.Find("AccessoryIconView")) {
  if (anime) {
    anime->ExInit();
    anime->ExPauseAnimation(ExCguiStatus::START);
  }
  Hide(banObj);
  if (PhotoIconView) {
    for (int k = 1; k <= kPhotoPockets; ++k) {
      Node& pocket = PhotoIconView->At(Numbered("Icon_Photo", k));
      photoRect.push_back(pocket);
      iconPhotoCtrl.push_back(
          CanvasManager::RefResource().Icon_Photo_Mini->Instantiate(pocket.At("Icon_Photo")).Require<IconPhotoCtrl>());
      iconBlankFrame.push_back(Opt<CguiReplaceSpriteCtrl>(pocket, "Img_Blank"));
    }
  }
  if (PhotoIconKind) {
    for (int k = 1; k <= kPhotoPockets; ++k) {
      Node& kind = PhotoIconKind->At(Numbered("Icon_PhotoKind", k));
      iconPhotoKind.push_back(kind.Require<CguiReplaceSpriteCtrl>());
      iconStatusKind.push_back(Opt<CguiReplaceSpriteCtrl>(kind, "Icon_Status"));
    }
  }
  if (AccessoryIconView) {
    accessoryRect = AccessoryIconView->At("Icon_Accessory01");
    iconAccessoryCtrl = CanvasManager::RefResource()
                            .Icon_Accessory_Mini->Instantiate(accessoryRect->At("Icon_accessory"))
                            .Require<IconAccessoryCtrl>();
    iconAccessoryBlankFrame = Opt<CguiReplaceSpriteCtrl>(*accessoryRect, "Img_Blank");
  }
}

int IconChara::CharaId() const { return chara ? chara->id : 0; }

int IconChara::BlankSpriteOf(bool isDeck, int attributeNumber) {
  if (isDeck) return kBlankSlot;
  if (attributeNumber < 1 || attributeNumber > static_cast<int>(std::size(kBlankByAttribute))) return kBlankOther;
  return kBlankByAttribute[attributeNumber - 1];
}

void IconChara::Setup(const SetupParam& param) {
  param_ = param;
  if (Base_CharaBlank) Base_CharaBlank->Replace(BlankSpriteOf(param.isDeck, param.index));
  if (param.cbTouchCharaIcon) {
    const auto touch = [this](int pocket) {
      return Callback<>{this, [this, pocket] { param_.cbTouchCharaIcon(FrameType::DECK, *this, pocket); }};
    };
    const FrameType type = param.isDeck ? FrameType::DECK : FrameType::RESERVE;
    iconCharaSet.iconCharaCtrl->AddOnClickListener(
        {this, [this, type](IconCharaCtrl&) { param_.cbTouchCharaIcon(type, *this, 0); }});
    // The whole icon answers a tap, its marks too, also while her portrait is still on its way.
    Node& face = *iconCharaSet.baseObj;
    face.GetOrAdd<ui::HitArea>();
    face.GetOrAdd<CguiTouchTrigger>().AddListener({this, [this, type] { param_.cbTouchCharaIcon(type, *this, 0); }});
    if (Base_CharaBlank) Base_CharaBlank->GetNode().Require<CguiTouchTrigger>().AddListener(touch(0));
    if (const Ref<Node>& remove = iconCharaSet.removeFrame) {
      remove->GetOrAdd<CguiTouchTrigger>().AddListener(
          {this, [this, type] { param_.cbTouchCharaIcon(type, *this, 0); }});
    }
    for (int k = 0; k < Count(photoRect); ++k) {
      iconPhotoCtrl[k]->AddOnClickListener(
          {this, [this, k](IconPhotoCtrl&) { param_.cbTouchCharaIcon(FrameType::DECK, *this, k + 1); }});
      photoRect[k]->Require<CguiTouchTrigger>().AddListener(touch(k + 1));
    }
    if (iconAccessoryCtrl) {
      iconAccessoryCtrl->AddOnClickListener(
          {this, [this](IconAccessoryCtrl&) { param_.cbTouchCharaIcon(FrameType::DECK, *this, 0); }});
      accessoryRect->Require<CguiTouchTrigger>().AddListener(touch(0));
    }
  }
  for (const Ref<CguiReplaceSpriteCtrl>& kind : iconPhotoKind) {
    kind->GetNode().GetOrAdd<CguiTouchTrigger>().AddListener({this, [this] {
                                                                if (!param_.cbClickIconPhotoKind) return;
                                                                SoundManager::Play(kClickSound);
                                                                param_.cbClickIconPhotoKind();
                                                              }});
  }
}

CharaDeck::CharaDeck(Node& root, int slotCount)
    : baseObj(root),
      Btn_ToBattle(Opt<CguiButtonCtrl>(root, "Btn_ToBattle")),
      Anim_ToBattle(Opt<ExAnimator>(root, "Btn_ToBattle/BaseImage/Txt")),
      Btn_QuestSkip(Opt<CguiButtonCtrl>(root, "Btn_QuestSkip")),
      Btn_EditOk(Opt<CguiButtonCtrl>(root, "Btn_EditOk")),
      Btn_SkillChange(Opt<CguiButtonCtrl>(root, "DeckWindow/Btn_SkillChange")),
      Btn_TacticsChange(Opt<CguiButtonCtrl>(root, "DeckWindow/Btn_TacticsChange")),
      Btn_FilterOnOff(Opt<CguiButtonCtrl>(root, "CharaAll/TopBtns/Btn_FilterOnOff")),
      Btn_Sort(Opt<CguiButtonCtrl>(root, "CharaAll/TopBtns/Btn_Sort")),
      Btn_SortUpDown(Opt<CguiButtonCtrl>(root, "CharaAll/TopBtns/Btn_SortUpDown")),
      Txt_All(Opt<CguiTextCtrl>(root, "DeckWindow/ParamInfo/All/Num")),
      Txt_HP(Opt<CguiTextCtrl>(root, "DeckWindow/ParamInfo/HP/Num")),
      Txt_ATK(Opt<CguiTextCtrl>(root, "DeckWindow/ParamInfo/ATK/Num")),
      Txt_DEF(Opt<CguiTextCtrl>(root, "DeckWindow/ParamInfo/DEF/Num")),
      Txt_SkillTypeName(Opt<CguiTextCtrl>(root, "DeckWindow/SkillInfo/Txt")),
      Txt_SkillName(Opt<CguiTextCtrl>(root, "DeckWindow/SkillInfo/Txt_SkillName")),
      Txt_SkillLevel(Opt<CguiTextCtrl>(root, "DeckWindow/SkillInfo/Num_Lv")),
      Icon_Skill(Opt<CguiImageCtrl>(root, "DeckWindow/PlayerIcon/Icon_Skill")),
      PlayerIcon(Opt<CguiReplaceSpriteCtrl>(root, "DeckWindow/PlayerIcon")),
      PlayerMarkBan(root.Find("DeckWindow/AEImage_Mark_Ban")),
      DeckWindowImage(root.At("DeckWindow").Require<ui::Image>()),
      EnemyInfo(root.Find("EnemyInfo")),
      Btn_EnemyInfo(Opt<CguiButtonCtrl>(root, "EnemyInfo/Btn_Info")),
      DeckSelect(root.Get<ExAnimator>()),
      ScrollView(root.Find("CharaAll/ScrollView")),
      DeckTab(Opt<CguiTabGroupCtrl>(root, "DeckWindow/TabGroup")),
      Btn_Chara(root.At("RadioBtns/Btn_Left").Require<CguiToggleButtonCtrl>()),
      Btn_Photo(root.At("RadioBtns/Btn_Right").Require<CguiToggleButtonCtrl>()),
      Btn_Accessory(root.At("RadioBtns/Btn_Right02").Require<CguiToggleButtonCtrl>()),
      Btn_AutoDeck(Opt<CguiButtonCtrl>(root, "DeckWindow/Btn_AutoDeck")),
      StaySkillSettingAnim(Opt<ExAnimator>(root, "DeckWindow/StaySkillSetting")),
      StaySkillInfo(root.Find("DeckWindow/StaySkillInfo")),
      Btn_StaySkillSetting(Opt<CguiButtonCtrl>(root, "DeckWindow/Btn_StaySkillSetting")),
      Btn_PartyName(Opt<CguiButtonCtrl>(root, "DeckWindow/Btn_PartyName")),
      PartyName(Opt<CguiReplaceSpriteCtrl>(root, "DeckWindow/PartyName")),
      Txt_PartyName(Opt<CguiTextCtrl>(root, "DeckWindow/PartyName/Txt_PartyName")),
      Btn_PhotoRemove(Opt<CguiButtonCtrl>(root, "Btn_PhotoCansel/Btn_Base")),
      Info_PhotoEffect(Opt<InfoPhotoItemEffectCtrl>(root, "DeckWindow/Info_PhotoEffect")),
      Btn_OrderCardInfo(Opt<CguiButtonCtrl>(root, "DeckWindow/Btn_OrderCardInfo")),
      Txt_Deck_Red(Opt<CguiTextCtrl>(root, "DeckWindow/Btn_OrderCardInfo/Deck_Red/Num")),
      Txt_Deck_Blue(Opt<CguiTextCtrl>(root, "DeckWindow/Btn_OrderCardInfo/Deck_Blue/Num")),
      Txt_Deck_Green(Opt<CguiTextCtrl>(root, "DeckWindow/Btn_OrderCardInfo/Deck_Green/Num")),
      Txt_TotalPlasm(Opt<CguiTextCtrl>(root, "DeckWindow/Num_TotalPlasm")),
      iconTacticsSkillBase(root.Find("DeckWindow/TacticsSkill")),
      iconTacticsSkill(Opt<CguiReplaceSpriteCtrl>(root, "DeckWindow/TacticsSkill/Icon")),
      iconTacticsSkillChangeMark(root.Find("DeckWindow/TacticsSkill/MarkChange")),
      Txt_None(root.Find("CharaAll/Txt_None")) {
  if (EnemyInfo) {
    enemyInfoList = EnemyAttributeInfo::BindList(
        *EnemyInfo, {"AtrInfo01/Icon_Atr_R", "AtrInfo01/Icon_Atr_G", "AtrInfo01/Icon_Atr_B", "AtrInfo02/Icon_Atr_R",
                     "AtrInfo02/Icon_Atr_G", "AtrInfo02/Icon_Atr_B"});
  }
  if (const Ref<Node> campaign = root.Find("Campaign")) campaignInfo.emplace(*campaign);
  for (int i = 1; i <= slotCount; ++i) {
    Node& anchor = root.At(Numbered("DeckWindow/Icon_Chara", i));
    Node& slot = Resources::Instantiate(kSlotTemplate, anchor);
    iconCharaPacks.push_back({std::make_unique<IconChara>(slot, nullptr, i - 1), anchor.Find("Base")});
  }
  if (StaySkillSettingAnim) {
    for (int i = 1; i <= slotCount; ++i) {
      Btn_StaySkills.push_back(
          StaySkillSettingAnim->GetNode().At(Numbered("Btn_StaySkill", i)).Require<CguiToggleButtonCtrl>());
    }
  }
  if (StaySkillInfo) {
    for (int i = 1; i <= slotCount; ++i) {
      Txt_StaySkill_Switches.push_back(StaySkillInfo->At(Numbered("Txt_StaySkill_Switch", i)).Require<CguiTextCtrl>());
    }
  }
  Hide(Txt_None);
}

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
  if (!campaignInfo) return;
  campaignInfo->DispCampaignOf(category, chapterId);
}

}  // namespace CharaDeckGUI
