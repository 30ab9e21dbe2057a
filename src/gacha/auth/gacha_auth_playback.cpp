// The playback of one draw: stages, the opening, each item's productions and card, the greeting and the closing.
#include "assets/asset_manager.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/gacha/data_manager_gacha.h"
#include "data/photo/data_manager_photo.h"
#include "data/tree_house/data_manager_tree_house.h"
#include "engine/base/scope_guard.h"
#include "engine/base/waits.h"
#include "gacha/auth/gacha_auth_ctrl.h"
#include "gacha/auth/gacha_auth_views.h"
#include "render/production/auth_player.h"
#include "render/stage/stage_preset_ctrl.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/icons/icon_photo_ctrl.h"
#include "ui/icons/icon_tree_house_furniture_ctrl.h"

namespace {

using AE = CguiAECtrl::AmimeType;

constexpr const char* kNoonStage = "SD_gacha_noon_a";
constexpr const char* kNightStage = "SD_gacha_night_a";
constexpr const char* kMiracleStage = "SD_grassland_noon_a";
// A friend whose arts have no production of their own still joins with a miracle: the one that any friend can play.
constexpr std::string_view kSharedMiracle = "AT@AT_ART_ATTACK_";
// Seconds for which the outgoing production stays up after the next one has started.
constexpr float kRevealPause = 0.1F;
// The longest a friend's second production runs before her card comes up over it; a touch shortens
// it.
constexpr float kSecondProductionSeconds = 1;
constexpr float kMiracleMusicVolume = 0.2F;

// The card and its sound of one item; none for a kind that has no card.
struct Card {
  // Null when the kind has no card, which makes PlayAuthItem pass over the item.
  Ref<CguiAECtrl> playAe;
  Ref<CguiAECtrl> newAe;
  std::string playSe;
  bool haveNickName = false;
  bool bonusChara = false;
  bool bonusPhoto = false;
};

// Besides choosing the card, this writes the names and icons into the shared widgets of the
// screen. Two items of the same rank use the same widgets, so it may be called only once the
// previous item's card is gone.
Card CardOf(const GUIGachaAuth& gui, const GachaAuthItem& item, bool tutorialFlg) {
  Card card;
  switch (ItemDef::Id2Kind(item.itemId)) {
    case ItemDef::Kind::CHARA: {
      const auto chara = DataManager::DmChara().GetCharaStaticData(item.itemId);
      const int rank = chara ? chara->baseData.rankLow : 0;
      // The entry is the rank less one, held between 0 and 3: rank 3 gives entry 2 and the sound
      // ending in 2. Entry 0, also used when the record is missing, shares sound 1 with entry 1.
      const int entry = rank >= 4 ? 3 : rank == 3 ? 2 : rank == 2 ? 1 : 0;
      card.playAe = gui.ResultFriendsList.at(entry);
      card.playSe = "prd_se_gacha_friends_rank2d_" + std::to_string(std::max(entry, 1));
      gui.ResultFriendsNames.at(entry)->SetText(chara ? chara->baseData.charaName() : "");
      if (chara && !chara->baseData.NickName.empty()) {
        const GachaAeNickName& nick = gui.ResultFriends_WName;
        nick.Txt_WName->SetText(chara->baseData.NickName);
        nick.Txt_WName_White->SetText(chara->baseData.NickName);
        const std::string attribute = std::to_string(ToInt(chara->baseData.attribute));
        // Replaced only when a clip with the attribute's number exists; otherwise the picture
        // stays as it was.
        if (nick.repCtrl->GetSourceClipById(attribute)) nick.repCtrl->Replace(attribute);
        // Overrides the rank's sound chosen above, so this must come after it.
        card.playSe = "prd_se_gacha_friends_ver2";
        card.haveNickName = true;
      }
      if (item.isNew) card.newAe = gui.AEImage_New_Chara;
      if (!tutorialFlg) {
        for (const BonusCharaData& bonus : DataManager::DmChara().GetBonusCharaDataList()) {
          card.bonusChara = card.bonusChara || bonus.charaId == item.itemId;
        }
      }
      break;
    }
    case ItemDef::Kind::PHOTO: {
      const auto photo = DataManager::DmPhoto().GetPhotoStaticData(item.itemId);
      const int rarity = photo ? ToInt(photo->GetRarity()) : 0;
      // Rarity 2, 3 and 4 give entries 1, 2 and 3, and anything else entry 0. As with friends,
      // entries 0 and 1 share a sound.
      const int entry = rarity >= 2 && rarity <= 4 ? rarity - 1 : 0;
      card.playAe = gui.ResultPhotoList.at(entry);
      card.playSe = "prd_se_gacha_photo_rank2d_" + std::to_string(std::max(entry, 1));
      if (photo) {
        gui.ResultPhotoIcons.at(entry)->Setup(photo, SortFilterDefine::SortType::LEVEL);
      }
      if (item.isNew) card.newAe = gui.AEImage_New_Photo;
      card.bonusPhoto =
          !DataManager::DmPhoto().GetPhotoBonusTargetItemIdByTime(item.itemId, TimeManager::Now()).empty();
      break;
    }
    case ItemDef::Kind::TREEHOUSE_FURNITURE: {
      const auto piece = DataManager::DmTreeHouse().GetTreeHouseFurnitureStaticData(item.itemId);
      const int rarity = piece ? ToInt(piece->GetRarity()) : 0;
      // Rarity 4 gives entry 1, rarity 5 entry 2 and the rest entry 0. Here each entry has its own
      // sound, numbered from 1, hence the entry + 1 below.
      const int entry = rarity == 4 ? 1 : rarity == 5 ? 2 : 0;
      card.playAe = gui.ResultFurnitureList.at(entry);
      card.playSe = "prd_se_gacha_interior_rank2d_" + std::to_string(entry + 1);
      gui.ResultFurnitureIcons.at(entry)->Setup({.thfs = piece});
      if (item.isNew) card.newAe = gui.AEImage_New_Interior;
      break;
    }
    default:
      break;
  }
  return card;
}

// Shows an overlay and plays it in; its END hides it again.
void ShowOverlay(const Ref<CguiAECtrl>& ae) {
  ae->GetNode().SetActive(true);
  ae->PlayAnimation(AE::START, {&ae->GetNode(), [ae] { ae->PlayAnimation(AE::LOOP); }});
}

void CloseOverlay(const Ref<CguiAECtrl>& ae) {
  // Overlays that are missing or not showing are ignored, so a caller can pass its whole set
  // without tracking which ones it opened.
  if (!ae || !ae->GetNode().IsActive()) return;
  ae->PlayAnimation(AE::END, {&ae->GetNode(), [ae] { ae->GetNode().SetActive(false); }});
}

void ShowItemGet(const GachaAeItemGet& panel, const ItemData& item, bool isNew) {
  panel.baseObj->SetActive(true);
  IconItemCtrl& itemIcon = *panel.itemIcon;
  itemIcon.Setup(item);
  itemIcon.DispNew(isNew);
  // The icon stays hidden while the panel plays in, and the callback shows it once START has
  // ended.
  panel.Icon_Item->SetActive(false);
  const Ref<Node> icon = panel.Icon_Item;
  const Ref<CguiAECtrl> ae = panel.aeCtrl;
  ae->PlayAnimation(AE::START, {&ae->GetNode(), [icon, ae] {
                                  icon->SetActive(true);
                                  ae->PlayAnimation(AE::LOOP);
                                }});
}

// Judged by what the gacha can give, not by what was drawn: one prize of another kind makes it
// false, and an empty prize list gives true.
bool IsFurnitureOnly(int gachaId) {
  const auto gacha = DataManager::DmGacha().GetGachaStaticData(gachaId);
  for (const auto& prize : gacha->gachaItemData) {
    if (ItemDef::Id2Kind(prize.itemId) != ItemDef::Kind::TREEHOUSE_FURNITURE) return false;
  }
  return true;
}

// Each call makes a new object. Callers dereference it inside one statement, where it lives until
// the called function returns, so nothing may keep a reference to it.
std::unique_ptr<ResultRarity> RulesFor(bool furnitureOnly) {
  if (furnitureOnly) return std::make_unique<FurnitureOnlyResultRarity>();
  return std::make_unique<DefaultResultRarity>();
}

}  // namespace

