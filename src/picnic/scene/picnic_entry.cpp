/*
 * Sets up the picnic's state when its scene opens and takes it down when it closes. On opening,
 * the state is reset, the requests are sent, and a routine waits for their answers before it fills
 * the friend and play slots from the server's lists and the player's own packs. On closing, one
 * routine waits for the requests while another drops the models, and the last step empties the
 * icons and lists. The lists in state_ are shared with the plays, and the two built flags tell
 * when they are filled.
 */
#include "picnic/scene/picnic_entry.h"

#include "data/chara/chara_pack_data.h"
#include "data/chara/chara_static_data.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/item/data_manager_item.h"
#include "data/picnic/data_manager_picnic.h"
#include "data/shop/data_manager_shop.h"
#include "engine/base/collections.h"
#include "engine/base/together.h"
#include "engine/base/waits.h"
#include "picnic/loop/slot_locks.h"
#include "picnic/scene/picnic_models.h"
#include "picnic/scene/picnic_screens.h"
#include "picnic/scene/slot_icons.h"
#include "render/chara/chara_model_handle.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"

namespace picnic {

namespace {

using LockStatus = UserFlagData::ReleaseMode::LockStatus;

std::vector<Shared<const PlayPackData>> OwnedPlays() {
  std::vector<Shared<const PlayPackData>> owned;
  const DataManagerPicnic& picnic = DataManager::DmPicnic();
  if (!picnic.PicnicStaticData) return owned;
  for (const PlayTypeData& type : picnic.PicnicStaticData->PlayTypeDataList) {
    // A play type counts as owned when its item is in the static data and the player holds at
    // least one.
    const auto* item = FindWhere(picnic.PicnicStaticData->PlayItemDataList,
                                 [&](const Shared<PlayItemData>& one) { return one->ItemId == type.PlayId; });
    if (!item || DataManager::DmItem().GetUserItemData(type.PlayId).num < 1) continue;
    owned.push_back(MakeShared<const PlayPackData>(PlayPackData{type, *item}));
  }
  StableSort(owned, [](const Shared<const PlayPackData>& a, const Shared<const PlayPackData>& b) {
    const auto key = [](const PlayPackData& p) {
      // Category decides first, then reaction id, then item id: (2, 1, 30) comes before (2, 3,
      // 10).
      return std::tuple(p.Category(), p.item->CharaReactionId, p.item->ItemId);
    };
    return key(*a) < key(*b);
  });
  return owned;
}

}  // namespace

// OnDisableSceneWait empties just the lists and their flags, so charges, energy, tutorial step and
// the chosen play must be reset here, or they would carry over from the last visit.
void PicnicEntry::OnEnableScene() {
  state_.haveCharaPackList.clear();
  for (const auto& [id, cpd] : DataManager::DmChara().GetUserCharaMap()) state_.haveCharaPackList.push_back(cpd);
  state_.havePlayPackList = OwnedPlays();
  state_.charaList.clear();
  state_.playList.clear();
  state_.charaListBuilt = false;
  state_.playListBuilt = false;
  state_.chgChr = nullptr;
  state_.chgPly = nullptr;
  state_.gameType = GameType::Invalid;
  state_.itemGet = ItemGet::kFetch;
  state_.kisekiUpdate = false;
  DataManager::DmPicnic().RequestPicnicGetUserData();
  DataManager::DmShop().RequestGetShopList();
  state_.staminaCharge = false;
  state_.monthlyType = 0;
  state_.tutorial = Tutorial::kCheck;
  state_.energy = 0;
  state_.energyBase = 0;
  state_.chargeList.clear();
  state_.chargeTime = 0;
  state_.chargeIdx = 0;
  state_.foodBuy = 0;
  // Comes after the two requests above, since BuildSlots begins by waiting for their answers.
  Prepare(BuildSlots());
}

Routine PicnicEntry::BuildSlots() {
  // A refusal has been told by the request gate; the slots then show what the picnic's data holds.
  co_await RequestsAnswered();
  // Sent after the wait, so the slots below are built without waiting for its answer.
  DataManager::DmPicnic().RequestPicnicStartTime();
  CalcEnegy();
  BuildCharaSlots();
  BuildPlaySlots();
  const UserFlagData flags = DataManager::DmGameStatus().MakeUserFlagData();
  state_.staminaBuyCharge.value = flags.InformationsFlag.PicnicBuyCharge ? 1 : 0;
  // Set last, when the play slots and the charge setting are ready too.
  state_.charaListBuilt = true;
}

void PicnicEntry::BuildCharaSlots() {
  const auto& server = DataManager::DmPicnic().PicnicDynamicData().CharaDataList;
  UserFlagData flags = DataManager::DmGameStatus().MakeUserFlagData();
  const std::vector<CharaSlotView>& slots = screens_.view().charaSlots;
  for (int no = 1; no <= Count(slots); ++no) {
    const CharaSlotView& slot = slots.at(no - 1);
    const Ref<Node> icon = slot.root;
    // A slot beyond the server's list gets -1 and is locked below: with three entries and five
    // slots, slots 4 and 5 are. A friend the player doesn't own becomes 0, an empty slot that may
    // still be open.
    int id = no <= static_cast<int>(server.size()) ? server.at(no - 1).CharaId : -1;
    Shared<CharaPackData> chara;
    if (id > 0) {
      const auto* owned =
          FindWhere(state_.haveCharaPackList, [id](const Shared<CharaPackData>& c) { return c->id == id; });
      if (owned) {
        chara = *owned;
      } else {
        id = 0;
      }
    }
    const PicnicCharaIconView& holder = slot.icon;
    SetSlotChara(holder, chara);
    for (const Ref<Node>& marker :
         {holder.Remove, holder.Fnt_Selected, holder.Txt_Disable, holder.Current, holder.AEImage_Eff_Change})
      marker->SetActive(false);
    slot.Mark_Lock->GetNode().SetActive(false);

    auto cc = MakeShared<CharaCtrl>();
    cc->no = no;
    // With 0 or -1 in bf the slot stays out of the placed friends that Train::Advance counts.
    cc->bf = cc->af = cc->hid = id;
    cc->icon = icon;
    // Points into the screen's own vector, which must not grow or move while charaList holds the
    // entry.
    cc->slot = &slot;
    cc->chara = chara;
    if (chara) cc->hdl = MakeChara(*state_.field, *chara);
    const LockStatus* flag = SlotReleaseFlag(flags, no);
    // A slot without a release flag is not held back by one; its id alone then decides the lock.
    const bool flagged = flag && *flag != LockStatus::Released;
    cc->lck = id == -1 || flagged ? Lock::kLocked : Lock::kOpen;
    if (chara && chara->staticData) cc->fly = chara->staticData->baseData.isFlyingTypeByHome();
    cc->hand = chara && chara->equipPlayMotion() == CharaClothStatic::PlayMotionType::HandsNotUse;
    state_.charaList.push_back(cc);
  }
}

void PicnicEntry::BuildPlaySlots() {
  const auto& server = DataManager::DmPicnic().PicnicDynamicData().PlayDataList;
  const std::vector<PlaySlotView>& slots = screens_.view().playSlots;
  for (int no = 1; no <= Count(slots); ++no) {
    const PlaySlotView& slot = slots.at(no - 1);
    const Ref<Node> icon = slot.root;
    int id = no <= static_cast<int>(server.size()) ? server.at(no - 1).PlayId : -1;
    const auto* play =
        FindWhere(state_.havePlayPackList, [id](const Shared<const PlayPackData>& one) { return one->PlayId() == id; });
    // A play the player doesn't own leaves the slot empty with 0, while -1 still marks a slot the
    // server didn't list.
    if (id > 0 && !play) id = 0;
    auto pc = MakeShared<PlayCtrl>();
    pc->no = no;
    pc->bf = pc->af = id;
    pc->icon = icon;
    pc->slot = &slot;
    if (play) pc->play = *play;
    ShowPlayIcon(slot, pc->play);
    slot.Current->SetActive(false);
    state_.playList.push_back(pc);
  }
  state_.playListBuilt = true;
}

// Run side by side, so models can go while answers are still on their way.
void PicnicEntry::OnDisableScene() { Conclude(Together(AwaitSent(), DropModels())); }

Routine PicnicEntry::AwaitSent() {
  // A refused request has been told by the request gate; the picnic is left all the same.
  co_await RequestsAnswered();
}

// A model still initializing can't be dropped yet, so the pass is repeated each frame until none
// is left waiting. With five friends and one still loading, four go in the first pass and the
// fifth once it is ready.
Routine PicnicEntry::DropModels() {
  while (true) {
    bool done = true;
    for (const Shared<CharaCtrl>& cc : state_.charaList) {
      cc->ctrl = nullptr;
      cc->chara = nullptr;
      cc->bf = cc->af = -1;
      if (!cc->hdl) continue;
      if (cc->hdl->IsFinishInitialize()) {
        DropModel(*cc);
      } else {
        done = false;
      }
    }
    if (done) co_return;
    co_await NextFrame();
  }
}

// The icons are cleared first because their slots are reached through charaList, which is emptied
// next. It returns true on the first call, as nothing here needs another frame.
bool PicnicEntry::OnDisableSceneWait() {
  for (const Shared<CharaCtrl>& cc : state_.charaList) {
    if (cc->slot) SetSlotChara(cc->slot->icon, nullptr);
  }
  state_.charaList.clear();
  state_.playList.clear();
  state_.haveCharaPackList.clear();
  state_.havePlayPackList.clear();
  state_.charaListBuilt = false;
  state_.playListBuilt = false;
  return true;
}

}  // namespace picnic
