/*
 * Shows a list of won items one after another with AuthPlayers while the next ones load behind
 * them. Initialize must come first: it builds three pools of players, indexed by the item's place
 * in the list, and the screen layer with its skip button, greeting and wipes. PlayAuth then runs
 * the playback and the loader side by side; the loader waits until StartLoad leaves an order in
 * loadOrder_, and follows playAuthIdx, where a negative value tells it to stop. DispLoading covers
 * a long wait with an indicator and then the loading screen. DestroyAllObject raises IsDestroy,
 * which ends these routines.
 */
#include "gacha/auth/gacha_auth_ctrl.h"

#include <algorithm>
#include <cmath>

#include "assets/ab/manager.h"
#include "assets/asset_manager.h"
#include "core/prj_util.h"
#include "core/screen/safe_area_scaler.h"
#include "core/time/time_manager.h"
#include "engine/base/scope_guard.h"
#include "engine/base/together.h"
#include "engine/base/waits.h"
#include "engine/templates/resources.h"
#include "gacha/auth/gacha_auth_views.h"
#include "render/production/auth_player.h"
#include "render/stage/stage_preset_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/loading/load_and_tips_ctrl.h"
#include "ui/widgets/cgui_touch_trigger.h"

namespace {

constexpr std::string_view kLayerTemplate = "SceneGacha/GUI/Prefab/GUI_GachaAuth";
// The loading indicator shows after a second of waiting, the loading screen after two; its gauge then climbs
// towards its cap over a minute.
constexpr double kIndicatorSeconds = 1;
constexpr double kLoadingScreenSeconds = 2;
constexpr double kGaugeSeconds = 60;
constexpr float kGaugeCap = 0.99F;
// The loader prepares the item shown and the two after it.
constexpr int kLoadAhead = 3;

// One player for each possible item, so that item i uses entry i of a pool. They start inactive,
// which ShownAndLoaded counts as nothing to wait for.
std::vector<Ref<AuthPlayer>> MakePool(Ref<Node> root, const char* name) {
  std::vector<Ref<AuthPlayer>> pool;
  for (int i = 0; i < GachaAuthCtrl::kMaxItems; ++i) {
    AuthPlayer& player = AuthPlayer::InstantiateAuthPlayer(root);
    player.GetNode().SetName(name + std::to_string(i));
    player.GetNode().SetActive(false);
    pool.push_back(player);
  }
  return pool;
}

// On the system canvas, right beneath the loading screen.
Node& InstantiateUnderLoading(std::string_view path) {
  Node& panel = CanvasManager::SystemPanel();
  Node& node = Resources::Instantiate(path, panel);
  const Node& loading = CanvasManager::HdlLoadAndTipsCtrl().GetNode();
  // Taking the loading screen's index pushes that screen one place up. With the screen at 4, a
  // first node gets 4 and the screen 5; a second node then gets 5, above the first and still
  // beneath the screen, which moves to 6. The index means this just among children of the same
  // parent, hence the test.
  if (loading.Parent() == Ref(panel)) node.SetSiblingIndex(loading.SiblingIndex());
  return node;
}

bool ShownAndLoaded(const Ref<AuthPlayer>& player) {
  // A missing or inactive player counts as loaded, so a wait on it ends at once.
  return !player || !player->GetNode().IsActive() || player->IsFinishInitialize();
}

}  // namespace

float GachaLoadingGauge(double secondsSinceStart) {
  // c falls from 1 to 0 over the gauge's minute, and the clamp keeps the gauge at 0 before the
  // loading screen is due. The cube makes it quick at first and slow later: at 2 seconds it gives
  // 0, at 32 seconds c is 0.5 and the gauge 0.875, and from about 49 seconds the cap holds it at
  // 0.99.
  const double c = std::clamp(1 - (secondsSinceStart - kLoadingScreenSeconds) / kGaugeSeconds, 0.0, 1.0);
  return std::min(static_cast<float>(1 - c * c * c), kGaugeCap);
}

GachaAuthCtrl::GachaAuthCtrl() = default;

