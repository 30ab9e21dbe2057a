/*
 * Runs the home room's furniture: it keeps the models on the stage in step with a placement map
 * and lets the player edit that map. Init binds the nodes, Setup borrows the map and builds the
 * lists, and TearDown saves and lets go. Taps only change the borrowed map; Update then compares
 * it with what stands and loads, builds or destroys models over several calls. The server is told
 * of the differences when edit mode closes or on TearDown.
 */
#include "home/furniture/home_furniture_ctrl.h"

#include <algorithm>

#include "assets/asset_manager.h"
#include "core/prj_util.h"
#include "core/sound/sound_manager.h"
#include "data/data_manager.h"
#include "data/home/data_manager_home.h"
#include "data/item/data_manager_item.h"
#include "engine/base/text.h"
#include "home/furniture/furniture_edits.h"
#include "render/stage/named_nodes.h"
#include "render/stage/stage_model.h"
#include "ui/flow/ask.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"

namespace {

// Loads and unloads both name this owner, so that each release matches its request.
constexpr auto kOwner = AssetManager::OWNER::HomeStage;
// A piece without a model of its own stands as this photo frame, around its photo.
constexpr const char* kPhotoFrame = "room_obj_ornament_mdl";
// Taking one model down passes ReleaseMemory only a fiftieth of UnloadUnused.
constexpr int kModelWeightDivisor = 50;
// The lists of these categories begin with a null entry, shown as the removal icon. The other
// categories offer no removal.
constexpr std::array kOptional{HomeFurnitureStatic::Category::ORNAMENT, HomeFurnitureStatic::Category::CARPET,
                               HomeFurnitureStatic::Category::WINDOW};

// Handles both spellings, since a folder and its file may differ: "Card_Photo/card_photo_1"
// becomes "Icon_Photo/icon_photo_1".
std::string PhotoIconOf(const std::string& path) {
  return Replace(Replace(path, "Card_Photo", "Icon_Photo"), "card_photo", "icon_photo");
}

bool HasModel(const HomeFurnitureStatic& piece) { return !piece.modelFileName.empty(); }

}  // namespace

// Binds the nodes and leaves the edit panel hidden. The lists stay without data until Setup.
void HomeFurnitureCtrl::Init(Node& stage, Node& baseRoot, Node& windowRoot) {
  SetStage(stage);
  // This view is kept because the bonus texts and the item picture are written later. The panel's
  // view is local, so whatever is needed after Init is copied out of it.
  const FurnitureWindowsView& windows = windows_.emplace(windowRoot);
  const FurniturePanelView panel(baseRoot);
  infoWindow = windows.Window_FurnitureInfo;
  effectWindow = windows.Window_FurnitureEffect;
  furnitureWindow = panel.Window_Funiture;
  furnitureButton = panel.BtnAll;
  furnitureWindowBack = panel.Btn_Back;
  furnitureWindowBack->AddOnClickListener({this, &HomeFurnitureCtrl::OnClickFunitureReturn});
  furnitureWindowView = panel.Btn_View;
  if (furnitureWindowView) furnitureWindowView->AddOnClickListener({this, &HomeFurnitureCtrl::OnClickFunitureView});
  if (panel.Btn_Camera) panel.Btn_Camera->SetActive(false);
  panel.Btn_Question->AddOnClickListener({this, &HomeFurnitureCtrl::OnClickFunitureEffect});
  numOwn = panel.Txt_Own;
  categoryScroll.onTap = {this, &HomeFurnitureCtrl::OnClickCategory};
  categoryScroll.Attach(*panel.Category, {this, &HomeFurnitureCtrl::UpdateFurnitureCategory});
  // Set before Attach, so that the icons the list creates get their touch listeners.
  itemScroll.onCreate = {this, &HomeFurnitureCtrl::SetupFurnitureIcon};
  itemScroll.Attach(*panel.IconAll, {this, &HomeFurnitureCtrl::UpdateFurnitureIcon});
  panel.Mode_Funiture->SetActive(true);
  furnitureWindow->GetNode().SetActive(false);
  furnitureButton->GetNode().SetActive(false);
  placeId = 0;
  categoryId = Category::INVALID;
  isSetup_ = false;
}

void HomeFurnitureCtrl::SetStage(Node& stage) {
  fieldStage = stage;
  // Forces Locators to search again, even when the same stage is handed in twice.
  locatorsStage_ = nullptr;
}

