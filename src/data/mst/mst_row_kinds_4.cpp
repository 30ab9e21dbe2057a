#include "data/mst/mst_row_kinds.h"

namespace ORVFW::Mst::MstClass {

constinit const std::array<MstRowKind, MstRecordsRun4::kCount> kRowKindsRun4 =
    KindsOf(static_cast<MstRecordsRun4*>(nullptr));

}  // namespace ORVFW::Mst::MstClass