GachaAuthCtrl::~GachaAuthCtrl() {
  // Skips the teardown if DestroyAllObject has already run or Initialize never made the root.
  if (!IsDestroy && MainFieldGachaAuth) DestroyAllObject();
}

void GachaAuthCtrl::Initialize() {
  // Lowered again, as a raised flag would end PlayAuth and DispLoading at once.
  IsDestroy = false;
  // The players are created beneath this node, so it comes first. DestroyAllObject empties the
  // pools, and a later Initialize fills them again.
  if (!MainFieldGachaAuth) MainFieldGachaAuth = Node::Create("MainFieldGachaAuth");
  if (!gachaAuth_common) {
    gachaAuth_common = AuthPlayer::InstantiateAuthPlayer(MainFieldGachaAuth);
    gachaAuth_common->GetNode().SetName("CommonAuth");
    gachaAuth_common->GetNode().SetActive(false);
  }
  if (gachaAuthFirstList.empty()) gachaAuthFirstList = MakePool(MainFieldGachaAuth, "FirstAuth");
  if (gachaAuthSecondList.empty()) gachaAuthSecondList = MakePool(MainFieldGachaAuth, "SecondAuth");
  if (gachaAuth_miracle.empty()) gachaAuth_miracle = MakePool(MainFieldGachaAuth, "MiracleAuth");

  // The wipes into and between the greetings are the layer's own children, and so drawn right over it.
  // The layer keeps to the safe area, as the screens do: its skip button and its prompts never lie under the bars
  // of a screen of another shape.
  Node& layer = InstantiateUnderLoading(kLayerTemplate);
  layer.GetOrAdd<SafeAreaScaler>();
  guiDataGachaAuth = std::make_unique<GUIGachaAuth>(layer);
  gachaAeGreeting = std::make_unique<GachaAeGreeting>(guiDataGachaAuth->greeting);
  gachaAeGreeting->Txt_WName->GetNode().SetActive(false);
  gachaAeGreeting->baseObj->SetActive(false);

  gachaWipe_Top = guiDataGachaAuth->NewComer_Wipe_Top;
  AEImage_Wipe_Top = guiDataGachaAuth->NewComer_Wipe_Top_AE;
  AEImage_Wipe_Top->PauseAnimation(CguiAECtrl::AmimeType::START, 0);
  gachaWipe_Top->SetActive(false);
  gachaWipe_Change = guiDataGachaAuth->NewComer_Wipe_Change;
  AEImage_Wipe_Change = guiDataGachaAuth->NewComer_Wipe_Change_AE;
  gachaWipe_Change->SetActive(false);

  // A sibling of the layer and not its child, so hiding the layer leaves this wipe alone. Being
  // placed second, it lies over the layer.
  gachaWipe_End = InstantiateUnderLoading(GachaEndWipe::kPlaces[0].templatePath);
  AEImage_Wipe_End = GachaEndWipe(*gachaWipe_End).AEImage;
  gachaWipe_End->SetActive(false);

  CguiButtonCtrl& skip = *guiDataGachaAuth->skipButton;
  skip.AddOnClickListener({this, [this, button = Ref(skip)] { OnClickButton(*button); }});
  skip.GetNode().SetActive(false);
  // A touch, like a tap on the skip button, is just recorded in a flag; the handler itself stops
  // nothing.
  guiDataGachaAuth->baseObj->Require<CguiTouchTrigger>().AddListener({this, [this] { touchByGachaAuth = true; }});
  guiDataGachaAuth->baseObj->SetActive(false);
}

void GachaAuthCtrl::OnClickButton(CguiButtonCtrl& button) {
  if (guiDataGachaAuth && Ref(button) == guiDataGachaAuth->skipButton) gachaAllSkipFlag = true;
}

