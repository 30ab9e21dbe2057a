// VisitRoom: what a visit needs of the room's pieces, characters and tunes: the own room (false) or the visited one
// (true) taken down, built from its layout, and told when every model is ready. The parts that own the pieces and
// the characters answer it; until they do, UnbuiltVisitRoom says so at each call.
#pragma once

#include <optional>
#include <vector>

#include "data/tree_house/tree_house_room.h"

namespace treehouse {

class VisitRoom {
 public:
  virtual ~VisitRoom() = default;

  // Marks every piece and character of the room for removal (their number becomes -1).
  virtual void TakeDown(bool other) = 0;
  // No piece nor character of the room is left.
  virtual bool Gone(bool other) const = 0;
  // Builds the room's pieces from its layout; the furniture id of its tune, 0 without one.
  virtual int SetFurniture(bool other) = 0;
  virtual void SetChara(bool other) = 0;
  // Every piece has its model, and every character's model has finished setting up.
  virtual bool Ready(bool other) const = 0;
  // The stage's lights for the pieces now present.
  virtual void ChangeStageLight() = 0;
  // The own room's layout when it differs from the one last saved, so that a visit sends it first.
  virtual std::optional<std::vector<TreeHouseFurnitureMapping>> ChangedLayout() = 0;
  // Plays a tune by its furniture id: 0 is the room's default.
  virtual void ChangeBgm(int furnitureId) = 0;
  // The own room's tune, played again when a visit ends.
  virtual int PlayBgm() const = 0;
};

// Until the room's pieces, characters and music are built: each call says which class will answer it.
class UnbuiltVisitRoom final : public VisitRoom {
 public:
  void TakeDown(bool other) override;
  bool Gone(bool other) const override;
  int SetFurniture(bool other) override;
  void SetChara(bool other) override;
  bool Ready(bool other) const override;
  void ChangeStageLight() override;
  std::optional<std::vector<TreeHouseFurnitureMapping>> ChangedLayout() override;
  void ChangeBgm(int furnitureId) override;
  int PlayBgm() const override;
};

}  // namespace treehouse
