/*
 * Fetches the current character's record from the data manager on each call, keeping no copy.
 */
#include "chara/grow/sel_chara_grow_tab.h"

#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"

namespace chara_grow {

Shared<CharaPackData> SelCharaGrowHost::CurrentChara() const {
  return DataManager::DmChara().GetUserCharaData(CurrentCharaId());
}

}  // namespace chara_grow
