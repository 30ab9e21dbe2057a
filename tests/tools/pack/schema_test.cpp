#include "tools/pack/schema.h"

#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "engine/scene/component.h"
#include "tests/support/temporary_folder.h"

namespace {

using testing::HasSubstr;
using testing::Not;

NAMED_ENUM(Mood, kCalm, kBold = 4);

struct Step {
  std::string say;
  Shared<Step> next;
  RECORD(say, next);
};

struct Plan {
  Mood mood = Mood::kCalm;
  Vec2 at;
  std::array<float, 2> pair{};
  std::vector<Step> steps;
  std::map<Mood, int> weights;
  std::optional<int> limit;
  RECORD(mood, at, pair, steps, weights, limit);
};

struct Lantern : Component {
  float glow = 1;
  std::vector<Plan> plans;
  FIELDS(glow, plans);
  int timesLit = 0;
};
REGISTER_COMPONENT(Lantern);

// Every field is reached, inside containers too, and a record that holds itself is named the second time only.
TEST(PackSchema, DescribesEveryFieldDownToTheMembersOfEnumerations) {
  Plan plan;
  EXPECT_EQ(DescribeType(Value::Of(plan)), R"(type: record (anonymous namespace)::Plan
  mood: integer (anonymous namespace)::Mood 4 signed kCalm=0 kBold=4
  at: floats glm::vec<2, float, (glm::qualifier)0> 8
  pair: list at most 2
    item: float
  steps: list
    item: record (anonymous namespace)::Step
      say: string
      next: optional
        value: record (anonymous namespace)::Step (above)
  weights: map
    key: integer (anonymous namespace)::Mood 4 signed kCalm=0 kBold=4
    value: integer int 4 signed
  limit: optional
    value: integer int 4 signed
)");
}

// What a template may write of a component is there; its other members, which no template reaches, are not.
TEST(PackSchema, ListsTheRegisteredComponentsWithTheirFields) {
  const std::string schema = PackSchema();
  const std::size_t lantern = schema.find("component Lantern: record (anonymous namespace)::Lantern\n");
  ASSERT_NE(lantern, std::string::npos);
  const std::string_view fields(schema.data() + lantern, schema.find("\ncomponent ", lantern) - lantern);
  EXPECT_THAT(fields, HasSubstr("\n  glow: float\n  plans: list\n    item: record (anonymous namespace)::Plan\n"
                                "      mood: integer (anonymous namespace)::Mood 4 signed kCalm=0 kBold=4\n"));
  EXPECT_THAT(fields, Not(HasSubstr("timesLit")));
  EXPECT_THAT(schema, HasSubstr("\nasset texture gfx::Texture\n"));
  EXPECT_EQ(PackSchema(), schema);
}

// The build packs again when the file is newer than the packed content, so an unchanged schema keeps its time.
TEST(PackSchema, IsWrittenOnlyWhenItChanged) {
  const TemporaryFolder folder;
  const std::filesystem::path file = folder / "schema.txt";
  WritePackSchema(file);
  EXPECT_EQ(ReadFile(file), PackSchema());

  const auto long_ago = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
  std::filesystem::last_write_time(file, long_ago);
  WritePackSchema(file);
  EXPECT_EQ(std::filesystem::last_write_time(file), long_ago);

  WriteFile(file, "component Gone\n");
  WritePackSchema(file);
  EXPECT_EQ(ReadFile(file), PackSchema());
  EXPECT_NE(std::filesystem::last_write_time(file), long_ago);
}

}  // namespace
