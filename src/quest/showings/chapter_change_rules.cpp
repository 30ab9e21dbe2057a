/*
 * Decides, without touching any view, what the hub presents around the end of a chapter. The
 * functions keep no state: callers pass in the ids, flags and list lengths, and get back a value,
 * an empty optional or a null pointer where there is nothing to show. OwesNotice builds on
 * NoticeFlagOf, and ModeEndPicture takes the look that ModeEndLookOf picked.
 */
#include "quest/showings/chapter_change_rules.h"

#include "data/quest/quest_util.h"
#include "engine/base/collections.h"
#include "quest/chapters/quest_list_rules.h"

namespace ChapterChangeRules {
namespace {

constexpr int kChapterDigits = 100;

using QuestListRules::PositiveModulo;

}  // namespace

int NextChapterId(const QuestStaticData& quests, const std::vector<int>& normalMapIds, int endedChapterId,
                  int currentChapterId, bool newestSeen) {
  // The sum is not looked up here, so after a line's last chapter it can name a chapter that does
  // not exist.
  if (endedChapterId != 0) return endedChapterId + 1;
  if (normalMapIds.empty()) return currentChapterId;
  // back() needs the empty check above, and gives the newest map because the list is ascending.
  const auto newest = ValueOr(quests.mapDataMap, normalMapIds.back());
  if (!newest || newestSeen) return currentChapterId;
  return newest->chapterId;
}

Opening OpeningOf(const OpeningFacts& facts) {
  // These three facts win over the rest: a hard or already seen chapter opens nothing, even if it
  // has playable maps.
  if (facts.currentIsHard || facts.nextIsHard || facts.nextSeen) return Opening::None;
  return facts.nextExists && facts.nextHasPlayableMap ? Opening::ChapterStart : Opening::ModeEnd;
}

std::optional<int> ChapterAddIndex(Category category, int chapterId, int listLength) {
  if (listLength <= 0) return std::nullopt;
  // The last two digits of the id are the chapter's number. With ten animations, a STORY id ending
  // in 03 takes index 2 and one ending in 11 wraps to 0, while STORY2 counts from zero, so 03
  // takes index 3.
  const int number = chapterId % kChapterDigits;
  switch (category) {
    case Category::STORY:
    case Category::MABRIN:
      return PositiveModulo(number - 1, listLength);
    case Category::STORY2:
      return PositiveModulo(number, listLength);
    default:
      return 0;
  }
}

std::optional<int> ChapterChangeAddIndex(int position, int listLength) {
  if (position < 0 || position >= listLength) return std::nullopt;
  return position;
}

LockStatus* NoticeFlagOf(UserFlagData::ReleaseMode& flags, ModeCategory category) {
  switch (category) {
    case ModeCategory::GrowthQuest:
      return &flags.GrowthQuest;
    case ModeCategory::FriendsStory:
      return &flags.FriendsStory;
    case ModeCategory::PvpMode:
      return &flags.PvpMode;
    case ModeCategory::Picnic:
      return &flags.Picnic;
    case ModeCategory::Picnic2:
      return &flags.Picnic2;
    case ModeCategory::Picnic3:
      return &flags.Picnic3;
    case ModeCategory::Picnic4:
      return &flags.Picnic4;
    case ModeCategory::BrisaDiary:
      return &flags.BrisaDiary;
    case ModeCategory::Mabrin:
      return &flags.MabrinQuest;
    case ModeCategory::MainStory2:
      return &flags.MainStory2;
    default:
      return nullptr;
  }
}

bool OwesNotice(ModeCategory category, const UserFlagData::ReleaseMode& flags, bool mabrinStarted, bool main2Started) {
  switch (category) {
    case ModeCategory::TrainingMode:
    case ModeCategory::TaviInactive:
    case ModeCategory::TaviReturns:
      return false;
    case ModeCategory::Mabrin:
      if (!mabrinStarted) return false;
      break;
    case ModeCategory::MainStory2:
      if (!main2Started) return false;
      break;
    default:
      break;
  }
  // NoticeFlagOf hands out a writable pointer, so the const flags are read through a local copy,
  // which must outlive the pointer.
  UserFlagData::ReleaseMode copy = flags;
  const LockStatus* flag = NoticeFlagOf(copy, category);
  // A mode without a flag has no record of being seen, so its notice stays owed on every call.
  return !flag || *flag != LockStatus::UnLocked;
}

ModeEndLook ModeEndLookOf(Category category) {
  const std::pair<Category, ModeEndLook> looks[] = {
      {Category::STORY,
       {true, QuestUtil::TitleMain, "Texture2D/QuestEnd/img_chibichara_tinsa", EndType::mainStoryEnd, 1}},
      {Category::MABRIN,
       {true, QuestUtil::TitleMabrin, "Texture2D/QuestEnd/img_chibichara_mabrinn", EndType::mabrinEnd, 1}},
      {Category::STORY2,
       {true, QuestUtil::TitleMain2, "Texture2D/QuestEnd/img_chibichara_odile", EndType::mainStory2End, 2}},
  };
  // The table is local to the call, so the row is returned by value.
  if (const auto* row = FindWhere(looks, [category](const auto& entry) { return entry.first == category; }))
    return row->second;
  // Every other line ends as the side story does.
  return {false, QuestUtil::TitleBrisa, "Texture2D/QuestEnd/img_chibichara_brisa", EndType::brisaDiaryEnd,
          std::nullopt};
}

std::string ModeEndPicture(const ModeEndLook& look, std::optional<EndType> chapterEndType) {
  // An empty chapterEndType equals no end type, so it gives the plain picture.
  return chapterEndType == look.endType ? look.picture + "_end" : look.picture;
}

bool LeavesForHomeAfterModeEnd(Category category, std::optional<EndType> chapterEndType) {
  if (!chapterEndType) return false;
  // The end type must belong to the same line: STORY with mabrinEnd does not leave.
  return (category == Category::STORY && *chapterEndType == EndType::mainStoryEnd) ||
         (category == Category::MABRIN && *chapterEndType == EndType::mabrinEnd) ||
         (category == Category::SIDE_STORY && *chapterEndType == EndType::brisaDiaryEnd);
}

}  // namespace ChapterChangeRules
