#include "quest/chapters/chapter_select_views.h"

void ChapterSelect::InactiveParts() const {
  for (const Parts& part : parts) part.baseObj->SetActive(false);
}

void ChapterSelect::SetupOffset(float x, float y, float z) const {
  OffsetGameObject->SetLocalPosition({x, y, z});
  RectTransform& bar = scrollbarTr->GetRect();
  bar.SetSizeDelta({bar.SizeDelta().x, DefaultScrollbarHeight + y});
}
