// What core/ asks about the player, answered from the data root.
#include "account/web/web_view_window_ctrl.h"
#include "app/wiring.h"
#include "app/wiring/data_shell_link.h"
#include "core/analytics/attribution.h"
#include "core/analytics/offer_wall.h"
#include "core/push/local_push_util.h"
#include "core/scene/scene_upcalls.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "core/upcall.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/gacha/data_manager_gacha.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/home/data_manager_home.h"
#include "data/picnic/data_manager_picnic.h"
#include "data/pvp/data_manager_pvp.h"
#include "data/quest/data_manager_quest.h"
#include "data/server_mst/data_manager_server_mst.h"
#include "data/user/data_manager_user_info.h"
#include "data/user/user_option_data.h"
#include "net/login/login_manager.h"
#include "ui/shell/canvas_manager.h"

namespace {

using ORVFW::Login::LoginManager;

// Answers the scene core's questions about the player. Each answer is looked up in the data
// managers when it is asked for, so nothing here needs refreshing after a login.
class SceneData final : public ScenePlayerData {
  void ApplyOption(const Option& option, Vec2Int screenSize) override {
    // Unpacked by position: the names must keep the order of Option's elements, or one setting
    // would be applied as another.
    const auto [direction, quality, music, effects, voices] = option;
    UserOptionData::SetDisplayDirection(direction, platform::ScreenOrientation::LandscapeLeft);
    UserOptionData::SetDisplayQuality(quality, screenSize);
    SoundManager::SetCategoryVolume(UserOptionData::GetVolumeList(music, effects, voices));
  }

  int TutorialSequence() override { return ToInt(DataManager::DmUserInfo().tutorialSequence); }

  bool IsSealed(Seal seal) override {
    using Protocol::Sealed;
    // Built once, on the first call. A Seal without an entry makes at() throw std::out_of_range,
    // so a new Seal needs a line here as well.
    static const std::map<Seal, int Sealed::*> flags{
        {Seal::menu_gacha, &Sealed::menu_gacha},       {Seal::menu_pvp, &Sealed::menu_pvp},
        {Seal::menu_shop, &Sealed::menu_shop},         {Seal::menu_picnic, &Sealed::menu_picnic},
        {Seal::quest_main, &Sealed::quest_main},       {Seal::quest_grow, &Sealed::quest_grow},
        {Seal::quest_friends, &Sealed::quest_friends}, {Seal::quest_event, &Sealed::quest_event},
        {Seal::quest_side, &Sealed::quest_side},       {Seal::quest_special, &Sealed::quest_special},
    };
    return DataManager::DmHome().IsSealed(flags.at(seal));
  }

  int QuestCategory(int questOneId) override {
    const auto pack = DataManager::DmQuest().GetQuestOnePackData(questOneId);
    // 0 stands for a quest that the quest data do not know.
    return pack ? ToInt(pack->questChapter->category) : 0;
  }

  bool FlushGachaNewMarks() override {
    const auto& viewed = DataManager::DmGacha().SelectedGachaIdHashSet;
    UserFlagData flags = DataManager::DmGameStatus().MakeUserFlagData();
    // Nothing is sent when no set of viewed gachas exists or when RegisterIDs reports false.
    // Otherwise the flags, changed in this local object, go to the server, and true tells the
    // caller that a request was made.
    if (!viewed || !flags.GachaNewInfoData.RegisterIDs(*viewed)) return false;
    DataManager::DmGameStatus().RequestActionUpdateUserFlag(flags);
    return true;
  }

  void RequestUpdateTotalPelkaStatus() override { DataManager::DmChara().RequestUpdateTotalPelkaStatus(); }
  bool IsServerRequesting() override { return DataManager::IsServerRequesting(); }
};

// Gathers what the local reminders depend on. Where the data are missing the optional answers are
// empty, which keeps "not known" apart from a real value.
class ReminderData final : public LocalPushUtil::Player {
  std::optional<Options> GetOptions() override {
    const Shared<UserOptionData> option = DataManager::DmUserInfo().optionData;
    // Before the option data are there, no preference can be reported, neither on nor off.
    if (!option) return std::nullopt;
    return Options{option->PushNotifyStaminaMax, option->PushNotifyPvpStaminaMax, option->PushNotifyGenkiZero,
                   option->PushNotifyInfomation};
  }

  TimeSpan UntilStaminaIsFull(DateTime now) override {
    const Shared<StaminaInfo> stamina = DataManager::DmUserInfo().staminaInfo;
    // Missing stamina data give 0 ticks, the same answer as stamina that is already full.
    return {stamina ? stamina->GetInfoByNow(now).allRecoveryTime.ticks : 0};
  }

  std::optional<PvpSeason> NormalPvpSeason(DateTime now) override {
    const DataManagerPvp& pvp = DataManager::DmPvp();
    const auto pack = pvp.GetPvpPackDataBySeasonID(pvp.GetSeasonIdByNow(now, PvpStaticData::Type::NORMAL));
    // Covers a moment for which no season's data are found.
    if (!pack) return std::nullopt;
    const auto challenges = pack->dynamicData->userInfo.pvpStaminaInfo->GetInfoByNow(now);
    // The first two values are points in time, while the third is a span: how long until the
    // challenges have all recovered, counted from now.
    return PvpSeason{
        pack->staticData->seasonStartTime, pack->staticData->seasonEndTime, {challenges.allRecoveryTime.ticks}};
  }

  std::optional<Picnic> GetPicnic() override {
    // Tested before PicnicDynamicData is read, so that a picnic without data gives no answer
    // instead of an empty one.
    if (!DataManager::DmPicnic().IsEnablePicnicData) return std::nullopt;
    const auto& picnic = DataManager::DmPicnic().PicnicDynamicData();
    return Picnic{picnic.IsCharaSet(), picnic.Energy, picnic.LastUpdateTime};
  }
};

class AttributionData final : public AttributionPlayer {
  // May be asked before the data root exists, and then gives 0. FriendCode below comes from
  // LoginManager and needs no data root.
  int FriendId() override { return DataManager::Instance() ? DataManager::DmUserInfo().friendId : 0; }
  int FriendCode() override { return LoginManager::FriendCode(); }
};

class ServerTime final : public TimeManager::Server {
  // Only sends the request; no time is returned to the caller here.
  void RequestDownloadServerTime() override { DataManager::DmServerMst().RequestDownloadServerTime(); }
};

class OfferWallData final : public OfferWallHost {
  std::optional<Ticket> GetTicket() override {
    const DataManagerServerMst& server = DataManager::DmServerMst();
    // This test decides whether there is a ticket at all. The comparison with 1 below only fills
    // the ticket's first value, so a ticket can exist with that value false.
    if (!server.IsEnableWexaWeb()) return std::nullopt;
    return Ticket{server.MstAppConfig.enableWexaweb == 1, DataManager::DmUserInfo().friendId, LoginManager::Platform(),
                  LoginManager::WexaCrypt()};
  }

  void OpenWebView(const std::string& url) override { CanvasManager::HdlWebViewWindowCtrl().Open(url); }
};

// Names types only. The managers are first reached when an upcall is made, which matters because
// wiring runs before they exist.
WIRE_ROOM() {
  Upcall<DataShell>::Wire<DataShellLink>();
  Upcall<ScenePlayerData>::Wire<SceneData>();
  Upcall<LocalPushUtil::Player>::Wire<ReminderData>();
  Upcall<AttributionPlayer>::Wire<AttributionData>();
  Upcall<TimeManager::Server>::Wire<ServerTime>();
  Upcall<OfferWallHost>::Wire<OfferWallData>();
}

}  // namespace
