/*
 * Fills a fresh account with its profile, gifts, home, parties, quests and loans, and for a
 * veteran adds what the veteran helpers provide. SetUpNewPlayer drives it all on the call's
 * account, and its steps build on each other: characters must be held before they are lent, and
 * the rank must be final before stamina and missions are worked out from it.
 */
#include "sandbox/rules/new_player.h"

#include "data/mst/mst_chara.h"
#include "data/mst/mst_general.h"
#include "data/mst/mst_home.h"
#include "data/mst/mst_item.h"
#include "sandbox/rules/holdings.h"
#include "sandbox/rules/missions.h"
#include "sandbox/rules/present_box.h"
#include "sandbox/rules/quests.h"
#include "sandbox/rules/veteran.h"
#include "sandbox/rules/veteran_missions.h"
#include "sandbox/rules/veteran_photos.h"

namespace sandbox {
namespace {

constexpr int kPartnerId = 1;
constexpr int kHelperSlot = -1;
constexpr int kFirstMasterSkill = 80001;
constexpr int kLoanSlots = 7;
constexpr std::array kTutorialQuests{11, 12, 13, 14};

// Parties of one family differ only in id and number; they start with the same members.
struct DeckFamily {
  const char* name;
  int firstId;
  int count;
  std::array<int, 5> members;
};

// The ids run on from firstId: 1 to 5, then 101, then 201 to 207. Only the first family has a
// helper slot, and since DeckRefusal keeps the number of helper slots, the player cannot add one
// to the others later.
constexpr DeckFamily kDeckFamilies[] = {
    {"隊伍", 1, 5, {kPartnerId, 29, 4, 7, kHelperSlot}},
    {"比試", 101, 1, {kPartnerId, 29, 4, 7, 22}},
    {"道場", 201, 7, {kPartnerId, 29, 4, 7, 22}},  // One for each weekday.
};

void FormDecks(PartyState& party) {
  for (const DeckFamily& family : kDeckFamilies) {
    std::vector<Deck> slots;
    for (const int member : family.members) {
      // The count is taken before the slot is added, so the positions come out as 1 to 5, the
      // range that DeckRefusal accepts.
      slots.push_back({.deck_idx = Count(slots) + 1, .chara_id = member, .wait_skill = 1});
    }
    for (int i = 0; i < family.count; ++i) {
      party.decks.push_back({.deck_id = family.firstId + i,
                             .deck_name = fmt::format("{}{}", family.name, i + 1),
                             .master_skil_id = kFirstMasterSkill,
                             .deck = slots,
                             .tactics_param1 = 1,
                             .tactics_param2 = 1,
                             .tactics_param3 = 1});
    }
  }
}

// The first slot takes anyone; the others take one attribute each.
void LendCharas(Call& call) {
  std::vector<MyHelper>& loans = call.GetAccount().party.loans;
  // Slots are indexed by attribute, so an attribute of 7 or more would make at() throw. A slot
  // keeps chara_id 0 when no held character has its attribute.
  loans.assign(kLoanSlots, {});
  loans.front().chara_id = kPartnerId;
  for (const Chara& chara : call.GetHoldings().charas) {
    MyHelper& slot = loans.at(call.server.master.At(&MstCharaData::id, chara.chara_id).attribute);
    // The first match in holding order gets the slot. The partner is passed over because she
    // already fills the front one.
    if (slot.chara_id == 0 && chara.chara_id != kPartnerId) slot.chara_id = chara.chara_id;
  }
}

void FurnishHome(Call& call) {
  MasterData& master = call.server.master;
  const auto& pieces = master.Rows<MstItemInitfunitureData>();
  for (const MstItemInitfunitureData& piece : pieces) Grant(call, piece.id);
  for (const MstHomePlacementData& place : master.Rows<MstHomePlacementData>()) {
    // Takes a starting piece of the category that the place accepts; a place with none gets no
    // entry and stays bare.
    const auto* fitting = FindWhere(pieces, [&](const MstItemInitfunitureData& piece) {
      return master.At(&MstHomeFurnitureData::id, piece.id).category == place.enableFurnitureCategory;
    });
    if (fitting) call.GetAccount().home.furnitures.push_back({place.positionId, fitting->id});
  }
}

}  // namespace

// The client plays the tutorial on data of its own, so a `new` player already owns what it ends with.
void SetUpNewPlayer(Call& call, PlayerKind kind, std::optional<int> tutorialStep) {
  Account& account = call.GetAccount();
  PlayerInfo& player = account.holdings.player;
  // An explicit step overrides the one that the kind implies, so a `new` player can also start
  // midway or with the tutorial finished.
  const int step = tutorialStep.value_or(kind == PlayerKind::New ? kFirstTutorialStep : kLastTutorialStep);
  if (step > kNameTutorialStep) player.player_name = "旅人";
  player.comment = "請多多指教！";
  player.player_type = 1;
  player.player_rank = 1;
  player.favorite_chara_id = kPartnerId;
  player.created_at = call.now;
  player.tutorial_step = step;
  if (step == kLastTutorialStep) account.profile.tutorial_finished_at = call.now;

  for (const auto& gift : call.server.master.Rows<MstItemInitpresentData>()) Grant(call, gift.itemId, gift.num);
  FillStartingBox(call);
  FurnishHome(call);
  FormDecks(account.party);
  UpdateQuests(call);
  // Writes 1 for the tutorial quests and 0 for the rest. It must come after UpdateQuests, as it
  // touches only records that exist, and before MakeVeteran, whose clears it would wipe.
  for (Quest& quest : account.quest.progress) quest.clear_num = Contains(kTutorialQuests, quest.quest_id);
  if (kind == PlayerKind::Veteran) MakeVeteran(call);

  // Lends from the characters held by now, so it follows the gifts and MakeVeteran.
  LendCharas(call);
  if (kind == PlayerKind::Veteran) ArrangeVeteranPhotos(call);
  // The limit depends on the rank, so this waits until MakeVeteran can no longer change it.
  player.stamina = call.server.master.At(&MstLevelData::level, player.player_rank).staminaLimit;
  player.stamina_updated_at = call.now;
  // Brings standings such as rank and character count up to what was just given, before the
  // veteran's missions are recorded.
  MeasureMissions(call);
  if (kind == PlayerKind::Veteran) RecordVeteranMissions(call);
}

}  // namespace sandbox
