// The picture's OK/NG badge, painted by itself: its face changes with the verdict of every result.
#pragma once

#include <QLabel>
#include <QPixmap>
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

private:
    // The face at the badge's size, drawn when the status or the size changes: the badge lies over the picture and
    // is painted again with every picture.
    QPixmap face() const;

    mutable QPixmap m_face;
    mutable QString m_faceStatus;
};
