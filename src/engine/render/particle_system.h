// ParticleSystem: emits small pictures and moves them, in game time, whether or not they are drawn.
#pragma once

#include "engine/base/random.h"
#include "engine/render/particle_looks.h"
#include "engine/render/renderer.h"

namespace gfx {

// Where particles start, and which way they fly: outwards from a ball or from a ring in the xy plane, up (+y) within a
// cone, or up from anywhere in a box.
NAMED_ENUM(Emitter, kSphere, kCircle, kCone, kBox);
// What a particle's picture lies flat against; kVelocity faces the camera and points the way it flies.
NAMED_ENUM(Facing, kCamera, kVelocity, kGround);

struct Burst {
  float time = 0;
  int count = 0;
  RECORD(time, count);
};

struct Particle {
  Vec3 position;
  Vec3 velocity;
  Color color;
  float size = 0;
  float angle = 0;
  float spin = 0;
  float age = 0;
  float lifetime = 0;
};

// Sizes, speeds and distances are in the node's units, so scaling the node scales the effect. A Vec2 is a range from
// which each particle draws. Play and Stop include the systems below this one; hiding it drops its particles.
class ParticleSystem final : public Renderer {
 public:
  // Starts over, unless it is still emitting. A hidden system does not start.
  void Play();
  // The living particles run their course.
  void Stop();
  void StopAndClear();
  // While it emits or has particles.
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }
  const std::vector<Particle>& Particles() const { return particles_; }
  // Moves time on at once.
  void Simulate(float seconds);

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  Bounds WorldBounds() override;
  void Draw(const View& view, int part) override;

  bool playOnEnable = true;
  float delay = 0;
  // Of one round of emitting.
  float duration = 1;
  bool loop = false;
  // A looping system starts as if it had been running.
  bool prewarm = false;
  float timeScale = 1;
  // Runs on while the game's clock is paused, as the answer to a touch does.
  bool unscaledTime = false;
  // For each second.
  float rate = 0;
  std::vector<Burst> bursts;
  int maxParticles = 500;

  Emitter emitter = Emitter::kSphere;
  float radius = 0;
  // From the cone's axis to its side.
  float coneAngle = 25;
  Vec3 boxSize{1};
  // Particles stay behind when the node moves on.
  bool worldSpace = false;

  Vec2 lifetime{1};
  Vec2 speed{1};
  Vec2 size{0.2F};
  Vec2 angle;
  // Degrees for each second.
  Vec2 spin;
  // Each particle takes one of them; white when there are none.
  std::vector<Color> colors;
  // Downwards in the world.
  float gravity = 0;
  // How fast the speed dies away: by e to this power in each second.
  float drag = 0;
  // Factors, spread evenly over a particle's life.
  std::vector<float> sizeOverLife;
  std::vector<float> alphaOverLife = {1, 1, 0};
  std::vector<Color> colorOverLife;

  Facing facing = Facing::kCamera;
  // Height over width.
  float stretch = 1;
  // These three make the material, unless it is given one.
  ParticleLook look = ParticleLook::kGlow;
  Shared<Texture> texture;
  Blend blend = Blend::kAlpha;

  DERIVED_FIELDS(Renderer, playOnEnable, delay, duration, loop, prewarm, timeScale, unscaledTime, rate, bursts,
                 maxParticles, emitter, radius, coneAngle, boxSize, worldSpace, lifetime, speed, size, angle, spin,
                 colors, gravity, drag, sizeOverLife, alphaOverLife, colorOverLife, facing, stretch, look, texture,
                 blend);

 private:
  Shared<Material> DefaultMaterial() override;
  void Start();
  void Step(float seconds);
  // How many particles the next `seconds` bring.
  int AdvanceEmission(float seconds);
  Particle Spawn();
  float Scale() const;
  Mat4 ToWorld() const;

  std::vector<Particle> particles_;
  SeededRandom random_{0};
  bool emitting_ = false;
  // Within the round; below 0 during the delay.
  float time_ = 0;
  float owed_ = 0;
  TriangleBuffer buffer_;
};

}  // namespace gfx
