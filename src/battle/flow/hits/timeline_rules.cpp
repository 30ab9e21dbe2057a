/*
 * Turns an action's hits, parameters and times into values for the timeline: whom it fells or
 * throws, where the camera looks, how it shakes and where the actor walks. Nothing is kept between
 * calls; NoteDeaths and StepBlowAway write through their reference arguments. NoteDeaths fills the
 * list that DeadFramingOf reads, BlowVelocity gives a speed of the kind that StepBlowAway moves
 * by, and WalkProgress yields the progress that WalkPosition and TurnShare take.
 */
#include "battle/flow/hits/timeline_rules.h"

#include <cmath>
#include <numbers>

#include "battle/rules/buffs/buffs.h"
#include "battle/view/field/camera_rules.h"

namespace battle {

bool AnythingLands(const Action& act) {
  return std::ranges::any_of(act.act, [](const Act& hit) {
    return std::ranges::any_of(hit.tag, [&hit](const Shared<Tag>& tag) {
      // A damage hit is judged by its damage alone; its buff is not looked at when it does 0.
      if (hit.dmg) return tag->hp >= 1;
      return hit.buf && tag->buf && tag->flg > 0 && tag->tag->Stands(false);
    });
  });
}

float EarliestHit(const Action& act) {
  float earliest = kNever;
  for (const Act& hit : act.act) earliest = std::min(earliest, hit.tim);
  return earliest;
}

int ReflectedDamage(const Action& act) {
  // Summed in 64 bits and clamped afterwards, so two reflections of 2000000000 give 2147483647
  // instead of overflowing.
  std::int64_t sum = 0;
  for (const auto& [chr, damage] : act.reflect) sum += damage;
  return static_cast<int>(
      std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool RecoilsFromReflection(const Action& act) {
  return act.actParam->actionParam.attackType != CharaDef::ActionDamageType::FAR && !act.chara->AsEnemy() &&
         act.actParam->motionParam.retreatTime > 0;
}

void NoteDeaths(const Action& act, CharaList& dedChr) {
  for (const Act& hit : act.act) {
    if (!hit.dmg) continue;
    for (const Shared<Tag>& tag : hit.tag) {
      // The list is added to, not cleared, and its size picks the framing in DeadFramingOf, so a
      // target felled by two hits must count once.
      if (tag->flg >= 1 && !Contains(dedChr, tag->tag)) dedChr.push_back(tag->tag);
    }
  }
}

std::optional<DeadFraming> DeadFramingOf(bool alreadyDead, const CharaList& dedChr, bool friendsActor, Vec3 actPos,
                                         const std::function<float(const Chara&)>& hugeX) {
  constexpr Vec3 kPos1 = CameraConst::deadBaseCameraPos1;
  constexpr Vec3 kLok1 = CameraConst::deadBaseCameraLok1;
  if (alreadyDead || dedChr.size() >= 2) {
    const float side = friendsActor ? 1 : -1;
    return DeadFraming{.pos = {kPos1.x, kPos1.y, kPos1.z * side}, .lok = {kLok1.x, kLok1.y, kLok1.z * side}};
  }
  // Tested after the framing of many, which needs no entry in the list; front() below does need
  // one.
  if (dedChr.empty()) return std::nullopt;
  const Chara& fallen = *dedChr.front();
  const float h = hugeX(fallen);
  if (friendsActor)
    return DeadFraming{.pos = actPos + Vec3(3.5F, 0.6F, -2.0F), .lok = fallen.pos + Vec3(h - 1, 1.5F, 0)};
  const Vec3 lok = fallen.pos + Vec3(h, 0.5F, 0);
  // With the fallen at the origin and h = 0, lok is (0, 0.5, 0) and pos is (3.5, 1.6, 3.5), since
  // the negative z is subtracted.
  return DeadFraming{.pos = {deadBaseCameraPos0.x + lok.x, deadBaseCameraPos0.y + lok.y, lok.z - deadBaseCameraPos0.z},
                     .lok = lok};
}

Vec3 BlowVelocity(const CharaDamageParam& dmg, bool playerSide) {
  const Vec3 direction = dmg.blowDirection;
  const Quat turn = FromEuler({direction.x, playerSide ? direction.y : direction.y + 180, direction.z});
  return turn * Vec3(0, 0, dmg.blowSpeed);
}

CharaList Blown(const Act& hit) {
  CharaList blown;
  for (const Shared<Tag>& tag : hit.tag) {
    if (tag->hp < 1 || CheckHuge(tag->tag)) continue;
    Chara* chr = &tag->tag->ModelOwner();
    if (!Contains(blown, chr)) blown.push_back(chr);
  }
  return blown;
}

void StepBlowAway(float& blwTim, Vec3& blwSpd, Vec3& blwPos, float dt) {
  if (blwTim > 0) {
    blwTim -= dt;
    // Runs once, in the frame that uses up the flight time; later frames fail the outer test and
    // just fall.
    if (blwTim <= 0) {
      blwSpd = {};
      blwPos = {0, kBlowDropHeight, 0};
    }
  }
  blwSpd.y += dt * kGravity;
  blwPos += blwSpd * dt;
  if (blwPos.y < 0) blwPos.y = 0;
}

Quake QuakeOf(const CharaActionParam& param, int timeScale) {
  Quake quake{.num = param.quakeNum};
  if (quake.num < 1) return quake;
  // Integer form of two thirds rounded up: 4 shakes become 3, and 1 stays 1, so the division by
  // count is never by zero.
  if (timeScale >= 1) quake.num = (2 * quake.num + 2) / 3;
  const auto count = static_cast<float>(quake.num);
  quake.tim = std::max(param.quakeEndTime - param.quakeStartTime, 0.01F) / count;
  quake.acl = param.quakeWidth / count;
  // For width 6 and 3 shakes, INCREMENT starts at 2 with acl 2, DECREMENT at 6 with acl -2, and
  // other types hold 6.
  switch (param.quakeType) {
    case CharaDef::MonitorQuakeType::INCREMENT:
      quake.pwr = param.quakeWidth / count;
      break;
    case CharaDef::MonitorQuakeType::DECREMENT:
      quake.pwr = param.quakeWidth;
      quake.acl = -quake.acl;
      break;
    default:
      quake.pwr = param.quakeWidth;
      quake.acl = 0;
      break;
  }
  return quake;
}

float WalkProgress(bool retreating, bool standing, float actTim, float retTim, float advanceTime, float retreatTime) {
  if (retreating) {
    if (!standing) return 1;
    return retreatTime > 0 ? 1 - (actTim - retTim) / retreatTime : 0;
  }
  // Not limited to 1 when time runs past the walk; CosineOf clamps it for its callers.
  return advanceTime > 0 ? actTim / advanceTime : 1;
}

namespace {
float CosineOf(float progress) { return std::cos(std::numbers::pi_v<float> * Clamp01(progress)); }
}  // namespace

Vec3 WalkPosition(Vec3 home, Vec3 target, float progress) {
  // The cosine runs from 1 to -1, so this runs from 0 to 1: a progress of 0.25 gives about 0.15.
  const float k = Clamp01((1 - CosineOf(progress)) * 0.5F);
  return home + (target - home) * k;
}

float TravelYaw(Vec3 home, Vec3 target, float baseYaw) {
  const float dx = target.x - home.x;
  const float dz = target.z - home.z;
  if (dx * dx + dz * dz < 0.01F) return baseYaw;
  // Converts radians from the x axis into a yaw in degrees from the z axis: travel along +z gives
  // 0, along +x gives 90.
  return std::atan2(dz, dx) * -57.29578F + 90;
}

// Peaks at 1 halfway and is 0 at both ends.
float TurnShare(float progress) { return 1 - std::abs(CosineOf(progress)); }

}  // namespace battle
