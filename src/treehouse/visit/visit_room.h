// VisitRoom: what a visit needs of the room's pieces and characters: the own room (false) or the visited one (true)
// taken down, built from its layout, and told when every model is ready. RoomOfVisits answers it from the parts that
// own the pieces and the characters; the visit plays the tunes through the music window and sends the layout itself.
#pragma once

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
};

class CtrlFurniture;
class RoomCharas;
class TreeHouseStage;

class RoomOfVisits final : public VisitRoom {
 public:
  RoomOfVisits(CtrlFurniture& furniture, RoomCharas& charas, TreeHouseStage& stage)
      : furniture_(furniture), charas_(charas), stage_(stage) {}

  void TakeDown(bool other) override;
  bool Gone(bool other) const override;
  int SetFurniture(bool other) override;
  void SetChara(bool other) override;
  bool Ready(bool other) const override;
  void ChangeStageLight() override;

 private:
  CtrlFurniture& furniture_;
  RoomCharas& charas_;
  TreeHouseStage& stage_;
};

}  // namespace treehouse
