/*
 * Runs the growth screen as a small state machine over two panels, the base list and the material
 * panel. Update calls StepMode, which compares requestMode with CurrentMode and lets EnterMode
 * change the panels. Photos flow from the data manager into the have lists, through the shared
 * sort window into the disp lists, and from there into the icon cells. Init must come first,
 * because it builds guiData; then Setup starts each visit, SetupBySceneForce may redirect it to
 * one photo, Dest ends the visit, and OnDestroy takes down the windows.
 */
#include "chara/photo_grow/sel_photo_grow_ctrl.h"

#include <string>

#include "chara/grow/grow_flow.h"
#include "chara/photo/photo_icon_rows.h"
#include "chara/photo_grow/photo_grow_auth.h"
#include "chara/photo_grow/rebirth_marks.h"
#include "chara/photo_grow/sel_photo_grow_gui.h"
#include "chara/photo_list/photo_list_sizes.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "data/campaign/data_manager_campaign.h"
#include "data/data_manager.h"
#include "data/deck/data_manager_deck.h"
#include "data/photo/data_manager_photo.h"
#include "data/user/data_manager_user_info.h"
#include "engine/base/collections.h"
#include "engine/templates/resources.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"
#include "ui/sort/sort_window_ctrl.h"
#include "ui/text/amount_text.h"

REGISTER_COMPONENT(SelPhotoGrowCtrl);

namespace {

using IconPhotoSet = SelPhotoEditCtrl::IconPhotoSet;
using SortType = SortFilterDefine::SortType;
using RegisterType = SortFilterDefine::RegisterType;

constexpr const char* kScreen = "SceneCharaEdit/GUI/Prefab/GUI_PhotoGrow";
constexpr const char* kWindows = "SceneCharaEdit/GUI/Prefab/GUI_PhotoGrow_Window";
constexpr const char* kSelectWindow = "SceneCharaEdit/GUI/Prefab/GUI_FilterWindow_PhotoGrow";
constexpr std::string_view kBaseSubInfo = "請選擇要作為強化基底的相片";
constexpr std::string_view kMaterialSubInfo = "請選擇強化使用的相片素材";

}  // namespace

// Members are initialised in the order in which GUI declares them, so screen must stay declared
// ahead of the two panels that are taken from it. The window roots are kept in windows for
// OnDestroy.
SelPhotoGrowCtrl::GUI::GUI(Node& screenRoot, Node& windowsRoot, Node& selectWindowRoot)
    : screen(screenRoot),
      photoGrowTop(screen.photoGrowTop),
      photoGrowMain(screen.photoGrowMain),
      photoGrowConfirmWindow(PhotoGrowConfirmWindow::PlaceIn(windowsRoot)),
      photoCharacteristicWindow(WindowPhotoCharacteristic::PlaceIn(windowsRoot)),
      photoGrowSelectWindow(selectWindowRoot),
      windows{windowsRoot, selectWindowRoot} {
  baseIconPhotoCtrl =
      CanvasManager::RefResource().Icon_Photo->Instantiate(*photoGrowMain.baseIconHolder).Get<IconPhotoCtrl>();
  RebirthIcon_Before = photo_grow::MakeRebirthMarks(*photoGrowMain.RebirthIcon_Before);
  RebirthIcon_After = photo_grow::MakeRebirthMarks(*photoGrowMain.RebirthIcon_After);
  // The campaign label's default wording speaks of friend growth; both panels swap that part for
  // photo enhancement.
  for (PhotoGrowCampaignView* campaign : {&photoGrowTop.campaign, &photoGrowMain.campaign}) {
    campaign->Txt_Campaign->ReplaceTextByDefault("朋友成長", "相片強化");
  }
}

// Defaulted here and not in the header, because unique_ptr needs GUI to be a complete type to
// destroy it, and the header only declares it.
SelPhotoGrowCtrl::SelPhotoGrowCtrl() = default;
SelPhotoGrowCtrl::~SelPhotoGrowCtrl() = default;

