// Every shared window, filled as the screens fill it, keeps its frame on the screen and its texts in their boxes, on a
// wide, a usual and a square screen. With QUORREL_PICTURES set to a folder, each window is kept as a picture there.
#include <cstdlib>

#include <utf8.h>

#include "chara/party/chara_deck_gui.h"
#include "chara/window/dress_up_window_ctrl.h"
#include "core/scene/scene_manager.h"
#include "data/accessory/accessory_util.h"
#include "data/accessory/data_manager_accessory.h"
#include "data/chara/data_manager_chara.h"
#include "data/deck/data_manager_deck.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/new_flg_category.h"
#include "data/photo/data_manager_photo.h"
#include "data/sort_filter/sort_filter_manager.h"
#include "data/tree_house/data_manager_tree_house.h"
#include "data/user/data_manager_user_info.h"
#include "engine/platform/screen.h"
#include "engine/render/display.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/label.h"
#include "tests/support/ui/icon_test.h"
#include "tests/support/ui/window_look.h"
#include "ui/flow/ask.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/icons/icon_photo_ctrl.h"
#include "ui/item_windows/cmn_feed_page_window_ctrl.h"
#include "ui/item_windows/cmn_item_window_ctrl.h"
#include "ui/item_windows/cmn_release_condition_window_ctrl.h"
#include "ui/item_windows/get_item_window_ctrl.h"
#include "ui/item_windows/get_multi_item_window_ctrl.h"
#include "ui/item_windows/item_detail_ctrl.h"
#include "ui/item_windows/item_preset_window_ctrl.h"
#include "ui/item_windows/photo_release_confirm.h"
#include "ui/item_windows/purchase_confirm_window.h"
#include "ui/item_windows/reward_list_window_ctrl.h"
#include "ui/lists/gui_friend_bar.h"
#include "ui/shell/help/help_window_ctrl.h"
#include "ui/shell/shared_windows.h"
#include "ui/sort/friends_filter_window_ctrl.h"
#include "ui/sort/photo_filter_window_ctrl.h"
#include "ui/sort/sort_window_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/windows/accessory/accessory_check_window_ctrl.h"
#include "ui/windows/accessory/accessory_window_ctrl.h"
#include "ui/windows/accessory/detachable_accessory_window_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"
#include "ui/windows/chara/chara_window_ctrl.h"
#include "ui/windows/chara/window_wild_result.h"
#include "ui/windows/exchange_warning_window.h"
#include "ui/windows/furniture/tree_house_furniture_window_ctrl.h"
#include "ui/windows/photo/photo_window_ctrl.h"
#include "ui/windows/quest/quest_skip_windows_ctrl.h"
#include "ui/windows/quest/sel_quest_count_recovery_window_ctrl.h"
#include "ui/windows/quest/stamina_recovery_window_ctrl.h"