bool HomeFurnitureCtrl::SortPlace(const Shared<HomePlacementStatic>& a, const Shared<HomePlacementStatic>& b) {
  // The id breaks ties, so places of equal priority keep a fixed order. The first place in this
  // order is the one chosen at the start.
  return std::pair(a->sortPriority, a->id) < std::pair(b->sortPriority, b->id);
}

// Both vectors are borrowed, not copied: edits and seen ids are written straight into the caller's
// data, which must live until TearDown. TearDown must also come before another Setup, because
// clearing placeData forgets standing models without destroying them.
void HomeFurnitureCtrl::Setup(std::vector<HomeFurnitureMapping>& map, std::vector<int>& seen) {
  isSetup_ = false;
  furnitureMap = &map;
  furnitureNew = &seen;
  isFuniture = isFunitureView = isFunitureEnd = false;
  const DataManagerHome& home = DataManager::DmHome();
  placeMap = ValuesOf(home.GetHomePlacementStaticMap());
  StableSort(placeMap, &HomeFurnitureCtrl::SortPlace);
  placeData.clear();
  for (const Shared<HomePlacementStatic>& place : placeMap) placeData[place->id] = {};
  // The cached locators match placeMap by index, and a rebuilt placeMap of the same size would
  // otherwise pass for the old one.
  locatorsStage_ = nullptr;

  userData = home.GetUserHomeFurnitureList();
  userMap.clear();
  for (const Shared<HomeFurniturePackData>& pack : userData) {
    // Packs without static data or with an invalid category enter no list, and so do not count
    // towards sumOwn either.
    if (pack->staticData && pack->staticData->category != Category::INVALID)
      userMap[pack->staticData->category].push_back(pack);
  }
  for (const Category optional : kOptional) {
    // Indexing creates the list when the player owns nothing of the category, so the removal icon
    // is offered even then.
    auto& list = userMap[optional];
    list.insert(list.begin(), nullptr);
  }
  sumOwn = 0;
  for (const auto& [category, list] : userMap) sumOwn += CountOf(category);

  if (!placeMap.empty()) {
    // The choice must be made before the lists are shown, since SelectedList and WriteOwned go by
    // categoryId.
    placeId = placeMap.front()->id;
    categoryId = placeMap.front()->enableFurnitureCategory;
  }
  categoryScroll.Show(Count(placeMap));
  itemScroll.Show(Count(SelectedList()));
  WriteOwned();
  WriteBondBonus();
  // Requests the first models at once rather than at the next update.
  Update();
}

int HomeFurnitureCtrl::CountOf(Category category) const {
  const auto found = userMap.find(category);
  if (found == userMap.end()) return 0;
  // The leading null entry is not a piece: a list of null, A and B counts as 2. The emptiness test
  // must come first, as front() needs an element.
  return Count(found->second) - (!found->second.empty() && !found->second.front() ? 1 : 0);
}

const std::vector<Shared<HomeFurniturePackData>>& HomeFurnitureCtrl::SelectedList() const {
  // Gives the returned reference something lasting to point to when the category has no list.
  static const std::vector<Shared<HomeFurniturePackData>> kNone;
  const auto found = userMap.find(categoryId);
  return found == userMap.end() ? kNone : found->second;
}

void HomeFurnitureCtrl::WriteOwned() {
  // With 3 pieces of the chosen category and 12 in all, this writes "3/12".
  numOwn->ReplaceTextByDefault("Param01", fmt::format("{}/{}", CountOf(categoryId), sumOwn));
}

void HomeFurnitureCtrl::WriteBondBonus() {
  const DataManagerHome& home = DataManager::DmHome();
  // The flag picks the step: false asks for the one that applies to the owned total, true for the
  // one after it. Without a current step the bonus reads 0.
  const auto step = home.GetHomeFurnitureCountData(sumOwn, false);
  windows_->Txt_Effect->SetText("友好值點數 +" + FurnitureEdits::Percent(step ? step->kizunaPointIncrease : 0) + "%");
  CguiTextCtrl& next = *windows_->Txt_NextEffect;
  // Past the last step there is nothing left to count towards.
  const auto nextStep = home.GetHomeFurnitureCountData(sumOwn, true);
  next.GetNode().SetActive(nextStep.has_value());
  // Shows how many pieces are still missing: a next step at 20 with 17 owned gives 3.
  if (nextStep) next.SetParams(nextStep->furnitureCount - sumOwn);
}

