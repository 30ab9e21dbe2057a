#include "chara/grow/unbuilt_grow_tab.h"

#include "chara/grow/chara_grow_rules.h"
#include "engine/base/diagnostics.h"

namespace chara_grow {

UnbuiltGrowTab::UnbuiltGrowTab(TabType type, Ref<Node> content, std::string className)
    : type_(type), content_(std::move(content)), className_(std::move(className)) {}

std::string UnbuiltGrowTab::TabInfoText(const CharaPackData& /*chara*/) const { return FixedTabInfoText(type_); }

void UnbuiltGrowTab::OnSwitch(const CharaPackData& /*chara*/) {}

StrengthButtons UnbuiltGrowTab::GetStrengthButtons(const CharaPackData& /*chara*/) {
  // Nothing can be chosen on a tab without its holder, so nothing can be strengthened either.
  return {};
}

std::optional<std::string> UnbuiltGrowTab::MaxInfo(const CharaPackData& chara) const {
  switch (type_) {
    case TabType::WildRelease:
      return WildMaxInfo(chara);
    case TabType::RankUp:
      return RankMaxInfo(chara);
    case TabType::MiracleUp:
      return MiracleMaxInfo(chara);
    default:
      return std::nullopt;
  }
}

void UnbuiltGrowTab::OnClickButton(GrowButton /*button*/, const CharaPackData& /*chara*/) { Unbuilt(className_); }

}  // namespace chara_grow
