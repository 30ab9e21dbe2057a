#include "data/mst/mst_row_kinds.h"

namespace ORVFW::Mst::MstClass {

constinit const std::array<MstRowKind, MstRecordsRun2::kCount> kRowKindsRun2 =
    KindsOf(static_cast<MstRecordsRun2*>(nullptr));

}  // namespace ORVFW::Mst::MstClass
