/*
 * Builds the photo panel's widgets by instantiating shared icons under the holder nodes of already
 * bound views. The GUI constructor makes the information box's icon, the character's icon and one
 * PhotoEdit per pocket view. Each PhotoEdit makes its own IconPhotoSet, which puts a photo icon
 * inside itself.
 */
#include "chara/photo/photo_edit_gui.h"

#include "engine/ui/view.h"
#include "ui/shell/canvas_manager.h"

namespace {

// A pocket shows its icon at this share of the list's size.
constexpr Vec3 kPocketIconScale{0.7F, 0.7F, 1};
// The selection frame of a pocket sits so far inside its cell.
constexpr float kPocketFrameInset = 22;

struct HolderView : View<HolderView> {
  static constexpr ViewPlace kPlaces[] = {{"CmnIconFrame/GUI/Prefab/Icon_PhotoSet", ""}};
  using View::View;
  Ref<Node> holder = Bind("Icon_Photo");
};

}  // namespace

// The temporary HolderView only finds the node. The base class is built first, so iconBase is
// ready when the icon is instantiated under it.
SelPhotoEditCtrl::IconPhotoSet::IconPhotoSet(Node& cell) : IconCell(cell, *HolderView(cell).holder) {
  iconPhotoCtrl = CanvasManager::RefResource().Icon_Photo->Instantiate(iconBase).Require<IconPhotoCtrl>();
}

void SelPhotoEditCtrl::GUI::Parameter::SetActive(bool sw) const {
  for (const Ref<CguiTextCtrl>& text : {baseValue, addValue, addValue2}) text->GetNode().SetActive(sw);
}

SelPhotoEditCtrl::GUI::PhotoEdit::PhotoEdit(const PhotoEditView& view)
    : baseObj(view.root),
      Active(view.Active),
      BaseBlank_Plus(view.BaseBlank_Plus),
      BaseBlank_Lock(view.BaseBlank_Lock),
      Num_Lv(view.Num_Lv),
      iconPhotoSet(CanvasManager::RefResource().Icon_PhotoSet->Instantiate(view.iconHolder)) {
  iconPhotoSet.iconBase->SetLocalScale(kPocketIconScale);
  RectTransform& frame = iconPhotoSet.currentFrame->GetRect();
  // The opposite signs pull in all four sides, making the frame 44 units smaller each way than its
  // anchor area.
  frame.SetOffsets({kPocketFrameInset, kPocketFrameInset}, {-kPocketFrameInset, -kPocketFrameInset});
  DispActive(false);
}

void SelPhotoEditCtrl::GUI::PhotoEdit::StartAnim() const {
  // DispActive may have hidden the node, so it is shown before the animation starts.
  Active->GetNode().SetActive(true);
  Active->PlayStartThenLoop();
}

void SelPhotoEditCtrl::GUI::PhotoEdit::DispActive(bool flag) const { Active->GetNode().SetActive(flag); }

SelPhotoEditCtrl::GUI::GUI(const View& view)
    : view(view), anim(view.anim), baseObj(view.baseObj), photoDeck(view.photoDeck) {
  infoIconPhotoCtrl =
      CanvasManager::RefResource().Icon_Photo->Instantiate(photoDeck.infoIconHolder).Require<IconPhotoCtrl>();
  mainIconCharaCtrl =
      CanvasManager::RefResource().Icon_Chara->Instantiate(photoDeck.mainIconCharaHolder).Require<IconCharaCtrl>();
  // Keeps the order of the views, so an index means the same pocket in both lists.
  for (const PhotoEditView& pocket : photoDeck.pockets) mainIconPhotoCtrl.emplace_back(pocket);
  photoDeck.Txt_None->SetActive(false);
}