// furnitureNew holds the ids seen during this visit, so being listed there makes a piece no longer
// new. The item data's own list of old ids counts as well.
bool HomeFurnitureCtrl::IsNew(int furnitureId) const {
  return !DataManager::DmItem().GetOldItemIdList().contains(furnitureId) &&
         !(furnitureNew && Contains(*furnitureNew, furnitureId));
}

bool HomeFurnitureCtrl::isBadge() const {
  // No badge is reported until every wanted model with a locator stands, nor after TearDown.
  if (!isSetup_ || !furnitureNew) return false;
  return std::ranges::any_of(userData, [&](const auto& pack) { return IsNew(pack->id); });
}

std::string HomeFurnitureCtrl::ModelPath(const HomeFurnitureStatic& piece) {
  return AssetManager::PREFIX_PATH_FURNITURE + (HasModel(piece) ? piece.modelFileName : kPhotoFrame);
}

// Loading and closing advance by polling, so this has to be called again and again for either to
// finish.
void HomeFurnitureCtrl::Update() {
  if (!fieldStage) return;
  UpdateModels();
  // The panel stays active until its closing animation has played out; hiding it earlier would cut
  // the animation short. The common menu returns at the same moment.
  if (isFunitureEnd && !furnitureWindow->ExIsPlaying()) {
    isFunitureEnd = false;
    furnitureWindow->GetNode().SetActive(false);
    furnitureButton->GetNode().SetActive(false);
    CanvasManager::HdlCmnMenu().SetActiveMenu(true);
  }
  // At most one button answers the back key: Btn_Back while the panel is shown, the view button
  // while it is hidden, and neither outside edit mode.
  furnitureWindowBack->androidBackKeyTarget = isFuniture && !isFunitureView;
  if (furnitureWindowView) furnitureWindowView->androidBackKeyTarget = isFuniture && isFunitureView;
}

// Brings each place one stage further: nothing, then a piece whose load is requested, then an
// instance. Standing records the stage, with `piece` set from the request on and `instance` set
// once the model is built.
void HomeFurnitureCtrl::UpdateModels() {
  if (!furnitureMap) return;
  std::map<int, Shared<HomeFurnitureStatic>> wanted;
  for (const HomeFurnitureMapping& entry : *furnitureMap) {
    // Entries for empty places, unknown places or pieces that the player does not own want no
    // model, so whatever stands there is taken down below.
    if (entry.furnitureId == HomeFurnitureMapping::NONE_FURNITURE_ID || !placeData.contains(entry.placementId))
      continue;
    const auto* pack = FindWhere(userData, [&](const auto& owned) { return owned->id == entry.furnitureId; });
    if (pack && (*pack)->staticData) wanted[entry.placementId] = (*pack)->staticData;
  }
  // Assumed finished until a place below still waits for its model. A place without a locator is
  // skipped and does not hold this back.
  isSetup_ = true;
  const std::vector<Ref<Node>>& locators = Locators();
  for (std::size_t index = 0; index < placeMap.size(); ++index) {
    const Ref<Node>& locator = locators[index];
    if (!locator) continue;
    const Shared<HomePlacementStatic>& place = placeMap[index];
    Standing& standing = placeData[place->id];
    const Shared<HomeFurnitureStatic> want = ValueOr(wanted, place->id);
    // A changed or removed piece goes first, even if it was still loading. Resetting the record
    // lets the new piece's load start in this same pass.
    if (standing.piece && (!want || want->id != standing.piece->id)) {
      destroyModel(standing);
      standing = {};
    }
    if (!want || standing.instance) continue;
    isSetup_ = false;
    const std::string path = ModelPath(*want);
    const std::string texture = HasModel(*want) ? "" : want->photoTexturePath;
    // The first pass only requests the assets and notes the piece, so that a change of mind before
    // the load ends still knows what to release.
    if (!standing.piece) {
      AssetManager::LoadAssetData(path, kOwner);
      if (!texture.empty()) AssetManager::LoadAssetData(texture, kOwner);
      standing.piece = want;
      continue;
    }
    // A photo piece needs both the frame and its photo before it can be built.
    if (!AssetManager::IsLoadFinishAssetData(path) ||
        (!texture.empty() && !AssetManager::IsLoadFinishAssetData(texture)))
      continue;
    // A model that cannot be had leaves its place looking empty, and the characters still find the place.
    const Ref<Node> instance = StageModel::Instantiate(path, GetNode());
    // Piece 12 at place 3 is named "3_12".
    instance->SetName(fmt::format("{}_{}", place->id, want->id));
    instance->SetLayerRecursively(fieldStage->Layer());
    // The local values are copied unchanged, although the instance hangs under this controller's
    // node and not under the locator's parent.
    instance->SetLocalPosition(locator->LocalPosition());
    instance->SetLocalRotation(locator->LocalRotation());
    instance->SetLocalScale(locator->LocalScale());
    if (!texture.empty()) StageModel::SetTexture(*instance, "_MainTex", texture);
    standing.instance = instance;
    // The built instance no longer needs this hold on the model. The photo's hold is kept until
    // destroyModel, because the instance goes on showing it.
    AssetManager::UnloadAssetData(path, kOwner);
  }
}

