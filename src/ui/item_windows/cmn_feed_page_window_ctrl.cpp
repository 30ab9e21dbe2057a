/*
 * Shows a list of pictures in one shared window, a page at a time. Init binds the view and the
 * buttons once; each Open then replaces the list, sizes the frame by the first picture and shows
 * page 0. The two arrow buttons go through ShowPage, which keeps the page index inside the list.
 * The check box is hidden by Open, so SetupCheckBox has to come after it.
 */
#include "ui/item_windows/cmn_feed_page_window_ctrl.h"

#include "assets/asset_manager.h"
#include "assets/asset_path_parameter.h"
#include "engine/base/numbers.h"
#include "engine/templates/resources.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/shared_windows.h"

REGISTER_COMPONENT(CmnFeedPageWindowCtrl);

namespace {

// The first picture decides the size for all pages. An entry matches when its path is a prefix of
// the picture's path; with no pictures, no size table or no match the caller gets nothing and
// falls back to the default.
std::optional<Vec2> WindowSizeFor(const std::vector<std::string>& paths) {
  const Shared<AssetPathParameter> sizes = paths.empty() ? nullptr : AssetManager::Instance()->GetAssetPathParameter();
  if (!sizes) return std::nullopt;
  const auto* entry = FindWhere(
      sizes->DataList, [&](const AssetPathParameter::Data& each) { return paths.front().starts_with(each.path); });
  return entry ? std::optional(entry->feedWindowSize) : std::nullopt;
}

}  // namespace

CmnFeedPageWindowCtrl& CanvasManager::HdlCmnFeedPageWindowCtrl() {
  return Windows().Get(WindowId::FeedPage, &CmnFeedPageWindowCtrl::Init);
}

void CmnFeedPageWindowCtrl::Init() {
  gui_.emplace(Resources::Instantiate(FeedView::kPlaces[0].templatePath, GetNode()));
  // Measured before any Open resizes the frame, so the prefab's own size stays available for
  // pictures without an entry.
  defaultWindowSize_ = gui_->Frame->GetRect().SizeDelta();
  gui_->Img_Check->SetActive(false);
  gui_->Btn_Back->AddOnClickListener({this, [this] { ShowPage(currentPageIndex_ - 1); }});
  gui_->Btn_Front->AddOnClickListener({this, [this] { ShowPage(currentPageIndex_ + 1); }});
  gui_->Btn_CheckBox->AddOnClickListener({this, [this] { gui_->Img_Check->SetActive(!IsActiveCheckBox()); }});
}

void CmnFeedPageWindowCtrl::Open(Type type, const std::string& title, std::vector<std::string> dispTexturePathList,
                                 Callback<void(bool)> cb) {
  const bool pages = type == Type::PAGE_FEED;
  GetNode().SetActive(true);
  dispTexturePathList_ = std::move(dispTexturePathList);
  // Set on every opening, as the frame may still have the size of the previous pictures.
  gui_->Frame->GetRect().SetSizeDelta(WindowSizeFor(dispTexturePathList_).value_or(defaultWindowSize_));
  ShowPage(0);
  for (Node* part : {&gui_->Num->GetNode(), &gui_->Btn_Back->GetNode(), &gui_->Btn_Front->GetNode()})
    part->SetActive(pages);
  gui_->Img_Check->SetActive(false);
  gui_->Btn_CheckBox->GetNode().SetActive(false);
  Window().Setup(title, std::nullopt, pages ? PresetType::LR_CURSOR : PresetType::CLOSE_SHOP, true,
                 Unowned([cb = std::move(cb)](int index) {
                   // Button 0 and a negative index report false; index 1 reports true.
                   cb(index > 0);
                   return true;
                 }));
  // A window of pictures without a title shows no empty bar above them; its close mark stays in the corner.
  gui_->TitleBar->SetActive(!title.empty());
  Window().Open();
}

void CmnFeedPageWindowCtrl::SetupCheckBox() const {
  gui_->Btn_CheckBox->GetNode().SetActive(true);
  gui_->Img_Check->SetActive(false);
}

void CmnFeedPageWindowCtrl::ShowPage(int index) {
  const int count = Count(dispTexturePathList_);
  // With 3 pictures, index 3 becomes 2 and -1 becomes 0. The inner max keeps the upper bound at 0
  // for an empty list, where count - 1 would be below the lower bound.
  currentPageIndex_ = Clamp(index, 0, std::max(count - 1, 0));
  gui_->Num->SetText(fmt::format("{}/{}", currentPageIndex_ + 1, count));
  gui_->Texture->SetRawImage(count > 0 ? dispTexturePathList_[currentPageIndex_] : "", true, true);
  gui_->Btn_Back->SetActEnable(currentPageIndex_ > 0);
  gui_->Btn_Front->SetActEnable(currentPageIndex_ + 1 < count);
}
