/*
 * Runs the life of the photo equip panel: it is built once, set up for each editing session, shown
 * and hidden with animations, and passes its buttons on to the host. Init has to come first, since
 * without the built view most methods return early, and Setup then supplies the callbacks through
 * which the host's data is reached. Reloading rebuilds the photo lists from the player's data and
 * leaves the pockets to ChangePhotoInfo.
 */
#include "chara/photo/sel_photo_edit_ctrl.h"

#include "chara/photo/photo_edit_gui.h"
#include "core/scene/scene_manager.h"
#include "data/chara/chara_pack_data.h"
#include "data/data_manager.h"
#include "data/photo/data_manager_photo.h"
#include "data/user/data_manager_user_info.h"
#include "engine/base/collections.h"
#include "engine/base/waits.h"
#include "engine/templates/resources.h"
#include "ui/shell/canvas_manager.h"
#include "ui/sort/sort_window_ctrl.h"

SelPhotoEditCtrl::SelPhotoEditCtrl()
    : removeButttonPhotoData_(PhotoPackData::MakeInvalid()), emptyChara_(CharaPackData::MakeInvalid()) {
  // Each pocket gets an object of its own, as selections are matched by object.
  for (Shared<PhotoPackData>& empty : emptyPocketPhotos_) empty = PhotoPackData::MakeInvalid();
}

// Defined here, where GUI is a complete type; the header only declares it, and the unique_ptr
// needs the full type to delete it.
SelPhotoEditCtrl::~SelPhotoEditCtrl() = default;

void SelPhotoEditCtrl::Init(Type type) {
  if (isInit_) return;
  type_ = type;
  Node& instance = Resources::Instantiate(GUI::View::kPlaces[0].templatePath, GetNode());
  CopyUserOptions();
  guiData_ = std::make_unique<GUI>(GUI::View(instance));
  // A host that made the panel under itself keeps it there, so that the panel goes and hides with it.
  if (!GetNode().Parent()) SceneManager::AddPanelByBaseCanvas(SceneManager::CanvasType::FRONT, GetNode());

  SetupSizeChange();
  const GUI::PhotoDeckView& deck = guiData_->photoDeck;
  deck.Btn_EditOk->AddOnClickListener(ButtonListener(), CguiButtonCtrl::SoundType::DISIDE);
  deck.Btn_Yaji_Left->AddOnClickListener(ButtonListener());
  deck.Btn_Yaji_Right->AddOnClickListener(ButtonListener());
  for (GUI::PhotoEdit& pocket : guiData_->mainIconPhotoCtrl) {
    ListenToCell(FrameType::DECK, pocket.iconPhotoSet);
    // The detail window changed a photo's lock or its growth.
    IconPhotoCtrl& icon = *pocket.iconPhotoSet.iconPhotoCtrl;
    // Both events bind the list again, because the photo's cell there would otherwise keep showing
    // the old state.
    icon.AddOnUpdateLockListener({this, [this](IconPhotoCtrl&) { RefreshList(); }});
    icon.AddOnUpdateStatus({this, [this](IconPhotoCtrl&) { RefreshList(); }});
  }

  guiData_->anim->ExInit();
  guiData_->anim->ExPauseAnimation(ExCguiStatus::START);
  isInit_ = true;
}

// The order matters: isSetup_ must be set before SetActive, which would otherwise skip the
// opening, and the parameters must be stored before ReloadDeckData, which asks the host for the
// equipped photos.
void SelPhotoEditCtrl::Setup(const SetupParam& param) {
  isSetup_ = true;
  CopyUserOptions();
  setupParam_ = param;
  isChangeClone = false;
  ReloadDeckData();
  // Called directly because ResetCurrentIcon clears the box only when something was selected.
  SetPhotoInfo(nullptr, kNoPocket);
  ResetScrollView();
  ResetCurrentIcon();
  if (guiData_) {
    for (const GUI::PhotoEdit& pocket : guiData_->mainIconPhotoCtrl) pocket.iconPhotoSet.DispCurrent(false);
  }
  RegisterSort();
  SetActive(true, false);
}

