#include "sandbox/rules/tree_house_world.h"

#include <array>

#include "sandbox/rules/helpers.h"
#include "sandbox/rules/holdings.h"
#include "sandbox/rules/tree_house.h"
#include "sandbox/state/calendar.h"

namespace sandbox {
namespace {

constexpr std::int64_t kMinute = 60'000;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr int kPublic = 2;

// A placed piece, positions in thousandths of a unit (a rug's y is its place in the stack).
struct Piece {
  int id;
  int x;
  int y;
  int z;
  int angle;
  bool on = false;
};

// Pieces face the room's middle (a piece's front is its -z); wall pieces hang on the six walls, 5.27 from the middle,
// with the door's own wall at z = -5.27 and the round window's curtain rail on the wall opposite. A piece that stands
// or hangs on another's slot is stored where the room seats it, so that the room as built is the layout as stored.
// Those with seats stand where each of the room's views shows a friend on them whole or not at all, clear of the
// screen's columns of buttons and slots.
constexpr std::array kVeteranRoom{
    Piece{600030, 0, 0, 0, 0},           Piece{600032, 0, 0, 0, 0},
    Piece{600002, 0, 3600, 0, 0, true},  Piece{600035, 0, 0, 0, 0},
    Piece{600019, 0, 0, 500, 0},         Piece{600020, 500, 1, 750, 30},
    Piece{600004, 0, 0, 3500, 0},        Piece{600005, 0, 0, 1000, 0},
    Piece{600001, -1000, 0, 1000, 270},  Piece{600001, 1000, 0, 1000, 90},
    Piece{600006, -2500, 0, 2500, 300},  Piece{600013, 3250, 0, 2250, 60},
    Piece{600017, 3130, 1500, 2457, 60}, Piece{600016, 1550, 1520, 5140, 0, true},
    Piece{600003, -2000, 0, 3750, 30},   Piece{600009, 2750, 0, -1000, 330},
    Piece{600011, 2250, 0, 1000, 240},   Piece{600025, -1800, 1500, 5270, 0},
    Piece{600024, -2040, 1500, 5210, 0}, Piece{600026, 1800, 1400, 5270, 0},
    Piece{600027, 4564, 2200, 2635, 60}, Piece{600028, 0, 2000, 5200, 0},
};
// Those of the pool's rooms that hold fewer pieces take the first of these.
constexpr std::array kPoolRoom{
    Piece{600031, 0, 0, 0, 0},          Piece{600033, 0, 0, 0, 0},
    Piece{600034, 0, 3600, 0, 0, true}, Piece{600021, 0, 0, 0, 0},
    Piece{600004, 0, 0, 3500, 0},       Piece{600010, 2750, 0, -1000, 330},
    Piece{600007, -2750, 0, 2000, 300}, Piece{600014, 3250, 0, 2250, 60},
    Piece{600018, 3250, 760, 2250, 60}, Piece{600008, -3000, 0, -2000, 60},
    Piece{600023, 0, 1800, 5270, 0},    Piece{600029, 0, 2000, 5200, 0},
    Piece{600022, 0, 1, 0, 30},         Piece{600015, 2500, 0, -3000, 150, true},
};
constexpr int kPoolRoomLeast = 8;
constexpr std::size_t kPoolRoomCast = 2;
constexpr int kTune = 600011;

// How many stamps of the week the veteran has had, more than the log lists, and their senders' rota.
constexpr int kVeteranStamps = 25;
constexpr int kSendersADay = 5;
// How many days of stamps the pool's rooms had from one another, at most.
constexpr int kRankingSpread = 4;

MasterRoomFurniture Placed(int index, const Piece& piece) {
  return {index, piece.id, piece.x, piece.y, piece.z, piece.angle, piece.on ? 1 : 0};
}

// Where a piece of either room stands, the veteran's places first.
const Piece* SeatOf(int id) {
  for (const Piece& piece : kVeteranRoom)
    if (piece.id == id) return &piece;
  for (const Piece& piece : kPoolRoom)
    if (piece.id == id) return &piece;
  return nullptr;
}

template <std::size_t N>
std::vector<MasterRoomFurniture> Layout(const std::array<Piece, N>& pieces, std::size_t count) {
  std::vector<MasterRoomFurniture> layout;
  for (std::size_t i = 0; i < std::min(count, N); ++i) layout.push_back(Placed(int(i) + 1, pieces[i]));
  return layout;
}

}  // namespace

bool IsSeatedPiece(int id) { return SeatOf(id) != nullptr; }

TreeHouseState PoolRoom(const PoolRoomLook& look, int index, const Account& owner, std::int64_t now) {
  TreeHouseState room;
  room.public_info = {look.name, look.comment, look.public_type};
  if (look.pieces.empty()) {
    room.furnitures = Layout(kPoolRoom, kPoolRoomLeast + owner.holdings.player.player_rank % 7);
  } else {
    for (const PoolRoomPiece& piece : look.pieces) {
      const int index = int(room.furnitures.size()) + 1;
      const auto& [x, y, z, angle] = piece.place.value_or(std::array<int, 4>{});
      room.furnitures.push_back(
          Placed(index, piece.place ? Piece{piece.id, x, y, z, angle, piece.on} : *SeatOf(piece.id)));
    }
  }
  for (const Chara& chara : owner.holdings.charas) {
    if (room.charas.size() == kPoolRoomCast) break;
    room.charas.push_back({.index = int(room.charas.size()) + 1, .chara_id = chara.chara_id});
  }
  room.update_time = now - (index + 1) * 5 * kHour;
  return room;
}

void FurnishVeteranRoom(Call& call) {
  MasterData& master = call.server.master;
  for (const MstMasterRoomFurnitureData& row : master.Rows<MstMasterRoomFurnitureData>()) {
    // The second piece of the tune is still to find.
    if (row.id == 600012) continue;
    constexpr int kRug = 4;
    constexpr int kMerchandise = 3;
    Grant(call, row.id, row.categoryMain == kRug || row.categoryMain == kMerchandise ? 3 : 1);
  }

  Account& me = call.GetAccount();
  TreeHouseState& room = me.tree_house;
  room.public_info = {"橡果之家", "歡迎來坐坐，記得留下貼圖！", kPublic};
  room.furnitures = Layout(kVeteranRoom, kVeteranRoom.size());
  room.furnitures.push_back({.index = 0, .furniture_id = kTune});
  room.charas = {{.index = 1, .chara_id = 1}, {.index = 2, .chara_id = 3}, {.index = 3, .chara_id = 5}};
  room.update_time = call.now - 2 * kMillisecondsPerDay;
  room.mysets = {
      {.myset_id = 1, .name = "夏天的配置", .update_time = room.update_time, .furniture_list = room.furnitures}};
  // Ten minutes short of a battery.
  const auto& machine = master.Rows<MstMasterRoomMachineData>();
  room.machine_checked_at = call.now;
  room.machine_progress = machine.empty() ? 0 : machine.front().getItemTime * kMinute - 10 * kMinute;

  // Those of the pool who keep rooms, read: a registration stores none of them again but for the stamps below.
  std::vector<const Account*> pool;
  for (const Account* member : ReadHelperPool(call)) {
    const PoolPlayer* player = PoolPlayerOf(call, member->holdings.player.friend_id);
    if (player && player->room) pool.push_back(member);
  }
  // The oldest first: a stamp k of the week came on the day k / 5 before today, from one of five senders of that day.
  // Their side of them is seen nowhere.
  for (int k = kVeteranStamps - 1; k >= 0; --k) {
    const int day = k / kSendersADay;
    const int rota = k % kSendersADay;
    const Account& sender = *pool.at((rota + day) % pool.size());
    const std::int64_t time = call.now - day * kMillisecondsPerDay - (rota + 1) * 37 * kMinute;
    ReceiveStamp(call, sender, me, 1 + k % kStampKinds, time);
  }
  // The veteran left one today at the seventh of the pool, whom she follows, as her own log and the room's mark show.
  RecordStampSent(call, me, *pool.at(6), 2, call.now - 20 * kMinute);
  // The pool stamped one another's rooms in the days before, so that the week's ranking has places, two of them tied:
  // each room a stamp of the pool on each of its days, laid by the first veteran whose week lacks it.
  for (std::size_t i = 0; i < pool.size(); ++i) {
    const int days = int(pool.size() - i) % kRankingSpread + 1;
    Account* owner = nullptr;
    for (int day = 1; day <= days; ++day) {
      const std::int64_t time = call.now - day * kMillisecondsPerDay;
      const bool isLaid = FindWhere(pool.at(i)->tree_house.received, [&](const RoomStamp& stamp) {
        return StartOfDay(stamp.time) == StartOfDay(time) && PoolPlayerOf(call, stamp.friend_id) != nullptr;
      });
      if (isLaid) continue;
      if (!owner) owner = OpenPoolPlayer(call, pool.at(i)->holdings.player.friend_id);
      const Account& sender = *pool.at((i + std::size_t(day)) % pool.size());
      ReceiveStamp(call, sender, *owner, 1 + (int(i) + day) % kStampKinds, time);
    }
  }
}

}  // namespace sandbox
