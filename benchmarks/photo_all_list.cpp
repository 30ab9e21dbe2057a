// PhotoLists/AllList: the all-list's photo mode over 5,000 owned photos, half of them locked and 200 in parties, beside
// 1,000 accessories, from Setup to the end of the first frame, without drawing: the photos are gathered, sorted by the
// shared sort window and the first rows of icons filled. It must end within a frame (20 ms).
// PhotoLists/AllList/Accessories: the same in the accessory mode, over the 1,000 accessories.
#include <benchmark/benchmark.h>

#include "benchmarks/owned_accessories.h"
#include "chara/photo_list/sel_chara_photo_all_ctrl.h"
#include "data/deck/data_manager_deck.h"
#include "data/mst/mst_photo.h"
#include "data/sort_filter/sort_filter_manager.h"
#include "data/user/data_manager_user_info.h"
#include "tests/support/data/chara_world.h"
#include "tests/support/ui/shell_test.h"
#include "ui/shell/canvas_manager.h"
#include "ui/sort/sort_window_ctrl.h"

namespace {

constexpr int kPhotos = 5000;
constexpr int kCards = 60;
constexpr int kFirstCard = 3001;
constexpr int kPartyPhotos = 200;
constexpr int kSlotsPerParty = 5;
constexpr int kPocketsPerSlot = 4;

class AllListWorld final : public CharaWorld, public Tracked {
 public:
  AllListWorld() {
    std::vector<ORVFW::Mst::MstPhotoData> cards;
    for (int card = 0; card < kCards; ++card) {
      cards.push_back({.id = kFirstCard + card, .rarity = 1, .type = 1 + card % 3, .hpParamLv1 = 99});
    }
    AddRows(cards);
    AddRows(owned_accessories::Rarities());
    AddRows(owned_accessories::Kinds());
    BuildTables();
    InstallShell();
    Node::Create("SortFilter").Add<SortFilterManager>();
    CanvasManager::HdlOpenWindowSortFilter().Initialize();
    DataManager::DmUserInfo().optionData = MakeShared<UserOptionData>();
    Own({.chara_id = kPartner, .level = 1, .photo_frame_step = 4});
    std::vector<Protocol::Photo> photos;
    for (int k = 0; k < kPhotos; ++k) {
      photos.push_back(
          {.photo_id = 1 + k, .item_id = kFirstCard + k * 7 % kCards, .level = 1 + k % 12, .lock_flg = k % 2});
    }
    DataManager::UpdateUserAssetByAssets({.update_photo_list = photos});
    owned_accessories::Own(kPartner);
    // Ten parties of five friends with four photos each.
    std::vector<Protocol::Decks> parties;
    std::int64_t photo = 1;
    for (int party = 0; party * kSlotsPerParty * kPocketsPerSlot < kPartyPhotos; ++party) {
      Protocol::Decks deck{.deck_id = 1 + party};
      for (int slot = 1; slot <= kSlotsPerParty; ++slot) {
        deck.deck.push_back({.deck_idx = slot,
                             .chara_id = kPartner,
                             .photo_id1 = photo,
                             .photo_id2 = photo + 1,
                             .photo_id3 = photo + 2,
                             .photo_id4 = photo + 3});
        photo += kPocketsPerSlot;
      }
      parties.push_back(deck);
    }
    DataManager::DmDeck().UpdateUserDataByServer(parties);
    screen = Node::CreatePanel("SelCharaPhotoAll").Add<SelCharaPhotoAllCtrl>();
    screen->Init();
    RunFrames(2);
  }

  void TestBody() override {}

  void Open(SelCharaPhotoAllCtrl::Mode mode) {
    screen->Setup();
    screen->ChangeMode(mode, true);
    RunFrames(1);
  }

  Ref<SelCharaPhotoAllCtrl> screen;
};

void AllList(benchmark::State& state) {
  AllListWorld world;
  for ([[maybe_unused]] auto iteration : state) world.Open(SelCharaPhotoAllCtrl::Mode::ModePhoto);
  state.counters["shown"] = static_cast<double>(world.screen->Photos().size());
}

void AllListAccessories(benchmark::State& state) {
  AllListWorld world;
  for ([[maybe_unused]] auto iteration : state) world.Open(SelCharaPhotoAllCtrl::Mode::ModeAccessory);
  state.counters["shown"] = static_cast<double>(world.screen->Accessories().size());
}

BENCHMARK(AllList)->Name("PhotoLists/AllList")->Unit(benchmark::kMillisecond);
BENCHMARK(AllListAccessories)->Name("PhotoLists/AllList/Accessories")->Unit(benchmark::kMillisecond);

}  // namespace
