/*
 * Positions and fills the chapter-select panel, with offsets counted from the place and bar length
 * stored when the view was bound, so repeated calls replace each other rather than add up.
 */
#include "quest/chapters/chapter_select_views.h"

#include "data/quest/quest_util.h"

void ChapterSelect::InactiveParts() const {
  for (const Parts& part : parts) part.baseObj->SetActive(false);
}

void ChapterSelect::SetupOffset(float x, float y, float z) const {
  OffsetGameObject->SetLocalPosition(DefaultOffsetPosition + Vec3{x, y, z});
  RectTransform& bar = scrollbarTr->GetRect();
  bar.SetSizeDelta({bar.SizeDelta().x, DefaultScrollbarHeight + y});
}

void ChapterSelect::UpdateCampaignInfoCategory(QuestStaticChapter::Category category, int chapterId) {
  campaignInfo.DispCampaignOf(category, chapterId);
}
