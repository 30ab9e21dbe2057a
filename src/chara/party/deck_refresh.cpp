#include "chara/party/deck_refresh.h"

#include "chara/party/deck_saving.h"
#include "chara/party/deck_slot_editing.h"
#include "chara/party/sel_chara_deck_ctrl.h"
#include "core/prj_util.h"
#include "core/time/time_manager.h"
#include "data/chara/data_manager_chara.h"
#include "data/chara/stat_formulas.h"
#include "data/data_manager.h"
#include "data/deck/data_manager_deck.h"
#include "data/deck/deck_totals.h"
#include "data/event/data_manager_event.h"
#include "data/helper/helper_pack_data.h"
#include "data/master_skill/data_manager_master_skill.h"
#include "data/master_skill/master_skill_pack_data.h"
#include "data/monthly_pack/data_manager_monthly_pack.h"
#include "data/pelka_board/data_manager_pelka_board.h"
#include "data/photo/data_manager_photo.h"
#include "data/photo/photo_util.h"
#include "data/pvp/data_manager_pvp.h"
#include "data/quest/battle_mission.h"
#include "data/quest/data_manager_quest.h"
#include "data/training/data_manager_training.h"
#include "data/user/data_manager_user_info.h"
#include "engine/base/numbers.h"
#include "ui/effects/text_effects.h"
#include "ui/text/amount_text.h"

namespace {

using Mode = SelCharaDeckCtrl::Mode;
using Category = UserDeckData::Category;
using CharaDeckGUI::IconChara;

constexpr int kTrainingDeckBase = 200;
constexpr int kPartnerCharaId = 1;
// The sprites of the player's figure beside the leader skill.
constexpr int kPlayerIconTypeA = 1;
constexpr int kPlayerIconOther = 2;

void Show(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}
template <class T>
void Show(const Ref<T>& widget, bool shown) {
  if (widget) widget->GetNode().SetActive(shown);
}
void SetText(const Ref<CguiTextCtrl>& text, const std::string& value) {
  if (text) text->SetText(value);
}

bool IsSpecialPvp(const SelCharaDeckCtrl& editor) {
  if (editor.setupParam.deckCategory != Category::PVP) return false;
  const Shared<PvpStaticData> season = DataManager::DmPvp().GetPvpStaticDataBySeasonID(editor.setupParam.pvpSeasonId);
  return season && season->type == PvpStaticData::Type::SPECIAL;
}

Shared<QuestOnePackData> QuestOf(int questOneId) {
  return questOneId < 0 ? nullptr : DataManager::DmQuest().GetQuestOnePackData(questOneId);
}

std::string OnOff(bool on) { return on ? "ON" : "OFF"; }

bool SameChara(int a, int b) { return DataManager::DmChara().CheckSameChara(a, b); }

}  // namespace

int DeckRefresh::GetEventId(int questOneId, bool onlyGrowth) {
  const Shared<QuestOnePackData> quest = QuestOf(questOneId);
  if (!quest) return 0;
  for (const Shared<EventData>& event : DataManager::DmEvent().GetEventDataList()) {
    if (!event->IsEnableEvent()) continue;
    if (onlyGrowth) {
      if (event->eventCategory != EventCategory::Growth) continue;
      if (!Contains(event->GrowthQuestGroupList, quest->questGroup->questGroupId)) return 0;
    }
    if (event->eventChapterId == quest->questChapter->chapterId) return event->eventId;
  }
  return 0;
}

void DeckRefresh::ShowMasterSkillLevel(const Ref<CguiTextCtrl>& text, int skillId) {
  if (!text) return;
  const std::vector<Shared<DataManagerMasterSkill::MasterSkillData>>& records =
      DataManager::DmMasterSkill().UserMasterSkillDataList();
  const auto record = FirstWhere(records, [skillId](const auto& owned) { return owned->SkillId == skillId; });
  text->GetNode().SetActive(record != nullptr);
  if (record) text->SetParams(record->Level);
}

