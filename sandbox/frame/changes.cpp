#include "sandbox/frame/changes.h"

#include "engine/base/json.h"

namespace sandbox {
namespace {

constexpr int kNoLongerHeld = 1;

template <class Record, class Id>
void AddListChanges(const std::vector<Record>& before, const std::vector<Record>& after, Id Record::* id,
                    std::optional<std::vector<Record>>& changes) {
  std::map<Id, const Record*> unmatched;
  for (const Record& record : before) unmatched[record.*id] = &record;
  const auto add = [&](const Record& record) -> Record& {
    if (!changes) changes.emplace();
    return changes->emplace_back(record);
  };
  for (const Record& record : after) {
    const auto earlier = unmatched.extract(record.*id);
    if (!earlier || ToJson(*earlier.mapped()) != ToJson(record)) add(record);
  }
  if constexpr (requires { &Record::manage_status; }) {
    for (const auto& [key, gone] : unmatched) add(*gone).manage_status = kNoLongerHeld;
  }
}

}  // namespace

void AddChanges(const Holdings& before, const Holdings& after, Assets& assets) {
  if (ToJson(before.player) != ToJson(after.player)) assets.player_info = Share(after.player);
  AddListChanges(before.charas, after.charas, &Chara::chara_id, assets.update_chara_list);
  AddListChanges(before.items, after.items, &Item::item_id, assets.update_item_list);
  AddListChanges(before.photos, after.photos, &Photo::photo_id, assets.update_photo_list);
  AddListChanges(before.accessories, after.accessories, &Accessory::accessory_id, assets.update_accessory_list);
  AddListChanges(before.master_skills, after.master_skills, &MasterSkill::item_id, assets.update_master_skill_list);
  AddListChanges(before.missions, after.missions, &Mission::mission_id, assets.update_mission_list);
}

}  // namespace sandbox
