/*
 * Builds and tears down the shell of the interface and passes static calls on to its parts.
 * Initialize makes one Shell, whose member initialisers create the canvases, touch mask, fade and
 * background; CanvasDestroy drops it and then the canvases. Built fails while there is no shell,
 * so panel and window lookups need Initialize first, whereas fade and background requests check
 * IsInitialized and do nothing. Update follows the screen size even without a shell, then drives
 * the fade and the storage notice.
 */
#include "ui/shell/canvas_manager.h"

#include "core/screen/safe_area_scaler.h"
#include "engine/base/diagnostics.h"
#include "engine/platform/screen.h"
#include "engine/templates/resources.h"
#include "engine/templates/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "ui/shell/canvases.h"
#include "ui/shell/scene_background.h"
#include "ui/shell/scene_fade.h"
#include "ui/shell/shared_windows.h"
#include "ui/shell/storage_notice.h"
#include "ui/shell/touch_effects.h"
#include "ui/shell/touch_mask.h"
#include "ui/widgets/cgui_touch_trigger.h"

namespace {

constexpr std::int64_t BasePixelDragThreshold = 11;
constexpr std::int64_t BaseScreenNum = std::int64_t{1280} * 720;

SharedWindows OnNewCanvases() {
  SharedWindows windows;
  CreateMainCanvases(windows);
  return windows;
}

}  // namespace

// Everything that CanvasDestroy takes away.
struct CanvasManager::Shell {
  // Has to stay the first member: members are initialised in declaration order, and the touch
  // mask, touch effects and fade below look up their panels in it.
  SharedWindows windows = OnNewCanvases();
  std::map<CguiOpenWindowCtrl::WINDOW_TYPE, Ref<CguiOpenWindowCtrl>> openWindowCtrlMap;
  Ref<TouchMask> cmnTouchMask = windows.GetNode(WindowId::TouchMask).Add<TouchMask>();
  Ref<Node> touchEffectObj = Node::CreatePanel("TouchEffect", windows.GetNode(WindowId::OverlayWindowPanel));
  SceneFade fade{windows.GetNode(WindowId::FadeMask)};
  SceneBackground background{*CanvasManager::Instance()};
  StorageNotice storage;
};

// Constructor and destructor are defined here because unique_ptr needs the complete Shell to
// delete it, and the header only declares that type.
CanvasManager::CanvasManager() = default;
CanvasManager::~CanvasManager() = default;

CanvasManager::Shell& CanvasManager::Built() {
  if (!IsInitialized()) Fail("the canvas shell is not built");
  return *Instance()->shell_;
}

void CanvasManager::Initialize() {
  if (IsInitialized()) return;
  // shell_ is set only after the whole Shell is constructed, so IsInitialized() is still false
  // while its members are made. Anything that goes through Built() has to come after this line.
  Instance()->shell_ = std::make_unique<Shell>();
  Built().touchEffectObj->Add<TouchEffects>();
  SetEnableCmnTouchMask(false);
  // Called for their effect: a shared window is made on first use, so these exist from the start.
  HdlCmnMenu();
  HdlMissionProgressCtrl();
  HdlServerConnectObj().SetActive(false);
  SceneManager::AddPanelByBaseCanvas(SceneManager::CanvasType::OVERLAY,
                                     Resources::Instantiate("Cmn/GUI/Prefab/Cmn_OutFrame"));
}

void CanvasManager::CanvasDestroy() {
  if (!IsInitialized()) return;
  // The shell goes before the canvases its parts refer to. From here IsInitialized() is false, so
  // a guarded call made while the canvases are being destroyed returns early.
  Instance()->shell_.reset();
  DestroyMainCanvases();
}