void SelPhotoGrowCtrl::Init() {
  // SetupSizeChanges reads its starting sizes from this member, so it is filled first; without
  // option data the values already in it stand.
  if (const Shared<UserOptionData>& options = DataManager::DmUserInfo().optionData) {
    cloneUserOptionData = options->Clone();
  }
  LatestRarityList.clear();
  LatestPhotoLevelList.clear();
  LatestPhotoTypeList.clear();
  Node& screen = Resources::Instantiate(kScreen, GetNode());
  // The windows go on the SYSTEM canvas just below the common touch mask, so that shared windows open above them.
  guiData = std::make_unique<GUI>(screen, chara_grow::MakeTabWindowsBelowMask(kWindows),
                                  chara_grow::MakeTabWindowsBelowMask(kSelectWindow));
  guiData->photoGrowSelectWindow.SetCloseStatusCallback({this, &SelPhotoGrowCtrl::WindowCloseStatusCallBack});
  guiData->photoGrowTop.root->SetActive(false);
  guiData->photoGrowMain.root->SetActive(false);
  guiData->photoGrowTop.Txt_None->SetActive(false);
  guiData->photoGrowMain.Txt_None->SetActive(false);
  // The base's icon shares ReturnPhotoSelect with the menu's return but ignores its answer, where
  // the menu goes on to close the top panel if nothing was taken back.
  guiData->baseIconPhotoCtrl->AddOnClickListener({this, [this](IconPhotoCtrl&) {
                                                    SoundManager::Play("prd_se_click");
                                                    ReturnPhotoSelect();
                                                  }});
  // Comes before RegisterSorts, whose callbacks end in ResizeTop and ResizeMain, and those read
  // the size changes made here.
  SetupSizeChanges();
  RegisterSorts();
  const PhotoGrowMain& main = guiData->photoGrowMain;
  for (const Ref<CguiButtonCtrl>& button : {main.ButtonL, main.ButtonC, main.Btn_Info}) {
    button->AddOnClickListener(CguiButtonCtrl::OnClick{this, &SelPhotoGrowCtrl::OnClickButton});
  }
  main.ButtonR->AddOnClickListener(CguiButtonCtrl::OnClick{this, &SelPhotoGrowCtrl::OnClickPhotoGrowExecuteButton});
  ReuseScroll& confirmList = *guiData->photoGrowConfirmWindow.ScrollView;
  confirmList.InitForce();
  confirmList.onStartItem.Add({this, &SelPhotoGrowCtrl::OnStartItemWindowPhotoGrow});
  confirmList.onUpdateItem.Add({this, &SelPhotoGrowCtrl::OnUpdateItemWindowPhotoGrow});
  constexpr int kConfirmRowsAtStart = 10;
  confirmList.Setup(kConfirmRowsAtStart, 0);
}

// Wires both lists alike. The callbacks hold the cells and entries by reference: these are members
// of the GUI and of this controller, so a later assignment to a disp list is seen without wiring
// it again. The option field is captured by value, because the parameter is gone once the setup
// call returns.
void SelPhotoGrowCtrl::SetupSizeChanges() {
  // One list: its size button, its sizes, its option field, its rows, its cells and its entries.
  const auto setup = [&](std::unique_ptr<SizeChangeBtnGUI>& sizeChange, const PhotoGrowSortButtonsView& buttons,
                         const PhotoListSizes::SizeTable& table, const Ref<ReuseScroll>& list,
                         int UserOptionData::* field, SizeChangeBtnGUI::ItemCallback onStart,
                         SizeChangeBtnGUI::ItemCallback onUpdate, std::vector<IconPhotoSet>& cells,
                         const PhotoList& entries) {
    sizeChange = std::make_unique<SizeChangeBtnGUI>(*buttons.Btn_SizeChange);
    sizeChange->Setup({
        .sizeIndex = PhotoListSizes::StartIndex(cloneUserOptionData.*field),
        .iconPhotoParamList = PhotoListSizes::Make(table, GetNode()),
        .refScrollView = list,
        .funcResult = {this,
                       [this, field](const SizeChangeBtnGUI::ResultParam& result) {
                         PhotoListSizes::Keep(cloneUserOptionData, field, result.sizeIndex);
                       }},
        .onStartItem = std::move(onStart),
        .onUpdateItem = std::move(onUpdate),
        .resetCallback = {this, [&cells] { cells.clear(); }},
        .dispIconPhotoCountCallback = {this, [&entries] { return Count(entries); }},
    });
  };
  setup(topSizeChange_, guiData->photoGrowTop.buttons, PhotoListSizes::kGrowBaseSizes, guiData->photoGrowTop.ScrollView,
        &UserOptionData::photoIconSizeGrow, {this, &SelPhotoGrowCtrl::OnStartItemPhotoSelect},
        {this, &SelPhotoGrowCtrl::OnUpdateItemPhotoSelect}, guiData->topSelectPhotoIcon, dispPhotoPackList);
  setup(mainSizeChange_, guiData->photoGrowMain.buttons, PhotoListSizes::kGrowMaterialSizes,
        guiData->photoGrowMain.ScrollView, &UserOptionData::photoIconSizeSelectMaterial,
        {this, &SelPhotoGrowCtrl::OnStartItemMainFeed}, {this, &SelPhotoGrowCtrl::OnUpdateItemMainFeed},
        guiData->reservePhotoIcon, dispAllPhotoPackList);
}

