/*
 * Walks a tree of authored entries and appends skinned triangles to `body` or `head`. A map goes
 * through AddEntry, AddFan, AddPlaced and AddShape, and its "use" leads back to AddEntry. The
 * Context gathers placement, binding, palette and lock length on the way down; it is copied at
 * each branch, so a change reaches an entry's members but not its siblings. Spring bones are
 * different: they go into the shared skeleton and stay there.
 */
#include "tools/pack/figures/sculptor.h"

#include "engine/base/collections.h"
#include "engine/base/numbers.h"

namespace figures {
namespace {

// Each nested AddEntry counts, so using a part that is a list of maps takes three levels: the
// name, the list and the map.
constexpr int kDeepestGroup = 32;
constexpr int kLockSides = 4;
constexpr std::pair<std::string_view, Loft::Kind> kLoftKeys[] = {
    {"lathe", Loft::Kind::kLathe}, {"tube", Loft::Kind::kTube}, {"lock", Loft::Kind::kLock}};

Vec2 ReadPair(const Yaml& value, Vec2 usual) {
  const std::vector<float> numbers = value.Floats();
  if (!numbers.empty() && numbers.size() != 2) value.Fail("{} needs two numbers", value.key);
  return numbers.empty() ? usual : Vec2(numbers[0], numbers[1]);
}

int ReadCount(const Yaml& value, int usual) {
  if (!value.IsNull() && value.Int() < 1) value.Fail("{} must be at least 1", value.key);
  return value.IsNull() ? usual : value.Int();
}

// "x y z width depth colour". Without a colour the one before goes on; "~colour" is reached gradually.
Ring ReadRing(const Yaml& item, const Palette& palette, const Ring* before) {
  const std::vector<Yaml> words = item.Words();
  // The first ring has no colour to go on from, so it needs all six words.
  if (words.size() != 6 && (words.size() != 5 || !before)) item.Fail("a ring is x y z, two radii and a colour");
  Ring ring{{words[0].Float(), words[1].Float(), words[2].Float()}, {words[3].Float(), words[4].Float()}};
  if (words.size() == 5) {
    ring.color = before->color;
  } else {
    ring.blends = words[5].text.starts_with('~');
    ring.color = palette.Get(words[5].text.substr(ring.blends ? 1 : 0), item);
  }
  return ring;
}

}  // namespace

// An entry is a list of entries, words that each name a part, or a map with a shape, members or
// both.
void Sculptor::AddEntry(const Yaml& entry, Context context) {
  if (++context.depth > kDeepestGroup) entry.Fail("a part uses itself");
  if (entry.IsList()) {
    for (const Yaml& item : entry.Items()) AddEntry(item, context);
  } else if (!entry.IsMap()) {
    for (const Yaml& name : entry.Words()) {
      const Yaml* part = parts_.Find(name.Text());
      if (!part) name.Fail("there is no part \"{}\"", name.text);
      AddEntry(*part, context);
    }
  } else {
    entry.RequireOnly({"use",  "ball",   "lathe",  "tube",   "lock",  "sides", "square", "steps",
                       "wide", "arc",    "folds",  "face",   "at",    "turn",  "scale",  "mirror",
                       "fan",  "ragged", "length", "colors", "bones", "skirt", "spring"});
    context.palette = context.palette.With(entry["colors"]);
    AddFan(entry, context);
    if (!entry.Find("mirror") || !entry["mirror"].Bool()) return;
    // Negating the first column mirrors across x = 0 in the group's own space, before its
    // placement applies: what sits at x 5 gets a twin at x -5.
    context.placement[0] = -context.placement[0];
    // This sends bindings to the other side's bones. It toggles, so a mirrored member of a
    // mirrored group is back on its own side.
    context.mirrored = !context.mirrored;
    AddFan(entry, context);
  }
}

void Sculptor::AddFan(const Yaml& entry, const Context& context) {
  // From, to and count; without a "fan" there is one copy, unturned.
  const Vec3 fan = ReadVector(entry["fan"], {0, 0, 1});
  // Lengths vary by up to this share either way: 0.1 gives factors from 0.9 to 1.1, and the first
  // copy gets 1.1.
  const float ragged = entry.Find("ragged") ? entry["ragged"].Float() : 0;
  for (int index = 0; index < RoundToInt(fan.z); ++index) {
    const auto place = static_cast<float>(index);
    Context copy = context;
    // The ends are included: "-60 60 5" turns the copies by -60, -30, 0, 30 and 60. The max avoids
    // a division by zero for a single copy. The turn comes before "at" is applied, so the copies
    // swing about the group's origin.
    copy.placement *= glm::mat4_cast(AngleAxis(Lerp(fan.x, fan.y, place / std::max(1.0F, fan.z - 1)), kUp));
    if (entry.Find("length")) copy.length *= entry["length"].Float();
    // The golden angle never repeats a length, and gives neighbours unlike ones.
    copy.length *= 1 + ragged * std::cos(place * 2.4F);
    AddPlaced(entry, std::move(copy));
  }
}

void Sculptor::AddPlaced(const Yaml& entry, Context context) {
  context.placement *=
      ComposeMatrix(ReadVector(entry["at"]), FromEuler(ReadVector(entry["turn"])), ReadVector(entry["scale"], Vec3(1)));
  // The order matters: a spring hangs from the binding just read, the shape is skinned to the
  // spring's bones, and the members inherit the result.
  context.binding = ReadBinding(entry, context);
  if (const Yaml* spring = entry.Find("spring")) context.binding = AddSpring(*spring, context);
  AddShape(entry, context);
  if (const Yaml* members = entry.Find("use")) AddEntry(*members, context);
}

void Sculptor::AddShape(const Yaml& entry, const Context& context) {
  const std::optional<Loft> loft = ReadLoft(entry, context);
  // An entry may be only a group or a spring.
  if (!loft) return;
  Surface shape = SurfaceOf(*loft);
  // The inverse transpose keeps normals at right angles to a surface that is scaled unevenly. It
  // needs an inverse, so no axis may have a scale of 0.
  const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(context.placement)));
  for (Corner& corner : shape) {
    corner.position = context.placement * Vec4(corner.position, 1);
    corner.normal = Normalized(forNormals * corner.normal);
    // Bones are kept in the figure's space, so the skin is found from the placed position.
    corner.skin = context.binding.SkinAt(corner.position, skeleton_);
  }
  // An odd number of mirrors turns triangles inside out. Reversing the whole list turns A B C D E
  // F into F E D C B A, which reverses each winding; the order of the triangles changes as well.
  if (glm::determinant(context.placement) < 0) std::ranges::reverse(shape);
  // "face" is not handed down: each member that belongs to the head says so itself.
  Surface& whole = entry.Find("face") && entry["face"].Bool() ? head : body;
  whole.insert(whole.end(), shape.begin(), shape.end());
}

