// The plays in which an object flies from friend to friend in a high arc: the kick's ball (BallKick), the catch's
// rubber ball (CatchBall), the badminton's shuttlecock (Badminton) and the battledore's (Hanetsuki). They share one
// flight: each receiver starts her motion shortly before the object arrives, it leaves her toward the next one, and
// the others now and then cheer. The routines differ in the few hooks below.
#pragma once

#include <map>
#include <optional>

#include "picnic/plays/flight_rules.h"
#include "picnic/plays/prop_routine.h"

namespace picnic {

// A thrown object's flight, as the play's own fields hold it; a play without cheers or spin has none.
struct Flight {
  Shared<EffectData>& eff;
  int& no;
  Vec3& spd;
  float& time;
  int* call = nullptr;
  Vec3* rot = nullptr;
};

class ThrownPlay : public PropRoutine {
 public:
  ThrownPlay(PropField& field, GameType play, Flight flight) : PropRoutine(field), play_(play), flight_(flight) {}

  void Advance() override;
  void Clear() override;

 protected:
  // The object's effect now.
  virtual const std::string& ObjectName() const = 0;
  // Where and how high `receiver` takes the object.
  virtual Catching Receive(const Player& receiver) const = 0;
  // The one who receives next, of `players`, after `current`.
  virtual std::optional<Player> ChooseNext(const std::vector<Player>& players, const Player* current);
  // Whether the receiver's hit is due now, and the hit itself.
  virtual bool HitDue(const Player& receiver) const;
  virtual void Hit(std::vector<Player>& players, const Player& receiver) = 0;
  // The object came down at the receive height (at `p`).
  virtual void Land(const std::vector<Player>& players, const Player* receiver, Vec3& p) {
    Dispatch(players, receiver, p);
  }
  // While the stage is swapped: the object's place this frame.
  virtual Vec3 NotReady(Vec3 p);
  // Catch only: the thrower holds the ball; true when this frame's flight is settled.
  virtual bool Holding(const std::vector<Player>& /*players*/, const Player* /*receiver*/, Vec3& /*p*/, float /*h*/) {
    return false;
  }
  // Before the arc to a next receiver is worked out (the battledore draws its stroke).
  virtual void Drawing() {}
  // After a flight has been given to a receiver.
  virtual void Dispatched(bool /*receiver*/) {}
  // The hand props of the play's friends, after the flight.
  virtual void HandProps(const std::vector<Player>& /*players*/) {}
  // The object was made anew.
  virtual void Made() {}

  // The next flight from `p`: to the next receiver, or down to the centre below the ground.
  void Dispatch(const std::vector<Player>& players, const Player* current, Vec3 p);
  // Starts a hit or throw motion; a friend whose hands are free gets the spin effect.
  void StartMotion(const Player& player, CharaMotionDefine::ActKey key, bool spin) const;
  // Those of `others` who stand in a looping motion, who may cheer; `times` random picks of them cheer.
  static std::vector<Player> Loopers(const std::vector<Player>& others);
  void Cheer(const std::vector<Player>& loopers, int times, CharaMotionDefine::ActKey (*call)(bool)) const;
  // Every fifth hit one of the others who stand in a loop cheers.
  void CheerNowAndThen(const std::vector<Player>& players, const Player& hitter,
                       CharaMotionDefine::ActKey (*call)(bool));
  Node& Object() const;

  GameType play_;
  Flight flight_;
};

class BallKick final : public ThrownPlay {
 public:
  explicit BallKick(PropField& field);

 protected:
  const std::string& ObjectName() const override;
  Catching Receive(const Player& receiver) const override;
  bool HitDue(const Player& receiver) const override;
  void Hit(std::vector<Player>& players, const Player& receiver) override;
  Vec3 NotReady(Vec3 p) override;
};

class CatchBall final : public ThrownPlay {
 public:
  explicit CatchBall(PropField& field);

  void Advance() override;
  void Pin() override;

 protected:
  const std::string& ObjectName() const override { return field_.props().catchName; }
  Catching Receive(const Player& receiver) const override;
  std::optional<Player> ChooseNext(const std::vector<Player>& players, const Player* current) override;
  void Hit(std::vector<Player>& players, const Player& receiver) override;
  Vec3 NotReady(Vec3 p) override;
  bool Holding(const std::vector<Player>& players, const Player* receiver, Vec3& p, float h) override;
  void Made() override { field_.props().catchEffReq = -1; }
};

// The rackets or battledores in the friends' hands, by the friend's position key.
class HandProps {
 public:
  HandProps(PropField& field, Vec3 move, Vec3 turn) : field_(field), move_(move), turn_(turn) {}

  // Drops the props of another name (the badminton's colour changed).
  void DropRenamed(const std::string& name);
  // Each friend gets one; at the end of the frame those of friends gone or without a hand go.
  void Give(const std::vector<Player>& players, const std::string& name);
  void Keep(const std::vector<Player>& players);
  void Pin() const;
  void Clear();

 private:
  PropField& field_;
  Vec3 move_;
  Vec3 turn_;
  std::map<int, Shared<EffectData>> eff_;
};

class Badminton final : public ThrownPlay {
 public:
  explicit Badminton(PropField& field);

  void Advance() override;
  void Pin() override { racketEff.Pin(); }
  void Clear() override;

 protected:
  const std::string& ObjectName() const override { return field_.props().shutleName; }
  Catching Receive(const Player& receiver) const override;
  std::optional<Player> ChooseNext(const std::vector<Player>& players, const Player* current) override;
  void Hit(std::vector<Player>& players, const Player& receiver) override;
  void HandProps(const std::vector<Player>& players) override;

 private:
  picnic::HandProps racketEff;
};

class Hanetsuki final : public ThrownPlay {
 public:
  explicit Hanetsuki(PropField& field);

  void Pin() override { hagoEff.Pin(); }
  void Clear() override;

 protected:
  const std::string& ObjectName() const override;
  Catching Receive(const Player& receiver) const override;
  std::optional<Player> ChooseNext(const std::vector<Player>& players, const Player* current) override;
  void Hit(std::vector<Player>& players, const Player& receiver) override;
  void Land(const std::vector<Player>& players, const Player* receiver, Vec3& p) override;
  void Drawing() override;
  void Dispatched(bool receiver) override;
  void HandProps(const std::vector<Player>& players) override;
  void Made() override { field_.props().haneEffTyp = 0; }

 private:
  picnic::HandProps hagoEff;
};

}  // namespace picnic