// Registers each list with the shared sort window through two callbacks: one hands over the photos
// to sort, the other stores the result as the list shown and resizes the scroll to it. The panels
// ask for their list through SolutionList as they show.
void SelPhotoGrowCtrl::RegisterSorts() {
  const PhotoGrowSortButtonsView& top = guiData->photoGrowTop.buttons;
  CanvasManager::HdlOpenWindowSortFilter().Register(
      {.registerType = RegisterType::PHOTO_GROW_TOP,
       .filterButton = top.Btn_FilterOnOff,
       .sortButton = top.Btn_Sort,
       .sortUdButton = top.Btn_SortUpDown,
       .funcGetTargetBaseList = {this,
                                 [this] {
                                   SortTarget target{.photoList = haveAllPhotoPackList};
                                   // Photos that may not be a base stay in the list and are named
                                   // a second time here, so that the sort can tell them from the
                                   // rest.
                                   target.lowerDisableSortPhotoList =
                                       Where(haveAllPhotoPackList, [](const Shared<PhotoPackData>& photo) {
                                         return photo->staticData->baseData.isForbiddenGrowBase();
                                       });
                                   return target;
                                 }},
       .funcDisideTarget = {this,
                            [this](const SortTarget& sorted) {
                              // A result without a list counts as an empty one, so ResizeTop then
                              // shows Txt_None.
                              dispPhotoPackList = sorted.photoList.value_or(PhotoList{});
                              sortTypeTop = sorted.sortType;
                              ResizeTop();
                            }}},
      true);
  const PhotoGrowSortButtonsView& main = guiData->photoGrowMain.buttons;
  CanvasManager::HdlOpenWindowSortFilter().Register(
      {.registerType = RegisterType::PHOTO_GROW_MAIN,
       .filterButton = main.Btn_FilterOnOff,
       .sortButton = main.Btn_Sort,
       .sortUdButton = main.Btn_SortUpDown,
       .funcGetTargetBaseList = {this, &SelPhotoGrowCtrl::SortTargetPhotoMaterial},
       .funcDisideTarget = {this,
                            [this](const SortTarget& sorted) {
                              dispAllPhotoPackList = sorted.photoList.value_or(PhotoList{});
                              // The base must not be offered as its own material. It is taken out
                              // before ResizeMain counts: of 30 sorted photos with the base among
                              // them, 29 are shown.
                              std::erase(dispAllPhotoPackList, basePhotoPackData);
                              sortTypeMain = sorted.sortType;
                              ResizeMain();
                            }}},
      true);
}

