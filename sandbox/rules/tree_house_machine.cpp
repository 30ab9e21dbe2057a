/*
 * Charges batteries over time without a timer: the account stores the last check time, the
 * progress in milliseconds and the batteries waiting, and the time since is added when a call
 * needs it. Nothing charges until StartMachine has set the check time, as 0 means not running.
 * Refuel and CollectBatteries update the account itself, while MachineNextSecond works on a copy.
 */
#include "sandbox/rules/tree_house_machine.h"

#include "data/mst/mst_tree_house.h"
#include "sandbox/rules/holdings.h"

namespace sandbox {
namespace {

constexpr std::int64_t kMillisecondsPerMinute = 60'000;
constexpr std::int64_t kMillisecondsPerSecond = 1'000;
// A machine whose charge takes no time would never stop: it charges once a year instead.
constexpr std::int64_t kYearInMinutes = 525'600;

struct Machine {
  std::int64_t cycle = 0;
  int stackMax = 1;
  int batteryId = 0;
  int batteryNum = 0;
};

Machine MachineOf(Call& call) {
  const auto& rows = call.server.master.Rows<MstMasterRoomMachineData>();
  if (rows.empty()) Refuse("樹屋的機器沒有資料");
  const MstMasterRoomMachineData& row = rows.front();
  return {.cycle = (row.getItemTime > 0 ? row.getItemTime : kYearInMinutes) * kMillisecondsPerMinute,
          .stackMax = std::max(1, row.stackMax),
          .batteryId = row.getItemId,
          .batteryNum = row.getItemNum};
}

// Completes the batteries that `progress` holds while there is room; a full machine keeps what it has and charges on
// only once it is emptied.
void Complete(TreeHouseState& room, const Machine& machine) {
  // With a cycle of 10 minutes, room for 3 and 25 minutes of progress, 2 batteries complete and 5
  // minutes stay.
  while (room.machine_waiting < machine.stackMax && room.machine_progress >= machine.cycle) {
    room.machine_progress -= machine.cycle;
    ++room.machine_waiting;
  }
}

void BringUpToDate(TreeHouseState& room, const Machine& machine, std::int64_t now) {
  if (room.machine_checked_at == 0) return;
  if (room.machine_waiting < machine.stackMax) {
    // A clock that has gone back adds nothing instead of taking progress away.
    room.machine_progress += std::max<std::int64_t>(0, now - room.machine_checked_at);
    Complete(room, machine);
    // It stopped when it filled: the time since is lost, and it starts the next battery afresh once emptied.
    if (room.machine_waiting >= machine.stackMax) room.machine_progress = 0;
  }
  room.machine_checked_at = now;
}

}  // namespace

int MachineNextSecond(Call& call, const Account& account) {
  TreeHouseState room = account.tree_house;
  if (room.machine_checked_at == 0) return -1;
  const Machine machine = MachineOf(call);
  BringUpToDate(room, machine, call.now);
  if (room.machine_waiting > 0) return 0;
  const std::int64_t left = machine.cycle - room.machine_progress;
  // Rounds up, so 1 to 1000 milliseconds left give 1 second, and 0 is kept for a battery that
  // waits.
  return static_cast<int>((left + kMillisecondsPerSecond - 1) / kMillisecondsPerSecond);
}

void StartMachine(Call& call) {
  TreeHouseState& room = call.GetAccount().tree_house;
  if (room.machine_checked_at == 0) room.machine_checked_at = call.now;
}

void CollectBatteries(Call& call) {
  TreeHouseState& room = call.GetAccount().tree_house;
  const Machine machine = MachineOf(call);
  BringUpToDate(room, machine, call.now);
  if (room.machine_waiting > 0) Grant(call, machine.batteryId, room.machine_waiting * machine.batteryNum);
  room.machine_waiting = 0;
}

void Refuel(Call& call, const std::vector<UseItem>& uses) {
  TreeHouseState& room = call.GetAccount().tree_house;
  Require(room.machine_checked_at != 0, "樹屋的機器還沒有運轉");
  Require(!uses.empty(), "沒有選擇燃料");
  const Machine machine = MachineOf(call);
  BringUpToDate(room, machine, call.now);
  std::int64_t fuel = 0;
  for (const UseItem& use : uses) {
    const auto* row = call.server.master.Find(&MstMasterRoomFuelData::itemId, use.use_item_id);
    Require(row != nullptr, "這不是燃料");
    Require(use.use_item_num > 0, "燃料的數量不對");
    Charge(call, use.use_item_id, use.use_item_num);
    fuel += std::int64_t(use.use_item_num) * row->addTime * kMillisecondsPerMinute;
  }
  room.machine_progress += fuel;
  Complete(room, machine);
  // Complete stops when the machine is full, so a whole cycle left here is fuel without room: with
  // 3 free places and a cycle of 10 minutes, 39 minutes pass and 40 are refused.
  Require(room.machine_progress < machine.cycle, "充電量超過機器能存放的電池");
  // The clock has not moved since the update above, so the one inside adds no time, and it leaves
  // a full machine's progress alone: the remainder goes into the next battery.
  CollectBatteries(call);
}

}  // namespace sandbox
