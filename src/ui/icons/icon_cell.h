// IconCell: one cell of an icon list, bound on a cell made from the kit's IconCell: the place of its icon, a selection
// frame and a count badge, both hidden at first. The photo and accessory cells put their own icon in it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/view.h"
#include "ui/widgets/cgui_text_ctrl.h"

struct IconCell {
  struct View : ::View<View> {
    static constexpr ViewPlace kPlaces[] = {{"CmnIconFrame/GUI/Prefab/Icon_PhotoSet", ""},
                                            {"CmnIconFrame/GUI/Prefab/Icon_AccessorySet", ""}};
    using ::View<View>::View;

    Ref<Node> currentFrame = Bind("Current");
    Ref<Node> currentInner = Bind("Current/Current");
    Ref<Node> count = Bind("Count");
    Ref<CguiTextCtrl> textCount = Bind<CguiTextCtrl>("Count/Num_Count");
  };

  // The icon stands under `holder`, a child of the cell that the kind of cell binds; touches that its picture does not
  // take fall to the cell.
  IconCell(Node& cell, Node& holder);

  // An absent text keeps the badge's.
  void DispCount(bool flag, const std::optional<std::string>& str = {}) const;
  void SetScale(Vec3 scaleCurrent, Vec3 scaleCount) const;
  void DispCurrent(bool flag) const { currentFrame->SetActive(flag); }

  Ref<Node> baseObj;
  Ref<Node> iconBase;
  Ref<Node> currentFrame;
  Ref<Node> currentInner;
  Ref<Node> count;
  Ref<CguiTextCtrl> textCount;
};
