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

// Every command that the client can send, and so every answer that it reads.
#define QUORREL_EVERY_COMMAND(X)                                                                                       \
  X(AccessoryGrow)                                                                                                     \
  X(AccessorySell)                                                                                                     \
  X(AccessoryStatus)                                                                                                   \
  X(RegistAccount) X(Login) X(AccountTransfer) X(AccountTransferPasswordRegist) X(LoginDmm) X(AccountDelete) X(        \
      FreezeAccount) X(DbgLogin) X(DbgRegistAccount) X(Chara) X(CharaLevelUp) X(CharaWildRel) X(CharaRankUp)           \
      X(CharaPpRel) X(CharaArtsUp) X(CharaChangeClothes) X(CharaSelectFaceIcon) X(CharaLimitLevelUp) X(                \
          CharaKizunaLimitLevelUp) X(CharaFavoriteFlag) X(CharaPxChange) X(CharaSpxChange) X(CharaAccessoryOpen)       \
          X(CharaAccessoryEquip) X(CharaAccessoryEffectStatus) X(UpdateTotalPelkaStatus) X(FriendsData) X(DeckList) X( \
              DeckUpdate) X(CoopInfo) X(CoopStart) X(CoopEnd) X(GetGrowthEventCharaId) X(SelectGrowthEventCharaId)     \
              X(Gacha) X(GachaExec) X(GachaRateView) X(GachaReset) X(FollowsList) X(HelperSearch) X(HelperMineExcec)   \
                  X(HelperBattleList) X(MyHelperList) X(MyHelperChange) X(HomeCheck) X(FurnitureChange) X(ItemList) X( \
                      ItemSell) X(MasterSkillGrow) X(MissionList) X(MissionBonusAccept) X(MissionBonusSpecialAccept)   \
                      X(PelkaboardOpen) X(PelkaboardReset) X(Photo) X(PhotoGrow) X(PhotoLock) X(PhotoStatus) X(        \
                          PhotoSell) X(PhotoRelease) X(PhotoPictureBook) X(PicnicGetUserData) X(PicnicSetChara)        \
                          X(PicnicSetCharaList) X(PicnicSetPlayList) X(PicnicUseFood) X(PicnicAddEnergy) X(            \
                              Asset) X(UserInfo) X(PlayerInfo) X(PlayerInfoChange) X(OptionGet) X(OptionSet)           \
                              X(NewFlgGetList) X(NewFlgUpdate) X(Recovery) X(                                          \
                                  PlayVideo) X(RegistWexaId) X(AtomInvite) X(AtomReward) X(FriendInvite) X(CollaboURL) \
                                  X(PresentBox) X(PresentGet)                                                          \
                                      X(ReceiveHistory) X(PurchaseInfo) X(Purchase) X(PvP) X(PvPOppUpdateList) X(      \
                                          PvPChalRecovery) X(PvPDeckSelect) X(PvPStart)                                \
                                          X(PvPEnd) X(Quest) X(QuestStart) X(QuestEnd) X(QuestSkip) X(                 \
                                              QuestLimitRecovery) X(QuestOpen) X(QuestReStartCheck) X(QuestReStart)    \
                                              X(StorySkip) X(PelkastatusRanking) X(ShopList) X(ShopBuy) X(GetUrl)      \
                                                  X(StatusCheck) X(PlatformStatusCheck) X(ServerConfig)                \
                                                      X(MstVersion) X(MstData) X(TrainingInfo) X(TrainingStart) X(     \
                                                          TrainingEnd) X(TrainingLimitRecovery) X(TrainingMyScore)     \
                                                          X(TrainingRanking) X(TrainingPointRanking)                   \
                                                              X(MasterRoomGetData) X(MasterRoomSetFurniture)           \
                                                                  X(MasterRoomSetChara) X(MasterRoomVisit)             \
                                                                      X(MasterRoomSendStamp) X(MasterRoomSaveMyset)    \
                                                                          X(MasterRoomLoadMyset)                       \
                                                                              X(MasterRoomPublicSetting)               \
                                                                                  X(MasterRoomGetMachineData)          \
                                                                                      X(MasterRoomAddFuel)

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

const std::map<std::string, Reader, std::less<>>& Readers() {
#define QUORREL_READER(Name) {#Name, &ReadAnswer<Name##Cmd>},
  static const std::map<std::string, Reader, std::less<>> readers{QUORREL_EVERY_COMMAND(QUORREL_READER)};
#undef QUORREL_READER
  return readers;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // A command numbers its sends through the world.
  static World world;
  QuietClient();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const FuzzInput input(data, size);
  const auto reader = Readers().find(input.kind);
  if (reader == Readers().end()) return -1;
  // As the connection does: a body that does not inflate is a failed exchange, which nobody reads.
  std::optional<std::string> body(input.rest);
  if (LooksLikeGzip(*body)) body = Gunzip(*body);
  if (body) reader->second(*body);
  return 0;
}
