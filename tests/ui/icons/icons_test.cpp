/*
 * Sets up the item, character, photo, accessory and furniture icons with data of the sample world
 * and checks what they show and how they answer taps and long presses. Lists recycle their icons,
 * so many tests call Setup on one icon several times and look for leftovers of the former content.
 * Rows that a test adds take effect through BuildTables, and pictures load later than Setup, which
 * is why tests wait for them. The detail windows are replaced by recorders, so a long press can be
 * checked without opening a real window.
 */
#include "core/upcall.h"
#include "data/accessory/data_manager_accessory.h"
#include "data/chara/data_manager_chara.h"
#include "data/chara/stat_formulas.h"
#include "data/helper/helper_pack_data.h"
#include "data/mst/mst_records.h"
#include "data/quest/data_manager_quest.h"
#include "data/tree_house/tree_house_furniture.h"
#include "engine/base/text.h"
#include "engine/scene/engine_path.h"
#include "tests/support/problems.h"
#include "tests/support/ui/icon_test.h"
#include "ui/icons/chara_icon_rules.h"
#include "ui/icons/detail_windows.h"
#include "ui/icons/icon_accessory_ctrl.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/icons/icon_photo_ctrl.h"
#include "ui/icons/icon_tree_house_furniture_ctrl.h"
#include "ui/icons/info_photo_item_effect_ctrl.h"

