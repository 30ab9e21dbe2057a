// The greeting of the friends met, and the entry points that turn their input into items and play them.
#include "core/prj_util.h"
#include "core/sound/sound_manager.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/gacha/data_manager_gacha.h"
#include "engine/base/scope_guard.h"
#include "engine/base/waits.h"
#include "engine/platform/input.h"
#include "gacha/auth/gacha_auth_ctrl.h"
#include "gacha/auth/gacha_auth_views.h"
#include "render/production/auth_player.h"
#include "render/render_texture/render_texture_chara.h"
#include "ui/shell/canvas_manager.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"

namespace {

using AE = CguiAECtrl::AmimeType;

// Layer and texture size are the same for every friend greeted, because one render texture is set
// up once and then given one character after another.
constexpr int kRenderLayer = 2;
constexpr int kRenderWidth = 1440;
constexpr int kRenderHeight = 1024;
// A greeting replayed away from the gacha stands on the gacha's own background.
constexpr std::string_view kCommunicationBackground = "Texture2D/Bg_Scene/selbg_Gacha";

// Picks the friends to greet, in the order drawn: the new ones, or in the tutorial the owned ones
// too. Photos, furniture and other kinds are passed over. An empty result makes PlayGreeting go
// straight to the closing wipe.
std::vector<int> GreetingList(const std::vector<GachaAuthItem>& items, bool tutorialFlg) {
  std::vector<int> list;
  for (const GachaAuthItem& item : items) {
    if (ItemDef::Id2Kind(item.itemId) == ItemDef::Kind::CHARA && (item.isNew || tutorialFlg)) {
      list.push_back(item.itemId);
    }
  }
  return list;
}

}  // namespace

// Greets the friends one at a time: show the card, load the voice, wait for the wipes, speak, then
// wait for a touch or a skip. The list is taken by value so that it stays valid while the routine
// is suspended. It ends with the end wipe closed over the screen, and the caller has to open it
// again.
Routine GachaAuthCtrl::PlayGreeting(std::vector<AuthItem> authItemList, bool tutorialFlg, bool isDispLoading,
                                    bool clothChange, Ref<Node> bgObj) {
  GUIGachaAuth& gui = *guiDataGachaAuth;
  GachaAeGreeting& greeting = *gachaAeGreeting;
  const std::vector<int> greetings = GreetingList(authItemList, tutorialFlg);
  // Declared before the guard that reads it by reference: locals are destroyed in reverse order,
  // so the list is still there when the guard runs.
  std::vector<std::string> sheets;
  // Every sheet of the list goes, those of friends skipped too; the voice playing goes on alone.
  const ScopeGuard unloadSheets([&sheets] {
    for (const std::string& sheet : sheets) SoundManager::UnloadCueSheet(sheet);
  });
  // Collected before anything is loaded, so the guard knows the sheets however early the loop is
  // left.
  for (const int charaId : greetings) {
    const auto chara = DataManager::DmChara().GetCharaStaticData(charaId);
    if (chara) sheets.push_back(chara->cueSheetName());
  }
  // The count is that of the items drawn, not of the greetings, because the productions to hide
  // exist per item: ten items with two new friends hide indices 0 to 9.
  if (!greetings.empty()) co_await OpenGreetings(static_cast<int>(std::ssize(authItemList)), isDispLoading, bgObj);
  // OpenGreetings returns as the top wipe begins to open, so what the reveals left behind goes
  // before it can be seen. This also runs when nobody is greeted.
  for (const GachaAeItemGet* panel : {&gui.gachaAeItemGet, &gui.gachaAeItemBonus}) panel->baseObj->SetActive(false);
  for (const Ref<CguiAECtrl>& overlay : {gui.ResultFriends_WName.aeCtrl, gui.AEImage_New_Chara, gui.AEImage_New_Photo,
                                         gui.AEImage_New_Interior, gui.AEImage_EventEffect, gui.AEImage_PhotoEffect}) {
    overlay->GetNode().SetActive(false);
  }
  gui.ResultFriends_WName.baseObj->SetActive(false);

  // Created for the first friend and kept for the others. The guard also destroys it when the
  // routine is dropped halfway, and does nothing if none was created.
  Ref<RenderTextureChara> render;
  const ScopeGuard dropRender([&render] {
    if (render) render->GetNode().Destroy();
  });
  for (int index = 0; index < std::ssize(greetings); ++index) {
    const int charaId = greetings[index];
    const auto chara = DataManager::DmChara().GetCharaStaticData(charaId);
    ShowGreetingCard(*chara);
    const auto owned = DataManager::DmChara().GetUserCharaData(charaId);
    // 0 unless the caller asked for the equipped clothes and the player owns the friend.
    const int clothes = clothChange && owned ? owned->equipClothImageId() : 0;
    if (!render) {
      render = RenderTextureChara::Create(greeting.RenderChara);
      render->SetupRenderTexture(kRenderWidth, kRenderHeight);
    }
    render->Setup(charaId, kRenderLayer, CharaMotionDefine::ActKey::GACHA_LP, clothes);
    // The card is already up while its sheet loads; the voice further down needs the sheet to be
    // there.
    co_await SoundManager::LoadCueSheetWithDownload(chara->cueSheetName());
    // A render that has vanished counts as finished, so the loading display cannot wait for it
    // forever.
    if (isDispLoading) co_await DispLoading({this, [render] { return !render || render->FinishedSetup; }});
    // Both wipes open without being awaited, so the voice is held back here until their callbacks
    // have switched the nodes off.
    co_await Until([this] { return !gachaWipe_Top->IsActive() && !gachaWipe_Change->IsActive(); });
    DataManagerGacha& gachas = DataManager::DmGacha();
    // The voice is kept in the data manager, outside this routine, so the last one can go on after
    // the greetings end and be stopped by a later one.
    gachas.LatestGreetingVoice.Stop();
    gachas.LatestGreetingVoice = SoundManager::PlayVoice(chara->cueSheetName(), VOICE_TYPE::GCH01);
    // Cleared only now, so a touch made during the loading or the wipe does not dismiss the card
    // at once.
    touchByGachaAuth = false;
    co_await Until([this] {
      // The Back key counts as a touch.
      if (platform::Input::Current().WasPressed(platform::Key::Back)) touchByGachaAuth = true;
      return touchByGachaAuth || gachaAllSkipFlag;
    });
    for (const Ref<CguiAECtrl>& star : greeting.Icon_Star) star->PlayAnimation(AE::END);
    // The change wipe runs between two cards only: of three friends, indices 0 and 1 use it, and
    // index 2 leaves by the end wipe.
    if (index + 1 < std::ssize(greetings) && !gachaAllSkipFlag) {
      // A skip while the wipe closes goes straight to the end's wipe, which covers the screen.
      if (!co_await FinishedBefore(CloseChangeWipe(greeting.aeCtrl), [this] { return gachaAllSkipFlag; })) {
        // The abandoned wipe would not run its own callback any more, so its node is switched off
        // here.
        gachaWipe_Change->SetActive(false);
        break;
      }
    }
    if (gachaAllSkipFlag) break;
  }
  // The node has to be active before its animation plays. It is left active and closed, which
  // hides the change of screen that follows.
  gachaWipe_End->SetActive(true);
  SoundManager::Play("prd_se_gacha_to_result");
  co_await AEImage_Wipe_End->Play(AE::START);
}