// Starts a visit afresh. Asking for PHOTO_SELECT while CurrentMode is INVALID makes the next
// StepMode see a difference and enter the base list, unless SetupBySceneForce changes both modes
// before that frame.
void SelPhotoGrowCtrl::Setup(const SetupParam& param) {
  setupParam = param;
  GrowEffectPahse = PhotoGrowEffectPahse::None;
  requestMode = Mode::PHOTO_SELECT;
  CurrentMode = Mode::INVALID;
  if (const Shared<UserOptionData>& options = DataManager::DmUserInfo().optionData) {
    cloneUserOptionData = options->Clone();
  }
  guiData->photoGrowTop.root->SetActive(false);
  guiData->photoGrowMain.root->SetActive(false);
  topShown_ = false;
  mainShown_ = false;
  // Cleared before ReloadDataManager, which would otherwise look up the last visit's base again
  // and build ruleBase_ from it.
  basePhotoPackData = nullptr;
  ruleBase_.reset();
  ReloadDataManager();
  // Each list takes its saved sort and filter when its panel shows: a visit opened on one photo never sorts the base
  // list, and the material list depends on the base.
  SetupCampaign();
  // Done after the reload, so that a count taken through dispIconPhotoCountCallback is of the new
  // lists.
  topSizeChange_->ResetScrollView();
  mainSizeChange_->ResetScrollView();
}

// Call after Setup and before the next Update. It changes no panel itself; it only sets the base
// and the modes from which StepMode opens the material panel.
void SelPhotoGrowCtrl::SetupBySceneForce(std::int64_t photoId) {
  // A photo that the player does not hold leaves the visit on the base list.
  const Shared<PhotoPackData> photo = DataManager::DmPhoto().GetUserPhotoData(photoId);
  if (!photo || !photo->staticData) return;
  basePhotoPackData = photo;
  ruleBase_ = RulePhoto(*photo);
  // Posing as PHOTO_SELECT while topShown_ is still false leads EnterMode past the top panel's END
  // animation and straight to showMain.
  requestMode = Mode::GROW_MAIN;
  CurrentMode = Mode::PHOTO_SELECT;
}

// Takes the photos, the base and the ids in use afresh from the data manager. The disp lists come
// out unsorted, and the material one still holds the base, until the sort callbacks replace them.
void SelPhotoGrowCtrl::ReloadDataManager() {
  haveAllPhotoPackList = ValuesOf(DataManager::DmPhoto().GetUserPhotoMap());
  havePhotoPackList = Where(haveAllPhotoPackList, [](const Shared<PhotoPackData>& photo) {
    return !photo->staticData->baseData.isForbiddenGrowBase();
  });
  dispAllPhotoPackList = haveAllPhotoPackList;
  dispPhotoPackList = havePhotoPackList;
  if (basePhotoPackData) {
    // The base as it now stands, after a growth.
    if (const auto grown = DataManager::DmPhoto().GetUserPhotoData(basePhotoPackData->dataId())) {
      // If the lookup finds nothing the old data stays, so a base that was set does not turn null
      // here.
      basePhotoPackData = grown;
    }
  }

  deckPhotoDataIdList.clear();
  std::unordered_set<std::int64_t> seen;
  // Ids of 0 or below are skipped and each id keeps only its first place: 5, 0, 7, 5 is stored as
  // 5, 7.
  const auto add = [this, &seen](std::int64_t id) {
    if (id > 0 && seen.insert(id).second) deckPhotoDataIdList.push_back(id);
  };
  using Category = UserDeckData::Category;
  // A photo counts as in use when a deck of one of these three categories equips it, or when a
  // loan pack below lists it.
  for (const Category category : {Category::NORMAL, Category::PVP, Category::TRAINING}) {
    for (const Shared<UserDeckData>& deck : DataManager::DmDeck().GetUserDeckList(category)) {
      for (const std::vector<std::int64_t>& slot : deck->equipPhotoList) {
        for (const std::int64_t id : slot) add(id);
      }
    }
  }
  for (const LoanPackData& loan : DataManager::DmUserInfo().loanPackList) {
    for (const std::int64_t id : loan.photoDataIdList) add(id);
  }
  inUseIds_ = {deckPhotoDataIdList.begin(), deckPhotoDataIdList.end()};
  // Worked out after the base was looked up again above, so that the rules see the grown photo and
  // not the one from before.
  ruleBase_ = basePhotoPackData ? std::optional(RulePhoto(*basePhotoPackData)) : std::nullopt;
}

// Applies both lists' sorts at once, where ShowTop and showMain each apply only their own.
void SelPhotoGrowCtrl::ExecSort() const {
  SortWindowCtrl& sort = CanvasManager::HdlOpenWindowSortFilter();
  sort.SolutionList(RegisterType::PHOTO_GROW_TOP);
  sort.SolutionList(RegisterType::PHOTO_GROW_MAIN);
}

