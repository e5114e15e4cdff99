// The framing and acknowledgement widgets of the three text protocols of the communication settings dialog.
#pragma once

#include "model/xenum_device.h"

#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace commsettings {

// The start or the end of a text protocol's output: a special character or a free text, never both.
struct Framing
{
    QComboBox *combo;
    QLineEdit *edit;
    QLabel *tips;
    QString key;
    const QStringList *chars; // what the combo's items stand for
};

// The framing and acknowledgement widgets of one text protocol and the keys they write.
struct TextGroup
{
    Framing start;
    Framing end;
    QRadioButton *ack;
    XEnum::DeviceNetKey section;
    QString ackKey;
};

} // namespace commsettings
