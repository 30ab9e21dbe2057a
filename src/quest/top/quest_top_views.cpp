#include "quest/top/quest_top_views.h"

#include <array>

std::vector<QuestTop::PageDot> QuestTop::StoryQuestParts::Dots() const {
  // The dots stand, in order, for arc 1, the Mabrin line, arc 2 and a page that no line has yet.
  static constexpr std::array kCategories = {Category::STORY, Category::MABRIN, Category::STORY2, Category::INVALID};
  const std::vector<Ref<CguiReplaceSpriteCtrl>> dots =
      BindList<CguiReplaceSpriteCtrl>("Btn_StoryQuest/Base/BaseImage/PageDot/Page");
  std::vector<PageDot> list;
  for (std::size_t i = 0; i < dots.size() && i < kCategories.size(); ++i) list.push_back({dots[i], kCategories[i]});
  return list;
}

std::string QuestTop::EventParts::TermPath() const {
  // "Btn_Event01" holds "EventTerm01".
  const std::string& name = root->Name();
  const std::string number = name.size() >= 2 ? name.substr(name.size() - 2) : name;
  return "EventTerm" + number + "/Num_Term01";
}

void LocationEvent::Clear() const {
  Txt_CharaName->SetText("");
  Txt_Serif->SetText("");
}
