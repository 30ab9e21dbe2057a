// PhotoEdit/Touch: a touch on a photo of the photo equip panel's list and then one on a pocket, which puts the photo
// in, among 5,000 owned photos. Each touch marks the pockets or the list and redraws them, so it has to stay well
// within a frame (3 ms).
#include <benchmark/benchmark.h>

#include "chara/photo/photo_edit_gui.h"
#include "data/mst/mst_photo.h"
#include "data/user/data_manager_user_info.h"
#include "tests/support/data/chara_world.h"
#include "tests/support/ui/shell_test.h"
#include "ui/shell/canvas_manager.h"
#include "ui/sort/sort_window_ctrl.h"

namespace {

constexpr int kPhotos = 5000;
constexpr int kCards = 60;
constexpr int kFirstCard = 3001;

class PhotoEditWorld final : public CharaWorld, public Tracked {
 public:
  // The card rows go in before the tables are built, and the photos before the panel that lists
  // them is set up.
  PhotoEditWorld() {
    std::vector<ORVFW::Mst::MstPhotoData> cards;
    for (int card = 0; card < kCards; ++card) {
      cards.push_back({.id = kFirstCard + card,
                       .rarity = 1,
                       .type = 1 + card % 3,
                       .hpParamLv1 = 99,
                       .hpParamLvMiddle = 150,
                       .hpLvMiddleNum = 10,
                       .hpParamLvMax = 198});
    }
    AddRows(cards);
    BuildTables();
    InstallShell();
    CanvasManager::HdlOpenWindowSortFilter().Initialize();
    DataManager::DmUserInfo().optionData = MakeShared<UserOptionData>();
    Own({.chara_id = kPartner, .level = 1, .photo_frame_step = 4});
    std::vector<Protocol::Photo> photos;
    for (int k = 0; k < kPhotos; ++k) {
      // 7 and 60 share no factor, so any 60 photos in a row cover all 60 cards: photo 1 is of card
      // 3001, photo 2 of 3008, photo 10 of 3004. Ids start at 1 because 0 stands for an empty
      // pocket.
      photos.push_back({.photo_id = 1 + k, .item_id = kFirstCard + k * 7 % kCards, .level = 1 + k % 12});
    }
    DataManager::UpdateUserAssetByAssets({.update_photo_list = photos});
    panel = Node::CreatePanel("PhotoEdit").Add<SelPhotoEditCtrl>();
    panel->Init(SelPhotoEditCtrl::Type::Party);
    // The first callback hands out the address of pockets, the second a copy. As the callbacks
    // also capture this, the world must stay where it was built for as long as the panel may call
    // them.
    panel->Setup({.cbGetEquipPhoto = {this, [this] { return &pockets; }},
                  .cbGetAllEquipPhoto = {this, [this] { return pockets; }},
                  .cbGetCharaPackData = {this, [] { return DataManager::DmChara().GetUserCharaData(kPartner); }},
                  .cbResignEquipPhotoByDataId = {this,
                                                 [this](std::int64_t dataId) {
                                                   // Taking a photo out writes 0 over its id and erases
                                                   // nothing, so the other pockets keep their
                                                   // positions. An id that no pocket holds changes
                                                   // nothing and still returns true.
                                                   std::ranges::replace(pockets, dataId, std::int64_t{0});
                                                   return true;
                                                 }},
                  .CurrentUserPartyId = {this, [] { return std::vector{kPartner}; }}});
    panel->ChangePhotoInfo(SelPhotoEditCtrl::kNoPocket);
    RunFrames(30);
    // The first two photos of the list, as sorted.
    for (const SelPhotoEditCtrl::IconPhotoSet& cell : panel->Gui().reservePhotoIcon) {
      const Shared<PhotoPackData>& photo = cell.iconPhotoCtrl->photoPackData;
      // The null check has to come before IsInvalid. With fewer than two usable cells, listed
      // stays short and the benchmark skips itself.
      if (cell.baseObj->IsActive() && photo && !photo->IsInvalid() && listed.size() < 2) listed.push_back(cell);
    }
  }

  // The fixture's base wants a test body; an empty one lets the benchmark build the world as a
  // plain object.
  void TestBody() override {}

  // The list photo, then the first pocket.
  void Touch(int turn) {
    // Even turns take the first listed photo and odd turns the second, so successive touches offer
    // the same pocket a different photo. at() throws when listed is short, hence the size check
    // before the loop.
    listed.at(turn % 2).iconPhotoCtrl->OnPointerClick();
    panel->Gui().mainIconPhotoCtrl.front().iconPhotoSet.iconPhotoCtrl->OnPointerClick();
  }

  std::vector<std::int64_t> pockets{0, 0, 0, 0};
  Ref<SelPhotoEditCtrl> panel;
  std::vector<SelPhotoEditCtrl::IconPhotoSet> listed;
};

void Touch(benchmark::State& state) {
  PhotoEditWorld world;
  if (world.listed.size() < 2) return state.SkipWithError("the list shows too few photos");
  int turn = 0;
  for ([[maybe_unused]] auto iteration : state) world.Touch(turn++);
  // The id left in the first pocket; 0 here would mean that the touches put nothing in.
  state.counters["placed"] = static_cast<double>(world.pockets.front());
}

BENCHMARK(Touch)->Name("PhotoEdit/Touch")->Unit(benchmark::kMillisecond);

}  // namespace
