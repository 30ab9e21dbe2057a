#include "data/mst/mst_row_kinds.h"

namespace ORVFW::Mst::MstClass {

constinit const std::array<MstRowKind, MstRecordsRun3::kCount> kRowKindsRun3 =
    KindsOf(static_cast<MstRecordsRun3*>(nullptr));

}  // namespace ORVFW::Mst::MstClass
