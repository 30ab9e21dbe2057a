/*
 * Turns a furniture record into display texts and writes them into one shared window. TextsOf
 * decides the wording without touching a widget; ChangeFurniture takes its result, fills one of
 * two layouts and sets up the card and the title. Open stores the piece and the closing callback
 * before it calls ChangeFurniture, which reads the stored piece. Initialize has to come first, as
 * it binds the widgets and notes the template's font size.
 */
#include "ui/windows/furniture/tree_house_furniture_window_ctrl.h"

#include <fmt/format.h>

#include "engine/base/utf16.h"
#include "ui/shell/canvas_manager.h"

namespace {

using Category = TreeHouseFurnitureStatic::Category;

constexpr std::string_view kNone = "-";
// A tune name longer than this is drawn smaller, by one point for each further letter.
constexpr int kLongTuneName = 20;
constexpr int kTuneFontBase = 48;
constexpr int kCloseButton = -1;

// Zero and negative values count as absent: 0 gives "-", 3 gives "3".
std::string CountOrNone(int value) { return value < 1 ? std::string(kNone) : std::to_string(value); }

}  // namespace

TreeHouseFurnitureWindowCtrl& CanvasManager::HdlTreeHouseFurnitureWindowCtrl() {
  return Windows().Get(WindowId::TreeHouseFurniture, &TreeHouseFurnitureWindowCtrl::Initialize);
}

TreeHouseFurnitureWindowCtrl::Texts TreeHouseFurnitureWindowCtrl::TextsOf(const TreeHouseFurnitureStatic& furniture) {
  Texts texts;
  texts.set02 = furniture.category() == Category::STAND;
  texts.heightOrDepthTitle = furniture.category() == Category::WALL_HANGINGS ? "占地面積" : "高度";
  // Both sides must be at least 1, so 2 by 0 gives "-" and not a half-filled size.
  texts.mass = furniture.sizeX() < 1 || furniture.sizeY() < 1
                   ? std::string(kNone)
                   : fmt::format("{}×{}", furniture.sizeX(), furniture.sizeY());
  texts.heightOrDepth = CountOrNone(furniture.sizeHeightOrDepth());
  texts.goodsNum = CountOrNone(furniture.locatorGoods());
  texts.type = furniture.GetCategoryName();
  const int players = furniture.charaCountReaction();
  texts.playTitle = "可遊玩人數";
  // 4 gives "2～4人", 2 gives "2人", 1 gives "1人" and 0 gives "-".
  texts.playNum = players > 2   ? fmt::format("2～{}人", players)
                  : players < 1 ? std::string(kNone)
                                : fmt::format("{}人", players);
  // A piece with a tune shows the tune in place of the player count, so this must come after the
  // count's texts are set.
  if (!furniture.bgmFilepath().empty()) {
    texts.playTitle = "追加樂曲";
    texts.playNum = furniture.bgmName();
    // Letters are counted as code points, since the string's own size counts bytes. A name of 20
    // keeps the template's size; one of 21 gets 48 - 21 = 27.
    const int length = static_cast<int>(ToCodePoints(furniture.bgmName()).size());
    if (length > kLongTuneName) texts.playNumFontSize = kTuneFontBase - length;
  }
  texts.bonus = std::to_string(furniture.kizunaBonusExp());
  return texts;
}

void TreeHouseFurnitureWindowCtrl::Initialize() {
  guiData.emplace(GetNode());
  guiData->Btn_Yaji_Left->SetActive(false);
  guiData->Btn_Yaji_Right->SetActive(false);
  // Read before ChangeFurniture can alter the label, so this is the template's own size.
  playNumFontSize_ = guiData->Txt_PlayNum->GetLabel().FontSize();
}

void TreeHouseFurnitureWindowCtrl::Open(const SetupParam& setupParam) {
  windowCloseEndCb = setupParam.closeEndCb;
  DispTreeHouseFurnitureStatic = setupParam.thfs;
  ChangeFurniture();
  guiData->owCtrl->Open();
  if (setupParam.openEndCb) setupParam.openEndCb();
}

void TreeHouseFurnitureWindowCtrl::ChangeFurniture() {
  if (!DispTreeHouseFurnitureStatic) return;
  const TreeHouseFurnitureStatic& furniture = *DispTreeHouseFurnitureStatic;
  const Texts texts = TextsOf(furniture);
  const GUI& gui = *guiData;
  gui.Obj_Set01->SetActive(!texts.set02);
  gui.Obj_Set02->SetActive(texts.set02);
  if (texts.set02) {
    gui.Txt_Set02Mass->SetText(texts.mass);
    gui.Txt_Set02Height->SetText(texts.heightOrDepth);
    gui.Txt_Set02GoodsNum->SetText(texts.goodsNum);
  } else {
    gui.Txt_Set01HeightOrDepthTitle->SetText(texts.heightOrDepthTitle);
    gui.Txt_Set01Mass->SetText(texts.mass);
    gui.Txt_Set01HeightOrDepth->SetText(texts.heightOrDepth);
  }
  gui.Txt_Type->SetText(texts.type);
  gui.Txt_PlayTitle->SetText(texts.playTitle);
  gui.Txt_PlayNum->SetText(texts.playNum);
  // Set for every piece, or the small size of a long tune name would stay on for the next one.
  gui.Txt_PlayNum->GetLabel().SetFontSize(texts.playNumFontSize ? static_cast<float>(*texts.playNumFontSize)
                                                                : playNumFontSize_);
  gui.Txt_BonusNum->SetText(texts.bonus);
  gui.iconTreeHouseFurnitureCtrl->Setup({DispTreeHouseFurnitureStatic});
  gui.owCtrl->Setup(furniture.GetName(), "", CguiOpenWindowCtrl::ButtonList{}, true,
                    {this, &TreeHouseFurnitureWindowCtrl::OnClickOwButton});
}

bool TreeHouseFurnitureWindowCtrl::OnClickOwButton(int index) {
  if (index != kCloseButton) return false;
  // The callback is moved out and the member cleared before the call, so it runs once, and a
  // callback that opens the window again keeps the new one it stores.
  if (Callback<> closed = std::move(windowCloseEndCb)) {
    windowCloseEndCb = nullptr;
    closed();
  }
  return true;
}

bool TreeHouseFurnitureWindowCtrl::IsWindowOpen() const { return guiData && !guiData->owCtrl->IsIdle(); }

void TreeHouseFurnitureWindowCtrl::DismissWindow() {
  if (IsWindowOpen()) guiData->owCtrl->ForceClose();
}
