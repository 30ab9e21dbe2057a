#include "ui/item_windows/cmn_feed_page_window_ctrl.h"

#include "assets/asset_manager.h"
#include "assets/asset_path_parameter.h"
#include "engine/base/numbers.h"
#include "engine/templates/resources.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/shared_windows.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

REGISTER_COMPONENT(CmnFeedPageWindowCtrl);

namespace {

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
  window_ = Resources::Instantiate("Cmn/GUI/Prefab/CmnFeedPageWindow", GetNode()).Require<CguiOpenWindowCtrl>();
  defaultWindowSize_ = Frame().GetRect().SizeDelta();
  CheckBox_ = Frame().At("Btn_CheckBox/BaseImage/Img_Check");
  CheckBox_->SetActive(false);
  Frame().At<CguiButtonCtrl>("Btn_Back").AddOnClickListener({this, [this] { ShowPage(currentPageIndex_ - 1); }});
  Frame().At<CguiButtonCtrl>("Btn_Front").AddOnClickListener({this, [this] { ShowPage(currentPageIndex_ + 1); }});
  Frame().At<CguiButtonCtrl>("Btn_CheckBox").AddOnClickListener({this, [this] {
                                                                   CheckBox_->SetActive(!IsActiveCheckBox());
                                                                 }});
}

void CmnFeedPageWindowCtrl::Open(Type type, const std::string& title, std::vector<std::string> dispTexturePathList,
                                 Callback<void(bool)> cb) {
  const bool pages = type == Type::PAGE_FEED;
  GetNode().SetActive(true);
  dispTexturePathList_ = std::move(dispTexturePathList);
  Frame().GetRect().SetSizeDelta(WindowSizeFor(dispTexturePathList_).value_or(defaultWindowSize_));
  ShowPage(0);
  for (const std::string_view part : {"Num", "Btn_Back", "Btn_Front"}) Frame().At(part).SetActive(pages);
  CheckBox_->SetActive(false);
  Frame().At("Btn_CheckBox").SetActive(false);
  window_->Setup(title, std::nullopt, pages ? PresetType::LR_CURSOR : PresetType::CLOSE_SHOP, true,
                 Unowned([cb = std::move(cb)](int index) {
                   cb(index > 0);
                   return true;
                 }));
  window_->Open();
}

void CmnFeedPageWindowCtrl::SetupCheckBox() const {
  Frame().At("Btn_CheckBox").SetActive(true);
  CheckBox_->SetActive(false);
}

void CmnFeedPageWindowCtrl::ShowPage(int index) {
  const int count = Count(dispTexturePathList_);
  currentPageIndex_ = Clamp(index, 0, std::max(count - 1, 0));
  Frame().At<CguiTextCtrl>("Num").SetText(fmt::format("{}/{}", currentPageIndex_ + 1, count));
  Frame().At<CguiRawImageCtrl>("Texture").SetRawImage(count > 0 ? dispTexturePathList_[currentPageIndex_] : "", true,
                                                      true);
  Frame().At<CguiButtonCtrl>("Btn_Back").SetActEnable(currentPageIndex_ > 0);
  Frame().At<CguiButtonCtrl>("Btn_Front").SetActEnable(currentPageIndex_ + 1 < count);
}
