// Answers of the game server: the body of any command's answer, inflated when it is gzip, as the command reads it.
//
// Input: "<command name>\n<body>", for instance "Login\n{...}".

#include <map>
#include <string>

#include "engine/base/codecs.h"
#include "engine/base/diagnostics.h"
#include "engine/base/json.h"
#include "engine/scene/world.h"
#include "net/protocol/accessory.h"
#include "net/protocol/account.h"
#include "net/protocol/assets.h"
#include "net/protocol/chara.h"
#include "net/protocol/deck.h"
#include "net/protocol/event.h"
#include "net/protocol/gacha.h"
#include "net/protocol/helper.h"
#include "net/protocol/home.h"
#include "net/protocol/item.h"
#include "net/protocol/master_skill.h"
#include "net/protocol/mission.h"
#include "net/protocol/pelka_board.h"
#include "net/protocol/photo.h"
#include "net/protocol/picnic.h"
#include "net/protocol/player.h"
#include "net/protocol/present.h"
#include "net/protocol/purchase.h"
#include "net/protocol/pvp.h"
#include "net/protocol/quest.h"
#include "net/protocol/ranking.h"
#include "net/protocol/shop.h"
#include "net/protocol/system.h"
#include "net/protocol/training.h"
#include "net/protocol/tree_house.h"
#include "net/typed_command.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

using ORVFW::Http::Response;

// What a command does with the body that its connection hands over, and then a check that what it read survives the
// way back: an answer written out again must read again, to the same record.
template <class Cmd>
void ReadAnswer(std::string_view body) {
  const Shared<Cmd> command = MakeShared<Cmd>();
  const Shared<Response> answer = command->Parse(body);
  if (!answer) return;
  static_cast<void>(answer->IsError());
  const auto written = ToJson(static_cast<const typename Cmd::ResponseType&>(*answer));
  const Shared<Response> again = command->Parse(written);
  FuzzExpect(static_cast<bool>(again), "an answer that was read does not read again once written");
  FuzzExpect(ToJson(static_cast<const typename Cmd::ResponseType&>(*again)) == written,
             "an answer written, read and written again changes");
}

using Reader = void (*)(std::string_view body);
using Readers = std::map<std::string_view, Reader, std::less<>>;

template <class... Cmds>
Readers ReadersOf() {
  return {{Cmds::Descriptor::kName, &ReadAnswer<Cmds>}...};
}

// Every command that the client can send, and so every answer that it reads.
const Readers& EveryReader() {
  static const Readers readers = ReadersOf<
      AccessoryGrowCmd, AccessorySellCmd, AccessoryStatusCmd, RegistAccountCmd, LoginCmd, AccountTransferCmd,
      AccountTransferPasswordRegistCmd, LoginDmmCmd, AccountDeleteCmd, FreezeAccountCmd, DbgLoginCmd,
      DbgRegistAccountCmd, CharaCmd, CharaLevelUpCmd, CharaWildRelCmd, CharaRankUpCmd, CharaPpRelCmd, CharaArtsUpCmd,
      CharaChangeClothesCmd, CharaSelectFaceIconCmd, CharaLimitLevelUpCmd, CharaKizunaLimitLevelUpCmd,
      CharaFavoriteFlagCmd, CharaPxChangeCmd, CharaSpxChangeCmd, CharaAccessoryOpenCmd, CharaAccessoryEquipCmd,
      CharaAccessoryEffectStatusCmd, UpdateTotalPelkaStatusCmd, FriendsDataCmd, DeckListCmd, DeckUpdateCmd, CoopInfoCmd,
      CoopStartCmd, CoopEndCmd, GetGrowthEventCharaIdCmd, SelectGrowthEventCharaIdCmd, GachaCmd, GachaExecCmd,
      GachaRateViewCmd, GachaResetCmd, FollowsListCmd, HelperSearchCmd, HelperMineExcecCmd, HelperBattleListCmd,
      MyHelperListCmd, MyHelperChangeCmd, HomeCheckCmd, FurnitureChangeCmd, ItemListCmd, ItemSellCmd,
      MasterSkillGrowCmd, MissionListCmd, MissionBonusAcceptCmd, MissionBonusSpecialAcceptCmd, PelkaboardOpenCmd,
      PelkaboardResetCmd, PhotoCmd, PhotoGrowCmd, PhotoLockCmd, PhotoStatusCmd, PhotoSellCmd, PhotoReleaseCmd,
      PhotoPictureBookCmd, PicnicGetUserDataCmd, PicnicSetCharaCmd, PicnicSetCharaListCmd, PicnicSetPlayListCmd,
      PicnicUseFoodCmd, PicnicAddEnergyCmd, AssetCmd, UserInfoCmd, PlayerInfoCmd, PlayerInfoChangeCmd, OptionGetCmd,
      OptionSetCmd, NewFlgGetListCmd, NewFlgUpdateCmd, RecoveryCmd, PlayVideoCmd, RegistWexaIdCmd, AtomInviteCmd,
      AtomRewardCmd, FriendInviteCmd, CollaboURLCmd, PresentBoxCmd, PresentGetCmd, ReceiveHistoryCmd, PurchaseInfoCmd,
      PurchaseCmd, PvPCmd, PvPOppUpdateListCmd, PvPChalRecoveryCmd, PvPDeckSelectCmd, PvPStartCmd, PvPEndCmd, QuestCmd,
      QuestStartCmd, QuestEndCmd, QuestSkipCmd, QuestLimitRecoveryCmd, QuestOpenCmd, QuestReStartCheckCmd,
      QuestReStartCmd, StorySkipCmd, PelkastatusRankingCmd, ShopListCmd, ShopBuyCmd, GetUrlCmd, StatusCheckCmd,
      PlatformStatusCheckCmd, ServerConfigCmd, MstVersionCmd, MstDataCmd, TrainingInfoCmd, TrainingStartCmd,
      TrainingEndCmd, TrainingLimitRecoveryCmd, TrainingMyScoreCmd, TrainingRankingCmd, TrainingPointRankingCmd,
      MasterRoomGetDataCmd, MasterRoomSetFurnitureCmd, MasterRoomSetCharaCmd, MasterRoomVisitCmd,
      MasterRoomSendStampCmd, MasterRoomSaveMysetCmd, MasterRoomLoadMysetCmd, MasterRoomPublicSettingCmd,
      MasterRoomGetMachineDataCmd, MasterRoomAddFuelCmd>();
  return readers;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // A command numbers its sends through the world.
  StartQuietWorld();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const FuzzInput input(data, size);
  const auto reader = EveryReader().find(input.kind);
  if (reader == EveryReader().end()) return -1;
  // As the connection does: a body that does not inflate is a failed exchange, which nobody reads.
  std::optional<std::string> body(input.rest);
  if (LooksLikeGzip(*body)) body = Gunzip(*body);
  if (body) reader->second(*body);
  return 0;
}
