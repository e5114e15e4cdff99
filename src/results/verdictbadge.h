// The picture's OK/NG badge, painted by itself: its face changes with the verdict of every result.
#pragma once

#include <QHash>
#include <QLabel>
#include <QPixmap>
#include <QSize>
#include <QString>

class VerdictBadge : public QLabel
{
    Q_OBJECT

public:
    explicit VerdictBadge(QWidget *parent = nullptr);

    // "ok", "ng" or "ngKeep", kept in the "status" property; any other shows an empty frame. True when it changed.
    bool setStatus(const QString &status);
    // Forgets the verdict shown: the badge shows none until the next result's.
    void clearVerdict() { setStatus(QString()); }
    bool hasVerdict() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The face of the badge's status at its size, each drawn once for that size: the badge lies over the picture and
    // is painted again with every picture, and a verdict may flip with every result.
    QPixmap face() const;

    mutable QHash<QString, QPixmap> m_faces;
    mutable QSize m_facesSize;
};
