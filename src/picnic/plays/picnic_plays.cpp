/*
 * Chooses the picnic's play, names its props and drives the nine prop routines through the scene's
 * life. SetGameType writes its results into the shared PicnicState, and the routines pick up
 * changed names there at their next Advance. All routines share one PropField, and through it the
 * state and the random source. Advance runs in the frame step and Pin in the late step; Clear has
 * to come before the props are reset, because the props hold the only route to effects that are
 * still alive.
 */
#include "picnic/plays/picnic_plays.h"

#include <algorithm>

#include "data/chara/chara_pack_data.h"
#include "data/data_manager.h"
#include "data/picnic/data_manager_picnic.h"
#include "engine/base/random.h"
#include "picnic/chara/play_choice.h"
#include "picnic/plays/field_plays.h"
#include "picnic/plays/thrown_plays.h"

namespace picnic {

// The field keeps a reference to the pointer `random_`, not to the source behind it, so a later
// SetRandom reaches every routine.
PicnicPlays::PicnicPlays(PicnicState& state) : state_(state), random_(&GameRandom()), field_(state, random_) {
  // In the order the frame runs them.
  routines_.push_back(std::make_unique<BallKick>(field_));
  routines_.push_back(std::make_unique<CatchBall>(field_));
  routines_.push_back(std::make_unique<Badminton>(field_));
  routines_.push_back(std::make_unique<Kenkenpa>(field_));
  routines_.push_back(std::make_unique<Balloon>(field_));
  routines_.push_back(std::make_unique<Hanetsuki>(field_));
  routines_.push_back(std::make_unique<Train>(field_));
  routines_.push_back(std::make_unique<FireWork>(field_));
  routines_.push_back(std::make_unique<Snow>(field_));
}

PicnicPlays::~PicnicPlays() = default;

void PicnicPlays::SetGameType() {
  const DataManagerPicnic::PicnicDynamic& picnic = DataManager::DmPicnic().PicnicDynamicData();
  // Only friends whose pack is also in the stage's list count, so an entry that has not been
  // loaded does not make a play possible.
  const int placed = static_cast<int>(std::ranges::count_if(picnic.CharaDataList, [this](const auto& entry) {
    return std::ranges::any_of(state_.haveCharaPackList,
                               [&entry](const Shared<CharaPackData>& c) { return c->id == entry.CharaId; });
  }));
  PlayItems items;
  for (const auto& entry : picnic.PlayDataList) {
    const auto owned = std::ranges::find_if(
        state_.havePlayPackList, [&entry](const Shared<const PlayPackData>& p) { return p->PlayId() == entry.PlayId; });
    if (owned == state_.havePlayPackList.end() || !(*owned)->item) continue;
    const PlayItemData& item = *(*owned)->item;
    items.Add(item.GetCategory(), item.CharaReactionId, item.AttributeId);
  }
  state_.gameType = ChoosePlay(Candidates(placed, items), !state_.snowEffName.empty(), !state_.fwEffName.empty(),
                               state_.requestGame, *random_);
  // A request holds for one choice only.
  state_.requestGame = GameType::Invalid;

  PropNames names = NamePropsOf(items, *random_);
  PlayProps& props = state_.props;
  props.catchName = std::move(names.catchName);
  props.racketName = std::move(names.racketName);
  props.shutleName = std::move(names.shutleName);
  props.kenpaName = std::move(names.kenpaName);
  // The list grows but does not shrink here, since a dropped entry could still own an effect. With
  // three entries and one name, the other two get an empty name, and Balloon destroys their
  // effects at its next Advance.
  if (props.balon.size() < names.balloons.size()) props.balon.resize(names.balloons.size());
  for (size_t i = 0; i < props.balon.size(); ++i) {
    props.balon[i].name = i < names.balloons.size() ? names.balloons[i] : std::string();
  }
}

void PicnicPlays::CtrlGame() {
  for (const std::unique_ptr<PropRoutine>& routine : routines_) routine->Advance();
}

void PicnicPlays::OnEnableScene() {
  for (const std::unique_ptr<PropRoutine>& routine : routines_) routine->Clear();
  // Assigned in place, so the pointers that the thrown plays took into the props stay valid.
  state_.props = {};
}

bool PicnicPlays::Update() {
  CtrlGame();
  return true;
}

void PicnicPlays::LateUpdate() {
  for (const std::unique_ptr<PropRoutine>& routine : routines_) routine->Pin();
}

void PicnicPlays::OnDisableScene() {
  for (const std::unique_ptr<PropRoutine>& routine : routines_) routine->Clear();
  // Balloon::Clear walks these entries to destroy their effects, so the list is emptied only
  // afterwards.
  state_.props.balon.clear();
}

}  // namespace picnic
