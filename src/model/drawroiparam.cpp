// Draw record: reading it from item data and its meta-type registration.
#include "model/drawroiparam.h"

namespace XStruct {

DrawRoiParam drawRoiParamFromVariant(const QVariant &value)
{
    if (value.canConvert<DrawRoiParam>())
        return value.value<DrawRoiParam>();
    return DrawRoiParam {};
}

void registerDrawRoiParamMetaType()
{
    qRegisterMetaType<DrawRoiParam>("XStruct::DrawRoiParam");
}

} // namespace XStruct