void DeckRefresh::SetupForHost() {
  SelCharaDeckCtrl& e = editor_;
  const CharaDeckGUI::CharaDeck& deck = e.guiData->charaDeck;
  const bool pvp = e.setupParam.deckCategory == Category::PVP;
  if (deck.PartyName) deck.PartyName->Replace(pvp ? 2 : 1);
  if (deck.Txt_PartyName) {
    if (const Ref<CguiGradientCtrl> gradient = deck.Txt_PartyName->GetNode().Get<CguiGradientCtrl>()) {
      gradient->SetGameObjectById(pvp ? "2" : "1");
    }
  }
  Show(deck.Btn_PartyName, e.setupParam.deckCategory != Category::TRAINING);

  const SceneName host = e.setupParam.callScene;
  const bool toBattle =
      host == SceneName::SceneBattleSelector || host == SceneName::ScenePvpDeck || host == SceneName::SceneTraining;
  Show(deck.Btn_ToBattle, toBattle);
  if (deck.Btn_ToBattle) {
    e.guiData->view.ToBattleLabel->SetText(PrjUtil::MakeMessage(host == SceneName::ScenePvpDeck ? "決定" : "準備OK"));
  }
  if (deck.Anim_ToBattle) deck.Anim_ToBattle->ExPlayAnimation(ExCguiStatus::LOOP);
  Show(deck.Btn_QuestSkip, host == SceneName::SceneBattleSelector);
  deck.DeckWindowImage->SetColor(pvp ? Color{1, 1, 0.8F, 1} : Color::White());

  for (const CharaDeckGUI::IconCharaPack& pack : deck.iconCharaPacks) {
    Show(pack.iconChara->PhotoIconView, false);
    Show(pack.iconChara->AccessoryIconView, false);
  }
  Show(deck.StaySkillSettingAnim, false);
  Show(deck.Btn_StaySkillSetting, true);
  e.SlotEditing().HidePhotoRemovePanel();

  // Any host's quest may be skipped when it allows it, its missions are all cleared and today's pass grants it.
  if (const Shared<QuestOnePackData> quest = QuestOf(e.questOneId)) {
    const Shared<BattleMissionPack> missions = DataManager::DmQuest().GetBattleMissionPack(e.questOneId);
    const bool cleared = missions && std::ranges::all_of(missions->clearFlag, [](bool flag) { return flag; });
    const Shared<const PurchaseMonthlypackData> pass = DataManager::DmMonthlyPack().PackInForce(TimeManager::Now());
    Show(deck.Btn_QuestSkip, quest->questOne->skippableFlag && cleared && pass && pass->SkippableFlag);
  }
  const Ref<Node> campaign = deck.campaignInfo ? deck.campaignInfo->root : nullptr;
  Show(campaign, e.isEnemyInfo);
  if (const Shared<QuestOnePackData> quest = QuestOf(e.questOneId); quest && e.isEnemyInfo) {
    deck.UpdateCampaignInfoCategory(quest->questChapter->category, quest->questChapter->chapterId);
  }
}

void DeckRefresh::ChangeDeckInfo(int deckId) {
  SelCharaDeckCtrl& e = editor_;
  if (e.selectCharaData) {
    e.SlotEditing().CancelSelect();
    e.isChangeClone = false;
  }
  if (deckId > 0 || !e.currentDeckClone) {
    const Shared<UserDeckData> listed =
        FirstWhere(e.deckCloneList, [&](const auto& deck) { return deck->id == deckId; });
    if (listed) e.currentDeckClone = listed->Clone();
  }
  const CharaDeckGUI::CharaDeck& deck = e.guiData->charaDeck;
  if (deck.Txt_PartyName) {
    // A party's name is the player's: never markup.
    deck.Txt_PartyName->GetLabel().SetMarkup(false);
    deck.Txt_PartyName->SetText(e.currentDeckClone->name);
  }
  e.SlotEditing().SetTabName(e.SlotEditing().TabIndexOf(e.currentDeckClone->id), e.currentDeckClone->name);

  if (e.questOneId >= 0 && e.setupParam.deckCategory == Category::TRAINING) {
    if (const Shared<TrainingPackData> training = DataManager::DmTraining().GetTrainingPackData()) {
      const int day = e.currentDeckClone->id - kTrainingDeckBase;
      const DayOfWeek weekday = day >= 0 && day <= 6 ? static_cast<DayOfWeek>(day) : DayOfWeek::Sunday;
      e.dayOfWeekData = ValueOr(training->staticData->dayOfWeekDataList, weekday, nullptr);
      if (e.dayOfWeekData) {
        e.questOneId = e.dayOfWeekData->questOneId();
        e.isEnemyInfo = true;
        if (const Shared<QuestOnePackData> quest = QuestOf(e.questOneId)) {
          e.enemyAttribute = quest->questOne->ennemyAttrMask;
        }
      }
    }
  }

  DrawSlots(GetEventId(e.questOneId, false));
  DrawSkillBox();
  DrawEnemies();
  const int helperIndex = e.currentDeckClone->GetHelperIndex();
  deck.SwitchHelperIcon(helperIndex, e.isEnemyInfo);
  e.SlotEditing().ApplySort();
  if (deck.Btn_PhotoRemove) deck.Btn_PhotoRemove->SetActEnable(e.SlotEditing().HasRemovablePhoto());
}