std::string GachaAuthCtrl::MiracleAuthName(int charaId) {
  const auto chara = DataManager::DmChara().GetCharaStaticData(charaId);
  // A friend without a record or without arts data is treated like one whose production has no
  // name, and gets the shared miracle.
  const std::string own = chara && chara->artsData ? chara->artsData->authParam.authName : "";
  return own.empty() ? std::string(kSharedMiracle) : own;
}

std::vector<CharaModelParam> GachaAuthCtrl::MiracleCast(int charaId) {
  if (MiracleAuthName(charaId) != kSharedMiracle) return {};
  return {CharaModelParam::CreaateByCharaId(charaId)};
}

// The parameters are drawn first because the sky decides which stage to load. Loading the items
// then starts before the opening, so that it goes on while the opening plays. The greeting and the
// close are reached after a skip as well.
Routine GachaAuthCtrl::PlayAuthInternal(std::vector<AuthItem> authItemList, int gachaId, bool tutorialFlg) {
  GUIGachaAuth& gui = *guiDataGachaAuth;
  // A skip left over from the last playback would otherwise end the item loop before its first
  // item.
  gachaAllSkipFlag = false;
  gui.baseObj->SetActive(true);
  const bool isGacha = gachaId != 0;
  // The check for id 0 comes first so that no gacha is looked up for a present or a scripted draw.
  const bool furnitureOnly = isGacha && IsFurnitureOnly(gachaId);
  AuthGachaParam::Before before = isGacha ? GetBeforeGachaParam(authItemList, *RulesFor(furnitureOnly))
                                          : GetBeforeGachaParamByPresentBox(authItemList);
  const std::vector<AuthGachaParam::After> after = GetAfterGachaParam(authItemList, before, *RulesFor(furnitureOnly));

  // Any sky other than NORMAL, NIGHT_STAR included, takes the night stage.
  const std::string stagePath =
      StagePresetCtrl::PackDataPath + (before.skyType == AuthGachaParam::SkyType::NORMAL ? kNoonStage : kNightStage);
  const std::string miraclePath = StagePresetCtrl::PackDataPath + kMiracleStage;
  // Set up before the first wait, so the stages are destroyed and their assets unloaded even when
  // the routine is dropped halfway through loading. The instances go first, then the assets they
  // were built from.
  const ScopeGuard stages([this, stagePath, miraclePath] {
    for (const Ref<StagePresetCtrl>& stage : {gachaAuthStage, miracleStage}) {
      if (stage) stage->GetNode().Destroy();
    }
    gachaAuthStage = nullptr;
    miracleStage = nullptr;
    AssetManager::UnloadAssetData(stagePath, AssetManager::OWNER::AuthGacha);
    AssetManager::UnloadAssetData(miraclePath, AssetManager::OWNER::AuthGacha);
  });
  co_await LoadStages(stagePath, miraclePath);

  StartLoad(authItemList, after);
  if (!tutorialFlg) gui.skipButton->GetNode().SetActive(true);
  if (isGacha) co_await PlayGachaOpening(std::move(before), authItemList, furnitureOnly);
  for (int i = 0; i < std::ssize(authItemList) && !gachaAllSkipFlag; ++i) {
    playAuthIdx = i;
    // False means that the skip button was pressed. A skip during the card itself returns true,
    // and the loop's own condition catches it.
    if (!co_await PlayAuthItem(authItemList[i], i, tutorialFlg)) break;
  }

  // The complement is negative even for the first item, where a minus sign would change nothing: 0
  // becomes -1 and 3 becomes -4.
  playAuthIdx = ~playAuthIdx;
  co_await PlayGreeting(authItemList, tutorialFlg, true, false, nullptr);
  // CloseAuth goes through the player lists, so the loader has to be finished with its work before
  // that.
  co_await DispLoading({this, [this] { return !loadData; }});
  CloseAuth();
}

