#include "data/chara/chara_util.h"

#include "data/chara/chara_static_data.h"
#include "engine/base/utf16.h"

int CharaUtil::SortCharaName(const CharaStaticData& a, const CharaStaticData& b) {
  return CompareUtf16(a.GetName() + a.baseData.NickName, b.GetName() + b.baseData.NickName);
}
