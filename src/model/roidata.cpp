// Meta-type registration of the ROI record.
#include "model/roidata.h"

namespace XStruct {

void registerRoiDataMetaTypes()
{
    qRegisterMetaType<RoiData>("XStruct::RoiData");
    qRegisterMetaType<RoiDataList>("XStruct::RoiDataList");
}

} // namespace XStruct