namespace {

using IconParts::IsShown;
using testing::ElementsAre;
using enum SortFilterDefine::SortType;

class Icons : public IconTest {
 protected:
  // The same number serves as the photo's own id and as the id of its kind, so two photos made
  // from one id count as the same photo.
  static Shared<PhotoPackData> Photo(int id, int levelRank = 0) {
    return MakeShared<PhotoPackData>(PhotoDynamicData{.dataId = id, .level = 3, .levelRank = levelRank, .photoId = id});
  }
  // Photo 2002 raises three items, and from rank 2 on earns two draws, but not for a helper.
  void AddPhotoBonuses() {
    // The rows end tomorrow, which keeps the bonuses in force while the test runs.
    for (const int item : {14001, 14002, 14003}) {
      AddRows<MstItemBonusData>({{.id = item,
                                  .increaseItemId = item,
                                  .bonusPhotoId = 2002,
                                  .bonusRatio = 150,
                                  .endDatetime = TimeInDays(1)}});
    }
    AddRows<MstQuestPhotoDropItemData>(
        {{.category = 1, .photoId = 2002, .photoLimitOverNum = 2, .endDatetime = TimeInDays(1), .bonusDrawNum = 2}});
    // The managers read built tables, so the rows added above have no effect before this call.
    BuildTables();
  }
  static int LitStars(const IconCharaCtrl& icon) {
    // A star counts as lit only if it is shown and carries sprite 1; a shown star with another
    // sprite is an empty place.
    return Count(Where(icon.Gui().imgStar, [](const Ref<CguiReplaceSpriteCtrl>& star) {
      return IsShown(star) && star->GetNode().Require<ui::Image>().GetSprite() == star->GetSpriteById(1);
    }));
  }
};

// A picture that is missing is reported, and so fails the test.
TEST_F(Icons, EveryItemOfTheSampleWorldHasItsPictures) {
  auto& icon = Make<IconItemCtrl>("Icon_Item");
  auto& card = Make<IconPhotoCtrl>("Card_Photo");
  for (const auto& [id, item] : DataManager::DmItem().GetItemStaticMap()) {
    icon.Setup(item, 1);
    card.Setup(item.As<PhotoStaticData>(), LEVEL);
    // Waiting inside the loop lets each picture load, or be reported as missing, before the same
    // icons turn to the next item.
    WaitForPictures();
  }
}

// Two things that look alike in a list are a defect: each has a picture of its own, or the portrait of its character
// on a shared one.
TEST_F(Icons, NoTwoThingsOfTheSampleWorldShareAPicture) {
  using enum ItemDef::Kind;
  const std::set withPortrait{RANK_UP, PHOTO_FRAME_UP, PROMOTE_EXT, CLOTHES, CHARA_CONTACT, TREEHOUSE_FURNITURE};
  // The free and the paid stones, and both together, are one currency.
  const std::set oneCurrency{30001, 30002};
  std::map<std::string, int> owners;
  for (const auto& [id, item] : DataManager::DmItem().GetItemStaticMap()) {
    const std::string picture = item->GetIconName();
    if (picture.empty() || withPortrait.contains(item->GetKind()) || oneCurrency.contains(id)) continue;
    // A second item with the same picture is not inserted; the iterator then points to the first
    // owner, whose id goes into the message.
    const auto [owner, added] = owners.emplace(picture, id);
    EXPECT_TRUE(added) << id << " and " << owner->second << " both show " << picture;
  }
  // Guards against a pass in which the exceptions above skipped nearly everything.
  EXPECT_GT(owners.size(), 20);
}

TEST_F(Icons, ARecycledItemIconShowsNothingOfItsFormerItem) {
  auto& icon = Make<IconItemCtrl>("Icon_Item");
  const ui::RawImage& picture = icon.Gui().itemTexture->GetRawImage();
  icon.Setup(Item(14001), 3, {.gentei = true});
  WaitForPictures();
  EXPECT_TRUE(picture.IsEnabled());
  // Setup returns early for an unchanged item and count, even though the limited mark is no longer
  // asked for. A change of the other parameters alone therefore does not reach the icon.
  icon.Setup(Item(14001), 3);
  EXPECT_TRUE(IsShown(icon.Gui().markGentei)) << "the same item and count are left alone";

  // Without a count the number is hidden, and the old picture goes at once so that it never stands
  // for the new item while loading.
  icon.Setup(Item(14002));
  EXPECT_FALSE(picture.IsEnabled()) << "until the new picture has loaded";
  EXPECT_FALSE(IsShown(icon.Gui().markGentei) || IsShown(icon.Gui().numText));

  // Characters, photos and an accessory are drawn by nested icons, made once per kind and then
  // reused: five setups leave three children.
  for (const int id : {1, 2001, 110001, 3, 2002}) icon.Setup(Item(id), 2);
  const Node& nested = icon.GetNode().At("Icon_Other"_path);
  EXPECT_EQ(nested.ChildCount(), 3);
  EXPECT_EQ(nested.GetInChildren<IconPhotoCtrl>()->photoStaticData->GetId(), 2002);
  // The nested icons of the other kinds still exist but are inactive, so the search does not find
  // them.
  EXPECT_FALSE(nested.GetInChildren<IconCharaCtrl>() || IsShown(icon.Gui().itemTexture));
  // This item uses a picture of its own again, so the nested photo icon has to step back.
  icon.Setup(Item(10001));
  EXPECT_FALSE(nested.GetInChildren<IconPhotoCtrl>());
  EXPECT_TRUE(icon.Gui().charaIcon02->GetNode().IsActiveInHierarchy());
  icon.Clear();
  EXPECT_FALSE(icon.GetNode().IsActive());
}

TEST_F(Icons, ALotteryItemListsItsPhotosAndLaterItemsStillReachTheScreen) {
  auto& icon = Make<IconItemCtrl>("Icon_Item", {-560, 0});
  int taps = 0;
  icon.AddOnClickListener({this, [&](IconItemCtrl&) { ++taps; }});
  icon.Setup(Item(300001), {.photoLottery = {2004, 2008}});
  // An item with a photo lottery answers the tap itself by opening the window, and the listener
  // hears nothing of it.
  Tap(icon.GetNode());
  CguiOpenWindowCtrl& window = CanvasManager::HdlOpenWindowBonusPhotoInfo();
  EXPECT_TRUE(window.FinishedOpen());
  EXPECT_EQ(window.GetNode().GetAllInChildren<IconPhotoCtrl>().size(), 2);
  EXPECT_EQ(taps, 0);

  Tap(*window.m_BtnCloseObj);
  // With an ordinary item the same icon must pass taps on again, so the lottery may not stay
  // behind from the former setup.
  icon.Setup(Item(14001));
  Tap(icon.GetNode());
  EXPECT_EQ(taps, 1);
}

TEST_F(Icons, ACharacterShowsTheValueThatHerListIsSortedBy) {
  const auto chara = CharaPackData::MakeInitial(1);
  chara->dynamicData->insertTime = DateTime::Of(2025, 3, 7);
  // Taken from the game's own formula, so the test checks the display and not the balance of the
  // numbers.
  const std::string hp = std::to_string(PrjUtil::CalcParamByChara(*chara->dynamicData).hp);
  auto& small = Make<IconCharaCtrl>("Icon_Chara");
  auto& card = Make<IconCharaCtrl>("Card_Chara");
  const std::string level = fmt::format("Lv.1/{}", chara->dynamicData->limitLevel);
  // The small icon and the card differ in detail: for HP the card adds a label, and for the
  // friendship level it adds the highest level. Sorting by rarity shows the level on both, and no
  // sort key leaves the text empty.
  const std::tuple<SortFilterDefine::SortType, std::string, std::string> cases[] = {
      {RARITY, level, level},
      {HP, hp, "體力　" + hp},
      {NEW, "2025/03/07", "2025/03/07"},
      {KIZUNA, "友好值Lv.1", fmt::format("友好值Lv.1/{}", CharaStaticBase::maxKizunaLevel())},
      {INVALID, "", ""}};
  for (const auto& [sort, onIcon, onCard] : cases) {
    small.Setup(chara, sort);
    card.Setup(chara, sort);
    EXPECT_EQ(small.Gui().textLevel->Text(), onIcon);
    EXPECT_EQ(card.Gui().textLevel->Text(), onCard);
  }

  const auto helper = MakeShared<HelperPackData>();
  helper->FavoriteChara = chara;
  helper->level = 42;
  // Differs from the character's insertTime of 2025, so the next check can tell which of the two
  // dates a helper's icon shows: it is the date of the follow.
  helper->sendFollowTime = DateTime::Of(2026, 1, 2);
  small.SetupHelper(helper, NEW, false, nullptr, true);
  EXPECT_EQ(small.Gui().textLevel->Text(), "2026/01/02");
  small.SetupHelper(helper, USER_RANK);
  // The rank belongs to the player who lends the character, so it comes from the helper's level of
  // 42 and not from the character.
  EXPECT_EQ(small.Gui().textLevel->Text(), "Rank.42");
  small.Setup(CharaPackData::MakeInvalid());
  EXPECT_FALSE(small.GetNode().IsActive());
}

TEST_F(Icons, ACharactersMarksFollowHerGrowthTheEventAndTheEnemy) {
  using CharaDef::AttributeMask;
  auto& icon = Make<IconCharaCtrl>("Icon_Chara");
  const auto chara = CharaPackData::MakeInitial(15);  // Green, three stars, and a bonus character of event 1.
  chara->dynamicData->rank = 5;
  chara->dynamicData->promoteNum = 2;
  // The last argument darkens the icon, which the colour check below sees on the portrait.
  icon.Setup(chara, LEVEL, true);
  EXPECT_EQ(LitStars(icon), 5);
  EXPECT_TRUE(IsShown(icon.Gui().imgWakeup) && IsShown(icon.Gui().imgMarkEvent));
  EXPECT_EQ(icon.Gui().texChara->GetRawImage().GetColor(), IconCharaCtrl::MaskColor);
  // The mask holds the enemies' attributes. For a green character blue and pink together give the
  // good mark and no bad one.
  icon.DispAttributeMark(AttributeMask::BLUE | AttributeMask::PINK);
  EXPECT_TRUE(IsShown(icon.Gui().imgMarkGood) && !IsShown(icon.Gui().imgMarkBad));

  // A gacha result shows her as she was drawn: three stars in place of the five of her present
  // rank, and no marks. The good mark set just above must go as well, since a new setup begins
  // without it.
  icon.Setup(chara, LEVEL, false, MakeShared<DetailParamSetting>(DetailParamSetting::Preset::GACHA_RESULT), 2);
  EXPECT_EQ(LitStars(icon), 3);
  EXPECT_FALSE(IsShown(icon.Gui().imgWakeup) || IsShown(icon.Gui().imgMarkEvent) || IsShown(icon.Gui().imgMarkGood));
  EXPECT_EQ(icon.Gui().textLevel->GetLabel().GetColor(), Color::White());

  const int most = DataManager::DmServerMst().StaticCharaPpDataMap.at(chara->staticData->baseData.ppId)->PpStepMax;
  // The badge gets its colour during Setup, so each step count needs a setup of its own.
  const auto badgeColor = [&](int steps) {
    chara->dynamicData->SetPhotoFrameTotalStep(steps);
    icon.Setup(chara);
    return icon.Gui().imgMarkPhotoPocketLevel->GetNode().At<ui::Label>("Num"_path).GetColor();
  };
  // One step short of the maximum is still white; only the full count changes the colour.
  EXPECT_EQ(badgeColor(most - 1), Color::White());
  EXPECT_NE(badgeColor(most), Color::White());
}

TEST_F(Icons, AnEpisodeIsLockedWithoutARecordNewUntilPlayedAndThenComplete) {
  using enum CharaIconRules::Episode::State;
  const auto chara = CharaPackData::MakeInitial(1);
  DataManagerQuest& quests = DataManager::DmQuest();
  QuestStaticQuestGroup group(MstQuestQuestgroupData{});
  // With no quest left to clear, an empty group counts as complete and not as locked.
  EXPECT_EQ(CharaIconRules::EpisodeOf(*chara, group, 0).state, kComplete) << "it has no quests";

  group.questOneList = {quests.GetQuestOnePackData(10010101)->questOne};
  // An empty set of records stands in for a player to whom the server has sent nothing about this
  // quest.
  quests.QuestDynamicData = MakeShared<QuestDynamicData>();
  EXPECT_EQ(CharaIconRules::EpisodeOf(*chara, group, 0).state, kLocked);
  quests.QuestDynamicData->Merge({.quest_id = 10010101});
  // The fields are the state and whether the episode is new. A record alone opens it; having been
  // played and cleared makes it complete and no longer new.
  EXPECT_THAT(CharaIconRules::EpisodeOf(*chara, group, 0), testing::FieldsAre(kOpen, true));
  quests.QuestDynamicData->Find(10010101)->playNum = quests.QuestDynamicData->Find(10010101)->clearNum = 1;
  EXPECT_THAT(CharaIconRules::EpisodeOf(*chara, group, 0), testing::FieldsAre(kComplete, false));
}

TEST_F(Icons, AFriendsEpisodesStandInTheirOwnOrderWhateverTheOrderOfTheTables) {
  // The sample world lists each friend's fourth episode first. The veteran has seen 小楓's first three; her fourth
  // asks for a miracle level that she lacks.
  DataManager::DmQuest().RequestGetUserQuestInfo();
  // The episodes are judged by the player's quest records, so the answer has to be in before any
  // icon is set up.
  ASSERT_TRUE(Answered());
  auto& icon =
      Resources::Instantiate("SceneCharaEdit/GUI/Prefab/CharaGrow_Btn_CharaSelect", panel).Require<IconCharaCtrl>();
  const auto maple = DataManager::DmChara().GetUserCharaMap().at(1);
  icon.Setup(maple);
  icon.SetupStoryInfo(*maple, true);
  const auto& slots = icon.Gui().storyInfo;
  // Stops the test before the loop and the last check index slots that are not there.
  ASSERT_EQ(slots.size(), 4U);
  for (int episode = 0; episode < 3; ++episode) {
    EXPECT_TRUE(IsShown(slots[episode].textAct)) << episode;
    EXPECT_EQ(slots[episode].textAct->GetLabel().Text(), std::to_string(episode + 1));
  }
  // The locked fourth episode shows neither its number nor the ordinary text.
  EXPECT_FALSE(IsShown(slots[3].textAct) || IsShown(slots[3].textNor));
}

// One icon set up for each friend in turn tells of a new episode as an icon of her own does: some of the veteran's
// friends have one, the others none.
TEST_F(Icons, ARecycledIconTellsOfANewEpisodeOnlyForTheFriendWhoHasOne) {
  DataManager::DmQuest().RequestGetUserQuestInfo();
  ASSERT_TRUE(Answered());
  const auto makeIcon = [this]() -> IconCharaCtrl& {
    return Resources::Instantiate("SceneCharaEdit/GUI/Prefab/CharaGrow_Btn_CharaSelect", panel)
        .Require<IconCharaCtrl>();
  };
  const auto tellsOfNew = [](IconCharaCtrl& icon, const Shared<CharaPackData>& chara) {
    icon.Setup(chara);
    icon.SetupStoryInfo(*chara, true);
    return IsShown(icon.Gui().aeNew);
  };
  IconCharaCtrl& recycled = makeIcon();
  int withNew = 0;
  for (const auto& [id, chara] : DataManager::DmChara().GetUserCharaMap()) {
    // An icon made just for this friend gives the expected answer, since it has no past that could
    // show through.
    const bool own = tellsOfNew(makeIcon(), chara);
    withNew += own ? 1 : 0;
    EXPECT_EQ(tellsOfNew(recycled, chara), own) << id;
  }
  // Both kinds of friend must occur, or a mark that is always on or always off would pass the
  // comparison above.
  EXPECT_GT(withNew, 0);
  EXPECT_LT(withNew, Count(DataManager::DmChara().GetUserCharaMap()));
}

TEST_F(Icons, APhotosDropMarkTellsWhetherItEarnsTheDraws) {
  AddPhotoBonuses();
  auto& icon = Make<IconPhotoCtrl>("Icon_Photo");
  const auto shows = [&](int sprite) {
    return IsShown(icon.Gui().imgDrop) &&
           icon.Gui().imgDrop->GetImage().GetSprite() == ui::Sprite::Named(fmt::format("icon_drop{}", sprite));
  };
  // The sprites tell the cases apart by one difference each: 3 and 5 by whether the photo is a
  // helper's, 4 and 6 by its rank. The row asks for rank 2, so the photo of rank 1 does not earn
  // the draws.
  const std::pair<IconPhotoCtrl::SetupParam, int> cases[] = {{{.ppd = Photo(2002, 2)}, 3},
                                                             {{.ppd = Photo(2002, 2), .playQuestOneId = 0}, 4},
                                                             {{.ppd = Photo(2002, 2), .isHelper = true}, 5},
                                                             {{.ppd = Photo(2002, 1), .playQuestOneId = 0}, 6}};
  for (const auto& [param, sprite] : cases) {
    icon.Setup(param);
    EXPECT_TRUE(shows(sprite)) << sprite;
  }
  icon.DispImgDisable(true);
  EXPECT_FALSE(IsShown(icon.Gui().imgDrop));
  // The icon remembers its mark while disabled and brings back 6, that of the last case, without a
  // new setup.
  icon.DispImgDisable(false);
  EXPECT_TRUE(shows(6));

  icon.DispTextDisable(true, "已上鎖");
  EXPECT_TRUE(icon.CheckTextDisable(true, "已上鎖"));
  // A new setup drops the text of the former photo as well as its mark, because photo 2001 has no
  // bonus.
  icon.Setup({.ppd = Photo(2001)});
  EXPECT_FALSE(IsShown(icon.Gui().imgDrop) || icon.CheckTextDisable(true, "已上鎖"));
  EXPECT_EQ(icon.Marks().textParam->Text(), "Lv.3/30");
}

TEST_F(Icons, ALongPressOpensTheDetailWindowAndIsNoTap) {
  struct Photos : PhotoDetailWindow {
    void Open(const SetupParam& param) override { opened.push_back(param); }
    std::vector<SetupParam> opened;
  };
  struct Accessories : AccessoryDetailWindow {
    void Open(const SetupParam& param) override { shownAtBest.push_back(param.dispMaxAccessoryId); }
    std::vector<int> shownAtBest;
  };
  // From here on the icons' requests for a detail window reach these recorders.
  const auto& photos = Upcall<PhotoDetailWindow>::Wire<Photos>();
  const auto& accessories = Upcall<AccessoryDetailWindow>::Wire<Accessories>();
  const auto holdAndRelease = [this](const Component& icon) {
    WaitForPictures();
    Hold(icon.GetNode());
    Release();
  };

  auto& photo = Make<IconPhotoCtrl>("Icon_Photo", {-300, 0});
  int taps = 0;
  photo.AddOnClickListener({this, [&](IconPhotoCtrl&) { ++taps; }});
  // The window pages through this list. The null entry and the invalid photo are dropped, which
  // leaves one of the three.
  photo.onReturnPhotoPackDataList = [] {
    return DataManagerPhoto::PhotoList{nullptr, PhotoPackData::MakeInvalid(), Photo(2003)};
  };
  photo.Setup({.ppd = Photo(2003)});
  // The press is held until the window opens, and its release may not count as a tap: after the
  // real tap below the count is 1, not 2.
  holdAndRelease(photo);
  Tap(photo.GetNode());
  EXPECT_EQ(taps, 1);
  ASSERT_EQ(photos.opened.size(), 1);
  EXPECT_EQ(photos.opened[0].dispPhotoPacks->size(), 1);

  auto& item = Make<IconItemCtrl>("Icon_Item");
  // Only an item set up with useMaxDetail opens a window. The item icon reuses its nested photo
  // and accessory icons, so the setting of 2004 must be cleared for 2005, and that of 110001 for
  // 110002.
  for (const auto& [id, useMaxDetail] : {std::pair{2004, true}, {2005, false}, {110001, true}, {110002, false}}) {
    item.Setup(Item(id), {.useMaxDetail = useMaxDetail});
    holdAndRelease(item);
  }
  EXPECT_EQ(photos.opened.size(), 2) << "2005 must not open the 2004 that the cell showed before";
  EXPECT_THAT(accessories.shownAtBest, ElementsAre(110001));
}

TEST_F(Icons, AnAccessoryHasAValueOnlyForItsOwnSortKeys) {
  const auto accessory = MakeShared<OwnedAccessory>();
  accessory->AccessoryData = DataManager::DmChAccessory().GetAccessoryData(110003);
  accessory->Param.Beat = 125;
  auto& icon = Make<IconAccessoryCtrl>("Icon_Accessory");
  // Friendship is a sort key of characters, so an accessory has no value to show and its label is
  // switched off.
  icon.Setup({.acce = accessory, .sortType = KIZUNA});
  EXPECT_FALSE(icon.Marks().textParam->GetLabel().IsEnabled());
  icon.Setup({.acce = accessory, .sortType = BEAT_DAMAGE});
  EXPECT_TRUE(icon.Marks().textParam->GetLabel().IsEnabled());
  // The value is kept in tenths of a percent: 125 reads 12.5%.
  EXPECT_EQ(icon.Marks().textParam->Text(), "12.5%");
}

TEST_F(Icons, AWallHangingShowsThePosterThatItHolds) {
  auto& card = Make<IconTreeHouseFurnitureCtrl>("Card_Interior");
  // Returns the names of the picture nodes found on the card, which tell its layout: a photo in a
  // frame, a character before a background, or the plain furniture thumbnail.
  const auto shownFor = [&](const std::string& picture, const std::string& background) {
    MstMasterRoomFurnitureData row{.id = 600001, .rarity = 3};
    row.categoryMain = ToInt(TreeHouseFurnitureStatic::Category::WALL_HANGINGS);
    row.embedImageName = picture;
    row.embedImageNameSub = background;
    card.Setup({MakeShared<TreeHouseFurnitureStatic>(MakeShared<MstMasterRoomFurnitureData>(row))});
    return Select(card.GetNode().GetAllInChildren<CguiRawImageCtrl>(),
                  [](const auto& image) { return image->GetNode().Name(); });
  };
  EXPECT_THAT(shownFor("Photo/Card_Photo/card_photo_2001", ""), ElementsAre("Photo", "Frame"));
  EXPECT_THAT(shownFor("Icon_Dressup/icon_dressup_70001", "Icon_Dressup_Bg/icon_dressup_bg_default"),
              ElementsAre("Bg", "Chara", "Frame"));
  // Without a background the card falls back to the thumbnail, which the sample world lacks.
  // Declared only here, so a missing picture in the two cases above still fails the test.
  const ExpectedProblems noThumbnail;
  EXPECT_THAT(shownFor("Icon_Dressup/icon_dressup_70001", ""), ElementsAre("Furniture", "Frame"));
}

TEST_F(Icons, TheEffectPanelCyclesThroughItsPagesAndStandsStillOnASingleOne) {
  AddPhotoBonuses();
  auto& info = Make<InfoPhotoItemEffectCtrl>("Info_PhotoItemEffect");
  // Reads all labels on every frame but records a page only when its text differs from the last
  // one, so the result is the order of pages and not their length.
  const auto pagesOver = [&](int frames) {
    std::vector<std::string> pages;
    for (int frame = 0; frame < frames; ++frame, RunFrames()) {
      const std::string page = Join(
          Select(info.GetNode().GetAllInChildren<ui::Label>(), [](const auto& label) { return label->Text(); }), " ");
      if (pages.empty() || pages.back() != page) pages.push_back(page);
    }
    return pages;
  };
  // Ratios are hundredths of a percent: 150 reads +1.5% and 2000 reads +20%.
  const std::vector<InfoPhotoItemEffectCtrl::Bonus> bonuses = {{150, 14001}, {0, 14002}, {2000, 14003}};
  const std::string first = "獲得量提升！ +20% <color=#000000>+0%</color>";
  // The null photo is passed over, and only the photo of rank 2 adds draws, hence +2. The items
  // appear as 14003, 14002, 14001, two to a page, before the page of the draws; then the first
  // page returns.
  info.Setup(bonuses, {Photo(2002, 2), nullptr, Photo(2002, 1)});
  EXPECT_THAT(pagesOver(300), ElementsAre(first, "獲得量提升！ +1.5%", "追加報酬抽選 +2", first));
  info.Setup({bonuses[0]}, {});
  EXPECT_EQ(pagesOver(200).size(), 1);

  const Ref<CguiTextCtrl> reason = Make<IconPhotoCtrl>("Icon_Photo").Marks().textDisable;
  // The photo of rank 1 has not earned its draws yet, so one page tells how to get them. The given
  // text belongs to another icon and may show only while that page is up.
  info.Setup({.photoPackDatas = {Photo(2002, 1)}, .infoText = reason});
  EXPECT_FALSE(IsShown(reason));
  ASSERT_TRUE(RunUntil([&] { return info.IsLotteryMore(); }));
  EXPECT_TRUE(IsShown(reason));
  EXPECT_EQ(reason->Text(), "極限突破至最大值！");

  info.Setup({.photoPackDatas = {Photo(2001)}});
  // Photo 2001 has no bonus at all, so the panel hides instead of cycling through empty pages.
  EXPECT_FALSE(info.GetNode().IsActive());
}

}  // namespace