void GachaAuthCtrl::DestroyAllObject() {
  // Raised before anything is destroyed, so that the conditions in PlayAuth and DispLoading
  // already see the teardown.
  IsDestroy = true;
  const auto destroy = [](const Ref<Node>& node) {
    if (node) node->Destroy();
  };
  if (gachaAuthStage) destroy(gachaAuthStage->GetNode());
  gachaAuthStage = nullptr;
  if (gachaAuth_common) destroy(gachaAuth_common->GetNode());
  for (std::vector<Ref<AuthPlayer>>* pool : {&gachaAuth_miracle, &gachaAuthFirstList, &gachaAuthSecondList}) {
    for (Ref<AuthPlayer>& player : *pool) {
      if (player) destroy(player->GetNode());
      player = nullptr;
    }
    pool->clear();
  }
  if (miracleStage) {
    // The stage's own cleanup needs its node, so it runs before the node is destroyed.
    miracleStage->Destory();
    destroy(miracleStage->GetNode());
  }
  miracleStage = nullptr;
  destroy(MainFieldGachaAuth);
  if (guiDataGachaAuth) destroy(guiDataGachaAuth->baseObj);
  gachaAeGreeting.reset();
  for (const Ref<Node>& wipe : {gachaWipe_Top, gachaWipe_Change, gachaWipe_End}) destroy(wipe);
}

Routine GachaAuthCtrl::PlayAuth(std::vector<AuthItem> authItemList, int gachaId, bool tutorialFlg) {
  playing_ = true;
  // The guard also runs when the routine is cut short, so playing_ cannot stay set after a
  // teardown.
  const ScopeGuard over([this] {
    playing_ = false;
    PrjUtil::ReleaseMemory(PrjUtil::UnloadUnused);
  });
  // An order left from an earlier run would start the loader before this run's StartLoad, and a
  // negative playAuthIdx would end it at once, so both are reset before the two routines start.
  loadOrder_.reset();
  loadData = false;
  playbackOver_ = false;
  playAuthIdx = 0;
  // The loader moves once a frame, after the playback, so that it sees the item that the playback shows now; neither
  // moves once the playback has ended or the objects are torn down.
  co_await TogetherWhile({this, [this] { return !IsDestroy && !playbackOver_; }},
                         Playback(std::move(authItemList), gachaId, tutorialFlg), LoadWhenAsked());
}

Routine GachaAuthCtrl::Playback(std::vector<AuthItem> authItemList, int gachaId, bool tutorialFlg) {
  // Ends the loader together with the playback, however the playback ends. If StartLoad was never
  // called, the loader would otherwise wait for its order forever.
  const ScopeGuard ended([this] { playbackOver_ = true; });
  co_await PlayAuthInternal(std::move(authItemList), gachaId, tutorialFlg);
}

void GachaAuthCtrl::StartLoad(std::vector<AuthItem> authItem, std::vector<AuthGachaParam::After> afterParam) {
  // The loader reads entry i for item i with a checked access, so afterParam needs an entry for
  // each item that gets a player, and the list may not exceed kMaxItems.
  for (AuthGachaParam::After& after : afterParam) after.stageData = gachaAuthStage;
  for (const auto* pool : {&gachaAuthFirstList, &gachaAuthSecondList, &gachaAuth_miracle}) {
    // Clears what an earlier run left active; the loader then activates just the players that its
    // items need.
    for (const Ref<AuthPlayer>& player : *pool) player->GetNode().SetActive(false);
  }
  // The order is handed over through a member because the loader is already running and waits for
  // it.
  loadOrder_ = LoadOrder{std::move(authItem), std::move(afterParam)};
  loadData = true;
}

Routine GachaAuthCtrl::LoadWhenAsked() {
  co_await Until([this] { return loadOrder_.has_value(); });
  const ScopeGuard ended([this] { loadData = false; });
  // Takes the order out of the member, so it is used once; the wait above guarantees that there is
  // one.
  LoadOrder order = *std::exchange(loadOrder_, std::nullopt);
  co_await LoadAuth(std::move(order.items), std::move(order.after));
}

