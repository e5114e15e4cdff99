// Texts of the sensor's firmware upgrade status codes as the single-device upgrade dialog shows them.
#pragma once

#include <QCoreApplication>
#include <QString>

class UpgradeStatusText
{
    Q_DECLARE_TR_FUNCTIONS(UpgradeStatusText)
public:
    // The code the dialog raises itself when no local address opens the upgrade link.
    static constexpr int LinkFailedCode = -99;

    // Code 0: the text of the stage; a listed negative code: "更新失败,失败码:<code>,<reason>";
    // -99: the link failure text. Empty for anything else (other stages, positive codes,
    // unlisted failures).
    static QString text(int code, int stage);
};
