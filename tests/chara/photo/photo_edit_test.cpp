/*
 * Drives SelPhotoEditCtrl with simulated touches and checks both what its widgets show and what it
 * writes into the party's photo lists. PartyHost supplies the callbacks through which the panel
 * reaches those lists, so a test sets `host.slots`, calls `Open`, taps, and then reads
 * `host.slots` back. A move takes two taps, one choosing a list photo or a pocket and one
 * completing or refusing the move, so a selection left over from one step changes what the next
 * tap means. The PhotoEditTest cases run on a small table of cards and copies built in the
 * fixture, while the last case runs on the sample world's veteran.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "chara/photo/photo_edit_gui.h"
#include "core/scene/scene_manager.h"
#include "data/data_manager.h"
#include "data/deck/data_manager_deck.h"
#include "data/mst/mst_photo.h"
#include "data/photo/photo_util.h"
#include "data/user/data_manager_user_info.h"
#include "engine/platform/input.h"
#include "engine/render/display.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/hit_test.h"
#include "net/protocol/player.h"
#include "tests/support/data/chara_world.h"
#include "tests/support/ui/icon_test.h"
#include "tests/support/ui/shell_test.h"
#include "ui/shell/canvas_manager.h"
#include "ui/sort/sort_window_ctrl.h"

namespace {

using FrameType = SelPhotoEditCtrl::FrameType;
using Pockets = std::vector<std::int64_t>;
using testing::ElementsAre;
using testing::ElementsAreArray;

// Cards of each type; the copies below are numbered apart from them.
constexpr int kParameterA = 3101;
constexpr int kParameterB = 3102;
constexpr int kParameterC = 3103;
constexpr int kAbilityA = 3201;
constexpr int kAbilityB = 3202;
constexpr int kOther = 3301;

// The owned copies.
constexpr std::int64_t kParamA1 = 11;
constexpr std::int64_t kParamB = 12;
constexpr std::int64_t kParamC = 13;
constexpr std::int64_t kAbilA = 14;
constexpr std::int64_t kAbilB = 15;
constexpr std::int64_t kOtherCopy = 16;
constexpr std::int64_t kHeroBond = 17;
// A second copy of the card that kParamA1 is a copy of; the cases about duplicate cards rest on
// this pair.
constexpr std::int64_t kParamA2 = 18;

// A party of two slots, the partner's and the hero's, as the party editor holds its working copy: the panel edits the
// current slot's list, and the host may replace its lists at any time.
class PartyHost : public Tracked {
 public:
  // The callbacks capture `this`, so they read the host as it is at the time of the call.
  // `cbGetEquipPhoto` hands out a pointer to the current slot's own list, which is how the panel's
  // edits land in `slots`; `CurrentUserPartyId` returns a copy of `charas`.
  SelPhotoEditCtrl::SetupParam Param() {
    return {
        .cbButtonEditOk = {this, [this](CguiButtonCtrl&) { return ++oks > 0; }},
        .cbButtonArrow = {this, [this](CguiButtonCtrl&) { return ++arrows > 0; }},
        .cbGetEquipPhoto = {this, [this] { return &slots.at(current); }},
        .cbGetAllEquipPhoto = {this, [this] { return AllPhotos(); }},
        .cbGetCharaPackData = {this, [this] { return DataManager::DmChara().GetUserCharaData(charas.at(current)); }},
        .cbIsEquipPhoto = {this, [this](std::int64_t dataId) { return Holder(dataId); }},
        .cbSetPartyName = {this, [] { return std::string("<b>隊伍一</b>"); }},
        .cbResignEquipPhotoByDataId = {this, [this](std::int64_t dataId) { return Resign(dataId); }},
        .CurrentUserPartyId = {this, [this] { return charas; }}};
  }

  // Collects the photos slot by slot, leaving out empty pockets and repeats: {11, 0, 0, 0} and
  // {14, 0, 0, 0} give {11, 14}.
  std::vector<std::int64_t> AllPhotos() const {
    std::vector<std::int64_t> all;
    for (const Pockets& slot : slots) {
      for (const std::int64_t id : slot) {
        if (id != 0 && !Contains(all, id)) all.push_back(id);
      }
    }
    return all;
  }
  // Returns the id of the character wearing the photo, not the slot's index, and 0 when no slot
  // holds it. With kAbilA in the second slot the answer is `charas.at(1)`, so `charas` needs an
  // entry for every slot that holds a photo.
  int Holder(std::int64_t dataId) const {
    for (int slot = 0; slot < Count(slots); ++slot) {
      if (Contains(slots.at(slot), dataId)) return charas.at(slot);
    }
    return 0;
  }
  // Writes 0 over the photo wherever it sits, so the other photos keep their pockets: {11, 14, 0,
  // 0} without 14 is {11, 0, 0, 0}. The result is true even when no slot held the photo.
  bool Resign(std::int64_t dataId) {
    for (Pockets& slot : slots) std::ranges::replace(slot, dataId, std::int64_t{0});
    return true;
  }

  // Runs parallel to `slots`: the character at an index wears the photos at the same index.
  std::vector<int> charas;
  // Four pockets for each slot, where 0 stands for an empty pocket.
  std::vector<Pockets> slots{{0, 0, 0, 0}, {0, 0, 0, 0}};
  // Index into both `charas` and `slots`; 0 is the partner and 1 the hero in the fixture's party.
  int current = 0;
  int oks = 0;
  int arrows = 0;
};

class PhotoEditTest : public CharaWorld {
 protected:
  PhotoEditTest() {
    // `pictures` has a default member initializer, which runs before this body, so it can already
    // be tested here.
    if (pictures) gfx::Display::Get().SetTarget({1280, 720});
    AddRows<ORVFW::Mst::MstPhotoData>(
        {PhotoCard(kParameterA, PhotoDef::Type::PARAMETER), PhotoCard(kParameterB, PhotoDef::Type::PARAMETER),
         PhotoCard(kParameterC, PhotoDef::Type::PARAMETER), PhotoCard(kAbilityA, PhotoDef::Type::ABILITY),
         PhotoCard(kAbilityB, PhotoDef::Type::ABILITY), PhotoCard(kOther, PhotoDef::Type::OTHER)});
    BuildTables();
    InstallShell();
    CanvasManager::HdlOpenWindowSortFilter().Initialize();
    // Four steps open all four pockets. A case that needs closed pockets calls `Own` again for the
    // same character with fewer steps.
    Own({.chara_id = kPartner, .level = 1, .photo_frame_step = 4});
    Own({.chara_id = kHero, .level = 1, .photo_frame_step = 4});
    std::vector<Protocol::Photo> photos;
    // Eight copies of seven cards, since kParamA1 and kParamA2 share kParameterA. The list order
    // case counts on exactly these eight.
    for (const auto& [dataId, card] : std::vector<std::pair<std::int64_t, int>>{{kParamA1, kParameterA},
                                                                                {kParamB, kParameterB},
                                                                                {kParamC, kParameterC},
                                                                                {kAbilA, kAbilityA},
                                                                                {kAbilB, kAbilityB},
                                                                                {kOtherCopy, kOther},
                                                                                {kHeroBond, kHeroBondPhoto},
                                                                                {kParamA2, kParameterA}}) {
      photos.push_back({.photo_id = dataId, .item_id = card, .level = 1});
    }
    DataManager::UpdateUserAssetByAssets({.update_photo_list = photos});
    host.charas = {kPartner, kHero};
    // As the start-up leaves them: the list at its largest size.
    UserOptionData options;
    // Size 3 is the one labelled 特大, with four icons to a row; the size button's case starts from
    // it.
    options.photoIconSizePartyEdit = 3;
    DataManager::DmUserInfo().optionData = MakeShared<UserOptionData>(options);
    RunFrames();
  }

  // The panel is created and given `Init` on the first call only. Later calls run `Setup` again on
  // the same panel, so a test can loop over cases, but anything the panel keeps across `Setup`
  // carries over as well.
  SelPhotoEditCtrl& Open(const SelPhotoEditCtrl::SetupParam& param) {
    if (!panel) {
      panel = Node::CreatePanel("PhotoEdit").Add<SelPhotoEditCtrl>();
      panel->Init(SelPhotoEditCtrl::Type::Party);
    }
    panel->Setup(param);
    // Starts with no pocket chosen, so that the first tap of a test begins a selection instead of
    // completing one.
    panel->ChangePhotoInfo(SelPhotoEditCtrl::kNoPocket);
    RunFrames(30);
    return *panel;
  }
  SelPhotoEditCtrl& Open() { return Open(host.Param()); }

  void Tap(const Node& node) {
    // The point is taken once, before the press, so the release lands on the same spot even if the
    // layout moves in between.
    const Vec2 point = ui::ScreenRect(node).Center();
    platform::Input::Current().PressTouch(point);
    // Frames run between press and release so that the panel sees them as two separate events, and
    // more follow the release so that its effects show before the test reads them.
    RunFrames();
    platform::Input::Current().ReleaseTouch(point);
    RunFrames(15);
  }
  const SelPhotoEditCtrl::GUI::PhotoEdit& Pocket(int index) const { return Gui().mainIconPhotoCtrl.at(index); }
  IconPhotoCtrl& PocketIcon(int index) const { return *Pocket(index).iconPhotoSet.iconPhotoCtrl; }
  void TapPocket(int index) { Tap(*Pocket(index).iconPhotoSet.iconBase); }
  const SelPhotoEditCtrl::IconPhotoSet& ListCell(std::int64_t dataId) const {
    // The search gives null when no cell shows the photo. Throwing here makes GoogleTest report a
    // failed test with this message, where returning a reference would dereference null.
    const SelPhotoEditCtrl::IconPhotoSet* cell = panel->SearchIconPhoto(FrameType::RESERVE, dataId);
    if (!cell) throw std::runtime_error("no list cell shows the photo");
    return *cell;
  }
  void TapList(std::int64_t dataId) { Tap(*ListCell(dataId).iconBase); }
  void TapRemove() {
    const auto& cells = Gui().reservePhotoIcon;
    // The remove entry is recognised by its data: the cell has a photo object, but an invalid one.
    // Inactive cells are passed over, and the null check has to come before `IsInvalid`.
    const auto* remove = FindWhere(cells, [](const SelPhotoEditCtrl::IconPhotoSet& cell) {
      return cell.baseObj->IsActive() && cell.iconPhotoCtrl->photoPackData &&
             cell.iconPhotoCtrl->photoPackData->IsInvalid();
    });
    // A failed ASSERT leaves this helper but not the test that called it, which goes on without
    // the tap.
    ASSERT_NE(remove, nullptr);
    Tap(*remove->iconBase);
  }
  // The reason each pocket shows over its icon, empty when none.
  std::vector<std::string> PocketReasons() const {
    std::vector<std::string> reasons;
    for (int pocket = 0; pocket < SelPhotoEditCtrl::kPocketCount; ++pocket) {
      const IconPhotoCtrl& icon = PocketIcon(pocket);
      // The reason counts only if the icon is really on show; an icon hidden by a parent gives an
      // empty string even if its disable text is set.
      reasons.push_back(icon.CheckTextDisable() && icon.GetNode().IsActiveInHierarchy()
                            ? icon.Marks().textDisableReason->Text()
                            : "");
    }
    return reasons;
  }
  // Throws through `ListCell` if the photo has no cell, so an empty result means a shown photo
  // without a mark, not a missing one.
  std::string ListReason(std::int64_t dataId) const {
    const IconPhotoCtrl& icon = *ListCell(dataId).iconPhotoCtrl;
    return icon.CheckTextDisable() ? icon.Marks().textDisableReason->Text() : "";
  }
  // Lists which pockets are lit as possible targets. Four times false also serves as the sign that
  // no list photo is chosen any more.
  std::vector<bool> Highlighted() const {
    std::vector<bool> lit;
    for (int pocket = 0; pocket < SelPhotoEditCtrl::kPocketCount; ++pocket) {
      lit.push_back(Pocket(pocket).Active->GetNode().IsActive());
    }
    return lit;
  }
  const SelPhotoEditCtrl::GUI& Gui() const { return panel->Gui(); }
  // With QUORREL_PICTURES set to a folder, the panel is kept there as a picture.
  void Keep(const std::string& name) {
    // Without a folder nothing happens, not even the extra frames. With one, the frames run in the
    // middle of a test, between two touches, so the selection has to outlast them. The name goes
    // into the file name unchanged, as in "photo-edit-placed.png".
    if (!pictures) return;
    RunFrames(20);
    world.RunFrame();
    gfx::Display::Get().SavePng(fmt::format("{}/photo-edit-{}.png", pictures, name));
  }
  const char* pictures = std::getenv("QUORREL_PICTURES");

  PartyHost host;
  // Empty until the first `Open`, so `Gui` and the helpers built on it must not be used before
  // that.
  Ref<SelPhotoEditCtrl> panel;
};

// Removes U+2060, a word joiner of zero width, so that a label's text can be compared with what a
// reader sees. The search starts from the front after each erasure and ends when none is left.
std::string StripJoiners(std::string text) {
  const std::string joiner = "\u2060";
  for (std::size_t at = text.find(joiner); at != std::string::npos; at = text.find(joiner))
    text.erase(at, joiner.size());
  return text;
}

// A list photo first, then a pocket: the marks that the list photo puts on the pockets, and what the touch on a
// marked pocket leaves.
struct RefusalCase {
  const char* name;
  // The partner's pockets at the start, which must also be her pockets at the end, as every case
  // is refused.
  Pockets partner;
  std::int64_t touched;
  // One entry for each pocket in order, empty where the pocket would accept the photo.
  std::vector<std::string> reasons;
  // The pocket touched second; it has to be one that `reasons` marks, or the photo would be
  // placed.
  int pocket;
};

TEST_F(PhotoEditTest, AListPhotoMarksThePocketsThatRefuseItAndAMarkedPocketRefusesIt) {
  const std::string type = PhotoUtil::PhotoTypeText;
  const std::string same = PhotoUtil::SamePhotoText;
  const std::string friends = PhotoUtil::FriendsText;
  const std::string none = PhotoUtil::NoSelectedText;
  // With two parameter photos worn, a third may only replace one of them, so pockets 0 and 1 stay
  // unmarked and the empty ones refuse. A second copy of a card may only go where the first copy
  // is. The bond photo belongs to the hero while the partner is being edited, and the last photo's
  // type cannot be worn, so those two are refused everywhere.
  const std::vector<RefusalCase> cases{
      {"a third parameter photo", {kParamA1, kParamB, 0, 0}, kParamC, {"", "", type, type}, 2},
      {"a second copy of a card", {0, kParamA1, 0, 0}, kParamA2, {same, "", same, same}, 0},
      {"another's bond photo", {kAbilA, 0, 0, 0}, kHeroBond, {friends, friends, friends, friends}, 1},
      {"a photo of no type to wear", {0, 0, 0, 0}, kOtherCopy, {none, none, none, none}, 3},
  };
  for (const RefusalCase& refusal : cases) {
    SCOPED_TRACE(refusal.name);
    // The lists are replaced before `Open` so that the panel is set up on this case's photos.
    host.slots = {refusal.partner, {0, 0, 0, 0}};
    Open();
    TapList(refusal.touched);
    Keep(refusal.name);
    EXPECT_THAT(PocketReasons(), ElementsAreArray(refusal.reasons));
    TapPocket(refusal.pocket);
    EXPECT_EQ(host.slots.at(0), refusal.partner);
    // The flag may not be raised by any case, since the same panel serves the whole loop.
    EXPECT_FALSE(panel->isChangeClone);
    EXPECT_THAT(Highlighted(), ElementsAre(false, false, false, false)) << "the selection has ended";
  }
}

TEST_F(PhotoEditTest, APocketThatTheMarksAllowTakesThePhotoAndTheOtherSlotLetsItGo) {
  // The ability photo starts with the hero, while the partner is the slot being edited.
  host.slots = {{kParamA1, 0, 0, 0}, {kAbilA, 0, 0, 0}};
  Open();
  TapList(kAbilA);
  // Pocket 0 is lit although it is taken, because the ability photo may replace the parameter
  // photo there.
  EXPECT_THAT(Highlighted(), ElementsAre(true, true, true, true));
  EXPECT_TRUE(ListCell(kAbilA).currentFrame->IsActive());
  TapPocket(1);
  Keep("placed");
  EXPECT_THAT(host.slots.at(0), ElementsAre(kParamA1, kAbilA, 0, 0));
  EXPECT_THAT(host.slots.at(1), ElementsAre(0, 0, 0, 0)) << "one photo sits once in the party";
  EXPECT_TRUE(panel->isChangeClone);
  // `TouchRect` reports a touch once and resets itself, so the order of these two calls matters.
  EXPECT_TRUE(panel->TouchRect());
  EXPECT_FALSE(panel->TouchRect()) << "read and cleared";
}

TEST_F(PhotoEditTest, ACopyOfAHeldCardReplacesOnlyThatCard) {
  host.slots = {{0, kParamA1, 0, 0}, {0, 0, 0, 0}};
  Open();
  TapList(kParamA2);
  // Pocket 1 alone is lit: it holds kParamA1, and anywhere else the slot would wear two copies of
  // kParameterA.
  EXPECT_THAT(Highlighted(), ElementsAre(false, true, false, false));
  TapPocket(1);
  EXPECT_THAT(host.slots.at(0), ElementsAre(0, kParamA2, 0, 0));
}

TEST_F(PhotoEditTest, APocketFirstMarksTheListPhotosItRefusesButLetsHerOwnPhotosMove) {
  host.slots = {{kParamA1, kParamB, 0, 0}, {0, 0, 0, 0}};
  Open();
  // Choosing the pocket first turns the marks round: now the list's photos show whether this
  // pocket would take them.
  TapPocket(2);
  Keep("a pocket first");
  EXPECT_EQ(ListReason(kParamC), PhotoUtil::PhotoTypeText);
  EXPECT_EQ(ListReason(kAbilA), "");
  EXPECT_EQ(ListReason(kOtherCopy), PhotoUtil::NoSelectedText);
  EXPECT_EQ(ListReason(kHeroBond), PhotoUtil::FriendsText);
  TapList(kParamC);
  EXPECT_THAT(host.slots.at(0), ElementsAre(kParamA1, kParamB, 0, 0)) << "refused";
  EXPECT_FALSE(panel->isChangeClone);

  // The refusal above ended the selection, so the pocket must be chosen again. Had it still been
  // chosen, this tap would have dropped it.
  TapPocket(2);
  // kParamC was refused here as a third parameter photo, but kParamA1 is one of the two already
  // worn. Moving it from pocket 0 to pocket 2 leaves the count at two.
  TapList(kParamA1);
  EXPECT_THAT(host.slots.at(0), ElementsAre(0, kParamB, kParamA1, 0)) << "her own photo moves over";
  TapPocket(3);
  TapList(kAbilA);
  EXPECT_THAT(host.slots.at(0), ElementsAre(0, kParamB, kParamA1, kAbilA));
  EXPECT_TRUE(panel->isChangeClone);
}

TEST_F(PhotoEditTest, TwoPocketsSwapAndTheRemoveEntryEmptiesAPocket) {
  host.slots = {{kParamA1, 0, 0, kAbilA}, {0, 0, 0, 0}};
  Open();
  // Two different pockets in a row exchange their contents, here 11 from pocket 0 and 14 from
  // pocket 3.
  TapPocket(0);
  TapPocket(3);
  EXPECT_THAT(host.slots.at(0), ElementsAre(kAbilA, 0, 0, kParamA1));
  TapPocket(1);
  TapRemove();
  EXPECT_THAT(host.slots.at(0), ElementsAre(kAbilA, 0, 0, kParamA1)) << "an empty pocket stays empty";
  TapPocket(3);
  TapRemove();
  EXPECT_THAT(host.slots.at(0), ElementsAre(kAbilA, 0, 0, 0));
  // The second tap ends the selection without a swap, which other cases use to clear a chosen
  // pocket.
  TapPocket(0);
  TapPocket(0);
  EXPECT_THAT(host.slots.at(0), ElementsAre(kAbilA, 0, 0, 0)) << "the same pocket twice only drops it";
}

// The party editor replaces its working copies when it saves, discards or switches tabs; the panel keeps no list of
// its own, so it edits the new copy.
TEST_F(PhotoEditTest, TheHostsNewListIsTheOneEdited) {
  host.slots = {{0, 0, 0, 0}, {0, 0, 0, 0}};
  Open();
  TapList(kParamB);
  // The photo chosen above stays chosen while the list under it changes. kParamA1 exists only in
  // the new list, so finding it beside kParamB afterwards proves that the panel fetched the list
  // again.
  host.slots = {{kParamA1, 0, 0, 0}, {0, 0, 0, 0}};
  TapPocket(2);
  EXPECT_THAT(host.slots.at(0), ElementsAre(kParamA1, 0, kParamB, 0));
}

// Two pockets of the hero are open; a photo still sits in her third, closed one.
TEST_F(PhotoEditTest, ClosedPocketsAndTheInformationBox) {
  // Replaces the hero's record from the fixture, which had every pocket open.
  Own({.chara_id = kHero, .level = 1, .photo_frame_step = 2});
  host.slots = {{0, 0, 0, 0}, {0, 0, kParamB, 0}};
  host.current = 1;
  Open();
  // The host's party name contains tags, which must appear as plain characters. The joiners are
  // taken out first, as they would make the comparison fail.
  EXPECT_EQ(StripJoiners(Gui().photoDeck.Txt_Party->GetLabel().PlainText()), "<b>隊伍一</b>") << "never markup";
  EXPECT_TRUE(Pocket(2).BaseBlank_Lock->IsActive());
  EXPECT_TRUE(PocketIcon(2).CheckImgDisable());
  EXPECT_TRUE(PocketIcon(2).Marks().imgMarkNotYetReleased->GetNode().IsActive());
  EXPECT_TRUE(Pocket(1).BaseBlank_Plus->IsActive());
  EXPECT_TRUE(Pocket(1).Num_Lv->GetNode().IsActive());
  EXPECT_EQ(Pocket(1).Num_Lv->Text(), "1");
  EXPECT_FALSE(Pocket(3).Num_Lv->GetNode().IsActive());

  const auto& info = Gui().photoDeck;
  TapPocket(1);
  Keep("an empty pocket");
  EXPECT_EQ(info.Num_PhotoPocketLv->Text(), "Lv.1");
  EXPECT_FALSE(info.parameters.at(0).baseValue->GetNode().IsActive()) << "no photo";
  EXPECT_TRUE(info.parameters.at(0).addValue2->GetNode().IsActive());
  EXPECT_EQ(info.parameters.at(0).addValue2->Text(), "x1.00");
  // Drops pocket 1 again; otherwise the next tap would swap it with pocket 2 instead of showing
  // pocket 2 in the box.
  TapPocket(1);

  TapPocket(2);
  EXPECT_EQ(info.Num_PhotoPocketLv->Text(), "未解放");
  // The box still gives the photo's own value for a closed pocket; what disappears is the pocket's
  // share.
  EXPECT_EQ(info.parameters.at(0).baseValue->Text(), "99");
  EXPECT_FALSE(info.parameters.at(0).addValue->GetNode().IsActive()) << "the pocket adds nothing";
  EXPECT_FALSE(info.parameters.at(0).addValue2->GetNode().IsActive());
  // Pocket 2 is still chosen from the taps above, so this one completes a swap.
  TapPocket(0);
  EXPECT_THAT(host.slots.at(1), ElementsAre(kParamB, 0, 0, 0)) << "two pockets swap, even a closed one";
}

// Each pocket's step, on the pocket and for the last pocket in the information box, as her record gives her steps:
// none opens no pocket, one opens the first at its first step, and the most of her table every pocket.
TEST_F(PhotoEditTest, ThePocketsStepsShowFromNoneToTheMost) {
  host.current = 1;
  const struct {
    int steps;
    // The step shown on each pocket, empty where the number is hidden.
    std::vector<std::string> pockets;
    std::string lastInBox;
  } edges[] = {{0, {"", "", "", ""}, "未解放"}, {1, {"1", "", "", ""}, "未解放"}, {4, {"1", "1", "1", "1"}, "Lv.1"}};
  for (const auto& [steps, pockets, lastInBox] : edges) {
    Own({.chara_id = kHero, .level = 1, .photo_frame_step = steps});
    Open();
    std::vector<std::string> shown;
    for (int pocket = 0; pocket < SelPhotoEditCtrl::kPocketCount; ++pocket) {
      const CguiTextCtrl& step = *Pocket(pocket).Num_Lv;
      shown.push_back(step.GetNode().IsActiveInHierarchy() ? step.Text() : "");
    }
    EXPECT_EQ(shown, pockets) << steps << " steps";
    TapPocket(SelPhotoEditCtrl::kPocketCount - 1);
    EXPECT_EQ(Gui().photoDeck.Num_PhotoPocketLv->Text(), lastInBox) << steps << " steps";
    // Drops the last pocket so that the next round begins without a selection.
    TapPocket(SelPhotoEditCtrl::kPocketCount - 1);
  }
}

TEST_F(PhotoEditTest, APanelMadeUnderItsHostStaysThereAndGoesWithIt) {
  // `editor` plays the host: the panel is created with it as parent, and `Init` must not move it
  // elsewhere.
  Node& editor = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Editor");
  const Ref<SelPhotoEditCtrl> hosted = Node::CreatePanel("PhotoEdit", editor).Add<SelPhotoEditCtrl>();
  hosted->Init(SelPhotoEditCtrl::Type::Party);
  EXPECT_EQ(hosted->GetNode().Parent().Get(), &editor);
  editor.Destroy();
  RunFrames();
  // A `Ref` turns false once its object is gone, so this shows that the panel was destroyed along
  // with its parent.
  EXPECT_FALSE(hosted);

  Open();
  EXPECT_TRUE(panel->GetNode().Parent()) << "a panel of its own is put on the canvas";
}

// In the tutorial the icons' pictures take no touches, but a touch on a cell still chooses it.
TEST_F(PhotoEditTest, InTheTutorialATouchOnACellStillChoosesIt) {
  host.slots = {{0, 0, 0, 0}, {0, 0, 0, 0}};
  SelPhotoEditCtrl::SetupParam param = host.Param();
  param.isTutorial = true;
  Open(param);
  TapList(kParamB);
  EXPECT_TRUE(ListCell(kParamB).currentFrame->IsActive());
  TapPocket(2);
  EXPECT_THAT(host.slots.at(0), ElementsAre(0, 0, kParamB, 0));
}

TEST_F(PhotoEditTest, WithoutTheHostsListsTouchesOnlyChooseAndDrop) {
  // An empty parameter has no callbacks, so the panel has no list to write to and falls back to
  // its own text for the party's name.
  Open({});
  EXPECT_EQ(Gui().photoDeck.Txt_Party->Text(), "請記得設置隊伍名字");
  TapList(kParamB);
  TapPocket(0);
  EXPECT_FALSE(panel->isChangeClone);
  TapRemove();
  EXPECT_FALSE(panel->isChangeClone);
}

TEST_F(PhotoEditTest, PhotosInThePartyComeFirstAndThoseNoOneHereMayWearLast) {
  host.slots = {{0, kAbilB, 0, 0}, {kParamC, 0, 0, 0}};
  // The hero is left out of this party, so her bond photo can be worn by no one in it and belongs
  // at the end with kOtherCopy.
  host.charas = {kPartner, kPartnerVariant};
  Open();
  std::vector<std::int64_t> shown;
  // Three rows of four give twelve places for nine entries, the remaining ones being inactive. The
  // cells are looked up through the grid so that `shown` follows the order on screen, whatever the
  // order of `reservePhotoIcon`.
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 4; ++column) {
      const Ref<Node> cell =
          Gui().photoDeck.ScrollView->Items().at(row)->At("Grid"_path).Find(EnginePath(std::to_string(column)));
      const auto* set = FindWhere(Gui().reservePhotoIcon,
                                  [&](const SelPhotoEditCtrl::IconPhotoSet& each) { return each.baseObj == cell; });
      if (set && set->baseObj->IsActive()) shown.push_back(set->iconPhotoCtrl->photoPackData->dataId());
    }
  }
  ASSERT_EQ(shown.size(), 9U) << "the remove entry and the eight photos";
  EXPECT_EQ(shown.front(), 0) << "the remove entry";
  // Only the group's place is fixed: the two photos worn in the party may come in either order,
  // and so may the last two.
  EXPECT_THAT((std::vector(shown.begin() + 1, shown.begin() + 3)), testing::UnorderedElementsAre(kAbilB, kParamC));
  EXPECT_THAT((std::vector(shown.end() - 2, shown.end())), testing::UnorderedElementsAre(kOtherCopy, kHeroBond));
}

TEST_F(PhotoEditTest, EachPartyCategorySortsUnderItsOwnRegister) {
  using SortFilterDefine::RegisterType;
  using SortFilterDefine::SortType;
  SortWindowCtrl& sort = CanvasManager::HdlOpenWindowSortFilter();
  struct Case {
    UserDeckData::Category category;
    RegisterType registerType;
    SortType key;
  };
  // Every category gets a different sort key, so a panel still listening to the previous register
  // would show the wrong one.
  const std::vector<Case> cases{{UserDeckData::Category::NORMAL, RegisterType::PHOTO_DECK, SortType::RARITY},
                                {UserDeckData::Category::PVP, RegisterType::PHOTO_DECK_PVP, SortType::HP},
                                {UserDeckData::Category::TRAINING, RegisterType::PHOTO_DECK_TRAINING, SortType::ATK}};
  for (const Case& each : cases) {
    SelPhotoEditCtrl::SetupParam param = host.Param();
    param.deckCategory = each.category;
    Open(param);
    // Changing the saved key is not enough by itself; `SolutionList` then applies that register,
    // and the panel's key is read after the frames that follow.
    sort.SaveData(each.registerType)->sortType = each.key;
    sort.SolutionList(each.registerType);
    RunFrames();
    EXPECT_EQ(panel->GetSortType(), each.key) << EnumName(each.category);
  }
}

TEST_F(PhotoEditTest, TheChosenPhotoShowsItsLevelWhateverTheListIsSortedBy) {
  using SortFilterDefine::RegisterType;
  using SortFilterDefine::SortType;
  Open();
  SortWindowCtrl& sort = CanvasManager::HdlOpenWindowSortFilter();
  sort.SaveData(RegisterType::PHOTO_DECK)->sortType = SortType::HP;
  sort.SolutionList(RegisterType::PHOTO_DECK);
  RunFrames();
  ASSERT_EQ(panel->GetSortType(), SortType::HP);
  TapList(kParamB);
  // The same text field is read on both icons: the list's cell shows the HP it is sorted by, the
  // box's icon the level and its limit.
  const auto shown = [](const IconPhotoCtrl& icon) { return icon.Marks().textParam->Text(); };
  EXPECT_EQ(shown(*ListCell(kParamB).iconPhotoCtrl), "99") << "the list shows what it is sorted by";
  EXPECT_EQ(shown(*Gui().infoIconPhotoCtrl), "Lv.1/12");
}

TEST_F(PhotoEditTest, TheSizeButtonGoesOneSizeSmallerAndSavesIt) {
  // The size button sends the option to the server, so an answer has to be ready before the tap.
  server.AlwaysAnswer<OptionSetCmd>();
  Open();
  const CguiTextCtrl& label = *Gui().photoDeck.Txt_SizeChange;
  EXPECT_EQ(label.Text(), "特大");
  EXPECT_EQ(Gui().reservePhotoIcon.size() % 4, 0U) << "four to a row";
  Tap(Gui().photoDeck.Btn_SizeChange->GetNode());
  EXPECT_EQ(label.Text(), "大");
  Keep("large");
  EXPECT_EQ(Gui().reservePhotoIcon.size() % 5, 0U);
  ASSERT_TRUE(Answered());
  EXPECT_EQ(DataManager::DmUserInfo().optionData->photoIconSizePartyEdit, 2);
  // From size 2 the taps lead to 1, to 0 and then round to 3.
  for (int k = 0; k < 3; ++k) Tap(Gui().photoDeck.Btn_SizeChange->GetNode());
  EXPECT_EQ(label.Text(), "特大") << "from the smallest back to the largest";
}

}  // namespace

namespace {

// The panel over the sample world's veteran, with her photos' pictures, for her first party's first slot.
class PhotoEditVeteran : public IconTest, public PartyHost {
 protected:
  void SetUp() override {
    IconTest::SetUp();
    if (pictures) gfx::Display::Get().SetTarget({1280, 720});
    CanvasManager::HdlOpenWindowSortFilter().Initialize();
    party = DataManager::DmDeck().GetUserDeckList(UserDeckData::Category::NORMAL).at(0);
    // Both lists are copied out of the deck, so the panel edits this fixture's copies and the deck
    // keeps its own. `current` stays 0, the first slot.
    charas = party->charaIdList;
    slots = party->equipPhotoList;
  }

  const char* pictures = std::getenv("QUORREL_PICTURES");
  Shared<UserDeckData> party;
};

TEST_F(PhotoEditVeteran, ThePocketsShowTheSlotsPhotosAndTheListEveryOwnedOne) {
  SelPhotoEditCtrl& panel = Node::CreatePanel("PhotoEdit").Add<SelPhotoEditCtrl>();
  panel.Init(SelPhotoEditCtrl::Type::Party);
  panel.Setup(Param());
  // Chooses pocket 0 from the start, where `PhotoEditTest::Open` chooses none; the last check
  // relies on it.
  panel.ChangePhotoInfo(0);
  // The icons' pictures have to be there before the screen is saved.
  WaitForPictures();
  RunFrames(30);
  if (pictures) gfx::Display::Get().SavePng(fmt::format("{}/photo-edit-veteran.png", pictures));
  const SelPhotoEditCtrl::GUI& gui = panel.Gui();
  for (int pocket = 0; pocket < SelPhotoEditCtrl::kPocketCount; ++pocket) {
    const Shared<PhotoPackData>& shown = gui.mainIconPhotoCtrl.at(pocket).iconPhotoSet.iconPhotoCtrl->photoPackData;
    EXPECT_EQ(shown->dataId(), slots.at(0).at(pocket)) << pocket;
  }
  EXPECT_FALSE(gui.photoDeck.Txt_None->IsActive());
  EXPECT_TRUE(gui.mainIconPhotoCtrl.at(0).iconPhotoSet.currentFrame->IsActive()) << "the first pocket is chosen";
}

}  // namespace