// What the slots of one drawing share, and what they add up to.
struct DeckRefresh::SlotsDraw {
  int eventId = 0;
  int helperIndex = 0;
  bool questKnown = false;
  std::vector<BonusCharaData> bonus;
  bool noTavi = false;
  bool noEffectPhoto = false;
  std::vector<Shared<PhotoPackData>> helperPhotos;

  DeckTotals::OrderCardCounts cards;
  std::vector<DeckTotals::SlotStatus> statuses;
  std::vector<Shared<PhotoPackData>> effectPhotos;
  // Of those, the ones whose card has a running drop effect (a helper's only where the effect lets helpers count).
  std::vector<Shared<PhotoPackData>> dropEffectPhotos;
};

// One slot being drawn.
struct DeckRefresh::SlotDraw {
  int index = 0;
  IconChara& icon;
  bool isHelper = false;
  Shared<CharaPackData> chara;
  bool banned = false;
  std::vector<Shared<PhotoPackData>> photos;
};

void DeckRefresh::DrawSlots(int eventId) {
  const CharaDeckGUI::CharaDeck& deck = editor_.guiData->charaDeck;
  const UserDeckData& party = *editor_.currentDeckClone;
  SlotsDraw draw = BeginSlots(eventId);
  for (int i = 0; i < Count(deck.iconCharaPacks) && i < Count(party.charaIdList); ++i) DrawSlot(draw, i);
  DrawOrderCardTotals(draw.cards);
  DrawStaySkills();
  DrawPartyTotals(draw);
}

DeckRefresh::SlotsDraw DeckRefresh::BeginSlots(int eventId) const {
  const SelCharaDeckCtrl& e = editor_;
  const Shared<QuestOnePackData> quest = QuestOf(e.questOneId);
  return {
      .eventId = eventId,
      .helperIndex = e.currentDeckClone->GetHelperIndex(),
      .questKnown = e.isEnemyInfo,
      .bonus = e.questOneId < 1 ? std::vector<BonusCharaData>{} : DataManager::DmChara().GetBonusCharaDataList(eventId),
      .noTavi = quest && quest->questOne->QuestCategory == QuestStaticQuestOne::QuestOneCategory::NoTavi,
      .noEffectPhoto = DataManagerDeck::CheckDisableDropIcon(e.setupParam.deckCategory, e.setupParam.pvpSeasonId),
      .helperPhotos = e.helperPackData && HasIndex(e.helperPackData->HelperCharaSetList, e.setupParam.attrIndex)
                          ? e.helperPackData->HelperCharaSetList.at(e.setupParam.attrIndex).helpPhotoList
                          : std::vector<Shared<PhotoPackData>>{},
  };
}

void DeckRefresh::DrawSlot(SlotsDraw& draw, int i) {
  SelCharaDeckCtrl& e = editor_;
  SlotDraw slot{
      .index = i, .icon = *e.guiData->charaDeck.iconCharaPacks[i].iconChara, .isHelper = i == draw.helperIndex};
  // Own means the very object of the character manager; each empty slot keeps an invalid one of its own.
  slot.chara =
      slot.isHelper ? e.helperCharaData : DataManager::DmChara().GetUserCharaData(e.currentDeckClone->charaIdList[i]);
  if (!slot.chara) slot.chara = e.SlotEditing().EmptySlotChara(i);
  slot.icon.chara = slot.chara;

  CharaDeckGUI::AddOrderCardsOf(draw.cards, *slot.chara);
  e.Saving().DrawOrderCardRow(i, slot.chara);

  DrawSlotChara(draw, slot);
  slot.banned = DeckTotals::IsBanned(draw.noTavi, slot.chara->id, SameChara);
  Show(slot.icon.banObj, slot.banned);
  DrawSlotPhotos(draw, slot);
  DrawSlotAccessory(slot);
  draw.statuses.push_back(SlotStatusOf(draw, slot));
}

