/*
 * Moves, emits and draws particles as flat quads. LateUpdate passes the frame's time to Simulate,
 * which cuts it into short steps; each Step ages and moves the particles, drops the dead ones and
 * spawns those that AdvanceEmission says are due. Positions are kept in the world or in the node's
 * space, by worldSpace, and ToWorld bridges the two for drawing and bounds. Play and Stop reach
 * every system below the node, while the private Start resets the clock of one.
 */
#include "engine/render/particle_system.h"

#include <glm/gtc/constants.hpp>

#include "engine/base/collections.h"
#include "engine/base/frame_time.h"
#include "engine/base/numbers.h"
#include "engine/scene/world.h"

namespace gfx {
namespace {

constexpr float kLongestStep = 1.0F / 20;
// A looping round of length 0 would never use up the time in AdvanceEmission, and its loop would
// not end.
constexpr float kShortestRound = 0.01F;

// Effects have a source of their own, so that adding one changes none of the game's random decisions.
struct Seeds {
  // Each start takes the next number as its seed, so the order in which systems start decides how
  // they look.
  std::uint64_t next = 1;
};

template <class T>
T OverLife(const std::vector<T>& values, const Particle& particle, T neutral) {
  if (values.empty()) return neutral;
  // The values are spread evenly over the life: with three of them, a quarter of the way through
  // gives place 0.5, halfway between the first and the second.
  const float place = InverseLerp(0, particle.lifetime, particle.age) * static_cast<float>(values.size() - 1);
  return Lerp(values.at(FloorToInt(place)), values.at(CeilToInt(place)), place - std::floor(place));
}

// Evenly spread over the directions within that angle of +y.
Vec3 DirectionWithin(float degrees, RandomSource& random) {
  // Equal slices of height on a sphere have equal areas, so an even choice of height spreads the
  // directions evenly; an even choice of angle would crowd them around +y.
  const float up = random.Range(std::cos(glm::radians(degrees)), 1.0F);
  const float around = random.Range(0.0F, glm::two_pi<float>());
  const float across = std::sqrt(std::max(0.0F, 1 - up * up));
  return {across * std::cos(around), up, across * std::sin(around)};
}

}  // namespace

REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::Play() {
  for (const auto& system : GetNode().GetAllInChildren<ParticleSystem>()) system->Start();
}

// Only emission ends; the particles that are out live on until their lifetime is over.
void ParticleSystem::Stop() {
  for (const auto& system : GetNode().GetAllInChildren<ParticleSystem>()) system->emitting_ = false;
}

void ParticleSystem::StopAndClear() {
  Stop();
  for (const auto& system : GetNode().GetAllInChildren<ParticleSystem>()) system->particles_.clear();
}

void ParticleSystem::Simulate(float seconds) {
  // A frame of 0.12 seconds becomes 3 steps of 0.04. Without time passing there are no steps.
  const int steps = CeilToInt(seconds / kLongestStep);
  for (int step = 0; step < steps && IsPlaying(); ++step) Step(seconds / static_cast<float>(steps));
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (playOnEnable) Start();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  emitting_ = false;
  particles_.clear();
}

void ParticleSystem::LateUpdate() {
  Simulate((unscaledTime ? FrameTime::UnscaledDelta() : FrameTime::Delta()) * timeScale);
}

Bounds ParticleSystem::WorldBounds() {
  Bounds centers;
  float largest = 0;
  for (const Particle& particle : particles_) {
    centers.Include(particle.position);
    largest = std::max(largest, particle.size * OverLife(sizeOverLife, particle, 1.0F));
  }
  if (centers.IsEmpty()) return {};
  const Bounds world = centers.Transformed(ToWorld());
  // Half a square's diagonal is 0.71 of its size, so a margin of the full size covers the corners
  // at any turn.
  const float margin = largest * Scale() * std::max(1.0F, stretch);
  return {world.min - margin, world.max + margin};
}

void ParticleSystem::Draw(const View& view, int part) {
  const Mat4 toWorld = ToWorld();
  // The rows of the view's rotation are the eye's axes in the world; transposing makes them
  // columns to pick from.
  const Mat4 eyeAxes = glm::transpose(view.viewMatrix);
  const Vec3 right = facing == Facing::kGround ? GetNode().Right() : Vec3(eyeAxes[0]);
  const Vec3 up = facing == Facing::kGround ? GetNode().Forward() : Vec3(eyeAxes[1]);
  const float scale = Scale();

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  for (const Particle& particle : particles_) {
    const Vec3 velocity = toWorld * Vec4(particle.velocity, 0);
    // Turns `along` onto the velocity as seen on the quad's plane: one that points along `right`
    // gives -90 degrees, which makes `along` equal to `right`.
    const float turn = facing == Facing::kVelocity ? std::atan2(-glm::dot(velocity, right), glm::dot(velocity, up))
                                                   : glm::radians(particle.angle);
    const float width = particle.size * OverLife(sizeOverLife, particle, 1.0F) * scale;
    const Vec3 across = (right * std::cos(turn) + up * std::sin(turn)) * width;
    const Vec3 along = (up * std::cos(turn) - right * std::sin(turn)) * width * stretch;
    const Vec3 center = toWorld * Vec4(particle.position, 1);
    Color tint = particle.color * OverLife(colorOverLife, particle, Color::White());
    tint.a *= OverLife(alphaOverLife, particle, 1.0F);

    const auto first = static_cast<std::uint32_t>(vertices.size());
    // Two triangles share the diagonal from the first corner to the third: the second particle
    // starts at vertex 4 and uses 4, 5, 6 and 4, 6, 7.
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
      vertices.push_back({center + across * (uv.x - 0.5F) + along * (uv.y - 0.5F), kUp, uv, PackColor(tint)});
    }
  }
  // The corners are in the world already, so no node matrix is passed.
  Use(MaterialOfPart(part), view, Mat4());
  buffer_.SetVertices<Vertex>(vertices, Vertex::Layout());
  buffer_.SetIndices(indices);
  buffer_.Draw(0, Count(indices));
}

