/*
 * Carries out the steps of a visit by passing each to the owner of the furniture, the characters
 * or the lights, with `other` choosing the room. TakeDown only marks the characters, so Gone tells
 * when they have left the list, and Ready when the new models can be shown.
 */
#include "treehouse/visit/visit_room.h"

#include <algorithm>

#include "treehouse/chara/room_charas.h"
#include "treehouse/furniture/ctrl_furniture.h"
#include "treehouse/stage/tree_house_stage.h"

namespace treehouse {

namespace {

// A character whose model is still to come or still loading.
bool Waiting(const CharaCtrl& chara) {
  using State = CharaCtrl::ModelState;
  return !chara.Removed() && (chara.modelState() == State::NONE || chara.modelState() == State::LOADING);
}

}  // namespace

void RoomOfVisits::TakeDown(bool other) {
  furniture_.RemoveAll(other);
  for (const Shared<CharaCtrl>& chara : charas_.Charas(other)) chara->no = -1;
}

bool RoomOfVisits::Gone(bool other) const { return furniture_.IsEmpty(other) && charas_.Charas(other).empty(); }

int RoomOfVisits::SetFurniture(bool other) { return furniture_.SetFurniture(other); }

void RoomOfVisits::SetChara(bool other) { charas_.SetChara(other); }

bool RoomOfVisits::Ready(bool other) const {
  const CharaList& charas = charas_.Charas(other);
  // Waiting passes over a removed character, so one on its way out does not hold the room back.
  return furniture_.IsLoaded(other) && std::ranges::none_of(charas, [](const auto& one) { return Waiting(*one); });
}

void RoomOfVisits::ChangeStageLight() { stage_.ChangeStageLight(); }

}  // namespace treehouse