void DeckRefresh::DrawSlotChara(const SlotsDraw& draw, SlotDraw& slot) {
  SelCharaDeckCtrl& e = editor_;
  IconChara& icon = slot.icon;
  const Shared<CharaPackData>& chara = slot.chara;
  const bool isHelper = slot.isHelper;
  const bool photoView = e.currentMode == Mode::PHOTO_TOP && (!isHelper || draw.questKnown);
  const bool accessoryView = e.currentMode == Mode::ACCESSORY_TOP && (!isHelper || draw.questKnown);
  Show(icon.PhotoIconView, photoView);
  Show(icon.PhotoIconKind, !isHelper || draw.questKnown);
  Show(icon.AccessoryIconView, accessoryView);

  IconCharaCtrl& charaIcon = *icon.iconCharaSet.iconCharaCtrl;
  Shared<DetailParamSetting> detail;
  if (!e.isTutorial) {
    detail = e.SlotEditing().DetailOf(isHelper          ? DetailParamSetting::Preset::OTHER_WITH_PELKABOARD
                                      : draw.questKnown ? DetailParamSetting::Preset::NO_VIEW
                                                        : DetailParamSetting::Preset::MINE_EASY);
  }
  if (chara->IsInvalid()) {
    charaIcon.Setup(nullptr);
  } else if (isHelper && e.helperPackData) {
    charaIcon.SetupHelper(chara, e.helperPackData, SortFilterDefine::SortType::LEVEL, false, detail, false,
                          e.questOneId);
  } else {
    charaIcon.Setup(chara, SortFilterDefine::SortType::LEVEL, false, detail, isHelper ? 0 : draw.eventId, -1,
                    e.questOneId);
  }
  if (!chara->IsInvalid()) {
    charaIcon.DispPhotoPocketLevel(true);
    charaIcon.DispAttributeMark(e.enemyAttribute);
    if (draw.noEffectPhoto) charaIcon.DispMarkEvent(false, false);
  }
  if (icon.Base_CharaBlank) icon.Base_CharaBlank->GetNode().SetActive(chara->IsInvalid());
}

void DeckRefresh::DrawSlotPhotos(SlotsDraw& draw, SlotDraw& slot) {
  SelCharaDeckCtrl& e = editor_;
  const UserDeckData& party = *e.currentDeckClone;
  IconChara& icon = slot.icon;
  const Shared<CharaPackData>& chara = slot.chara;
  const bool isHelper = slot.isHelper;
  const std::vector<std::int64_t> ids =
      HasIndex(party.equipPhotoList, slot.index) ? party.equipPhotoList[slot.index] : std::vector<std::int64_t>{};
  for (int j = 0; j < Count(ids) && j < Count(icon.iconPhotoCtrl); ++j) {
    Shared<PhotoPackData> photo;
    if (isHelper) {
      photo = HasIndex(draw.helperPhotos, j) ? draw.helperPhotos[j] : nullptr;
    } else if (ids[j] != 0) {
      photo = DataManager::DmPhoto().GetUserPhotoData(ids[j]);
    }
    const bool present = photo && !photo->IsInvalid();
    const std::vector<CharaDynamicData::PPParam> pockets =
        chara->dynamicData ? chara->dynamicData->PhotoPocket() : std::vector<CharaDynamicData::PPParam>{};
    const bool open = HasIndex(pockets, j) && pockets[j].Flag;
    const int level = HasIndex(pockets, j) ? pockets[j].Step : 0;
    IconPhotoCtrl& photoIcon = *icon.iconPhotoCtrl[j];
    photoIcon.Setup(present ? photo : nullptr, SortFilterDefine::SortType::LEVEL, !e.isTutorial, false, e.questOneId,
                    isHelper);
    if (draw.noEffectPhoto && present) photoIcon.DispDrop(false, 0);
    if (HasIndex(icon.iconPhotoKind, j)) {
      const int kind = present ? static_cast<int>(photo->staticData->baseData.type) : -1;
      icon.iconPhotoKind[j]->Replace(kind);
    }
    const bool isBond = present && photo->staticData->baseData.kizunaPhotoFlg;
    const bool unusable =
        DeckTotals::IsUnusableBondPhoto(present, isBond, !chara->IsInvalid(), present ? photo->dynamicData.photoId : 0,
                                        chara->staticData ? chara->staticData->baseData.kizunaPhotoId : 0);
    CharaDeckGUI::DecorationPhotoFrame(icon, j, present, open, isBond, unusable, level, isHelper);
    slot.photos.push_back(photo);
    if (DeckTotals::IsEffectivePhoto(present, open, unusable, slot.banned)) {
      draw.effectPhotos.push_back(photo);
      PhotoUtil::RefDropItemEffectPhotoList(draw.dropEffectPhotos, photo, isHelper);
    }
    photoIcon.AddOnUpdateLockListener({&photoIcon, [this](IconPhotoCtrl&) { ChangeDeckInfo(-1); }});
  }
  // The detail window of a pocket's photo pages through the slot's photos.
  for (int j = 0; j < Count(slot.photos); ++j) {
    IconPhotoCtrl& photoIcon = *icon.iconPhotoCtrl[j];
    photoIcon.onReturnPhotoPackDataList = {&photoIcon, [photos = slot.photos] { return photos; }};
  }
}

