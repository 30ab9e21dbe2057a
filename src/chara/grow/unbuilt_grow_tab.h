// UnbuiltGrowTab: the holder of a growth tab whose flows are not written yet. It shows the tab's line and its
// maximum from the character's stored data; every action it would start is an Unbuilt marker naming its class.
#pragma once

#include <string>

#include "chara/grow/sel_chara_grow_tab.h"

namespace chara_grow {

class UnbuiltGrowTab final : public SelCharaGrowTab {
 public:
  UnbuiltGrowTab(TabType type, Ref<Node> content, std::string className);

  TabType Type() const override { return type_; }
  Ref<Node> Content() const override { return content_; }
  std::string TabInfoText(const CharaPackData& chara) const override;
  void OnSwitch(const CharaPackData& chara) override;
  StrengthButtons GetStrengthButtons(const CharaPackData& chara) override;
  int NeedGold(const CharaPackData& /*chara*/) const override { return 0; }
  std::optional<std::string> MaxInfo(const CharaPackData& chara) const override;
  void OnClickButton(GrowButton button, const CharaPackData& chara) override;

 private:
  TabType type_;
  Ref<Node> content_;
  std::string className_;
};

}  // namespace chara_grow