// Gives one entry for each place, in placeMap's order, with null where the stage has no such
// locator. Callers index it in parallel with placeMap.
const std::vector<Ref<Node>>& HomeFurnitureCtrl::Locators() {
  // A locator that has gone was taken with a stage that is being rebuilt, so every place is looked for again.
  int standing = 0;
  for (const Ref<Node>& locator : locators_) standing += locator ? 1 : 0;
  // Missing locators are normal, so the count is compared with what the last search found: of 10
  // places with 8 locators, 8 still standing keeps the cache and 7 triggers a new search.
  if (locatorsStage_ == fieldStage && standing == locatorsFound_ && locators_.size() == placeMap.size())
    return locators_;
  locatorsStage_ = fieldStage;
  const NamedNodes named(*fieldStage);
  locators_ = Select(placeMap, [&](const auto& place) { return named.Named(place->locatorName); });
  locatorsFound_ = Count(Where(locators_, [](const Ref<Node>& locator) { return static_cast<bool>(locator); }));
  return locators_;
}

// Undoes whatever stage the place had reached. The record itself is left as it was, so the caller
// must reset it afterwards.
void HomeFurnitureCtrl::destroyModel(Standing& standing) {
  if (standing.instance) {
    standing.instance->SetParent(nullptr);
    standing.instance->Destroy();
  } else if (standing.piece) {
    // Without an instance the load's hold on the model is still open; with one, UpdateModels has
    // already released it.
    AssetManager::UnloadAssetData(ModelPath(*standing.piece), kOwner);
  }
  // The photo is held both while loading and while standing, so its release does not depend on the
  // branch above.
  if (standing.piece && !HasModel(*standing.piece))
    AssetManager::UnloadAssetData(standing.piece->photoTexturePath, kOwner);
  PrjUtil::ReleaseMemory(PrjUtil::UnloadUnused / kModelWeightDivisor);
}

// Null for an unknown place and also while the piece is still loading.
Ref<Node> HomeFurnitureCtrl::GetFurnitureModel(int placementId) const {
  const auto found = placeData.find(placementId);
  return found == placeData.end() ? nullptr : found->second.instance;
}

Ref<Node> HomeFurnitureCtrl::GetFurnitureModel(Category category) const {
  // Looks only at the first place of that category in sort order: if that one is empty the answer
  // is null, even when a later place is filled.
  const auto* place = FindWhere(placeMap, [&](const auto& p) { return p->enableFurnitureCategory == category; });
  return place ? GetFurnitureModel((*place)->id) : nullptr;
}

void HomeFurnitureCtrl::OnClickFunitureStart() {
  if (isFuniture) return;
  furnitureWindow->GetNode().SetActive(true);
  furnitureButton->GetNode().SetActive(true);
  furnitureWindow->ExPlayAnimation(ExCguiStatus::START);
  furnitureButton->ExPlayAnimation(ExCguiStatus::START);
  isFuniture = true;
  isFunitureView = false;
  // Shown anew on each opening, since the map and the seen pieces may have changed while the panel
  // was closed.
  categoryScroll.Show(Count(placeMap));
  itemScroll.Show(Count(SelectedList()));
}

// Starts the closing and saves at once. The nodes are hidden later, when Update sees the animation
// end.
void HomeFurnitureCtrl::OnClickFunitureReturn() {
  if (!isFuniture) return;
  furnitureWindow->ExPlayAnimation(ExCguiStatus::END);
  furnitureButton->ExPlayAnimation(ExCguiStatus::END);
  isFuniture = isFunitureView = false;
  isFunitureEnd = true;
  updateFunitureMap();
}