// Gives both panels the same campaign. Without one the banner is hidden and its time text is left
// alone; a campaign that is not for display still gets its text, but stays hidden. The remaining
// time is that at the moment of this call.
void SelPhotoGrowCtrl::SetupCampaign() {
  const Shared<CampaignGrowData> campaign = DataManager::DmCampaign().PresentCampaignGrowPhotoData();
  guiData->photoGrowTop.campaignGrowData = campaign;
  guiData->photoGrowMain.campaignGrowData = campaign;
  for (const PhotoGrowCampaignView* view : {&guiData->photoGrowTop.campaign, &guiData->photoGrowMain.campaign}) {
    view->Campaign->SetActive(campaign && campaign->IsDisplayCampaign);
    if (campaign) {
      view->CampaignTimeText->SetText(
          TimeManager::MakeTimeResidueText(TimeManager::Now(), campaign->endDatetime, true, true));
    }
  }
}

// The scroll counts rows, not photos, so the number of entries is converted with the current
// size's cells per row. A change of size or of entries therefore changes the row count.
void SelPhotoGrowCtrl::ResizeTop() {
  const int count = Count(dispPhotoPackList);
  guiData->photoGrowTop.Txt_None->SetActive(count < 1);
  guiData->photoGrowTop.ScrollView->Resize(SizeChangeBtnGUI::RowCount(count, topSizeChange_->CurrentSize().num), 0);
}

void SelPhotoGrowCtrl::ResizeMain() {
  const int count = Count(dispAllPhotoPackList);
  guiData->photoGrowMain.Txt_None->SetActive(count < 1);
  guiData->photoGrowMain.ScrollView->Resize(SizeChangeBtnGUI::RowCount(count, mainSizeChange_->CurrentSize().num), 0);
}

// Builds the row's cells and ties their handlers; which photos they show is left to
// OnUpdateItemPhotoSelect, so the index is not needed. A status change on one icon refreshes the
// whole list, because the marks are worked out again only when a row is filled.
void SelPhotoGrowCtrl::OnStartItemPhotoSelect(int /*index*/, Node& row) {
  photo_icon_rows::BuildRow(
      row, topSizeChange_->CurrentSize(), guiData->topSelectPhotoIcon,
      {this, [this](IconPhotoSet& cell) {
         cell.iconPhotoCtrl->AddOnClickListener({this, &SelPhotoGrowCtrl::OnTouchSelectBasePhotoIcon});
         cell.iconPhotoCtrl->AddOnUpdateStatus(
             {this, [this](IconPhotoCtrl&) { guiData->photoGrowTop.ScrollView->Refresh(); }});
       }});
}

// Serves both lists, which differ in their sizes, cells, entries and rules for marks. The entries
// are held by reference in each icon's paging callback, so callers must pass a list that outlives
// the cells, such as a member, and not a temporary.
void SelPhotoGrowCtrl::FillIconRow(
    int index, Node& row, const SizeChangeBtnGUI& sizes, std::vector<IconPhotoSet>& cells, const PhotoList& entries,
    SortFilterDefine::SortType sortType,
    const std::function<PhotoGrowRules::CellMarks(const Shared<PhotoPackData>&)>& marksOf) {
  const int perRow = sizes.CurrentSize().num;
  for (int k = 0; k < perRow; ++k) {
    IconPhotoSet* cell = photo_icon_rows::CellIn(cells, row, k);
    if (!cell) continue;
    // With 5 cells per row, row 2 covers entries 10 to 14. If there are 12 entries, cells 0 and 1
    // get a photo and the other three get null.
    const int at = index * perRow + k;
    const Shared<PhotoPackData> photo = at < Count(entries) ? entries.at(at) : nullptr;
    IconPhotoCtrl& icon = *cell->iconPhotoCtrl;
    // Called for a null photo too, so that a reused cell drops what it showed before.
    icon.Setup(photo, sortType, true, false, IconPhotoCtrl::SetupParam::kAnyQuest, false);
    cell->DispCurrent(false);
    cell->DispCount(false);
    if (!photo) continue;
    // The photo window pages through the list as shown.
    icon.onReturnPhotoPackDataList = {this, [&entries] { return entries; }};
    const PhotoGrowRules::CellMarks marks = marksOf(photo);
    icon.DispImgDisable(marks.grey);
    icon.DispTextDisable(!marks.reason.empty(), std::string(), std::string(marks.reason));
    icon.DispParty(marks.party);
    icon.DispInfoPop(marks.balloon, kLimitOverText);
  }
}

