// Emulated sensor: the compensation transform ("CompensationTransform") turns a found pose into a robot pose.
#include "support/emulator/workspaceresponder.h"

namespace kavrin::emulator {

bool WorkspaceResponder::respondToOutputOrder(const QString &order, const QJsonObject &request, QJsonObject &reply)
{
    if (order != QLatin1String("CompensationTransform"))
        return false;
    reply.insert("CompensationTransform", "Done");
    // Without a hand-eye file the sensor cannot transform.
    const int code = request.value("CalibPath").toString().isEmpty() ? NoHandEyeFile : m_transformCode;
    reply.insert("ResultCode", code);
    if (code != 0)
        return true;
    const QJsonObject found = request.value("CompensationSourceList").toObject();
    const QJsonObject taught = request.value("TemplatePos").toObject();
    const QJsonObject teaching = request.value("VisualTeachingData").toObject();
    const auto shift = [&](const char *foundKey, const char *taughtKey) {
        return found.value(foundKey).toDouble() - taught.value(taughtKey).toDouble();
    };
    reply.insert("TransformResult",
                 QJsonObject { { "X", teaching.value("X").toDouble() + shift("X", "X") },
                               { "Y", teaching.value("Y").toDouble() + shift("Y", "Y") },
                               { "Z", 0.0 },
                               { "RX", 0.0 },
                               { "RY", 0.0 },
                               { "RZ", teaching.value("RZ").toDouble() + shift("Angle", "Angle") } });
    return true;
}

} // namespace kavrin::emulator
