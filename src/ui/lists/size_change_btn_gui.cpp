/*
 * Rebuilds an icon list at the next size on each click. Setup must come first, as it measures the
 * row height that ResetScrollView multiplies by the current size's scale; OnClick then moves the
 * index, rebuilds the list and last reports the new size.
 */
#include "ui/lists/size_change_btn_gui.h"

#include "core/prj_util.h"
#include "engine/base/collections.h"
#include "ui/scroll/reuse_scroll.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

namespace {

const std::vector<std::string> kLabels = {"小", "中", "大", "特大"};

}  // namespace

int SizeChangeBtnGUI::NextSizeIndex(int sizeIndex, int sizes) {
  if (sizes < 1) return sizeIndex;
  // Adding `sizes` keeps the remainder from going negative: of four sizes, 2 gives 1 and 0 gives
  // 3.
  return (sizeIndex - 1 + sizes) % sizes;
}

std::string SizeChangeBtnGUI::SizeLabel(int sizeIndex) {
  return HasIndex(kLabels, sizeIndex) ? kLabels.at(sizeIndex) : "錯誤";
}

// Ten entries at five a row give 3 rows, and eleven also give 3.
int SizeChangeBtnGUI::RowCount(int entries, int perRow) { return entries / std::max(perRow, 1) + 1; }

SizeChangeBtnGUI::SizeChangeBtnGUI(const ButtonView& view)
    : baseObj(view.root), Btn_SizeChange(view.button), Txt(view.label) {}

void SizeChangeBtnGUI::Setup(SetupParam param) {
  setupParam_ = std::move(param);
  // Measured here, before any scaling; reading it again in ResetScrollView would multiply one
  // scale onto another.
  scrollSize = setupParam_.refScrollView->Size();
  Btn_SizeChange->AddOnClickListener(Callback<>{this, &SizeChangeBtnGUI::OnClick});
}

void SizeChangeBtnGUI::OnClick() {
  const int sizes = Count(setupParam_.iconPhotoParamList);
  if (sizes == 0) return;
  setupParam_.sizeIndex = NextSizeIndex(setupParam_.sizeIndex, sizes);
  ResetScrollView();
  if (setupParam_.funcResult) setupParam_.funcResult({.sizeIndex = setupParam_.sizeIndex});
}

void SizeChangeBtnGUI::ResetScrollView() {
  UpdateText(setupParam_.sizeIndex);
  // An index outside the table changes the label alone, and the list stays as it is.
  if (!HasIndex(setupParam_.iconPhotoParamList, setupParam_.sizeIndex)) return;
  ReuseScroll& list = *setupParam_.refScrollView;
  const IconPhotoParam& size = CurrentSize();
  list.Clear();
  if (setupParam_.resetCallback) setupParam_.resetCallback();
  // However often the list is rebuilt, each of the screen's callbacks is hooked once.
  list.onStartItem.Remove(setupParam_.onStartItem);
  list.onUpdateItem.Remove(setupParam_.onUpdateItem);
  list.onStartItem.Add(setupParam_.onStartItem);
  list.onUpdateItem.Add(setupParam_.onUpdateItem);
  list.SetSize(scrollSize * size.scale.y);
  const int entries = setupParam_.dispIconPhotoCountCallback ? setupParam_.dispIconPhotoCountCallback() : kDefaultCount;
  list.Setup(RowCount(entries, size.num), *size.row, 0);
  list.Refresh();
}

void SizeChangeBtnGUI::UpdateText(int index) const { Txt->SetText(PrjUtil::MakeMessage(SizeLabel(index))); }
