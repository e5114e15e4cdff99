// One view of the run monitor: a device's live picture, names, counts, OK rate and run buttons.
#pragma once

#include "monitor/pagearrangement.h"
#include "workspace/monitorpage.h"

#include <QMap>
#include <QPixmap>
#include <QSize>
#include <QWidget>

#include <memory>
#include <optional>

namespace Ui {
class SinglePage;
}

class ConfigData;
class Imageviewer;
class QTimer;

class SinglePage : public QWidget, public IMonitorPage
{
    Q_OBJECT
public:
    explicit SinglePage(QWidget *parent = nullptr);
    ~SinglePage() override;

    QWidget *widget() override { return this; }
    void bindWorkspace(DeviceWorkspace *workspace) override;
    void updateStatistics(const QVector<ProjectRes> &statistics) override;

    void setConfigData(std::shared_ptr<ConfigData> config);

    // As narrow as the page's narrowest arrangement: the page takes the arrangement its width allows.
    QSize minimumSizeHint() const override;
    PageArrangement arrangement() const { return m_arrangement; }

    double zoom() const { return m_zoom; }
    bool isAutoFit() const { return m_autoFit; }
    QSize pictureSize() const { return m_pictureSize; }
    Imageviewer *viewer() const { return m_viewer.get(); }
    // The zoom table: combo index to factor.
    const QMap<int, double> &zoomTable() const { return m_zoomTable; }

    static constexpr double ZoomStep = 0.1;
    static constexpr double MaxZoom = 2.0;
    static constexpr double MinZoom = 0.1;

Q_SIGNALS:
    void signalOnceRun();
    void signalCycleRun();
    void signalStopRun();
    void signalMonitorSettingChanged();
    void signalProjectSwitch();
    void signalStatisticsClear();

public Q_SLOTS:
    void slotGetParsedData(QImage image, QByteArray imageBytes, QJsonObject content, QJsonArray outputs,
                           bool projectResult) override;

private Q_SLOTS:
    void readjustPlayWin();
    void onZoomOut();
    void onZoomIn();
    void onZoom();

protected:
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PagePartWidths partWidths() const;
    // The arrangement that shows every part whole in the page's present width.
    void arrange();
    void nameIconButtons();
    void initView();
    // Scales the OK rate's ring to the room it has now, smaller as well as larger.
    void fitOkRing();
    // The ring with the arc of the rate shown, at the room it was last fitted to.
    void drawOkRing();
    void applyZoom();
    // Centres the picture in its area again and, while it fits itself, fits it to the area's new size soon.
    void fitPictureToItsArea();
    void selectZoomEntry();
    void openMonitorSettings();
    void closeParentWindow();

    Ui::SinglePage *ui;
    std::shared_ptr<Imageviewer> m_viewer;
    std::shared_ptr<ConfigData> m_config;
    double m_zoom = 1.0;
    bool m_autoFit = true;
    QSize m_pictureSize { 1280, 800 };
    QMap<int, double> m_zoomTable;
    QTimer *m_fitTimer = nullptr;
    QPixmap m_okRing; // the OK rate's ring without its arc, before scaling
    std::optional<int> m_okRate; // the OK rate the ring's arc shows; none before a check
    QSize m_okRingRoom; // the room the ring was last fitted to
    PageArrangement m_arrangement;
};

// The OK rate in whole per cent, truncated; an NG count above the total counts as the total.
quint64 monitorOkRate(quint64 total, quint64 ng);
