// The pass phrase that keys the branding file and the project archives.
#pragma once

#include <QByteArray>

namespace core {

// The pass phrase in force: the stored setting, or the built-in default when none is stored.
// Never log or show the result. Any thread.
QByteArray passPhrase();

// Stores a pass phrase (an empty one restores the default). The settings file is made
// readable by its owner only. Returns false when the file could not be written.
bool setPassPhrase(const QByteArray &phrase);

// The built-in default, which existing branding files and archives are keyed with.
QByteArray defaultPassPhrase();

// Path of the settings file that holds a non-default pass phrase.
QString passPhraseSettingsPath();

} // namespace core