Shared<Material> ParticleSystem::DefaultMaterial() {
  const auto material = MakeShared<Material>("particle");
  material->blend = blend;
  material->SetTexture("_MainTex", texture ? texture : TextureOfLook(look));
  return material;
}

void ParticleSystem::Start() {
  // A system that still emits goes on undisturbed. `emitting_` is not touched when the component
  // is not running.
  if (!IsRunning() || std::exchange(emitting_, true)) return;
  random_ = SeededRandom(World::System<Seeds>().next++);
  // Time below zero is the delay: it passes in AdvanceEmission without adding to the rate's share.
  time_ = -delay;
  owed_ = 0;
  // Runs through the delay and then one longest lifetime, so that the first picture shows a loop
  // in full flow.
  if (loop && prewarm) Simulate(delay + std::max(lifetime.x, lifetime.y));
}

void ParticleSystem::Step(float seconds) {
  // Gravity points down in the world, so for particles in the node's space it is turned back by
  // the node's rotation. In the world the scale has to be applied here; otherwise the node's
  // matrix brings it.
  const Vec3 pull = worldSpace ? -kUp * gravity * Scale() : glm::conjugate(GetNode().Rotation()) * -kUp * gravity;
  // The exponential makes drag independent of the step: two steps of 0.02 slow as much as one of
  // 0.04.
  const float slowing = std::exp(-drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + pull * seconds) * slowing;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  // The dead are gone by now, so their places are free. What is due beyond maxParticles is
  // dropped, not put off.
  for (int due = AdvanceEmission(seconds); due > 0 && Count(particles_) < maxParticles; --due)
    particles_.push_back(Spawn());
}

int ParticleSystem::AdvanceEmission(float seconds) {
  const float round = std::max(duration, kShortestRound);
  int due = 0;
  // Each pass covers the time up to the end of the round at most. With a round of 1, a time of
  // 0.98 and a step of 0.05, the first pass emits for 0.02; a loop then starts again at 0 and
  // emits for the other 0.03.
  while (emitting_ && seconds > 0) {
    const float end = time_ + seconds;
    for (const Burst& burst : bursts) {
      // A burst set at or past the end of the round is moved to just before it, so that it still
      // fires. The interval includes its start but not its end, so a burst on the border of two
      // steps fires once.
      const float at = std::min(burst.time, std::nextafter(round, 0.0F));
      if (at >= time_ && at < end) due += burst.count;
    }
    owed_ += rate * (Clamp(end, 0.0F, round) - Clamp(time_, 0.0F, round));
    seconds = end - round;
    time_ = seconds >= 0 ? 0 : end;
    emitting_ = loop || seconds < 0;
  }
  // The fraction is carried over: at a rate of 10 and steps of 0.05, half a particle is owed each
  // time, and one comes every second step.
  const float whole = std::floor(owed_);
  owed_ -= whole;
  return due + TruncateToInt(whole);
}

Particle ParticleSystem::Spawn() {
  const auto pick = [this](Vec2 range) { return random_.Range(range.x, range.y); };
  Vec3 direction = kUp;
  Vec3 position;
  switch (emitter) {
    case Emitter::kSphere:
      direction = DirectionWithin(180, random_);
      // Volume grows with the cube of the radius, so the cube root fills the sphere evenly: 0.125
      // lands at half the radius.
      position = direction * radius * std::cbrt(random_.Value());
      break;
    case Emitter::kCircle:
      direction = AngleAxis(pick({0, 360}), kForward) * kUp;
      position = direction * radius;
      break;
    case Emitter::kCone:
      direction = DirectionWithin(coneAngle, random_);
      // Placed on the side to which the particle flies, so that paths spread from the axis. The
      // square root fills the disc evenly, as its area grows with the square of the radius.
      position = Normalized(Vec3(direction.x, 0, direction.z)) * radius * std::sqrt(random_.Value());
      break;
    case Emitter::kBox:
      position = (Vec3{random_.Value(), random_.Value(), random_.Value()} - 0.5F) * boxSize;
      break;
  }
  const Mat4 toSimulation = worldSpace ? GetNode().WorldMatrix() : Mat4();
  // The 1 lets the node's translation act on the position, the 0 keeps it out of the velocity. The
  // braces are evaluated from top to bottom, so reordering the fields changes what a seed
  // produces.
  return {.position = toSimulation * Vec4(position, 1),
          .velocity = toSimulation * Vec4(direction * pick(speed), 0),
          .color = colors.empty() ? Color::White() : random_.Pick(colors),
          .size = pick(size),
          .angle = pick(angle),
          .spin = pick(spin),
          .lifetime = pick(lifetime)};
}

float ParticleSystem::Scale() const {
  const Vec3 scale = glm::abs(GetNode().WorldScale());
  return std::max(scale.x, scale.y);
}

Mat4 ParticleSystem::ToWorld() const { return worldSpace ? Mat4() : GetNode().WorldMatrix(); }

}  // namespace gfx