void HomeFurnitureCtrl::OnClickFunitureView() {
  if (!isFuniture) return;
  // Only the window moves; the button group stays, because its view button is what brings the
  // window back.
  furnitureWindow->ExPlayAnimation(isFunitureView ? ExCguiStatus::START : ExCguiStatus::END);
  isFunitureView = !isFunitureView;
}

void HomeFurnitureCtrl::OnClickFunitureEffect() {
  // info_ holds the running window's routine, so a second window cannot open over the first.
  if (!isFuniture || info_) return;
  info_ = StartRoutine(ShowBondBonus());
}

void HomeFurnitureCtrl::updateFunitureMap() {
  if (!furnitureMap) return;
  // Only places that differ from the saved list are sent, and an unchanged room sends no request.
  const auto changes = FurnitureEdits::Changes(*furnitureMap, DataManager::DmHome().GetUserHomeeFurnitureMappingList());
  if (!changes.empty()) DataManager::DmHome().RequestActionPutFurniture(changes);
}

// The order matters: the save needs furnitureMap, and destroyModel needs the pieces in placeData,
// so both are used before they are cleared.
void HomeFurnitureCtrl::TearDown() {
  isSetup_ = false;
  info_.Stop();
  // Must run while isFuniture still holds, as the handler does nothing otherwise.
  if (isFunitureView) OnClickFunitureView();
  if (isFuniture) {
    // Closing saves as well, so the other branch saves only when edit mode was not open.
    OnClickFunitureReturn();
  } else {
    updateFunitureMap();
  }
  // The closing above has just set this. Left on, a later Update would switch the common menu on
  // after the room is gone.
  isFunitureEnd = false;
  furnitureWindow->GetNode().SetActive(false);
  furnitureButton->GetNode().SetActive(false);
  placeId = 0;
  categoryId = Category::INVALID;
  userData.clear();
  userMap.clear();
  // From here on UpdateModels returns at once, so no model is rebuilt after the teardown.
  furnitureMap = nullptr;
  furnitureNew = nullptr;
  categoryScroll.Show(0);
  itemScroll.Show(0);
  // Pieces that are still loading are released too, since `piece` is set from the request on. The
  // place ids stay, with empty records.
  for (auto& [id, standing] : placeData) {
    if (standing.piece) destroyModel(standing);
    standing = {};
  }
}

void HomeFurnitureCtrl::UpdateFurnitureCategory(Tab& tab, int index) {
  if (!HasIndex(placeMap, index)) return;
  const HomePlacementStatic& place = *placeMap[index];
  tab.Txt->SetText(place.name);
  tab.toggle->SetToggleIndex(place.id == placeId ? 1 : 0);
  const auto found = userMap.find(place.enableFurnitureCategory);
  // The badge covers the whole category, so places that share one show it together. The null test
  // skips the removal entry.
  const bool hasNew = found != userMap.end() &&
                      std::ranges::any_of(found->second, [&](const auto& pack) { return pack && IsNew(pack->id); });
  tab.Badge->SetActive(hasNew);
}

void HomeFurnitureCtrl::OnClickCategory(int index) {
  // The tab of the place that is chosen already does nothing, not even a sound.
  if (!isFuniture || !HasIndex(placeMap, index) || placeMap[index]->id == placeId) return;
  const HomePlacementStatic& place = *placeMap[index];
  // What the player has seen of the old place's pieces is no longer new.
  for (const auto& pack : SelectedList()) {
    // Testing IsNew first keeps an id from being added twice.
    if (pack && IsNew(pack->id)) furnitureNew->push_back(pack->id);
  }
  // Switched only after the loop above, because SelectedList follows categoryId and would
  // otherwise give the new place's pieces.
  placeId = place.id;
  categoryId = place.enableFurnitureCategory;
  WriteOwned();
  itemScroll.Show(Count(SelectedList()));
  // Moves the toggle to the new tab and clears the badges of pieces just marked as seen.
  categoryScroll.Refresh();
  SoundManager::Play("prd_se_click");
}

