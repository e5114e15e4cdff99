// The words a device state is shown in, in every language, old renderings included.
#pragma once

#include <QString>

namespace discovery {

enum class DeviceStateWord { Unknown, InUse, Error, Idle, Occupied, Unreachable };

// The state a shown text names, in any language the list was ever shown in; Unknown for any other text.
DeviceStateWord deviceStateOfText(const QString &text);

} // namespace discovery