// The top wipe closes over the productions, which go, and opens again over the greetings' background.
Routine GachaAuthCtrl::OpenGreetings(int authCount, bool isDispLoading, Ref<Node> bgObj) {
  // Takes over a skip made during the productions and clears it; left set, it would end the
  // greetings after the first card. A skipped presentation closes with the START_SUB clip instead.
  const bool skipped = std::exchange(gachaAllSkipFlag, false);
  gachaWipe_Top->SetActive(true);
  co_await AEImage_Wipe_Top->Play(skipped ? AE::START_SUB : AE::START);
  // Waits behind the closed wipe for as long as loadData is set.
  if (isDispLoading) co_await DispLoading({this, [this] { return !loadData; }});
  gachaAuth_common->GetNode().SetActive(false);
  // Both lists must hold at least authCount entries, since at() throws beyond their end.
  for (int i = 0; i < authCount; ++i) {
    gachaAuthFirstList.at(i)->GetNode().SetActive(false);
    gachaAuthSecondList.at(i)->GetNode().SetActive(false);
  }
  if (CanvasManager::IsInitialized()) CanvasManager::SetBgEnable(true);
  if (bgObj) bgObj->SetActive(true);
  // The callback holds its own reference to the node, because the wipe goes on opening after this
  // routine has returned.
  const Ref<Node> top = gachaWipe_Top;
  AEImage_Wipe_Top->PlayAnimation(AE::END, {&*top, [top] { top->SetActive(false); }});
  // PlayGreeting waits until both wipes are inactive, so this one must not be left on from before.
  gachaWipe_Change->SetActive(false);
}