Binding Sculptor::ReadBinding(const Yaml& entry, const Context& context) {
  const Yaml* names = entry.Find("skirt") ? entry.Find("skirt") : entry.Find("bones");
  if (!names) return context.binding;
  const bool skirt = names->key == "skirt";
  Binding binding{skirt ? Binding::Kind::kSkirt : Binding::Kind::kChain, {}};
  for (const Yaml& name : names->Words()) {
    // Mirroring swaps the sides of a chain's bones, but a skirt keeps its three as written.
    binding.bones.push_back(skeleton_.At(context.mirrored && !skirt ? OtherSide(name.Text()) : name.Text(), name));
  }
  // A chain read here has at least one bone, and AddSpring relies on that when it takes the last.
  if (skirt ? binding.bones.size() != 3 : binding.bones.empty()) names->Fail("that is the wrong number of bones");
  return binding;
}

// [name stiffness, first joint, ..., tip]. The chain hangs from the last bone of the binding in force.
Binding Sculptor::AddSpring(const Yaml& spring, const Context& context) {
  const std::vector<Yaml>& items = spring.Items();
  const std::vector<Yaml> title = items.empty() ? std::vector<Yaml>() : items[0].Words();
  if (items.size() < 3 || title.size() != 2) spring.Fail("a spring is a name and a stiffness, its joints and its tip");
  const auto joint = [&](std::size_t item) { return Vec3(context.placement * Vec4(ReadVector(items[item]), 1)); };
  constexpr float kOffCentre = 4;
  // The side keeps the names of a mirrored pair apart. A spring whose first joint is within 4
  // units of the middle gets none.
  const std::string_view side = std::abs(joint(1).x) < kOffCentre ? "" : joint(1).x > 0 ? "_r" : "_l";

  Binding binding{.bones = {context.binding.bones.back()}};
  // The last item is only the tip: it gives the last bone its reach and makes no bone.
  for (std::size_t item = 1; item + 1 < items.size(); ++item) {
    std::string name = fmt::format("j_osg_{}_{:c}{}", title[0].Text(), static_cast<int>('a' + item - 1), side);
    // Copies of a fan that fall on the same side would share their names, and so end here.
    if (skeleton_.Find(name) >= 0) spring.Fail("there is a bone {} already", name);
    // Each new bone becomes the parent of the next. For "hair", two joints on the right give
    // j_osg_hair_a_r and, below it, j_osg_hair_b_r.
    binding.bones.push_back(skeleton_.Add({std::move(name), binding.bones.back(), joint(item), Quat(),
                                           Spring{joint(item + 1) - joint(item), title[1].Float()}}));
  }
  return binding;
}

