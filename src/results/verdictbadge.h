// The picture's OK/NG badge, painted by itself: its face changes with the verdict of every result.
#pragma once

#include <QLabel>
#include <QString>

class VerdictBadge : public QLabel
{
    Q_OBJECT

public:
    explicit VerdictBadge(QWidget *parent = nullptr);

    // "ok", "ng" or "ngKeep", kept in the "status" property; any other shows an empty frame. True when it changed.
    bool setStatus(const QString &status);

protected:
    void paintEvent(QPaintEvent *event) override;
};
