#include "core/prj_util.h"

#include <charconv>
#include <cmath>

#include <malloc.h>

#include "engine/base/collections.h"
#include "engine/base/numbers.h"
#include "engine/base/utf16.h"
#include "engine/base/waits.h"
#include "engine/scene/world.h"
#include "engine/templates/resources.h"

namespace PrjUtil {
namespace {

constexpr int kNameLength = 10;
constexpr int kPartyNameLength = 15;
constexpr int kRoomNameLength = 20;

struct ReleaseBudget {
  int count = 0;
};

std::string Defused(std::string_view name, int length) {
  return Utf16Prefix(Replace(Replace(name, "<", "＜"), ">", "＞"), length);
}

std::u16string WithoutBracketedPart(std::string_view name) {
  std::u16string units = ToUtf16(name);
  const std::size_t open = units.find(u'【');
  const std::size_t close = units.rfind(u'】');
  if (open < close && close != std::u16string::npos) units.erase(open, close - open + 1);
  return units;
}

int HalfWidth(char16_t unit) {
  const bool wide =
      (unit >= u'Ａ' && unit <= u'Ｚ') || (unit >= u'ａ' && unit <= u'ｚ') || (unit >= u'０' && unit <= u'９');
  return wide ? unit - (u'Ａ' - u'A') : unit;
}

}  // namespace

std::string ModifiedName(std::string_view name) { return Defused(name, kNameLength); }
std::string ModifiedPartyName(std::string_view name) { return Defused(name, kPartyNameLength); }
std::string ModifiedRoomName(std::string_view name) { return Defused(name, kRoomNameLength); }
std::string ModifiedComment(std::string_view comment) { return Replace(comment, " ", "\u3000"); }

std::string Rarity2String(int rarity) {
  constexpr std::array kNames = {"-", "C", "UC", "R", "SR", "SSR"};
  return kNames.at(HasIndex(kNames, rarity) ? rarity : 0);
}

std::string SetRate(double rate) {
  if (!(rate > 0)) return "-";
  // Fifteen significant digits, always written out in full: a rate of a millionth reads 0.000001%, never 1E-06%.
  constexpr int kSignificantDigits = 15;
  const int magnitude = static_cast<int>(std::floor(std::log10(rate)));
  std::string text = fmt::format("{:.{}f}", rate, std::max(0, kSignificantDigits - 1 - magnitude));
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  return text + "%";
}

Color GetColorByCode(std::string_view code) { return Color::Parse(code).value_or(Color::White()); }

std::string HexToStringBytes(std::string_view hexString) {
  const std::string digits = std::string(hexString.size() % 2, '0').append(hexString);
  std::string bytes;
  for (const char* pair = digits.data(); pair != digits.data() + digits.size(); pair += 2) {
    std::uint8_t byte = 0;
    if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2) Fail("the text is not hexadecimal");
    bytes.push_back(static_cast<char>(byte));
  }
  return bytes;
}

int CompareByName(std::string_view itemNameA, std::string_view itemNameB) {
  const std::u16string a = WithoutBracketedPart(itemNameA);
  const std::u16string b = WithoutBracketedPart(itemNameB);
  const auto [inA, inB] = std::ranges::mismatch(a, b);
  const int difference = inA == a.end() || inB == b.end() ? 0 : HalfWidth(*inA) - HalfWidth(*inB);
  return difference != 0 ? difference : Count(a) - Count(b);
}

void ReleaseMemory(int weight) {
  int& count = World::System<ReleaseBudget>().count;
  const int before = std::exchange(count, count + Clamp(weight, 1, Garbagecollection));
  if (before / UnloadUnused != count / UnloadUnused) {
    count -= count % UnloadUnused;
    Resources::ReleaseUnused();
  }
  if (count >= Garbagecollection) {
    count = 0;
    malloc_trim(0);
  }
}

int ReleaseCount() { return World::System<ReleaseBudget>().count; }

Routine Wait(float second) { co_await RealSeconds(second); }

Node& CreateEmptyStretchPanel(Ref<Node> transform, std::string objName) {
  return Node::CreatePanel(std::move(objName), std::move(transform));
}

void ForceShutdown() { World::Current().RequestQuit(); }

}  // namespace PrjUtil
