// SizeChangeBtnGUI: the button of an icon list that switches its icons' size, from a table of sizes that the list's
// screen gives: each click goes one size smaller, and from the smallest back to the largest, and rebuilds the list.
// The photo lists and the accessory lists each give their own table.
#pragma once

#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/scene/node.h"
#include "engine/ui/view.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

namespace ORVFW::uGUI {
class ReuseScroll;
}

class SizeChangeBtnGUI : public Tracked {
 public:
  // One size, in the table's order from the smallest.
  struct IconPhotoParam {
    // Of each icon of a row; its y also scales the row's height.
    Vec3 scale{1};
    // Of the selection frame's inner "Current" and of the count badge of each cell.
    Vec3 scaleCurrent{1};
    Vec3 scaleCount{1};
    // Icons in a row.
    int num = 1;
    // The row of this size, made once by the screen; the list copies it for its rows.
    Ref<Node> row;
  };
  struct ResultParam {
    int sizeIndex = 0;
  };
  using FuncResult = Callback<void(const ResultParam&)>;
  using ItemCallback = Callback<void(int, Node&)>;

  struct SetupParam {
    int sizeIndex = 0;
    std::vector<IconPhotoParam> iconPhotoParamList;
    Ref<ORVFW::uGUI::ReuseScroll> refScrollView;
    // Told the new size after each click; the screen stores it in the player's options.
    FuncResult funcResult;
    ItemCallback onStartItem;
    ItemCallback onUpdateItem;
    // Before the list is rebuilt, so that the screen can drop the cells it holds.
    Callback<> resetCallback;
    // The entries to show; without it, kDefaultCount.
    Callback<int()> dispIconPhotoCountCallback;
  };

  static constexpr int kDefaultCount = 10;

  // The size after a click: one smaller, and from the smallest the largest.
  static int NextSizeIndex(int sizeIndex, int sizes);
  // "小", "中", "大", "特大", and "錯誤" for any other index.
  static std::string SizeLabel(int sizeIndex);
  // One row more than the full rows, so that a whole multiple ends in an empty row.
  static int RowCount(int entries, int perRow);

  // The size button and its label.
  struct ButtonView : View<ButtonView> {
    static constexpr ViewPlace kPlaces[] = {
        {"ScenePhotoAlbum/GUI/Prefab/GUI_PhotoAlbum", "PhotoAlbum_Top/All/WindowAll/SortFilterBtnsAll/Btn_SizeChange"}};
    using View::View;

    Ref<CguiButtonCtrl> button = Bind<CguiButtonCtrl>("");
    Ref<CguiTextCtrl> label = Bind<CguiTextCtrl>("BaseImage/On/Txt");
  };

  explicit SizeChangeBtnGUI(Node& button) : SizeChangeBtnGUI(ButtonView(button)) {}
  // Its click handler holds it, so it stays where its screen made it.
  SizeChangeBtnGUI(const SizeChangeBtnGUI&) = delete;
  SizeChangeBtnGUI& operator=(const SizeChangeBtnGUI&) = delete;

  // Keeps the table and the list's row height, which every size scales. It builds nothing: the screen calls
  // ResetScrollView for the first time.
  void Setup(SetupParam param);
  void ResetScrollView();
  void UpdateText(int index) const;

  const std::vector<IconPhotoParam>& IconPhotoParamList() const { return setupParam_.iconPhotoParamList; }
  int SizeIndex() const { return setupParam_.sizeIndex; }
  const IconPhotoParam& CurrentSize() const { return setupParam_.iconPhotoParamList.at(setupParam_.sizeIndex); }

  Ref<Node> baseObj;
  Ref<CguiButtonCtrl> Btn_SizeChange;
  Ref<CguiTextCtrl> Txt;
  float scrollSize = 0;

 private:
  explicit SizeChangeBtnGUI(const ButtonView& view);
  void OnClick();

  SetupParam setupParam_;
};
