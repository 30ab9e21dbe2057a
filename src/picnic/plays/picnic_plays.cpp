#include "picnic/plays/picnic_plays.h"

#include <algorithm>

#include "data/chara/chara_pack_data.h"
#include "data/data_manager.h"
#include "data/picnic/data_manager_picnic.h"
#include "engine/base/random.h"
#include "picnic/chara/play_choice.h"

namespace picnic {

PicnicPlays::PicnicPlays(PicnicState& state) : state_(state), random_(&GameRandom()) {}

void PicnicPlays::SetGameType() {
  const DataManagerPicnic::PicnicDynamic& picnic = DataManager::DmPicnic().PicnicDynamicData();
  const int placed = static_cast<int>(std::ranges::count_if(picnic.CharaDataList, [this](const auto& entry) {
    return std::ranges::any_of(state_.haveCharaPackList,
                               [&entry](const Shared<CharaPackData>& c) { return c->id == entry.CharaId; });
  }));
  PlayItems items;
  for (const auto& entry : picnic.PlayDataList) {
    const auto owned = std::ranges::find_if(
        state_.havePlayPackList, [&entry](const Shared<const PlayPackData>& p) { return p->PlayId() == entry.PlayId; });
    if (owned == state_.havePlayPackList.end() || !(*owned)->item) continue;
    const PlayItemData& item = *(*owned)->item;
    items.Add(item.GetCategory(), item.CharaReactionId, item.AttributeId);
  }
  state_.gameType = ChoosePlay(Candidates(placed, items), !state_.snowEffName.empty(), !state_.fwEffName.empty(),
                               state_.requestGame, *random_);
  state_.requestGame = GameType::Invalid;
}

}  // namespace picnic
