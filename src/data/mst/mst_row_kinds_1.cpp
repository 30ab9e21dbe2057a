#include "data/mst/mst_row_kinds.h"

namespace ORVFW::Mst::MstClass {

constinit const std::array<MstRowKind, MstRecordsRun1::kCount> kRowKindsRun1 =
    KindsOf(static_cast<MstRecordsRun1*>(nullptr));

}  // namespace ORVFW::Mst::MstClass
