// The profile, the options and the user flags.
#include <algorithm>

#include "engine/base/text.h"
#include "engine/base/utf16.h"
#include "sandbox/frame/request_bounds.h"
#include "sandbox/rules/holdings.h"
#include "sandbox/rules/new_player.h"
#include "sandbox/rules/words.h"

namespace sandbox {
namespace {

constexpr int kLongestName = 10;
constexpr int kLongestComment = 50;
constexpr int kAvatarCount = 2;
constexpr int kOptionCount = 57;
constexpr int kEveryCategory = 0;

// A name of nothing but blanks, ideographic spaces among them, names no one.
bool IsBlank(const std::string& name) { return Trim(Replace(name, "\u3000", " ")).empty(); }

// A name is written in full-width characters, as the name entry asks: no ASCII letter, digit, sign or blank, and
// none of the half-width forms (katakana, hangul, signs).
bool IsFullWidth(const std::string& name) {
  return std::ranges::none_of(ToCodePoints(name), [](char32_t point) {
    return point < 0x80 || (point >= 0xFF61 && point <= 0xFFDC) || (point >= 0xFFE8 && point <= 0xFFEE);
  });
}

// A profile that keeps its name, as a step's save does, is not judged by it.
bool IsAcceptableName(const std::string& wanted, const std::string& held) {
  if (wanted == held) return true;
  return !IsBlank(wanted) && IsFullWidth(wanted) && IsAcceptable(wanted, kLongestName) && !IsReserved(wanted);
}

// The request is a whole profile, of which only the fields that a player may choose count.
void OnPlayerInfoChange(Call& call, const PlayerInfoChangeRequest& request, PlayerInfoChangeResponse& response) {
  const PlayerInfo& wanted = request.playerInfo;
  PlayerInfo& player = call.GetHoldings().player;

  response.result_name = IsAcceptableName(wanted.player_name, player.player_name);
  if (response.result_name) player.player_name = wanted.player_name;
  response.result_comment = IsAcceptable(wanted.comment, kLongestComment);
  if (response.result_comment) player.comment = wanted.comment;

  Require(wanted.player_type >= 1 && wanted.player_type <= kAvatarCount, "形象不正確");
  player.player_type = wanted.player_type;
  if (wanted.favorite_chara_id != player.favorite_chara_id) {
    player.favorite_chara_id = OwnedChara(call, wanted.favorite_chara_id).chara_id;
  }
  if (player.birthday == 0) player.birthday = wanted.birthday;

  Require(wanted.tutorial_step >= 0 && wanted.tutorial_step <= kLastTutorialStep, "教學進度不正確");
  if (wanted.tutorial_step == kLastTutorialStep && player.tutorial_step != kLastTutorialStep) {
    call.GetAccount().profile.tutorial_finished_at = call.now;
  }
  player.tutorial_step = wanted.tutorial_step;

  // Also when nothing changed: the client shows what comes back.
  response.assets.player_info = Share(player);
}
SERVE(PlayerInfoChange);

void OnOptionGet(Call& call, const OptionGetRequest&, OptionGetResponse& response) {
  response.optionList = call.GetAccount().profile.options;
}
SERVE(OptionGet);

void OnOptionSet(Call& call, const OptionSetRequest& request, OptionSetResponse&) {
  Require(Count(request.optionList) == kOptionCount, "設定內容不正確");
  call.GetAccount().profile.options = request.optionList;
}
SERVE(OptionSet);

void OnNewFlgGetList(Call& call, const NewFlgGetListRequest& request, NewFlgGetListResponse& response) {
  response.new_flg_list = Where(call.GetAccount().profile.flags, [&](const NewFlg& flag) {
    return request.category == kEveryCategory || flag.category == request.category;
  });
}
SERVE(NewFlgGetList);

void OnNewFlgUpdate(Call& call, const NewFlgUpdateRequest& request, NewFlgUpdateResponse& response) {
  const std::size_t most = MostFlags(call.server.master);
  if (request.new_flg_list.size() > most) RefuseMalformed();
  std::vector<NewFlg>& flags = call.GetAccount().profile.flags;
  std::map<std::pair<int, int>, std::size_t> held;
  for (std::size_t i = 0; i < flags.size(); ++i) held.emplace(std::pair(flags[i].category, flags[i].any_id), i);
  for (const NewFlg& flag : request.new_flg_list) {
    if (flag.category <= kEveryCategory || flag.category > kLastFlagCategory) RefuseMalformed();
    const auto [at, isNew] = held.emplace(std::pair(flag.category, flag.any_id), flags.size());
    if (isNew) {
      if (flags.size() >= most) RefuseMalformed();
      flags.push_back(flag);
    } else {
      flags[at->second] = flag;
    }
  }
  response.result = 1;
}
SERVE(NewFlgUpdate);

}  // namespace
}  // namespace sandbox
