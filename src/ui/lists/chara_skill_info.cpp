#include "ui/lists/chara_skill_info.h"

#include "data/chara/chara_pack_data.h"
#include "ui/ae/mark_lock_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

namespace CharaUtil {
namespace {

// A long description scrolls in some layouts.
constexpr std::string_view kInfo = "Txt_Info";
constexpr std::string_view kScrolledInfo = "ScrollView/Viewport/Content/Txt_Info";

template <class T>
Ref<T> Optional(Node& root, std::string_view path) {
  const Ref<Node> node = root.Find(path);
  if (!node) return nullptr;
  return node->Require<T>();
}

}  // namespace

GUISkillInfo::GUISkillInfo(Node& baseTr)
    : baseObj(baseTr),
      Txt_Kind(baseTr.At<CguiTextCtrl>("Txt_Kind")),
      Txt_Name(baseTr.At<CguiTextCtrl>("Txt_Name")),
      Num_Lv(baseTr.At<CguiTextCtrl>("Num_Lv")),
      Icon_OrderCard(Optional<CguiReplaceSpriteCtrl>(baseTr, "Icon_OrderCard")),
      Txt_Info(baseTr.Find(kInfo) ? baseTr.At<CguiTextCtrl>(kInfo) : baseTr.At<CguiTextCtrl>(kScrolledInfo)),
      Disable(baseTr.Find("Disable")),
      markLockCtrl(Disable ? Optional<MarkLockCtrl>(*Disable, "Mark_Lock") : nullptr),
      Num_Mp(Optional<CguiTextCtrl>(baseTr, "Num_Mp")) {
  if (Icon_OrderCard) Icon_OrderCard->GetNode().SetActive(false);
}

void GUISkillInfo::Setup(const SetupParam& setupParam) const {
  if (!setupParam.charaPackData) return;
  const SkillInfoTexts texts =
      SkillInfoOf(setupParam.type, *setupParam.charaPackData, setupParam.maxDisp, setupParam.offsetPelkanoMiracleLv);
  Txt_Name->SetText(texts.name);
  Txt_Kind->SetText(texts.kind);
  Num_Lv->GetNode().SetActive(false);
  if (Icon_OrderCard) Icon_OrderCard->GetNode().SetActive(false);
  if (!texts.shown) return;
  baseObj->SetActive(true);
  Txt_Info->SetText(texts.info);
  if (texts.level) {
    Num_Lv->GetNode().SetActive(true);
    Num_Lv->SetParams(*texts.level);
  }
  if (Icon_OrderCard && texts.orderCardSprite) {
    Icon_OrderCard->GetNode().SetActive(true);
    Icon_OrderCard->Replace(*texts.orderCardSprite);
  }
  if (Num_Mp) {
    Num_Mp->GetNode().SetActive(texts.mp.has_value());
    if (texts.mp) Num_Mp->SetParams(*texts.mp);
  }
}

}  // namespace CharaUtil