void DeckRefresh::DrawSlotAccessory(const SlotDraw& slot) {
  IconChara& icon = slot.icon;
  if (!icon.iconAccessoryCtrl) return;
  // The slot shows what she wears, or an empty slot.
  const Shared<OwnedAccessory> worn = slot.chara->dynamicData ? slot.chara->dynamicData->accessory : nullptr;
  if (worn) icon.iconAccessoryCtrl->Setup({.acce = worn, .sortType = SortFilterDefine::SortType::LEVEL});
  icon.iconAccessoryCtrl->SetupNoEquipIcon(worn);
  CharaDeckGUI::DecorationAccessoryFrame(&icon, !slot.chara->IsInvalid(), slot.isHelper);
}

DeckTotals::SlotStatus DeckRefresh::SlotStatusOf(const SlotsDraw& draw, const SlotDraw& slot) {
  const Shared<CharaPackData>& chara = slot.chara;
  DeckTotals::SlotStatus status{.valid = !chara->IsInvalid() && chara->dynamicData, .banned = slot.banned};
  if (!status.valid) return status;
  std::vector<Shared<PhotoPackData>> counted;
  for (const Shared<PhotoPackData>& photo : slot.photos)
    counted.push_back(photo ? photo : PhotoPackData::MakeInvalid());
  status.withBonus = PrjUtil::CalcBattleParamByChara(*chara->dynamicData, counted, draw.bonus);
  status.withoutBonus = PrjUtil::CalcBattleParamByChara(*chara->dynamicData, counted);
  const PelkaBoardBonusParam::Map& board = DataManager::DmPelkaBoard().PelkaBoardBonusParamMap();
  if (chara->staticData && board.contains(chara->staticData->baseData.attribute)) {
    status.pelka = board.at(chara->staticData->baseData.attribute);
  }
  return status;
}

void DeckRefresh::DrawOrderCardTotals(const DeckTotals::OrderCardCounts& cards) {
  const CharaDeckGUI::CharaDeck& deck = editor_.guiData->charaDeck;
  SetText(deck.Txt_Deck_Red, std::to_string(cards.red));
  SetText(deck.Txt_Deck_Blue, std::to_string(cards.blue));
  SetText(deck.Txt_Deck_Green, std::to_string(cards.green));
  editor_.Saving().DrawOrderCardTotals(cards);
}

void DeckRefresh::DrawStaySkills() {
  SelCharaDeckCtrl& e = editor_;
  const CharaDeckGUI::CharaDeck& deck = e.guiData->charaDeck;
  const UserDeckData& party = *e.currentDeckClone;
  for (int i = 0; i < Count(deck.Btn_StaySkills) && i < Count(party.waitSkillList); ++i) {
    const bool on = party.waitSkillList[i];
    deck.Btn_StaySkills[i]->SetToggleIndex(on ? 1 : 0);
    if (HasIndex(e.guiData->view.StaySkills, i)) e.guiData->view.StaySkills[i].Txt_ONOFF->SetText(OnOff(on));
    if (HasIndex(deck.Txt_StaySkill_Switches, i)) {
      const Ref<CguiTextCtrl>& text = deck.Txt_StaySkill_Switches[i];
      text->SetText(OnOff(on));
      if (const Ref<CguiColorCtrl> colors = text->GetNode().Get<CguiColorCtrl>()) {
        text->GetLabel().SetColor(colors->GetGameObjectById(OnOff(on)));
      }
    }
  }
}