// The skip flag stays set for the rest of the playback, so once it is pressed later waits on this
// end at once, whereas a touch counts for one wait.
bool GachaAuthCtrl::Cut() const { return gachaAllSkipFlag || touchByGachaAuth; }

void GachaAuthCtrl::ShowStage(bool miracle) {
  // Either stage may be null when its asset could not be built.
  if (gachaAuthStage) gachaAuthStage->GetNode().SetActive(!miracle);
  if (miracleStage) miracleStage->GetNode().SetActive(miracle);
}

Routine GachaAuthCtrl::LoadStages(std::string stagePath, std::string miraclePath) {
  // Both loads are requested before the wait, so the miracle stage does not have to wait for the
  // other to finish.
  AssetManager::LoadAssetData(stagePath, AssetManager::OWNER::AuthGacha);
  AssetManager::LoadAssetData(miraclePath, AssetManager::OWNER::AuthGacha);
  co_await DispLoading({this, [stagePath, miraclePath] {
                          return AssetManager::IsLoadFinishAssetData(stagePath) &&
                                 AssetManager::IsLoadFinishAssetData(miraclePath);
                        }});
  const auto buildStage = [this](const std::string& path) -> Ref<StagePresetCtrl> {
    const Ref<Node> built = AssetManager::InstantiateAssetData(path, MainFieldGachaAuth);
    const Ref<StagePresetCtrl> stage = built ? built->Get<StagePresetCtrl>() : nullptr;
    // Without a stage the playback still goes on; ShowStage and the cleanup check for null.
    if (!stage) return nullptr;
    stage->Setting(gachaAuth_common->AuthCameraObj ? gachaAuth_common->AuthCameraObj->cam : nullptr);
    built->SetLocalEuler({0, 10, 0});
    return stage;
  };
  gachaAuthStage = buildStage(stagePath);
  miracleStage = buildStage(miraclePath);
  // Kept hidden until a new friend's miracle, when RevealChara swaps the two stages.
  if (miracleStage) miracleStage->GetNode().SetActive(false);
}