// The card of one friend met, as it comes in: her words, names, stars and her attribute's colours.
void GachaAuthCtrl::ShowGreetingCard(const CharaStaticData& chara) {
  // Runs without suspending, so the panel never shows a mix of two friends between frames.
  GachaAeGreeting& greeting = *gachaAeGreeting;
  greeting.baseObj->SetActive(true);
  const CharaStaticBase& base = chara.baseData;
  greeting.Txt_Serif->SetText(base.greetingText);
  greeting.Txt_CharaName->SetText(base.charaName());
  greeting.Txt_WName->SetText(base.NickName);
  greeting.Txt_WName->GetNode().SetActive(!base.NickName.empty());
  greeting.Txt_CharaName_Eng->SetText(base.nameEn);
  greeting.Txt_CharaKind->SetText(base.eponymName);
  for (int star = 0; star < std::ssize(greeting.Icon_Star); ++star) {
    const Ref<CguiAECtrl>& icon = greeting.Icon_Star[star];
    // The stars beyond rankLow are switched off explicitly, as the previous friend may have had
    // more. Their clips restart because that card ended on END.
    icon->GetNode().SetActive(star < base.rankLow);
    icon->PlayStartThenLoop();
  }
  // The colours and the clip are keyed by this text, the strips' sprites by the plain number.
  const std::string attribute = std::to_string(ToInt(base.attribute));
  for (const Ref<CguiColorCtrl>& tint :
       {greeting.Bg_Color, greeting.Top_Mat_Color, greeting.Bot_Mat_Color, greeting.Img_No_Color}) {
    // A node without a Graphic is left untinted.
    if (const Ref<ui::Graphic> graphic = tint->GetNode().Get<ui::Graphic>()) {
      graphic->SetColor(tint->GetGameObjectById(attribute));
    }
  }
  greeting.Top_Pt->Replace(ToInt(base.attribute));
  greeting.Bot_Pt->Replace(ToInt(base.attribute));
  // A layout without a clip for this attribute keeps the one it has.
  if (greeting.AEImage_NewComer->GetSourceClipById(attribute)) greeting.AEImage_NewComer->Replace(attribute);
  SoundManager::Play("prd_se_gacha_new_arrival");
  greeting.aeCtrl->PlayStartThenLoop();
}

// Plays the card out, closes the wipe and starts opening it again, returning without waiting for
// the opening. The next card is thus set up while the screen is still covered, and PlayGreeting
// waits for the wipe to be gone.
Routine GachaAuthCtrl::CloseChangeWipe(Ref<CguiAECtrl> greeting) {
  co_await greeting->Play(AE::END);
  gachaWipe_Change->SetActive(true);
  co_await AEImage_Wipe_Change->Play(AE::START);
  const Ref<Node> change = gachaWipe_Change;
  AEImage_Wipe_Change->PlayAnimation(AE::END, {&*change, [change] { change->SetActive(false); }});
}

// The shared pointer is held by value, so the result lives as long as the routine does.
Routine GachaAuthCtrl::SetupPlayAuth(Shared<PlayResult> playResult, bool tutorialFlg) {
  co_await PlayAuth(AuthItemsOf(*playResult), playResult->gachaId, tutorialFlg);
}

// A present plays as a draw of one item, with 0 in place of a gacha id and outside the tutorial.
Routine GachaAuthCtrl::PlayCharaPresentAuth(DataManagerPresent::UserPresentData presentData,
                                            std::vector<int> haveCharaId, std::vector<ItemData> replaceItemList) {
  co_await PlayAuth({AuthItemOfPresent(presentData.itemId, haveCharaId, replaceItemList)}, 0, false);
}

// Replays greetings without the productions. The tutorial flag passed on is false, so an item has
// to be a friend marked isNew to be greeted.
Routine GachaAuthCtrl::PlayGreetingByCommunication(std::vector<AuthItem> authItemList) {
  GUIGachaAuth& gui = *guiDataGachaAuth;
  gui.baseObj->SetActive(true);
  // Remembered because the guard restores this state rather than simply showing the button.
  const bool skipShown = gui.skipButton->GetNode().IsActive();
  gui.skipButton->GetNode().SetActive(false);
  const ScopeGuard restore([this, skipShown] {
    // What a scene change destroyed on its way out needs no putting back.
    if (IsDestroy || !guiDataGachaAuth || !guiDataGachaAuth->baseObj || !guiDataGachaAuth->skipButton) return;
    guiDataGachaAuth->skipButton->GetNode().SetActive(skipShown);
    guiDataGachaAuth->baseObj->SetActive(false);
    PrjUtil::ReleaseMemory(PrjUtil::UnloadUnused);
  });
  gui.BG->SetActive(true);
  const Ref<CguiRawImageCtrl> background = gui.BG->Require<CguiRawImageCtrl>();
  background->SetRawImage(std::string(kCommunicationBackground), true, false);
  // Also ends if the background is destroyed while loading.
  co_await Until([background] { return !background || !background->IsLoading(); });
  // Uses the clothes the player has equipped and passes BG, which OpenGreetings activates behind
  // its wipe.
  co_await PlayGreeting(std::move(authItemList), false, false, true, gui.BG);
  // PlayGreeting has left the end wipe closed, so the panel and background disappear behind it
  // before it opens.
  gachaAeGreeting->baseObj->SetActive(false);
  gui.BG->SetActive(false);
  co_await AEImage_Wipe_End->Play(AE::END);
  gachaWipe_End->SetActive(false);
}
