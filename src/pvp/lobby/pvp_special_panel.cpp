/*
 * Fills and runs the special season's part of the lobby: the player's party and standing, the
 * opponents on three difficulty tabs, and a hostess who speaks. Show keeps the pack, the bonus
 * characters and a pointer to the caller's options, which the grid callbacks and the tab handler
 * use afterwards. A click on an opponent is traced back to its row and passed to onDecide. Greet
 * brings in the hostess, touches play a reaction once she is idle, and Leave stops her voice and
 * removes her.
 */
#include "pvp/lobby/pvp_special_panel.h"

#include "core/sound/sound_manager.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/deck/data_manager_deck.h"
#include "data/deck/deck_totals.h"
#include "data/event/data_manager_event.h"
#include "data/item/data_manager_item.h"
#include "data/mission/data_manager_mission.h"
#include "data/photo/data_manager_photo.h"
#include "data/photo/photo_util.h"
#include "data/quest/data_manager_quest.h"
#include "data/user/data_manager_user_info.h"
#include "engine/ui/rich_text.h"
#include "pvp/lobby/pvp_rules.h"
#include "render/render_texture/render_texture_chara.h"
#include "ui/text/amount_text.h"

namespace pvp {
namespace {

using Difficulty = PvpDynamicData::EnemyInfo::Difficulty;
// The position is the tab index, so tab 1 is NORMAL, the tab that SpecialTabAtEntry picks for a
// new season. The index is also what the options store, so reordering would change the meaning of
// a stored choice.
constexpr std::array kTabDifficulties{Difficulty::HARD, Difficulty::NORMAL, Difficulty::EASY};
// The event's hostess, on the render layer after the top screen's.
constexpr int kHostess = 197;
constexpr int kHostessLayer = 1;
// Her picture is drawn back to the base's place from a view set off to the right.
constexpr Vec2 kHostessView = {-468, 0};
// Its x must stay the opposite of the view's x, or the picture ends up beside its base.
constexpr Vec3 kHostessPlace = {468, 0, 0};
constexpr float kHostessFieldOfView = 22;

// The photos that count for the event: each slot's equipped photos whose pocket the character has opened, a bond
// photo only on its own character.
std::vector<Shared<PhotoPackData>> EventEffectPhotos(const UserDeckData& deck) {
  std::vector<Shared<PhotoPackData>> effects;
  for (int i = 0; i < Count(deck.charaIdList); ++i) {
    const Shared<CharaPackData> chara =
        deck.charaIdList.at(i) > 0 ? DataManager::DmChara().GetUserCharaData(deck.charaIdList.at(i)) : nullptr;
    // An empty slot, a character the user data does not give and a slot without a photo list add
    // nothing; the other slots still count.
    if (!chara || !chara->dynamicData || i >= Count(deck.equipPhotoList)) continue;
    const std::vector<CharaDynamicData::PPParam> pockets = chara->dynamicData->PhotoPocket();
    const std::vector<std::int64_t>& ids = deck.equipPhotoList.at(i);
    for (int j = 0; j < Count(ids); ++j) {
      const Shared<PhotoPackData> photo = ids.at(j) != 0 ? DataManager::DmPhoto().GetUserPhotoData(ids.at(j)) : nullptr;
      const bool present = photo && !photo->IsInvalid();
      // Photos and pockets are paired by position. A photo past the end of the pocket list counts
      // as being in a closed pocket.
      const bool open = j < Count(pockets) && pockets.at(j).Flag;
      const bool isBond = present && photo->staticData->baseData.kizunaPhotoFlg;
      // The photo's fields are read only when it is present; otherwise neutral values go in, so an
      // empty pocket needs no branch of its own.
      const bool unusable = DeckTotals::IsUnusableBondPhoto(
          present, isBond, !chara->IsInvalid(), present ? photo->dynamicData.photoId : 0,
          chara->staticData ? chara->staticData->baseData.kizunaPhotoId : 0);
      if (DeckTotals::IsEffectivePhoto(present, open, unusable, false)) effects.push_back(photo);
    }
  }
  return effects;
}

// The first quest of the first group of the first map of the event's chapter.
Shared<QuestOnePackData> EventFirstQuest(int eventId) {
  // Each step down to the quest may be missing, and then the result is null. EventPhotoEffectsOf
  // passes that null on as the quest instead of ending early.
  const Shared<EventData> event = DataManager::DmEvent().GetEventData(eventId);
  if (!event) return nullptr;
  const DataManagerQuest& quests = DataManager::DmQuest();
  const auto chapter = ValueOr(quests.QuestStaticData->chapterDataMap, event->eventChapterId);
  if (!chapter || chapter->mapDataList.empty() || !chapter->mapDataList.front()) return nullptr;
  const Shared<QuestStaticQuestOne> first = chapter->mapDataList.front()->FirstQuest();
  return first ? quests.GetQuestOnePackData(first->questId) : nullptr;
}

}  // namespace

// Works out the bonus and the drop effects of a set of photos against the same quest, the event's
// first. The drop effects need a list of their own, which is built up photo by photo beforehand,
// while the bonus takes the photos as they are.
EventPhotoEffects EventPhotoEffectsOf(const DataManagerPhoto::PhotoList& effects, int eventId) {
  DataManagerPhoto::PhotoList drops;
  for (const Shared<PhotoPackData>& photo : effects) PhotoUtil::RefDropItemEffectPhotoList(drops, photo, false);
  const Shared<QuestOnePackData> quest = EventFirstQuest(eventId);
  return {PhotoUtil::GetCalcPhotoBonusResultDeck(quest.Get(), effects),
          PhotoUtil::GetDropItemEffectPhotoDeck(quest.Get(), drops)};
}

PvpSpecialPanel::PvpSpecialPanel(PvpSpecialView view, PvpSpecialEnemyView enemies)
    : view_(std::move(view)), enemies_(std::move(enemies)) {
  view_.Mission_New->SetActive(false);
  for (int tab = 0; tab < kTabs; ++tab) {
    // The tab is captured by value, so each grid reads its own list. The list is looked up at each
    // binding, which lets Show replace it without attaching the grid again. Without a pack, or
    // past the end of the list, the plate is left as it is.
    lists_.at(tab).Attach(*enemies_.scrollViews.at(tab), {this, [this, tab](GUIEnemy& plate, int index) {
                                                            const EnemyList& shown = enemyInfoLists_.at(tab);
                                                            if (!pack_ || index >= Count(shown)) return;
                                                            plate.Update(*shown.at(index), *pack_, bonusCharas_);
                                                          }});
    // The creation hook is given no row index, so the click handler asks the grid which row the
    // button's node belongs to at that moment.
    lists_.at(tab).onCreate = {this, [this, tab](GUIEnemy& plate) {
                                 plate.Button()->AddOnClickListener({this, [this, tab](CguiButtonCtrl& button) {
                                                                       const EnemyList& shown = enemyInfoLists_.at(tab);
                                                                       const std::optional<int> index =
                                                                           lists_.at(tab).IndexOf(button.GetNode());
                                                                       // Guards against a node that has no row now and a
                                                                       // row past the end of the current list.
                                                                       if (index && *index < Count(shown)) {
                                                                         onDecide(shown.at(*index));
                                                                       }
                                                                     }});
                               }};
  }
}

// Refills the whole panel for a season and may be called again with new data. The pack needs both
// its static and its dynamic data. The options are kept by address and written on entry and at
// each tab change, so they must outlive the panel's use of them.
void PvpSpecialPanel::Show(const Shared<PvpPackData>& pack, const std::vector<BonusCharaData>& bonusCharas,
                           UserOptionData& options) {
  // These members must be set before the grids are shown further down, because binding a plate
  // reads the pack and the bonus characters.
  pack_ = pack;
  bonusCharas_ = bonusCharas;
  options_ = &options;
  const PvpStaticData& season = *pack->staticData;
  const DataManagerUserInfo& user = DataManager::DmUserInfo();
  const Shared<PvpRankInfo> rank = pack->GetPvpRankInfo();
  const int points = pack->dynamicData->userInfo.pvpPoint;
  view_.Num_Txt_BattleRank->SetText(rank ? std::to_string(rank->id) : "");
  const ItemData reward = DataManager::DmItem().GetUserItemData(season.rewardItemId);
  view_.Num_Txt_ItemNum->SetText(AmountText(reward.num));
  if (reward.staticData) view_.Img_Item->SetRawImage(reward.staticData->GetIconName());
  view_.Num_Rank->SetParams(user.level);
  // The name is the user's own text, so it is escaped to keep any markup characters in it from
  // being read as formatting.
  view_.Txt_UserName->SetText(ui::EscapeMarkup(user.userName));
  // The highest rank has no next one, and then both the label and the number are hidden. Otherwise
  // the number is what is still missing: with 1200 points and a next rank from 1500 it reads
  // "300pt".
  const bool next = rank && rank->nexRankInfo;
  view_.Num_Txt_NextBattlePoint->GetNode().SetActive(next);
  view_.Obj_NextClass->SetActive(next);
  if (next) view_.Num_Txt_NextBattlePoint->SetParams(PvpPointText(rank->nexRankInfo->pointRangeLow - points));
  ShowParty(*pack);

  const Shared<EventData> event = DataManager::DmEvent().GetEventData(season.spEventId);
  // The button shows only when the season's event exists and has a gacha of its own.
  view_.Btn_Gacha->GetNode().SetActive(event && event->eventGachaId != 0);
  const StageTraits stage = StageTraitsOf(season.baseData->stagePresetId);
  view_.Num_Txt_Traits_Special->SetText("地形　" + stage.name);
  view_.Tex_Mark_Night_Special->SetActive(stage.night);

  // A copy of the opponents, split by difficulty; champions are not on the special form.
  for (int tab = 0; tab < kTabs; ++tab) {
    // The list is replaced before its grid is shown, since the grid takes its row count and its
    // plates from it.
    enemyInfoLists_.at(tab) = Where(pack->dynamicData->enemyInfoList,
                                    [tab](const auto& enemy) { return enemy->difficulty == kTabDifficulties.at(tab); });
    lists_.at(tab).Show(Count(enemyInfoLists_.at(tab)));
  }
  const SpecialTab entry =
      SpecialTabAtEntry(pack->seasonId, options.LastPlaySpPvpSeasonId, options.CurrentSpPvpDifficultyTab);
  // Written back before the tab is set up, so a season entered for the first time is recorded as
  // the last played even if the player touches no tab. OptionsAtLeaving compares these same two
  // fields.
  options.LastPlaySpPvpSeasonId = entry.lastPlaySeasonId;
  options.CurrentSpPvpDifficultyTab = entry.tab;
  enemies_.tabGroup->Setup(entry.tab, {this, &PvpSpecialPanel::OnSelectGUISpecialTab});
  // Called directly too, so that the matching list is visible without relying on the tab group to
  // report its starting tab.
  OnSelectGUISpecialTab(entry.tab);

  const int count = DataManager::DmMission().GetUserClearEventMissionNum(season.spEventId);
  const bool listed = Contains(DataManager::DmEvent().GetValidEventIdListWithoutMissionEvent(), season.spEventId);
  // The badge needs both a mission count above zero and the season's event among the valid ones;
  // the number is set either way.
  view_.Mission_Badge->SetActive(count > 0 && listed);
  view_.Txt_Mission_Num->SetText(std::to_string(count));
}

// Copes with a missing deck throughout: the name is empty, each slot gets no character, the
// effects come from an empty photo list and both totals are 0.
void PvpSpecialPanel::ShowParty(const PvpPackData& pack) {
  const auto deck = DataManager::DmDeck().GetUserDeckById(pack.dynamicData->userInfo.currentDeckId);
  view_.Txt_PartyName->SetText(deck ? deck->name : "");
  for (int i = 0; i < Count(view_.iconCharaList); ++i) {
    // A slot past the end of the deck's list is treated like one with id 0, so the icon is still
    // updated and does not keep an earlier member.
    const int charaId = deck && i < Count(deck->charaIdList) ? deck->charaIdList.at(i) : 0;
    const Shared<CharaPackData> chara = charaId > 0 ? DataManager::DmChara().GetUserCharaData(charaId) : nullptr;
    ShowOwnMember(*view_.iconCharaList.at(i), chara, pack.staticData->spEventId, true);
  }
  const EventPhotoEffects effects =
      EventPhotoEffectsOf(deck ? EventEffectPhotos(*deck) : DataManagerPhoto::PhotoList{}, pack.staticData->spEventId);
  view_.Info_PhotoItemEffect->Setup(effects.bonus, effects.drops);
  view_.Num_TotalAttack->SetParams(AmountText(deck ? OwnPartyStrength(*deck) : 0));
  view_.Num_TotalPlasm->SetParams(AmountText(deck ? deck->CalcTotalPlasmPoint(false) : 0));
}

// Shows the chosen tab's list and hides the other two, then records the choice in the caller's
// options. Show calls it as well, with the entry tab, so there the record is just written again.
bool PvpSpecialPanel::OnSelectGUISpecialTab(int index) {
  for (int tab = 0; tab < kTabs; ++tab) enemies_.scrollViews.at(tab)->SetActive(tab == index);
  // There is nowhere to record the choice until Show has handed over the options.
  if (options_) options_->CurrentSpPvpDifficultyTab = index;
  return true;
}

// Brings the hostess in and plays the given cue. Her render texture is built on the first call and
// reused by later ones until Leave drops it, so the view and the touch listeners are set up once,
// while the entrance runs each time.
void PvpSpecialPanel::Greet(const std::string& cue) {
  if (!renderTexture) {
    renderTexture = RenderTextureChara::Create(view_.renderTextureBase);
    renderTexture->postion = kHostessView;
    renderTexture->rotation = Vec3(0);
    renderTexture->fieldOfView = kHostessFieldOfView;
    renderTexture->GetNode().SetLocalPosition(kHostessPlace);
    renderTexture->AddOnTouchCharaModelListener({this, &PvpSpecialPanel::OnTouchCharaModel},
                                                {this, &PvpSpecialPanel::OnTouchCharaModel});
  }
  using ActKey = RenderTextureChara::ActKey;
  // Her entrance plays first, and its end switches to SPECIAL. OnTouchCharaModel waits for that
  // animation, so touches do nothing until she has arrived.
  renderTexture->Setup(kHostess, kHostessLayer, ActKey::JUMP_IN, 0, false, false,
                       {this, [this] { renderTexture->SetAnimation(ActKey::SPECIAL, true); }}, false, nullptr, 0,
                       nullptr, true, true);
  PlayVoice(cue);
}

void PvpSpecialPanel::OnTouchCharaModel() {
  using ActKey = RenderTextureChara::ActKey;
  // Only once she has come in and said what she had to say: a touch neither cuts her short nor starts over.
  if (!renderTexture || !renderTexture->IsCurrentAnimation(ActKey::SPECIAL) || playingVoice.IsPlaying()) return;
  // This leaves SPECIAL, so further touches are ignored until the callback goes back to it. The
  // callback checks the texture again because Leave may have cleared it in the meantime.
  renderTexture->SetAnimation(ActKey::BIRD_OUT, false, {this, [this] {
                                                          if (renderTexture)
                                                            renderTexture->SetAnimation(ActKey::SPECIAL, true);
                                                        }});
  PlayVoice(kLobbyVoiceNames.at(ToInt(LobbyVoice::Touch)));
}

void PvpSpecialPanel::PlayVoice(const std::string& cue) {
  // One voice at a time: the handle is overwritten on the next line, after which the earlier voice
  // could no longer be stopped from here.
  if (playingVoice.IsPlaying()) playingVoice.Stop();
  playingVoice = SoundManager::PlayVoice(kLobbyVoiceSheet, cue);
}

// Ends the hostess's part. Clearing the reference makes the next Greet build a new texture and
// turns later touches away; if she was never shown, only the voice check remains.
void PvpSpecialPanel::Leave() {
  if (playingVoice.IsPlaying()) playingVoice.Stop();
  if (renderTexture) renderTexture->GetNode().Destroy();
  renderTexture = nullptr;
}

// Writes the stock as current over maximum, such as "2/5", and beside it the time until the next
// challenge is restored.
void ShowChallengeStock(CguiTextCtrl& stock, CguiTextCtrl& recovery, const StaminaInfo::NowInfo& challenges) {
  stock.SetText(fmt::format("{}/{}", challenges.stackNum, challenges.stackMaxNum));
  // The countdown shows only while something is left to restore; its ticks are cut to whole
  // seconds first. At a full stock the text is cleared, so no old time stays on screen.
  if (challenges.stackNum < challenges.stackMaxNum) {
    recovery.SetParams(RecoveryTimerText(challenges.nextRecoveryTime.ticks / kTicksPerSecond));
  } else {
    recovery.SetText("");
  }
}

void PvpSpecialPanel::ShowChallenges(const StaminaInfo::NowInfo& challenges) const {
  ShowChallengeStock(*view_.Txt_Stamina, *view_.Num_Txt_StaminaRecovery, challenges);
}

// Exactly one of the two mode nodes is active after the call.
void PvpSpecialPanel::DispSpecial3x(bool x3) const {
  view_.Mode_Normal->SetActive(!x3);
  view_.Mode_x3->SetActive(x3);
}

}  // namespace pvp