void DeckRefresh::DrawPartyTotals(const SlotsDraw& draw) {
  const CharaDeckGUI::CharaDeck& deck = editor_.guiData->charaDeck;
  const DeckTotals::Totals totals = DeckTotals::SumDeckStatus(draw.statuses);
  const auto number = [](const Ref<CguiTextCtrl>& text, int value, int base) {
    if (!text) return;
    text->SetText(FormatNumber(value, "#,0"));
    text->GetLabel().SetColor(Color::Parse(DeckTotals::TotalColor(value, base)).value_or(Color::Black()));
  };
  number(deck.Txt_All, totals.total, totals.baseTotal);
  number(deck.Txt_HP, totals.hp, totals.baseHp);
  number(deck.Txt_ATK, totals.atk, totals.baseAtk);
  number(deck.Txt_DEF, totals.def, totals.baseDef);

  if (deck.Info_PhotoEffect) {
    if (draw.noEffectPhoto) {
      deck.Info_PhotoEffect->Setup(InfoPhotoItemEffectCtrl::SetupParam{});
    } else {
      // What the quest's drops gain from the party's photos, and the photos whose drop effect is for this quest.
      const Shared<QuestOnePackData> quest = QuestOf(editor_.questOneId);
      std::vector<Shared<PhotoPackData>> dropEffectPhotos = draw.dropEffectPhotos;
      deck.Info_PhotoEffect->Setup(PhotoUtil::GetCalcPhotoBonusResultDeck(quest.Get(), draw.effectPhotos),
                                   PhotoUtil::GetDropItemEffectPhotoDeck(quest.Get(), dropEffectPhotos));
    }
  }
}

void DeckRefresh::DrawSkillBox() {
  SelCharaDeckCtrl& e = editor_;
  const CharaDeckGUI::CharaDeck& deck = e.guiData->charaDeck;
  const UserDeckData& party = *e.currentDeckClone;
  const bool special = IsSpecialPvp(e);
  Show(deck.Txt_TotalPlasm, special);
  Show(deck.iconTacticsSkillBase, special);
  Show(deck.Btn_TacticsChange, special);
  Show(deck.PlayerIcon, !special);
  Show(deck.Btn_SkillChange, !special);
  Show(deck.Btn_OrderCardInfo, true);
  SetText(deck.Txt_SkillTypeName, PrjUtil::MakeMessage(special ? "作戰技能" : "隊長技能"));
  if (special) {
    Show(deck.PlayerMarkBan, false);
    if (deck.iconTacticsSkill) deck.iconTacticsSkill->Replace(party.pvpTacticsTypeId);
    const Shared<TacticsStaticSkill> tactics = DataManager::DmChara().GetTacticsSkillStaticData(party.pvpTacticsTypeId);
    SetText(deck.Txt_SkillName, tactics ? tactics->skillName : "");
    SetText(deck.Txt_SkillLevel, "");
    SetText(deck.Txt_TotalPlasm, AmountText(party.CalcTotalPlasmPoint(false)));
    return;
  }
  const Shared<MasterStaticSkill> skill = DataManager::DmChara().GetMasterSkillStaticData(party.masterSkillId);
  SetText(deck.Txt_SkillName, skill ? skill->skillName : "");
  ShowMasterSkillLevel(deck.Txt_SkillLevel, party.masterSkillId);
  if (deck.Icon_Skill && skill) deck.Icon_Skill->SetImageByName(skill->iconMiniName());
  if (deck.PlayerIcon) {
    deck.PlayerIcon->Replace(DataManager::DmUserInfo().avatarType == DataManagerUserInfo::AvatarType::TYPE_A
                                 ? kPlayerIconTypeA
                                 : kPlayerIconOther);
  }
  const Shared<QuestOnePackData> quest = QuestOf(e.questOneId);
  Show(deck.PlayerMarkBan, quest && quest->questOne->QuestCategory == QuestStaticQuestOne::QuestOneCategory::NoPlayer);
}

void DeckRefresh::DrawEnemies() {
  SelCharaDeckCtrl& e = editor_;
  const CharaDeckGUI::CharaDeck& deck = e.guiData->charaDeck;
  const bool shown = !IsSpecialPvp(e) && e.isEnemyInfo;
  Show(deck.EnemyInfo, shown);
  Show(deck.Btn_EnemyInfo, e.setupParam.deckCategory == Category::TRAINING);
  if (shown) EnemyAttributeInfo::ShowMask(deck.enemyInfoList, e.enemyAttribute);
  static_cast<void>(kPartnerCharaId);
}