void SelPhotoGrowCtrl::OnUpdateItemPhotoSelect(int index, Node& row) {
  FillIconRow(index, row, *topSizeChange_, guiData->topSelectPhotoIcon, dispPhotoPackList, sortTypeTop,
              [this](const Shared<PhotoPackData>& photo) { return PhotoGrowRules::BaseCellMarks(RulePhoto(*photo)); });
}

void SelPhotoGrowCtrl::OnTouchSelectBasePhotoIcon(IconPhotoCtrl& icon) {
  SoundManager::Play("prd_se_click");
  // The mode moves on while the top panel may still be playing its END, so a late tap must not
  // change the base under the material panel. The click sound comes before this test and plays for
  // refused taps as well.
  if (CurrentMode != Mode::PHOTO_SELECT) return;
  const Shared<PhotoPackData>& photo = icon.photoPackData;
  if (!photo || photo->IsInvalid() || icon.CheckImgDisable()) return;
  basePhotoPackData = photo;
  // ruleBase_ must describe basePhotoPackData, so the two are set together wherever the base
  // changes.
  ruleBase_ = RulePhoto(*photo);
  requestMode = Mode::GROW_MAIN;
}

void SelPhotoGrowCtrl::Update() {
  // There is no GUI before Init or after OnDestroy, and the mode step relies on it.
  if (!guiData) return;
  StepMode();
}

// Makes at most one mode change per call. The two checks at the top may raise a new request, so
// they run before the comparison and the change can happen in the same frame.
void SelPhotoGrowCtrl::StepMode() {
  // The handle turns false when the request routine is over, whether or not the growth was
  // answered; StartGrowEffect tells the two cases apart.
  if (CurrentMode == Mode::SERVER_REQUEST_GROW && !serverRequestGrow) requestMode = Mode::GROW_EFFECT;
  if (CurrentMode == Mode::GROW_EFFECT && photoGrowAuth_) photoGrowAuth_->StepPhase();
  if (requestMode == CurrentMode) return;
  // Both modes are copied because EnterMode may itself ask for another mode. CurrentMode then
  // takes the mode that was entered, and the newer request is handled on the next frame.
  const Mode from = CurrentMode;
  const Mode requested = requestMode;
  if (from == Mode::GROW_EFFECT && photoGrowAuth_) {
    photoGrowAuth_->GetNode().Destroy();
    photoGrowAuth_ = nullptr;
  }
  EnterMode(requested, from);
  // PHOTO_SELECT alone gets the base hint; the confirmation, the request and the presentation keep
  // the material one.
  CanvasManager::HdlCmnMenu().UpdateSubInfo(
      std::string(requested == Mode::PHOTO_SELECT ? kBaseSubInfo : kMaterialSubInfo));
  CurrentMode = requested;
}

void SelPhotoGrowCtrl::ShowTop() {
  PhotoGrowTop& top = guiData->photoGrowTop;
  top.root->SetActive(true);
  topShown_ = true;
  CanvasManager::HdlOpenWindowSortFilter().SolutionList(RegisterType::PHOTO_GROW_TOP);
  // Counts all photos held, not the filtered list: with 120 held and 8 passing the filter, the
  // first number is still 120.
  top.Num_Own->SetParams(AmountText(Count(haveAllPhotoPackList)) + "/" +
                         AmountText(DataManager::DmPhoto().PhotoStockLimit()));
  top.SelCmn_AllInOut->ExPlayAnimation(ExCguiStatus::START);
}

