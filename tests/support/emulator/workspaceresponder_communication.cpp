// Emulated sensor: the communication settings request ("CommuniSet") changes the kept "Communication" settings.
#include "support/emulator/workspaceresponder.h"

namespace kavrin::emulator {

bool WorkspaceResponder::respondToCommunicationOrder(const QString &order, const QJsonObject &request, bool refused)
{
    if (order != QLatin1String("CommuniSet"))
        return false;
    if (refused)
        return true;
    // Only the keys sent change; the sensor keeps every other key of each section.
    QJsonObject kept = m_configuration.value("Communication").toObject();
    const QJsonObject sent = request.value("Communication").toObject();
    for (auto section = sent.constBegin(); section != sent.constEnd(); ++section) {
        QJsonObject keys = kept.value(section.key()).toObject();
        const QJsonObject changes = section.value().toObject();
        for (auto change = changes.constBegin(); change != changes.constEnd(); ++change)
            keys.insert(change.key(), change.value());
        kept.insert(section.key(), keys);
    }
    m_configuration.insert("Communication", kept);
    return true;
}

} // namespace kavrin::emulator