namespace {

using PresetType = CguiOpenWindowCtrl::PresetType;

constexpr int kAcorn = 14001;
using window_look::kSlack;
// The size that the screens' scales are worked out from. An upright screen uses it with its sides
// exchanged.
const Vec2 kDesign(1280, 720);

// The answer of the check is dropped, as the gallery only wants the windows that it opens on the
// way.
Routine CheckStamina(int questOneId) {
  co_await CanvasManager::HdlStaminaRecoveryWindowCtrl().StaminaCheckAction(questOneId, 1);
}

using WindowGallery = window_look::Gallery;

// Whether the feed window's page has come.
auto PageLoaded(const CmnFeedPageWindowCtrl& feed) {
  // The returned condition keeps a reference to `feed`, which must therefore outlive it. It looks
  // the texture up on each poll, so it can be made right after Open.
  return [&feed] { return !feed.Window().m_WindowRectTransform->At<CguiRawImageCtrl>("Texture"_path).IsLoading(); };
}

// Pages are shown at their size in pixels, which must keep them inside the frame and leave the buttons that turn them
// their room.
void ExpectPageInsideTheFrame(const CmnFeedPageWindowCtrl& feed) {
  // To be called once PageLoaded holds: before that there may be no texture, and the rectangle
  // would say nothing about the page. Both opposite corners are tested, which is enough for
  // upright rectangles.
  Node& frame = *feed.Window().m_WindowRectTransform;
  const auto& texture = frame.At<CguiRawImageCtrl>("Texture"_path);
  ASSERT_TRUE(texture.GetRawImage().GetTexture());
  const Rect page = ui::ScreenRect(texture.GetNode());
  EXPECT_TRUE(ui::ScreenRect(frame).Contains(page.Min()) && ui::ScreenRect(frame).Contains(page.Max()));
  // The buttons and the page number are checked for a single page too, so a page can't take their
  // room even where there is nothing to turn.
  for (const char* button : {"Btn_Back", "Btn_Front", "Num"}) {
    EXPECT_FALSE(page.Overlaps(ui::ScreenRect(frame.At(EnginePath(button))))) << button;
  }
}

TEST_P(WindowGallery, TheModalWindowsFitTheScreen) {
  // The windows are shared by the whole game, so each one is closed before the next is looked at.
  // A window is first filled, then opened, then looked at.
  CguiOpenWindowCtrl& basic = CanvasManager::HdlOpenWindowBasic();
  basic.Setup("確認", "確定要使用嗎？\n使用後將無法復原。", PresetType::NO_YES, true);
  basic.Open();
  Look(basic, "basic");
  Close(basic);

  CguiOpenWindowCtrl& noStone = CanvasManager::HdlOpenWindowNoStone();
  // The price is built from what the sample player holds, so 300 stones are missing however many
  // there are.
  noStone.SetupByNoStone(Owned(ItemDef::ITEM_ID_STONE_UNION) + 300, ItemDef::ITEM_ID_STONE_FREE, nullptr);
  noStone.Open();
  Look(noStone, "no-stone");
  Close(noStone);

  CguiOpenWindowCtrl& use = CanvasManager::HdlOpenWindowUseItem();
  use.SetupByUseItem("確認", "要使用橡果嗎？", nullptr, 5, Owned(kAcorn));
  use.Open();
  Look(use, "use-item");
  Close(use);

  CguiOpenWindowCtrl& info = CanvasManager::HdlOpenWindowItemInfo();
  info.SetupItemInfo(ItemDef::ITEM_ID_STONE_FREE);
  info.Open();
  Look(info, "item-info");
  Close(info);

  CguiOpenWindowCtrl& error = CanvasManager::HdlOpenWindowServerError();
  // Several lines with an empty one and a code make the text fill its box.
  error.Setup("錯誤", "與伺服器的連線中斷了。\n將返回標題畫面。\n\nCODE:60003", PresetType::OK, false);
  error.Open();
  Look(error, "server-error");
  Close(error);
}

TEST_P(WindowGallery, TheShopsWildReleasePreviewFitsTheScreen) {
  WindowWildResult& preview = CanvasManager::HdlShopWildReleaseWindow();
  // Needs a character with id 1 among those that the sample player owns.
  preview.OpenPreview(DataManager::DmChara().GetUserCharaData(1), 3);
  Look(preview.Window(), "wild-preview");
  Close(preview.Window());
}

TEST_P(WindowGallery, TheAccessoryReleaseFitsTheScreenWithAndWithoutAKey) {
  AccessoryCheckWindowCtrl& release = CanvasManager::HdlAccessoryReleaseWindowCtrl();
  CguiOpenWindowCtrl& window =
      *release.GetNode().FindDescendant("Window_AccessoryOpen"_path)->Get<CguiOpenWindowCtrl>();
  // The first look takes the keys as the sample player holds them. Then the stock is set to 0 the
  // way a server's answer would do it, and the window is opened again for the other state.
  release.OpenRelease(nullptr);
  Look(window, "accessory-release");
  Close(window);
  DataManager::UpdateUserAssetByAssets(
      {.update_item_list = {{{.item_id = AccessoryUtil::ReleaseAccessoryItemId, .item_num = 0}}}});
  release.OpenRelease(nullptr);
  Look(window, "accessory-release-none");
  Close(window);
}

TEST_P(WindowGallery, TheItemWindowsFitTheScreen) {
  // Two handles lead to the same window: the item window's controller opens it, and it is looked
  // at and closed through the sale's own handle.
  CguiOpenWindowCtrl& sale = CanvasManager::HdlSellItemInfoWindowCtrl();
  CanvasManager::HdlCmnItemWindowCtrl().OpenBuyInfoWindow(DataManager::DmItem().GetUserItemData(kAcorn));
  Look(sale, "sale");
  Tap(sale.m_WindowRectTransform->At("ButtonR"_path));
  // The report comes in the same frame once the sale is done, so the new text is waited for.
  // Without that, the second picture could still show the question.
  ASSERT_TRUE(
      RunUntil([&] { return TextAt(*sale.m_WindowRectTransform, "Base_BuyInfo/Txt02").starts_with("已售出"); }));
  Look(sale, "sale-report");
  Close(sale);

  GetItemWindowCtrl& got = CanvasManager::HdlGetItemWindowCtrl();
  got.Setup({{kAcorn, 5}},
            {.isDispItemNum = true, .strItemCb = Unowned([](const GetItemWindowCtrl::WordingCallbackParam& item) {
                                      // The caller supplies the line under the item, here made
                                      // from the item's name.
                                      return fmt::format("獲得了{}。", item.itemStaticBase->GetName());
                                    })});
  got.Open();
  Look(got.Window(), "get-item");
  Close(got.Window());

  GetMultiItemWindowCtrl& many = CanvasManager::HdlGetItemSetWindowCtrl();
  // Eight entries of different kinds, with counts from 1 to 900, fill the list with icons and
  // numbers of different widths.
  many.Setup({{14002, 1}, {kAcorn, 2}, {2001, 1}, {1, 1}, {110001, 1}, {30101, 900}, {13001, 12}, {30001, 50}}, {});
  many.Open();
  Look(many.Window(), "get-items");
  Close(many.Window());

  const CmnReleaseConditionWindowCtrl& lock = CanvasManager::HdlCmnReleaseConditionWindowCtrl();
  // The first condition is marked as met and the other two are left at their default, so both
  // looks of a row appear.
  lock.Open("解放條件", {{"第1章第1話通關", true}, {"玩家等級達到10"}, {"目前沒有關卡資訊喔！"}});
  Look(lock.Window(), "release-condition");
  Close(lock.Window());

  CmnFeedPageWindowCtrl& feed = CanvasManager::HdlCmnFeedPageWindowCtrl();
  // The monthly pass's notice after a first clear, with its way to the shop.
  feed.Open(CmnFeedPageWindowCtrl::Type::SHOP_ESCORT, "月間通行證",
            {"Texture2D/Tutorial_Window/Shop_Info/shop_info_001"}, nullptr);
  // The page's size is that of its picture, so nothing can be measured before the picture has
  // loaded.
  ASSERT_TRUE(RunUntil(PageLoaded(feed)));
  ExpectPageInsideTheFrame(feed);
  Look(feed.Window(), "feed-page");
  Close(feed.Window());

  // Two pages, unlike the single one above, so there is something to turn.
  feed.Open(CmnFeedPageWindowCtrl::Type::PAGE_FEED, "完成主線任務劇情吧！",
            {"Texture2D/Loading/Screenshot/Screenshots_21", "Texture2D/Loading/Screenshot/Screenshots_22"});
  ASSERT_TRUE(RunUntil(PageLoaded(feed)));
  ExpectPageInsideTheFrame(feed);
  Look(feed.Window(), "feed-pages");
  Close(feed.Window());
}

// The pages that the screens show on a first visit, from their help button or after a first clear, each on its own.
TEST_P(WindowGallery, EveryScreensPageLiesInsideTheFeedWindow) {
  struct PageSet {
    std::string_view stem;
    std::vector<std::string_view> pages;
  };
  // A stem and a page make one path: the stem "PvP/tutorial_pvp" with "03" gives
  // "Texture2D/Tutorial_Window/PvP/tutorial_pvp_03". The numbers are listed one by one, since a
  // set may have a gap or a page without a number.
  const PageSet sets[] = {
      {"TreeHouse/tutorial_treehouse", {"01", "02", "03", "04", "05", "06"}},
      {"Picnic/tutorial_picnic", {"01", "02", "03", "04"}},
      {"PvP/tutorial_pvp", {"01", "02", "03", "04", "05", "06", "07"}},
      {"PvP_special/tutorial_pvp_special", {"01", "02", "03", "04", "05"}},
      {"PvP_special_Tips/tutorial_pvpspecial_tips", {"01", "02", "03", "04"}},
      {"Training/tutorial_training", {"01", "02", "03", "04", "05"}},
      {"PelkaBoard/tutorial_pelkaboard", {"01"}},
      {"Accessory/tutorial_accessory", {"01", "02"}},
      {"Event_Multi/tutorial_multievent", {"pickup", "01", "02", "03", "04"}},
      {"Event_Map/006/tutorial_eventmap_006", {"01", "02", "03"}},
      {"Event_Release/tutorial_releaseevent", {"01", "02"}},
      {"HardEvent/tutorial_hardevent", {"01", "02"}},
      {"Event_Grow/tutorial_eventgrow", {"01", "02", "03", "05", "06"}},
      {"Furniture/tutorial_furniture", {"01", "02"}},
      {"Shop_Info/shop_info", {"001"}},
      {"Mabrin/tutorial_Mabrin", {"01"}},
      {"Brisasanjournal/tutorial_brisasanjournal", {"01"}},
  };
  CmnFeedPageWindowCtrl& feed = CanvasManager::HdlCmnFeedPageWindowCtrl();
  for (const PageSet& set : sets) {
    for (const std::string_view page : set.pages) {
      const std::string path = fmt::format("Texture2D/Tutorial_Window/{}_{}", set.stem, page);
      // Names the page in each failure below, including those raised inside the helpers.
      SCOPED_TRACE(path);
      feed.Open(CmnFeedPageWindowCtrl::Type::PAGE_FEED, "", {path});
      ASSERT_TRUE(RunUntil(PageLoaded(feed)));
      ExpectPageInsideTheFrame(feed);
      // The picture is named after the first folder of the stem, so
      // "Event_Map/006/tutorial_eventmap_006" with "01" becomes "page-Event_Map-01". A new set
      // needs a first folder of its own, or its pictures would share names with another set.
      Look(feed.Window(), fmt::format("page-{}-{}", set.stem.substr(0, set.stem.find('/')), page));
      Close(feed.Window());
    }
  }
}

// The contents of an item set, as a bundle of the shops shows them, and the terms of a purchase.
TEST_P(WindowGallery, TheItemSetAndTheTermsFitTheScreen) {
  constexpr int kStartersBag = 200001;
  CanvasManager::HdlItemPresetWindowCtrl().OpenByItem(ItemData(kStartersBag, 1));
  // The frame is found by searching the controller's node. The check that follows guards the
  // access to the first one.
  const auto sets = CanvasManager::Windows().GetNode(WindowId::SetItemDetail).GetAllInChildren<CguiOpenWindowCtrl>();
  ASSERT_FALSE(sets.empty());
  Look(*sets.front(), "item-set");
  // An empty list would fit any frame, so the set must have brought some entries as well.
  EXPECT_FALSE(CanvasManager::HdlItemPresetWindowCtrl().Entries().empty());
  Close(*sets.front());

  PurchaseConfirmWindow& terms = CanvasManager::HdlPurchaseConfirmWindow();
  terms.Initialize("啟程背包 1個", Item(30101)->GetName(), 5000, "2026/06/10 12:00～2026/06/30 23:59",
                   PurchaseConfirmWindow::TEMP_IMMEDIATE_DELIVERY, false);
  terms.OpenWindow();
  // The same search as for the item set: the first window below the node is the one with the
  // terms.
  const auto termsWindows = terms.GetNode().GetAllInChildren<CguiOpenWindowCtrl>();
  ASSERT_FALSE(termsWindows.empty());
  Look(*termsWindows.front(), "purchase-terms");
  Close(*termsWindows.front());
}

TEST_P(WindowGallery, TheFurnitureWindowFitsTheScreenForEveryKind) {
  TreeHouseFurnitureWindowCtrl& window = CanvasManager::HdlTreeHouseFurnitureWindowCtrl();
  CguiOpenWindowCtrl& frame = *window.guiData->owCtrl;
  for (const int id : {600001, 600002, 600003}) {
    // Each piece gets a counter of its own, held by the callback too, so a late second call for
    // one piece can't be counted for the next.
    auto closed = std::make_shared<int>(0);
    window.Open({.closeEndCb = Unowned([closed] { ++*closed; }),
                 .thfs = DataManager::DmTreeHouse().GetTreeHouseFurnitureStaticData(id)});
    Look(frame, fmt::format("furniture-{}", id));
    // Only its close button shuts it, and tells the caller once.
    Tap(*frame.m_BtnCloseObj);
    // The callback is counted after the window has finished closing.
    ASSERT_TRUE(RunUntil([&] { return frame.FinishedClose(); }, 60)) << id;
    EXPECT_EQ(*closed, 1) << id;
  }
}

// Before the growth or the sale uses up a photo, the window names the parties that hold it.
TEST_P(WindowGallery, ThePhotoReleaseConfirmationFitsTheScreen) {
  // The first photo held is put into the first slot of the first party and also lent to helpers.
  // The window then has both uses to name, and the check below expects them in that order and in
  // red. The data is changed in place, before the window is asked for.
  const Shared<PhotoPackData> photo = DataManager::DmPhoto().GetUserPhotoMap().begin()->second;
  const Shared<UserDeckData> party = DataManager::DmDeck().GetUserDeckList(UserDeckData::Category::NORMAL).at(0);
  party->equipPhotoList.at(0).at(0) = photo->dataId();
  DataManager::DmUserInfo().loanPackList = {{.charaId = 1, .photoDataIdList = {photo->dataId()}}};
  auto& icon = Make<IconPhotoCtrl>("Icon_Photo");
  icon.Setup(photo, SortFilterDefine::SortType::LEVEL);
  bool released = false;
  // The callback refers to the local flag. That is sound because the test waits for the window to
  // close before it ends.
  PhotoUtil::OpenWindowConfirmReleasePhotoDeck(icon, Unowned([&released] { released = true; }));
  // The question comes up in the window that otherwise shows an item's details.
  CguiOpenWindowCtrl& window = CanvasManager::HdlOpenWindowItemInfo();
  Look(window, "photo-release");
  EXPECT_THAT(window.m_MassageText->Text(),
              testing::StartsWith("<color=#FF0000FF>隊伍 </color><color=#FF0000FF>協助者 "));
  Tap(window.m_WindowRectTransform->At("ButtonR"_path));
  // The release is reported with the tap itself, not after the closing. The button shuts the
  // window too, so the test just waits for it instead of calling Close.
  EXPECT_TRUE(released);
  ASSERT_TRUE(RunUntil([&] { return window.FinishedClose(); }, 60));
}

TEST_P(WindowGallery, TheBalloonAndTheRewardListFitTheScreen) {
  auto& icon = Make<IconItemCtrl>("Icon_Item", {-300, 0});
  icon.Setup(Item(kAcorn), {.useInfo = true});
  // The balloon is looked at while the press lasts, so Release comes after the look.
  Hold(icon.GetNode());
  Look(*CanvasManager::HdlItemDetailCtrl().GetNode().FindDescendant("Window"_path), "item-balloon");
  Release();
  icon.GetNode().Destroy();

  // The steps are given as 100, 300 and 200, not in rising order, and the last argument lies at
  // the middle one.
  const int mapId = GiveMapRewards(kAcorn, {100, 300, 200}, 200);
  RewardListWindowCtrl& rewards = CanvasManager::HdlEventCoopWindowCtrl();
  rewards.Open(mapId);
  CguiOpenWindowCtrl& list = rewards.GetNode().FindDescendant("Window_GetItem"_path)->Require<CguiOpenWindowCtrl>();
  Look(list, "reward-list");
  Close(list);
  // Each pair joins the name of a notice's node with the method that opens it. Writing out the
  // type of the first pair lets the second be a plain pair of braces.
  for (const auto& [notice, open] :
       {std::pair{"Window_HardQuest_OtherTeamSuccess", &RewardListWindowCtrl::OpenAchievement},
        {"Window_HardQuest_TimeOut", &RewardListWindowCtrl::OpenTimeout}}) {
    (rewards.*open)();
    CguiOpenWindowCtrl& window = rewards.GetNode().FindDescendant(EnginePath(notice))->Require<CguiOpenWindowCtrl>();
    Look(window, notice);
    Close(window);
  }
  rewards.OpenAchievementAndClear();
  // The celebration is looked at after a fixed number of frames, without waiting for a window to
  // report that it is open.
  RunFrames(40);
  Look(rewards.GetNode().FindDescendant("Window_HardQuest_Success"_path)->At("Window"_path), "reward-celebration");
}

TEST_P(WindowGallery, TheQuestWindowsFitTheScreen) {
  constexpr int kJuice = 31001;
  constexpr int kTicket = 39000;
  const int quest = 10010101;  // The first of the main story.
  // The choice lists a juice only when some are held, and its row is what the test taps.
  DataManager::DmItem().InsertUpdateUserMap(kJuice, 5);
  DataManager::DmItem().InsertUpdateUserMap(kTicket, 10);
  // With no stamina left the check can't pass at once, so its windows have to appear.
  DataManager::DmUserInfo().staminaInfo =
      MakeShared<StaminaInfo>(0, TimeManager::Now().ticks, 300 * kTicksPerSecond, 60);

  // Hosts the check, which stays suspended behind the windows, until the end of the test.
  RoutineHost routines;
  routines.Start(CheckStamina(quest));
  StaminaRecoveryWindowCtrl& stamina = CanvasManager::HdlStaminaRecoveryWindowCtrl();
  CguiOpenWindowCtrl& choice = *stamina.guiStaminaKindWindow->window;
  Look(choice, "stamina-kind");
  const auto labels = choice.GetNode().GetAllInChildren<ui::Label>();
  // The row is found by its text. The check after it keeps the tap from using the end of the list
  // when the juice isn't shown.
  const auto juice = std::ranges::find_if(labels, [](const auto& label) { return label->Text() == "小瓶果汁"; });
  ASSERT_NE(juice, labels.end());
  Tap((*juice)->GetNode());
  CguiOpenWindowCtrl& amount = *stamina.guiStaminaUseWindow->window;
  Look(amount, "stamina-use");
  // This leads to the last question, which is only looked at and closed, so no recovery is sent.
  Tap(amount.m_WindowRectTransform->At("ButtonR"_path));
  CguiOpenWindowCtrl& confirmation = *stamina.guiStaminaRecoveryWindow->window;
  Look(confirmation, "stamina-confirm");
  Close(confirmation);

  QuestSkipWindowsCtrl& skip = CanvasManager::HdlQuestSkipWindowsCtrl();
  skip.InitializeWindow(quest, 1);
  Look(skip.GetNode().Require<CguiOpenWindowCtrl>(), "quest-skip");
  Close(skip.GetNode().Require<CguiOpenWindowCtrl>());

  // The quest's static data is changed in place to give it a recovery: two acorns each, three a
  // day, with three plays. This has to happen before Setup.
  QuestStaticQuestOne& one = *DataManager::DmQuest().QuestStaticData->oneDataMap.at(quest);
  one.RecoveryKeyItem = ItemInput{kAcorn, 2};
  one.RecoveryMaxNum = 3;
  one.limitClearNum = 3;
  SelQuestCountRecoveryWindowCtrl& plays = CanvasManager::HdlSelQuestCountRecoveryWindowCtrl();
  // Five acorns cover the price of two, while one is too few and brings up the look for a
  // shortage. The names are held as pointers to characters, so that strings of different lengths
  // fit one list.
  for (const auto& [acorns, name] : {std::pair{5, "quest-revival"}, {1, "quest-revival-short"}}) {
    DataManager::DmItem().InsertUpdateUserMap(kAcorn, acorns);
    plays.Setup(quest, nullptr);
    auto& window = plays.GetNode().FindDescendant("Window_QuestRevival"_path)->Require<CguiOpenWindowCtrl>();
    Look(window, name);
    Close(window);
  }
}

TEST_P(WindowGallery, ThePartyEditorsWindowsFitTheScreen) {
  CguiOpenWindowCtrl& name = CanvasManager::HdlOpenWindowPartyName();
  // No title or text is given, as this window is there for entering a name.
  name.Setup(std::nullopt, std::nullopt, PresetType::NO_YES_EMPTY, true);
  name.Open();
  Look(name, "party-name");
  Close(name);

  // Filled as the party editor fills it, with the longest skill of the sample world.
  CguiOpenWindowCtrl& skill = CanvasManager::HdlOpenWindowUserSkill();
  // The labels are filled directly, and Setup afterwards gets no title or text of its own.
  Node& current = skill.m_WindowRectTransform->At("CurrentSkill"_path);
  current.At<CguiTextCtrl>("Txt_UserSkill"_path).SetText("重新指揮");
  current.At<CguiTextCtrl>("Num_Lv"_path).SetParams(5);
  current.At<CguiTextCtrl>("Txt_SkillInfo"_path).SetText("這個回合我方造成的傷害提升20%，並且回復全體朋友10%的體力");
  skill.Setup(std::nullopt, std::nullopt, PresetType::CANCEL_OK, true);
  skill.Open();
  Look(skill, "party-leader-skill");
  Close(skill);

  // Drawn as the party editor draws it: a row for each of a full party's members, and their totals.
  CguiOpenWindowCtrl& cards = CanvasManager::HdlOpenWindowOrderCard();
  CharaDeckGUI::OrderCardWindow order(cards.GetNode());
  DeckTotals::OrderCardCounts totals;
  const std::vector<Shared<CharaPackData>> members = ValuesOf(DataManager::DmChara().GetUserCharaMap());
  // The loop below takes a member for each row by index, so the sample player must own at least as
  // many characters as there are rows.
  ASSERT_GE(members.size(), order.charaInfo.size());
  for (int slot = 0; slot < Count(order.charaInfo); ++slot) {
    order.DrawRow(slot, members[slot]);
    CharaDeckGUI::AddOrderCardsOf(totals, *members[slot]);
  }
  order.DrawTotals(totals);
  // Each character brings five cards, whatever their colours, so the three totals must add up to
  // five per row: 25 for five rows.
  EXPECT_EQ(totals.red + totals.blue + totals.green, 5 * Count(order.charaInfo));
  cards.Setup(std::nullopt, std::nullopt, std::nullopt, true);
  cards.Open();
  Look(cards, "party-order-cards");
  Close(cards);
}

TEST_P(WindowGallery, TheHelpWindowFitsTheScreen) {
  HelpWindowCtrl& help = CanvasManager::HdlHelpWindowCtrl();
  help.Open();
  // Gives the window a fixed number of frames to open before its frame is looked at.
  RunFrames(30);
  Look(help.GetNode().At("Base/Window"_path), "help");
}

// The character view turns the screen upright: there its controls are as large as on a level screen, and its list of
// motions lies on the screen.
TEST_P(WindowGallery, TheCharacterViewFitsALevelAndAnUprightScreen) {
  // Both limits are in design pixels and are multiplied by the scale of the screen before they are
  // compared.
  constexpr float kLeastText = 18;
  constexpr float kLeastTarget = 44;
  using platform::ScreenOrientation;
  platform::Screen& screen = platform::Screen::Current();
  for (const auto& [orientation, list] : {std::pair{ScreenOrientation::LandscapeLeft, "GUI_CharaCamera_Window_H"},
                                          {ScreenOrientation::Portrait, "GUI_CharaCamera_Window_V"}}) {
    // The screen is turned before the view is made, so the view is laid out for the size that it
    // is measured on.
    screen.SetOrientation(orientation);
    const Vec2 size(screen.Size());
    const Vec2 design = screen.IsPortrait() ? Vec2(kDesign.y, kDesign.x) : kDesign;
    // What a design pixel of the centred safe area is on the screen.
    const float scale = std::min(size.x / design.x, size.y / design.y);
    Node& view = Resources::Instantiate("SelCmn/GUI/Prefab/GUI_CharaCamera");
    SceneManager::AddPanelByBaseCanvas(SceneManager::CanvasType::FRONT, view, false);
    // The layout needs to have run before any rectangle is read.
    RunFrames(2);
    for (const Ref<CguiButtonCtrl>& button : view.GetAllInChildren<CguiButtonCtrl>()) {
      const Rect shown = ui::ScreenRect(button->GetNode());
      // The shorter side decides, so a long but flat button fails. The slack allows for rounding.
      EXPECT_GE(std::min(shown.width, shown.height), kLeastTarget * scale - kSlack)
          << button->GetNode().Path() << " " << EnumName(orientation);
    }
    for (const Ref<ui::Label>& label : view.GetAllInChildren<ui::Label>()) {
      // An empty label shows no letters that could be too small.
      if (label->PlainText().empty()) continue;
      // The font size is multiplied by the ratio of the label's height on the screen to its own
      // height, which takes in the scales of all its parents. A size of 24 in a box of 40 that is
      // drawn 60 high comes to 36.
      const float shown =
          label->Layout().fontSize * ui::ScreenRect(label->GetNode()).height / label->GetNode().GetRect().Size().y;
      EXPECT_GE(shown, kLeastText * scale - kSlack) << label->GetNode().Path() << " " << EnumName(orientation);
    }

    Node& motions = Resources::Instantiate(fmt::format("SelCmn/GUI/Prefab/{}", list));
    SceneManager::AddPanelByBaseCanvas(SceneManager::CanvasType::SYSTEM, motions, false);
    motions.SetParent(CanvasManager::SystemMiddleArea());
    auto& window = motions.At<CguiOpenWindowCtrl>("Window_MotionList"_path);
    window.Open();
    // When pictures are kept, the target must take on the turned screen's size before the look.
    if (pictures_) gfx::Display::Get().SetTarget(screen.Size());
    Look(window, list);
    Close(window);
    // Both are destroyed, and frames are run, before the next orientation, so that its
    // measurements meet no leftovers.
    motions.Destroy();
    view.Destroy();
    RunFrames();
  }
}

// The detail window on each tab: an own character with her bonus pages, one still to meet in static values, and a
// character without promotions, whose ability and faces are locked.
TEST_P(WindowGallery, TheCharacterWindowFitsTheScreenOnEveryTab) {
  using Preset = DetailParamSetting::Preset;
  CharaWindowCtrl& window = CanvasManager::HdlCharaWindowCtrl();
  const DataManagerChara& charas = DataManager::DmChara();
  // The lists are kept in locals because the searches below return pointers into them.
  std::vector<Shared<CharaPackData>> owned = ValuesOf(charas.GetUserCharaMap());
  std::vector<Shared<CharaStaticData>> all = charas.CharaStaticDataList();
  // The pointer may be null when every owned character has been promoted. In that case the bonus
  // friend is shown in place of this one.
  const auto* unraised =
      FindWhere(owned, [](const Shared<CharaPackData>& chara) { return chara->dynamicData->promoteNum == 0; });
  // Someone whom the player doesn't own and whom the static data doesn't hide before release.
  const auto* stranger = FindWhere(all, [&](const Shared<CharaStaticData>& chara) {
    return !charas.GetUserCharaData(chara->GetId()) && !chara->baseData.notOpenDispFlg();
  });
  ASSERT_TRUE(stranger);
  // A friend of the running event's bonus, who pages through four status pages.
  const int bonusFriend = 29;
  const Shared<CharaPackData> own = charas.GetUserCharaData(bonusFriend);
  ASSERT_TRUE(own);
  const std::pair<Shared<CharaPackData>, Preset> shown[] = {
      {own, Preset::MINE_DETAIL},
      {CharaPackData::MakeInitial((*stranger)->GetId()), Preset::DISPLAY},
      {unraised ? *unraised : own, Preset::MINE_EASY},
  };
  for (const auto& [chara, preset] : shown) {
    window.Open(chara, MakeShared<DetailParamSetting>(preset));
    ASSERT_TRUE(RunUntil([&] { return window.FinishedOpen(); }, 300));
    Node& frame = window.GetNode().At("All"_path);
    // The tabs are numbered from one in the prefab: 0 to 3 here become Tab01 to Tab04.
    for (int tab = 0; tab < 4; ++tab) {
      Tap(frame.At(EnginePath(fmt::format("RightBase/TabGroup/Tab0{}", tab + 1))));
      RunFrames(10);
      Look(frame, fmt::format("chara-{}-{}", EnumName(preset), tab + 1));
    }
    // The loop ends on the last tab, so the first, which holds the status pages, is tapped again.
    // One step to the left leads from a page with the bonus to one without it.
    if (chara == own) {
      Tap(frame.At("RightBase/TabGroup/Tab01"_path));
      Tap(frame.At("RightBase/Info_Status/Btn_Guide_L"_path));
      RunFrames(20);
      Look(frame, "chara-page-without-bonus");
    }
    window.Close();
    // The next character uses the same window, so it must be gone completely before it is opened
    // again.
    ASSERT_TRUE(RunUntil([&] { return !window.IsActive(); }, 60));
  }
}

// The dress-up mirror, as the closet's list opens it, with the bonuses that its costumes add.
TEST_P(WindowGallery, TheDressUpMirrorFitsTheScreen) {
  const auto& charas = DataManager::DmChara().GetUserCharaMap();
  // The list built from this map must have a first entry, which is the character that the mirror
  // opens with.
  ASSERT_FALSE(charas.empty());
  std::vector<Shared<CharaPackData>> list;
  for (const auto& [id, chara] : charas) list.push_back(chara);
  DressUpWindowCtrl& mirror = CanvasManager::HdlDressUpWindowCtrl();
  mirror.Open(list.front(), {DressUpWindowCtrl::Preset::HOME_LIST, list});
  RunFrames(60);
  Look(mirror.GetNode().At("Panel"_path), "dress-up");
  // The button switches the panel to the bonuses, so the same panel is looked at a second time.
  Tap(mirror.GetNode().At("Btn_InfoChange"_path));
  RunFrames(30);
  Look(mirror.GetNode().At("Panel"_path), "dress-up-bonus");
  mirror.Close();
}

// The warning of a gem exchange, with its check box, and the cautions of a party selection, the longer one too.
TEST_P(WindowGallery, TheWarningAndTheCautionsFitTheScreen) {
  ExchangeWarningWindow& warning = CanvasManager::HdlExchangeWarningWindow();
  warning.owCtrl->Setup("輝石轉換時請注意", "轉換後無法恢復為原先的輝石", PresetType::CLOSE, true);
  // The check box isn't part of Setup and is switched on separately, before the window opens.
  warning.ShowCheck(true);
  warning.owCtrl->Open();
  Look(*warning.owCtrl, "exchange-warning");
  Close(*warning.owCtrl);

  CguiOpenWindowCtrl& caution = CanvasManager::HdlOpenWindowPartyCaution();
  // The type of the first tuple is written out, which lets the second be given in plain braces.
  // The two messages differ in their number of lines: six for the leader and two for the other.
  for (const auto& [title, message, name] :
       {std::tuple{"隊長無法參加本次戰鬥",
                   "　・戰鬥將自動進行\n　・朋友將隨機行動\n　・無法指定目標\n　・無法使用隊長技能\n"
                   "　・無法再來一碗\n　・無法指定待機技能使用時機",
                   "party-caution-leader"},
        {"嵐伴無法參加本次戰鬥", "　・編入隊伍中的嵐伴無法參加戰鬥\n　・戰鬥開始時，所有人會進入「逞強」狀態",
         "party-caution-tavi"}}) {
    caution.Setup(title, message, PresetType::CLOSE, false);
    caution.ForceOpen();
    Look(caution, name);
    Close(caution);
  }
}

// The follow question shows the other player's row as the list screens do.
TEST_P(WindowGallery, TheFollowQuestionFitsTheScreen) {
  // The longest name and a level of two figures, with the friend she shows.
  auto player = MakeShared<HelperPackData>();
  player->FavoriteChara = DataManager::DmChara().GetUserCharaMap().begin()->second;
  player->userName = "海邊的旅人小小星星與";
  player->level = 87;
  player->comment = "每天都會上線，請多指教！";
  // Five hours ago, measured from the present, so the row has a span of time to show.
  player->lastLoginTime = TimeManager::Now().AddHours(-5);
  CguiOpenWindowCtrl& window = CanvasManager::HdlOpenWindowFollow();
  window.Setup("確認追隨申請", "要追隨嗎？", PresetType::NO_YES, true);
  // The row isn't part of the window but is made from its template below the window's content. It
  // is therefore destroyed at the end, or the shared window would keep it for whoever opens it
  // next.
  Node& row = Resources::Instantiate(GuiFriendBar::GUI::kPlaces[0].templatePath, *window.m_UserInfoContent);
  GuiFriendBar(row).Setup(player, 0, SortFilterDefine::SortType::LOGIN, true, true);
  window.Open();
  Look(window, "follow-question");
  Close(window);
  row.Destroy();
}

// The photos that an item may bring, as the condition mark of its icon opens them.
TEST_P(WindowGallery, TheBonusPhotosFitTheScreen) {
  // Takes the first three photos in the order of the map. The count is checked afterwards, since
  // fewer would leave places of the window empty.
  std::vector<int> photos;
  for (const auto& [id, photo] : DataManager::DmPhoto().GetPhotoStaticMap()) {
    if (photos.size() < 3) photos.push_back(id);
  }
  ASSERT_EQ(photos.size(), 3U);
  auto& icon = Make<IconItemCtrl>("Icon_Item", {-300, 0});
  icon.Setup(Item(kAcorn), {.photoLottery = photos});
  // The window is opened by a direct call, without a tap on the icon's mark.
  icon.OpenBonusPhotoInfo(photos);
  CguiOpenWindowCtrl& window = CanvasManager::HdlOpenWindowBonusPhotoInfo();
  Look(window, "bonus-photos");
  Close(window);
  icon.GetNode().Destroy();
}

// The sort window and the two filter windows over the lists of the player's own friends and photos.
TEST_P(WindowGallery, TheSortAndFilterWindowsFitTheScreen) {
  using SortFilterDefine::RegisterType;
  SortWindowCtrl& sort = CanvasManager::HdlOpenWindowSortFilter();
  // The saved choices, as the title's data load brings them.
  sort.Initialize();
  Node& bar = Resources::Instantiate("SelCmn/GUI/Prefab/SortFilterBtnsAll", panel);
  // The callbacks registered below are tied to this object, which lives as long as the test.
  Tracked list;
  SortTarget target;
  // `target` is captured by reference, so it has to be assigned before each call: the registered
  // callback hands out whatever it holds at that time. Both windows are opened by taps on the bar,
  // so the look also shows that the buttons were connected.
  const auto look = [&](RegisterType type, CguiOpenWindowCtrl& filter, std::string_view name) {
    sort.Register({.registerType = type,
                   .filterButton = bar.At<CguiButtonCtrl>("Btn_FilterOnOff"_path),
                   .sortButton = bar.At<CguiButtonCtrl>("Btn_Sort"_path),
                   .sortUdButton = bar.At<CguiButtonCtrl>("Btn_SortUpDown"_path),
                   .funcGetTargetBaseList = {&list, [&target] { return target; }},
                   .funcDisideTarget = {&list, [](const SortTarget& /*sorted*/) {}}},
                  true);
    Tap(bar.At("Btn_Sort"_path));
    Look(sort.Window(), fmt::format("sort-{}", name));
    Close(sort.Window());
    Tap(bar.At("Btn_FilterOnOff"_path));
    Look(filter, fmt::format("filter-{}", name));
    Close(filter);
  };
  // Only the list that fits the register type is filled: characters here and photos for the second
  // call.
  target = {.charaList = ValuesOf(DataManager::DmChara().GetUserCharaMap())};
  look(RegisterType::CHARA_ALL, CanvasManager::HdlFriendsFilterWindowCtrl().Window(), "friends");
  target = {.photoList = ValuesOf(DataManager::DmPhoto().GetUserPhotoMap())};
  look(RegisterType::PHOTO_ALL, CanvasManager::HdlPhotoFilterWindowCtrl().Window(), "photos");
  // The bar goes last, because its buttons are registered with the sort window and tapped in both
  // calls.
  bar.Destroy();
}

// The detail windows of a photo and of an accessory, paging through what the player holds.
TEST_P(WindowGallery, ThePhotoAndAccessoryWindowsFitTheScreen) {
  const Shared<PhotoPackData> photo = DataManager::DmPhoto().GetUserPhotoMap().begin()->second;
  auto& icon = Make<IconPhotoCtrl>("Icon_Photo");
  icon.Setup(photo, SortFilterDefine::SortType::LEVEL);
  PhotoWindowCtrl& photos = CanvasManager::HdlPhotoWindowCtrl();
  // The entry refers to the icon as well as to the photo, so the icon is destroyed only after the
  // window has closed.
  photos.Open({{.ppd = photo, .ipc = icon}});
  CguiOpenWindowCtrl& photoFrame = *photos.Gui().window;
  ASSERT_TRUE(RunUntil([&] { return photoFrame.FinishedOpen(); }, 120));
  Look(photoFrame, "photo-window");
  Close(photoFrame);
  icon.GetNode().Destroy();

  const auto held = DataManager::DmChAccessory().GetUserAccessoryList();
  // The first of these is used further down, both for the question about the wearer and for the
  // detail window.
  ASSERT_FALSE(held.empty());
  // The check before a sale of all of them, and the choice of what a friend wears, with its question.
  AccessoryCheckWindowCtrl& check = CanvasManager::HdlAccessoryCheckWindowCtrl();
  // The whole stock is passed, so the check has as many entries to show as the sample player can
  // give it.
  check.OpenSale(held, nullptr);
  CguiOpenWindowCtrl& checkFrame =
      check.GetNode().FindDescendant("Window_AccessoryGrow"_path)->Require<CguiOpenWindowCtrl>();
  Look(checkFrame, "accessory-sale-check");
  Close(checkFrame);
  const Shared<CharaPackData> wearer = DataManager::DmChara().GetUserCharaMap().begin()->second;
  // The choice's list sorts as the game's lists do, and its pages of the first opening were seen.
  constexpr int kAccessoryPagesFlag = 21;
  // The manager has to exist before the choice opens, since its list relies on it for the order.
  Node::Create("SortFilter").Add<SortFilterManager>();
  DataManager::DmGameStatus().UpdateUserFlagByServer({{kAccessoryPagesFlag, ToInt(NewFlgCategory::RELEASEMODE), 2}});
  DetachableAccessoryWindowCtrl& choice = CanvasManager::HdlDetachableAccessoryWindowCtrl();
  choice.Open(wearer, nullptr);
  CguiOpenWindowCtrl& choiceFrame = *choice.GetNode().GetInChildren<CguiOpenWindowCtrl>();
  // The friend's portrait loads meanwhile.
  RunFrames(30);
  Look(choiceFrame, "accessory-choice");
  Close(choiceFrame);
  AccessoryCheckWindowCtrl& owner = CanvasManager::HdlAccessoryOwnerSettingWindowCtrl();
  // Uses the same character as the choice above, now with one certain accessory, and no callbacks
  // are given.
  owner.OpenOwnerSetting(wearer, held.front(), nullptr, nullptr);
  CguiOpenWindowCtrl& ownerFrame =
      owner.GetNode().FindDescendant("Window_AccessorySet"_path)->Require<CguiOpenWindowCtrl>();
  Look(ownerFrame, "accessory-owner");
  Close(ownerFrame);

  AccessoryWindowCtrl& accessories = CanvasManager::HdlAccessoryWindowCtrl();
  // The first accessory is shown and the whole stock is handed over for paging.
  accessories.Open({.acce = held.front(), .acceList = held});
  CguiOpenWindowCtrl& accessoryFrame = *accessories.GetNode().GetInChildren<CguiOpenWindowCtrl>();
  ASSERT_TRUE(RunUntil([&] { return accessoryFrame.FinishedOpen(); }, 120));
  Look(accessoryFrame, "accessory-window");
  Close(accessoryFrame);
}

// At the moment that a fade has covered the screen, one opaque sheet of it lies over the whole game.
TEST_P(WindowGallery, EveryFadeCoversTheGame) {
  constexpr float kOpaque = 0.99F;
  const Vec2 screen(platform::Screen::Current().Size());
  const float scale = std::min(screen.x / kDesign.x, screen.y / kDesign.y);
  // The part of the screen that the game fills, centred. On 1600 by 720 the scale is 1 and the
  // game reaches from 160 to 1440 across, so a sheet may leave the margins free but not this part.
  const Rect game = Rect::Between((screen - kDesign * scale) / 2.0F, (screen + kDesign * scale) / 2.0F);
  const Node& mask = CanvasManager::SystemPanel().At("FadeMask"_path);
  for (const FadeType type : EnumValues<FadeType>()) {
    if (type == FadeType::INVALID) continue;
    // A fade has two halves: this one ends with the screen covered, and RestartFade below uncovers
    // it. Both are waited for, so that each type begins from an open screen.
    CanvasManager::RequestFade(type);
    ASSERT_TRUE(RunUntil(CanvasManager::IsFinishFadeAction, 90)) << EnumName(type);
    RunFrames(2);
    const bool covered = std::ranges::any_of(ui::VisibleGraphics(), [&](const ui::VisibleGraphic& shown) {
      // What is seen is the graphic's own alpha times that of each canvas group above it: 1 under
      // a group of 0.98 is 0.98 and doesn't count as opaque. The same walk up to the root finds
      // out whether the graphic lies below the mask.
      float alpha = shown.graphic->GetColor().a;
      bool onMask = false;
      for (const Node* node = &shown.graphic->GetNode(); node; node = node->RawParent()) {
        if (const auto* group = node->Peek<ui::CanvasGroup>()) alpha *= group->alpha;
        onMask |= node == &mask;
      }
      // One graphic must hold both corners of the game. Two halves side by side don't pass, as
      // each of them holds only one corner. The slack allows for rounding at the edges.
      return onMask && alpha >= kOpaque && shown.rect.Contains(game.Min() + kSlack) &&
             shown.rect.Contains(game.Max() - kSlack);
    });
    EXPECT_TRUE(covered) << EnumName(type);
    // The picture is taken here, while the screen is still covered.
    Keep(fmt::format("fade-{}", EnumName(type)));
    CanvasManager::RestartFade();
    ASSERT_TRUE(RunUntil(CanvasManager::IsFinishFadeAction, 90)) << EnumName(type);
  }
}

// Runs every test above once for each of the screens, and each run is named after its screen.
INSTANTIATE_TEST_SUITE_P(Screens, WindowGallery, testing::ValuesIn(window_look::kScreens), window_look::ScreenName);

}  // namespace