// Changes the panels for a mode. When the other panel is shown, its END plays first and the new
// panel appears from the callback, so StepMode may already have set CurrentMode while the old
// panel is still visible. Modes without a case, such as OW_CONFIRM, leave the panels as they are.
void SelPhotoGrowCtrl::EnterMode(Mode requested, Mode from) {
  PhotoGrowTop& top = guiData->photoGrowTop;
  PhotoGrowMain& main = guiData->photoGrowMain;
  // Given by value to the END callback, which can run after this call has returned. What it
  // captures lives in the controller and in guiData, not on this stack.
  const auto showMain = [this, &main] {
    main.root->SetActive(true);
    mainShown_ = true;
    CanvasManager::HdlOpenWindowSortFilter().SolutionList(RegisterType::PHOTO_GROW_MAIN);
    SettingGrowMain();
    main.SelCmn_AllInOut->ExPlayAnimation(ExCguiStatus::START);
  };
  switch (requested) {
    case Mode::GROW_EFFECT:
      StartGrowEffect();
      break;
    // Panels change only when coming from PHOTO_SELECT or INVALID. From another mode, such as
    // OW_CONFIRM, nothing is shown or animated here.
    case Mode::GROW_MAIN:
      if (from == Mode::PHOTO_SELECT && topShown_) {
        top.SelCmn_AllInOut->ExPlayAnimation(ExCguiStatus::END, {this, [this, showMain] {
                                                                   guiData->photoGrowTop.root->SetActive(false);
                                                                   topShown_ = false;
                                                                   showMain();
                                                                 }});
      } else if (from == Mode::PHOTO_SELECT || from == Mode::INVALID) {
        // Reached when the visit opened straight on a photo: no top panel is shown, so there is no
        // END to wait for.
        showMain();
      }
      break;
    case Mode::PHOTO_SELECT:
      if (from == Mode::GROW_MAIN && mainShown_) {
        main.SelCmn_AllInOut->ExPlayAnimation(ExCguiStatus::END, {this, [this] {
                                                                    guiData->photoGrowMain.root->SetActive(false);
                                                                    mainShown_ = false;
                                                                    ShowTop();
                                                                  }});
      } else if (!topShown_) {
        // Here the material panel is already hidden or the change comes from a mode other than
        // GROW_MAIN, so it is put away without its END. If the top panel is already shown, nothing
        // happens at all.
        main.root->SetActive(false);
        mainShown_ = false;
        ShowTop();
      }
      break;
    default:
      break;
  }
}

void SelPhotoGrowCtrl::OnClickMenuReturn(Callback<> callback) {
  // True means that the click was used up inside the screen. Otherwise the top panel plays its
  // END, and only then are the chosen materials cleared and the caller's callback run.
  if (ReturnPhotoSelect()) return;
  guiData->photoGrowTop.SelCmn_AllInOut->ExPlayAnimation(ExCguiStatus::END, {this, [this, callback] {
                                                                               ClearFeedPhotoPackList();
                                                                               callback();
                                                                             }});
}

// Ends a visit in whatever mode it stands. The modes and the panels are left as they are, since
// Setup resets them for the next visit.
void SelPhotoGrowCtrl::Dest() {
  if (photoGrowAuth_) photoGrowAuth_->GetNode().Destroy();
  photoGrowAuth_ = nullptr;
  // A visit can end in the middle of the presentation, which was destroyed above and can no longer
  // run to its end, so the common menu is made active again here.
  if (CurrentMode == Mode::GROW_EFFECT) CanvasManager::HdlCmnMenu().SetActiveMenu(true);
  ClearFeedPhotoPackList();
  // Stopped so that neither routine goes on to change a screen that has been put away.
  serverRequestGrow.Stop();
  releaseRequest_.Stop();
  // Assigning an empty hold lets go of the current one, so that mission notices do not keep
  // waiting for a result that will not be shown.
  growHold_ = {};
}

void SelPhotoGrowCtrl::OnDestroy() {
  if (!guiData) return;
  // The windows sit on the SYSTEM canvas and not under this component's node, so they do not go
  // with it and are destroyed by hand. A root may be gone already, hence the test.
  for (const Ref<Node>& window : guiData->windows) {
    if (window) window->Destroy();
  }
  growHold_ = {};
  // From here on Update returns at once, and a second OnDestroy does nothing.
  guiData.reset();
}