const CanvasManager::ReferenceResource& CanvasManager::RefResource() {
  const auto icon = [](const std::string& name) {
    return Resources::Load<Template>("CmnIconFrame/GUI/Prefab/" + name);
  };
  // Kept in the manager and not in the Shell, so the loaded templates outlast CanvasDestroy and
  // are loaded once.
  std::optional<ReferenceResource>& kept = Instance()->referenseResource_;
  if (!kept) {
    // The list is positional and must follow the field order of ReferenceResource.
    kept = {icon("Icon_Chara"),          icon("Icon_Photo"),       icon("Icon_Photo_Mini"), icon("Card_Photo"),
            icon("Icon_Item"),           icon("Icon_PhotoSet"),    icon("Icon_CharaSet"),   icon("Icon_Accessory"),
            icon("Icon_Accessory_mini"), icon("Icon_AccessorySet")};
  }
  return *kept;
}

ui::Canvas& CanvasManager::MainCanvas(SceneManager::CanvasType type) {
  return SceneManager::Instance()->GetBaseCanvas(type).Require<ui::Canvas>();
}

SharedWindows& CanvasManager::Windows() { return Built().windows; }
Node& CanvasManager::SystemPanel() { return Windows().GetNode(WindowId::SystemPanel); }
Node& CanvasManager::SystemMiddleArea() { return Windows().GetNode(WindowId::MiddleArea); }
Node& CanvasManager::OverlayWindowPanel() { return Windows().GetNode(WindowId::OverlayWindowPanel); }

void CanvasManager::RequestFade(FadeType type) {
  if (IsInitialized()) Built().fade.Request(type);
}

void CanvasManager::RestartFade() {
  if (IsInitialized()) Built().fade.Restart();
}

void CanvasManager::CloseFade() {
  if (IsInitialized()) Built().fade.Close();
}

// Without a shell a fade counts as finished, so a routine that waits for it does not wait forever;
// the two queries below answer false.
bool CanvasManager::IsFinishFadeAction() { return !IsInitialized() || Built().fade.IsFinished(); }
bool CanvasManager::IsFadeOut() { return IsInitialized() && Built().fade.IsFadeOut(); }
bool CanvasManager::IsTouchWaitFadeAction() { return IsInitialized() && Built().fade.IsWaitingForTouch(); }

void CanvasManager::ChangeBg(const BgName& objName, const BgName& textureName, const Shared<gfx::Texture>& texture) {
  if (IsInitialized())
    Built().background.Start({objName && textureName, objName.value_or(""), textureName.value_or(""), texture});
}

// The texture name only has to be present here, since ChangeBg hides the background when either
// name is missing.
void CanvasManager::SetBgObj(const BgName& objName) { ChangeBg(objName, ""); }

void CanvasManager::SetBgTexture(const BgName& textureName) {
  // Only a real name gets the folder in front. A missing one is passed on as it is, so that
  // ChangeBg still sees it as missing and hides the background.
  const bool named = textureName && !textureName->empty();
  ChangeBg(SceneBackground::PANEL_BG_SIMPLE, named ? "Texture2D/Bg_Scene/" + *textureName : textureName);
}

void CanvasManager::SetScenarioBgInQuestBgTexture(const BgName& textureName) {
  ChangeBg(SceneBackground::PanelBg_ScenarioBgInQuestBg, textureName);
}

void CanvasManager::SetScenarioBgInSideStoryBgTexture(const BgName& textureName) {
  ChangeBg(SceneBackground::PanelBg_ScenarioBgInSideStoryBg, textureName);
}

void CanvasManager::SetBgTex(const Shared<gfx::Texture>& texture) {
  // A null texture leaves the object name missing, which hides the background.
  ChangeBg(texture ? SceneBackground::PANEL_BG_SIMPLE : BgName(), "", texture);
}

void CanvasManager::SetBgEnable(bool isEnable) {
  if (IsInitialized()) Built().background.SetShown(isEnable);
}

void CanvasManager::DestoryBgTexture() {
  if (IsInitialized()) Built().background.TrimPool(1);
}