void SelPhotoEditCtrl::CopyUserOptions() {
  // While no options have arrived, the copy made before stays in use.
  if (const Shared<UserOptionData>& options = DataManager::DmUserInfo().optionData) {
    cloneUserOptionData_ = options->Clone();
  }
}

void SelPhotoEditCtrl::Reload() {
  isChangeClone = false;
  ReloadDeckData();
}

void SelPhotoEditCtrl::ReloadDeckData() {
  havePhotoPackList_.clear();
  for (const auto& [dataId, photo] : DataManager::DmPhoto().GetUserPhotoMap()) havePhotoPackList_.push_back(photo);
  dispPhotoPackList_ = havePhotoPackList_;
  // Only the shown list gets the remove entry; havePhotoPackList_ holds the player's real photos
  // alone.
  dispPhotoPackList_.insert(dispPhotoPackList_.begin(), removeButttonPhotoData_);
  CanvasManager::HdlOpenWindowSortFilter().SolutionList(SortRegisterType());
  // Fetched before the refresh, so that the rows are bound with the current ids. Without the
  // callback the ids from before are kept.
  if (setupParam_.cbGetAllEquipPhoto) deckPhotoDataId_ = setupParam_.cbGetAllEquipPhoto();
  if (guiData_) RefreshList();
}

void SelPhotoEditCtrl::OnClickButton(CguiButtonCtrl& button) {
  if (!guiData_) return;
  const GUI::PhotoDeckView& deck = guiData_->photoDeck;
  // One listener serves all three buttons, which are told apart by address.
  if (&button == deck.Btn_EditOk.Get()) {
    setupParam_.cbButtonEditOk(button);
  } else if (&button == deck.Btn_Yaji_Left.Get() || &button == deck.Btn_Yaji_Right.Get()) {
    setupParam_.cbButtonArrow(button);
  }
}

void SelPhotoEditCtrl::SetActive(bool val, bool quick) {
  if (!guiData_) return;
  // Before the first Setup, or when asked to be quick, the panel switches at once and no animation
  // plays.
  if (!isSetup_ || quick) {
    guiData_->baseObj->SetActive(val);
    return;
  }
  if (!val) return NotActive();
  openRoutine_ = StartRoutine(PlayOpening());
}

Routine SelPhotoEditCtrl::PlayOpening() {
  // The panel takes the last pose of its closing animation and waits a frame before it becomes
  // visible, so that the opening starts from the closed look.
  guiData_->anim->ExPauseAnimationLastFrame(ExCguiStatus::END);
  co_await NextFrame();
  guiData_->baseObj->SetActive(true);
  co_await guiData_->anim->PlayToEnd(ExCguiStatus::START);
}

// Stops a running opening first, which could otherwise show the panel again and play over the
// closing. The panel is hidden when the closing animation ends, and `cb` runs after that. Before
// Init nothing happens and `cb` is not called.
void SelPhotoEditCtrl::NotActive(Callback<> cb) {
  if (!guiData_) return;
  openRoutine_.Stop();
  guiData_->anim->ExPlayAnimation(ExCguiStatus::END, {this, [this, cb] {
                                                        guiData_->baseObj->SetActive(false);
                                                        cb();
                                                      }});
}

bool SelPhotoEditCtrl::IsPlayingdAnim() const { return guiData_ && guiData_->anim->ExIsPlaying(); }

// The exchange clears the flag as it reads it: after one touch the first call gives true and the
// next one false.
bool SelPhotoEditCtrl::TouchRect() { return std::exchange(touchRect_, false); }

Ref<Node> SelPhotoEditCtrl::MainPhotoIconBase() const {
  if (!guiData_ || guiData_->mainIconPhotoCtrl.empty()) return nullptr;
  return guiData_->mainIconPhotoCtrl.front().iconPhotoSet.iconBase;
}

Ref<Node> SelPhotoEditCtrl::IconBase(const IconPhotoSet& cell) { return cell.iconBase; }

float SelPhotoEditCtrl::IconScale(const IconPhotoSet& cell) { return cell.iconBase->LocalScale().x; }
