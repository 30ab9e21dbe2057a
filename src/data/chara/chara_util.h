// CharaUtil: the rules about characters that several list screens share.
#pragma once

class CharaStaticData;

namespace CharaUtil {

// By name and nickname together, UTF-16 unit by unit; on a common beginning the shorter comes first.
int SortCharaName(const CharaStaticData& a, const CharaStaticData& b);

}  // namespace CharaUtil