// It goes on in the frame in which the playback started it, right after the playback.
Routine GachaAuthCtrl::LoadAuth(std::vector<AuthItem> authItem, std::vector<AuthGachaParam::After> afterParam) {
  const auto load = [this](const Ref<AuthPlayer>& player) {
    // The wait also ends when playAuthIdx turns negative, which is why a check of it follows each
    // load.
    return Until([this, player] { return playAuthIdx < 0 || ShownAndLoaded(player); });
  };
  // With kLoadAhead at 3 and item 0 playing, items 0 to 2 may load; item 3 waits until playAuthIdx
  // is 1. The players load one after another, in list order.
  for (int i = 0; i < std::ssize(authItem); ++i) {
    // Once the playback has passed its items the loader ends, also from this wait.
    co_await Until([this, i] { return playAuthIdx < 0 || i < playAuthIdx + kLoadAhead; });
    if (playAuthIdx < 0) co_return;
    const ItemDef::Kind kind = ItemDef::Id2Kind(authItem[i].itemId);
    // The kind decides how many players an item gets: a photo or furniture one, a character two, a
    // new character also the miracle one. Other kinds get none, and their players stay inactive.
    if (kind != ItemDef::Kind::CHARA && kind != ItemDef::Kind::PHOTO && kind != ItemDef::Kind::TREEHOUSE_FURNITURE) {
      continue;
    }
    const Ref<AuthPlayer> first = gachaAuthFirstList.at(i);
    // Activated before the load starts, since an inactive player would pass for loaded and the
    // wait would end at once.
    first->GetNode().SetActive(true);
    first->InitializeByGacha(afterParam.at(i));
    co_await load(first);
    if (playAuthIdx < 0) co_return;
    if (kind != ItemDef::Kind::CHARA) continue;
    const Ref<AuthPlayer> second = gachaAuthSecondList.at(i);
    second->GetNode().SetActive(true);
    second->InitializeByGacha2(afterParam.at(i));
    co_await load(second);
    if (playAuthIdx < 0) co_return;
    if (!authItem[i].isNew) continue;
    const Ref<AuthPlayer> miracle = gachaAuth_miracle.at(i);
    miracle->GetNode().SetActive(true);
    miracle->Initialize(MiracleAuthName(authItem[i].itemId), MiracleCast(authItem[i].itemId), miracleStage);
    co_await load(miracle);
    if (playAuthIdx < 0) co_return;
  }
}

Routine GachaAuthCtrl::DispLoading(cbDispLoading cbEnd) {
  // Both limits count from here, so the loading screen comes 2 seconds after the start and not 2
  // seconds after the indicator.
  const DateTime start = TimeManager::SystemNow();
  const auto since = [start] { return (TimeManager::SystemNow() - start).TotalSeconds(); };
  LoadAndTipsCtrl* loading = CanvasManager::IsInitialized() ? &CanvasManager::HdlLoadAndTipsCtrl() : nullptr;
  // Ready, or destroyed with the controller.
  const auto over = [this, &cbEnd] { return IsDestroy || cbEnd(); };
  co_await Until([&] { return over() || since() > kIndicatorSeconds; });
  // A wait that ends within the first second shows nothing. Without a canvas there is nothing to
  // show either, but the routine still lasts until the wait is over.
  if (over() || !loading) {
    co_await Until(over);
    co_return;
  }
  // Guards run in reverse order on the way out: the loading screen closes first, then the
  // indicator goes.
  const ScopeGuard indicator([loading] { loading->SetDispLoading(false); });
  loading->SetDispLoading(true);
  co_await Until([&] { return over() || since() > kLoadingScreenSeconds; });
  if (over()) co_return;
  float lastProgress = ORVFW::Ab::Manager::LoadProgress();
  // Shared, because the loading screen keeps a callback that reads the value and might outlast
  // this routine's locals.
  auto shown = MakeShared<float>(0.0F);
  const ScopeGuard screen([loading] { loading->Close(false); });
  loading->Setup({.isDispProgress = true, .cbGetProgress = {this, [shown] { return *shown; }}});
  co_await Until([&] {
    if (over()) return true;
    const float progress = ORVFW::Ab::Manager::LoadProgress();
    // The real progress decides when the gauge moves, the elapsed time how far. It stands still
    // while the progress does, and a change at 32 seconds takes it straight to 0.875.
    if (progress != lastProgress) {
      lastProgress = progress;
      *shown = GachaLoadingGauge(since());
    }
    return false;
  });
}