Routine GachaAuthCtrl::PlayGachaOpening(AuthGachaParam::Before before, std::vector<AuthItem> authItemList,
                                        bool furnitureOnly) {
  ShowStage(false);
  // Filled in here because the parameters were drawn before the stage was built.
  before.stageData = gachaAuthStage;
  gachaAuth_common->GetNode().SetActive(true);
  gachaAuth_common->InitializeByGacha(before);
  co_await DispLoading({this, [this] { return gachaAuth_common->IsFinishInitialize(); }});
  gachaAuth_common->PlayAuth(false);
  const std::string premium = GetPremiumSEName(authItemList, *RulesFor(furnitureOnly));
  if (!premium.empty()) SoundManager::Play(premium);
  // Cleared after the loading wait, so a touch made while loading does not cut the opening short.
  touchByGachaAuth = false;
  co_await Until([this] { return gachaAuth_common->IsFinished() || Cut(); });
}

// Plays the item's first production, for a friend also RevealChara, and then holds the card until
// a touch. The previous item's players are put away only after this one's production has started,
// so the screen is not left empty between them.
Task<bool> GachaAuthCtrl::PlayAuthItem(AuthItem item, int i, bool tutorialFlg) {
  GUIGachaAuth& gui = *guiDataGachaAuth;
  const Card card = CardOf(gui, item, tutorialFlg);
  if (!card.playAe) co_return true;
  const Ref<CguiAECtrl> playAe = card.playAe;
  Node& cardNode = *playAe->GetNode().Parent();
  cardNode.SetActive(false);
  const Ref<AuthPlayer> first = gachaAuthFirstList.at(i);
  // Holds the card at the start of START. ResumeAnimation lets it run once the productions are
  // over, and the callback then moves it on to LOOP.
  playAe->PauseAnimation(AE::START, 0, {&playAe->GetNode(), [playAe] { playAe->PlayAnimation(AE::LOOP); }});
  // The loader works alongside, so this item's player may not be ready yet; it must be both active
  // and initialised before it is played.
  co_await DispLoading({this, [first] { return first->GetNode().IsActive() && first->IsFinishInitialize(); }});
  first->PlayAuth(false);
  co_await Seconds(kRevealPause);
  gachaAuth_common->GetNode().SetActive(false);
  if (i > 0) {
    // The miracle list is left out because RevealChara has already finished and hidden a miracle
    // it played.
    for (const auto* pool : {&gachaAuthFirstList, &gachaAuthSecondList}) {
      const Ref<AuthPlayer> previous = pool->at(i - 1);
      previous->PlayFinishProcess();
      previous->DestroyProcessing();
      previous->GetNode().SetActive(false);
    }
  }
  touchByGachaAuth = false;
  co_await Until([this, first] { return first->IsFinished() || Cut(); });
  if (gachaAllSkipFlag) co_return false;
  // Photos and furniture have no second production and go straight to their card.
  if (ItemDef::Id2Kind(item.itemId) == ItemDef::Kind::CHARA && !co_await RevealChara(i, item.isNew)) co_return false;

  cardNode.SetActive(true);
  playAe->ResumeAnimation();
  SoundManager::Play(card.playSe);
  if (card.haveNickName) ShowOverlay(gui.ResultFriends_WName.aeCtrl);
  if (card.newAe) ShowOverlay(card.newAe);
  if (card.bonusChara) ShowOverlay(gui.AEImage_EventEffect);
  if (card.bonusPhoto) ShowOverlay(gui.AEImage_PhotoEffect);
  // Only a friend already met is given items in her place.
  const bool replacedFriend = ItemDef::Id2Kind(item.itemId) == ItemDef::Kind::CHARA && item.replaced;
  // Both panels can show at once, one for the ordinary item and one for the ticket.
  if (replacedFriend && item.replaceItem) ShowItemGet(gui.gachaAeItemGet, *item.replaceItem, item.replaceItemIsNew);
  if (replacedFriend && item.replaceItemEx) {
    ShowItemGet(gui.gachaAeItemBonus, *item.replaceItemEx, item.replaceItemExIsNew);
  }
  // Cleared again so that the touch that ended the production does not also close the card. This
  // wait has no time limit.
  touchByGachaAuth = false;
  co_await Until([this] { return Cut(); });
  const Ref<Node> cardRef = cardNode;
  playAe->PlayAnimation(AE::END, {&playAe->GetNode(), [cardRef] { cardRef->SetActive(false); }});
  for (const Ref<CguiAECtrl>& overlay :
       {gui.ResultFriends_WName.aeCtrl, card.newAe, gui.AEImage_EventEffect, gui.AEImage_PhotoEffect,
        gui.gachaAeItemGet.aeCtrl, gui.gachaAeItemBonus.aeCtrl}) {
    CloseOverlay(overlay);
  }
  // The card is normally hidden by the END callback. A skip leaves the wait before that, so the
  // line below hides it in either case.
  co_await Until([this, cardRef] { return !cardRef->IsActive() || gachaAllSkipFlag; });
  cardRef->SetActive(false);
  co_return true;
}