std::optional<Loft> Sculptor::ReadLoft(const Yaml& entry, const Context& context) const {
  Loft loft;
  loft.sides = ReadCount(entry["sides"], entry.Find("lock") ? kLockSides : loft.sides);
  // Detail rounds a shape off: a lock's 4 sides become 8 at detail 2. "square" keeps the number as
  // written.
  if (!entry.Find("square") || !entry["square"].Bool()) loft.sides *= detail_;
  loft.wide = ReadVector(entry["wide"], loft.wide);
  loft.arc = ReadPair(entry["arc"], loft.arc);
  loft.folds = ReadPair(entry["folds"], loft.folds);

  if (const Yaml* ball = entry.Find("ball")) {
    const std::vector<Yaml> words = ball->Words();
    if (words.size() != 7) ball->Fail("a ball is x y z, three radii and a colour");
    const auto triple = [&](int at) { return Vec3(words[at].Float(), words[at + 1].Float(), words[at + 2].Float()); };
    // The last argument is three fifths of the sides, rounded to the nearest: 8 sides give 26 / 5
    // = 5.
    loft.rings = BallRings(triple(0), triple(3), context.palette.Get(words[6].Text(), *ball), (loft.sides * 3 + 2) / 5);
    return loft;
  }
  // A ball comes before these, and the first key found decides the shape.
  for (const auto& [key, kind] : kLoftKeys) {
    const Yaml* rings = entry.Find(key);
    if (!rings) continue;
    loft.kind = kind;
    const int steps = ReadCount(entry["steps"], kind == Loft::Kind::kLathe ? 1 : 2);
    // A lathe with one step has corners that are meant.
    loft.steps = steps == 1 && kind == Loft::Kind::kLathe ? 1 : steps * detail_;
    for (const Yaml& item : rings->Items()) {
      Ring ring = ReadRing(item, context.palette, loft.rings.empty() ? nullptr : &loft.rings.back());
      constexpr float kFixedDown = 60;
      if (kind == Loft::Kind::kLock && ring.centre.y > kFixedDown) {
        // Only what lies past 60 is scaled: at length 1.5, a y of 80 becomes 60 + 20 * 1.5 = 90,
        // while 50 stays.
        ring.centre.y = kFixedDown + (ring.centre.y - kFixedDown) * context.length;
      }
      loft.rings.push_back(ring);
    }
    if (loft.rings.size() < 2) rings->Fail("a {} needs at least two rings", key);
    return loft;
  }
  return std::nullopt;
}

}  // namespace figures