void HomeFurnitureCtrl::SetupFurnitureIcon(Icon& icon) {
  // The listeners hold the icon's node rather than an index, and the index is looked up at the
  // touch, so an icon that has come to show another entry still acts on the right one.
  icon.TouchPanel->AddListener({this, [this, node = icon.root] { ClickIcon(*node); }},
                               {this, [this, node = icon.root] { ClickLongIcon(*node); }});
}

void HomeFurnitureCtrl::UpdateFurnitureIcon(Icon& icon, int index) {
  const auto& list = SelectedList();
  const Shared<HomeFurniturePackData> pack = HasIndex(list, index) ? list[index] : nullptr;
  CguiRawImageCtrl& item = *icon.Texture_Item;
  CguiRawImageCtrl& photo = *icon.Texture_Photo;
  // Both pictures are reset first, because the same icon can be filled again with a different kind
  // of piece.
  item.GetNode().SetActive(true);
  photo.GetNode().SetActive(false);
  if (pack && pack->staticData && !HasModel(*pack->staticData) && !pack->staticData->photoTexturePath.empty()) {
    item.GetNode().SetActive(false);
    photo.GetNode().SetActive(true);
    photo.SetRawImage(PhotoIconOf(pack->staticData->photoTexturePath));
  } else if (pack && pack->staticData) {
    item.SetRawImage(pack->staticData->GetIconName());
  } else {
    item.SetRawImage("");
  }
  icon.Badge->SetActive(pack && IsNew(pack->id));
  // Place and piece must both match, so a piece that stands at another place is not marked here.
  icon.Current->SetActive(pack && Contains(*furnitureMap, HomeFurnitureMapping{placeId, pack->id}));
  icon.Remove->SetActive(!pack);
}

// Puts the tapped piece at the chosen place, or empties the place for the null entry. Only the
// working map changes: the model follows in UpdateModels, and the server hears of it on closing.
void HomeFurnitureCtrl::ClickIcon(const Node& icon) {
  if (!isFuniture || !furnitureMap || !placeData.contains(placeId)) return;
  const std::optional<int> index = itemScroll.IndexOf(icon);
  const auto& list = SelectedList();
  if (!index || !HasIndex(list, *index)) return;
  const Shared<HomeFurniturePackData>& pack = list[*index];
  // A piece must fit the chosen place's category; the null entry passes, as it means removal.
  if (pack && (!pack->staticData || pack->staticData->category != categoryId)) return;
  // Marked before the placement is tried, so tapping the piece that already stands here also
  // counts as having seen it.
  if (pack && IsNew(pack->id)) furnitureNew->push_back(pack->id);
  if (!FurnitureEdits::Place(*furnitureMap, placeId, pack ? pack->id : HomeFurnitureMapping::NONE_FURNITURE_ID)) return;
  SoundManager::Play("prd_se_home_furniture_change");
  itemScroll.Refresh();
}

void HomeFurnitureCtrl::ClickLongIcon(const Node& icon) {
  const std::optional<int> index = itemScroll.IndexOf(icon);
  const auto& list = SelectedList();
  // The removal entry has no details to show, and an open window blocks another.
  if (info_ || !index || !HasIndex(list, *index) || !list[*index] || !list[*index]->staticData) return;
  info_ = StartRoutine(ShowInfo(list[*index]->staticData));
}

Routine HomeFurnitureCtrl::ShowBondBonus() {
  // No title or message is passed: WriteBondBonus has already written this window's lines during
  // Setup.
  effectWindow->Setup(std::nullopt, std::nullopt, PresetType::CLOSE, false);
  co_await OpenAndWait(effectWindow);
}

// The piece is taken by value, so it stays alive while the routine waits, even if the lists are
// cleared meanwhile.
Routine HomeFurnitureCtrl::ShowInfo(Shared<HomeFurnitureStatic> piece) {
  // Makes the same choice as the icon list: the photo's icon only for a piece with a photo and no
  // model.
  windows_->Texture_Item->SetRawImage(HasModel(*piece) || piece->photoTexturePath.empty()
                                          ? piece->GetIconName()
                                          : PhotoIconOf(piece->photoTexturePath));
  const std::string name = piece->GetName();
  const std::string info = piece->GetInfo();
  // Empty texts are replaced by general words for name and description, so that neither field is
  // passed blank.
  infoWindow->Setup(name.empty() ? "名稱" : name, info.empty() ? "說明" : info, PresetType::CLOSE, true);
  co_await OpenAndWait(infoWindow);
}