// A friend's second production, after her miracle when she is new; false when the player skipped it all.
Task<bool> GachaAuthCtrl::RevealChara(int i, bool isNew) {
  // The three lists are parallel: index i is the same item in each.
  const Ref<AuthPlayer> first = gachaAuthFirstList.at(i);
  const Ref<AuthPlayer> second = gachaAuthSecondList.at(i);
  const Ref<AuthPlayer> miracle = gachaAuth_miracle.at(i);
  const auto loaded = [](const Ref<AuthPlayer>& player) {
    return player->GetNode().IsActive() && player->IsFinishInitialize();
  };
  if (!isNew) {
    // The miracle is not waited for here, since a friend already met does not play it.
    co_await DispLoading({this, [second, loaded] { return loaded(second); }});
  } else {
    co_await DispLoading({this, [second, miracle, loaded] { return loaded(second) && loaded(miracle); }});
    // Quieter music for the miracle, given back however the wait ends, the controller's destruction too.
    SoundManager::SetTempVolume(kMiracleMusicVolume);
    // The guard ends with this block, so the music is back at its own volume before the second
    // production starts.
    const ScopeGuard music([] { SoundManager::ReturnOrgVolume(); });
    SoundManager::Play("prd_se_gacha_new_arrival_miracle");
    miracle->PlayAuth(false);
    first->GetNode().SetActive(false);
    ShowStage(true);
    // Cut is not used here: a touch does not shorten a miracle, only the skip button does.
    co_await Until([this, miracle] { return miracle->IsFinished() || gachaAllSkipFlag; });
    miracle->StopSound();
    miracle->PlayFinishProcess();
    miracle->DestroyProcessing();
  }
  ShowStage(false);
  // Started before the other two players are hidden, so one production takes over from another
  // without a gap.
  second->PlayAuth(false);
  first->GetNode().SetActive(false);
  miracle->GetNode().SetActive(false);
  touchByGachaAuth = false;
  // The production is not stopped when the wait ends. It stays behind the card until the next
  // item, or CloseAuth, puts it away.
  co_await WithTimeLimit(kSecondProductionSeconds, Until([this] { return Cut(); }));
  co_return !gachaAllSkipFlag;
}

// Every production put away, the stage's wipe opened and the screen gone.
void GachaAuthCtrl::CloseAuth() {
  GUIGachaAuth& gui = *guiDataGachaAuth;
  gachaAeGreeting->baseObj->SetActive(false);
  // Goes through the full lists, not just the items played: the last item has no successor to put
  // it away, and a skip leaves loaded players that were never reached. Players already finished go
  // through the same calls again.
  for (const auto* pool : {&gachaAuthFirstList, &gachaAuthSecondList, &gachaAuth_miracle}) {
    for (const Ref<AuthPlayer>& player : *pool) {
      player->PlayFinishProcess();
      player->DestroyProcessing();
      player->GetNode().SetActive(false);
    }
  }
  gachaAuth_common->PlayFinishProcess();
  gachaAuth_common->DestroyProcessing();
  gachaAuth_common->GetNode().SetActive(false);
  gui.skipButton->GetNode().SetActive(false);
  const Ref<Node> endWipe = gachaWipe_End;
  AEImage_Wipe_End->PlayAnimation(AE::END, {&*endWipe, [endWipe] { endWipe->SetActive(false); }});
  gui.baseObj->SetActive(false);
}
