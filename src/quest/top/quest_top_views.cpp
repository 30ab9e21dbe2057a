/*
 * Pairs the story strip's page dots with their lines and fills the event block of the chapter
 * select. Clear and Show touch different widgets, so neither undoes the other.
 */
#include "quest/top/quest_top_views.h"

#include <array>

#include "data/data_manager.h"
#include "data/home/data_manager_home.h"
#include "ui/quest/quest_util_widgets.h"

std::vector<QuestTop::PageDot> QuestTop::StoryQuestParts::Dots() const {
  // The dots stand, in order, for arc 1, the Mabrin line, arc 2 and a page that no line has yet.
  static constexpr std::array kCategories = {Category::STORY, Category::MABRIN, Category::STORY2, Category::INVALID};
  const std::vector<Ref<CguiReplaceSpriteCtrl>> dots =
      BindList<CguiReplaceSpriteCtrl>("Btn_StoryQuest/Base/BaseImage/PageDot/Page");
  // Pairing is by position and stops at the shorter list, so a fifth dot in the template would be
  // left out.
  std::vector<PageDot> list;
  for (std::size_t i = 0; i < dots.size() && i < kCategories.size(); ++i) list.push_back({dots[i], kCategories[i]});
  return list;
}

void LocationEvent::Clear() const {
  Txt_CharaName->SetText("");
  Txt_Serif->SetText("");
}

// The tower's words take two lines, at size 21 instead of 25.
LocationEvent::ShopLabel LocationEvent::ShopLabelOf(EventCategory category) {
  if (category == EventCategory::Tower) return {"活動\n招待", 21};
  return {"商店", 25};
}

// The speaker's name and line are not set here, and the banner image is left as it was when no
// home banner data is found.
void LocationEvent::Show(const EventData& event) const {
  baseObj->SetActive(true);
  for (int slot = 0; slot < Count(itemOwnBases); ++slot) {
    const ItemOwnBase& block = itemOwnBases.at(slot);
    QuestUtil::ShowEventCoin(*block.baseObj, *block.Num_Own, *block.Icon_Img, event, slot);
  }
  if (const auto banner = DataManager::DmHome().GetHomeBannerData(event.eventBannerId)) {
    Banner->SetRawImage(banner->bannerImagePathEvent);
  }
  const ShopLabel label = ShopLabelOf(event.eventCategory);
  Txt_ShopEvent->SetText(std::string(label.text));
  Txt_ShopEvent->GetLabel().SetFontSize(label.fontSize);
}