void CanvasManager::AskToMakeRoom(Callback<> retry, bool canGoOn) {
  // Unlike the other requests, this one builds the shell if needed, so the notice can be shown
  // before anything else has called Initialize. The scene manager must exist by then.
  Initialize();
  Built().storage.Ask(std::move(retry), canGoOn);
}

void CanvasManager::SetEnableCmnTouchMask(bool isEnable) {
  // A routine that switches the mask off as it ends may end while the game is torn down, after the mask.
  if (!IsInitialized()) return;
  if (const Ref<TouchMask>& mask = Built().cmnTouchMask) mask->Switch(isEnable);
}

void CanvasManager::AddCallbackCmnTouchMask(Callback<void(Node&)> callback) {
  if (IsInitialized()) PrjUtil::AddTouchEventTrigger(Built().cmnTouchMask->GetNode(), std::move(callback));
}

void CanvasManager::TouchEffectRemove() { Built().touchEffectObj->SetActive(false); }

void CanvasManager::SwitchLayerHdlLoadAndTipsCtrl(SceneManager::CanvasType canvasType) {
  // Makes the loading window if it does not exist yet, so that it can be moved below. Canvas types
  // other than SYSTEM and OVERLAY leave it where it is.
  HdlLoadAndTipsCtrl();
  if (canvasType == SceneManager::CanvasType::SYSTEM) Windows().PutInPlace(WindowId::LoadAndTips);
  if (canvasType == SceneManager::CanvasType::OVERLAY) {
    Windows().GetNode(WindowId::LoadAndTips).SetParent(Windows().GetNode(WindowId::LoadingPanel));
  }
}

Ref<CguiOpenWindowCtrl> CanvasManager::CreateOpenWindow(CguiOpenWindowCtrl::WINDOW_TYPE windowType) {
  using enum CguiOpenWindowCtrl::WINDOW_TYPE;
  static const std::map<CguiOpenWindowCtrl::WINDOW_TYPE, std::string> kEndings = {
      {BASIC, ""},
      {NO_STONE, "_NoStone"},
      {USE_ITEM, "_Use"},
      {FOLLOW, "_Follow"},
      {ITEM_INFO, "_ItemInfo"},
      {GET_ITEM, "_GetItem"},
      {GET_ITEM_MULTIPLE, "_GetItem_Multiple"}};
  auto& made = Built().openWindowCtrlMap;
  // Indexing adds an empty entry for a type not seen before, so an unlisted type gives back an
  // empty Ref.
  if (made[windowType] || !kEndings.contains(windowType)) return made[windowType];

  Node& instance = Resources::Instantiate("prefab/CmnOpenWindow" + kEndings.at(windowType),
                                          Windows().GetNode(WindowId::CommonWindow));
  auto& window = instance.Require<CguiOpenWindowCtrl>();
  // The window is filed under the type its template reports, which may differ from the type asked
  // for. If that type already has a window, the new copy is destroyed, which keeps one window per
  // type. The return below looks up the type asked for, so it is empty when the template reported
  // another.
  if (made[window.windowType()]) {
    instance.Destroy();
  } else {
    instance.GetOrAdd<SafeAreaScaler>();
    made[window.windowType()] = window;
  }
  return made[windowType];
}

void CanvasManager::Update() {
  FollowScreen();
  if (!shell_) return;
  shell_->fade.Update();
  shell_->storage.Update();
}

void CanvasManager::FollowScreen() {
  const Vec2Int size(SafeAreaScaler::ScreenWidth(), SafeAreaScaler::ScreenHeight());
  platform::Screen& screen = platform::Screen::Current();
  if (size.x != screen.Width()) screen.SetResolution(size.x, size.y);
  if (std::exchange(oldScreenSize_, size) == size) return;
  // The threshold grows with the screen's area: 11 at 1280 x 720, and 24 at 1920 x 1080, where
  // 24.75 is cut down. Multiplying before dividing keeps the integer division from losing the
  // ratio.
  ui::EventSystem::Current().dragThreshold = static_cast<int>(BasePixelDragThreshold * size.x * size.y / BaseScreenNum);
}
