// The hand-eye calibration file panel: registers, replaces and deletes the project's hand-eye file on the sensor.
#pragma once

#include "model/calibrationconfig.h"
#include "widgets/toasttext.h"

#include <QJsonObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class BusyMask;
class CommuniManager;
class ConfigData;

namespace Ui {
class FormImportCoordinateFile;
}

// Created by the output page, which shows and hides it. Everything runs in the GUI thread; the
// requests wait in nested event loops, so the panel keeps handling events meanwhile.
class FormImportCoordinateFile : public QWidget
{
    Q_OBJECT
public:
    static constexpr int RequestTimeoutMs = 180000;

    FormImportCoordinateFile(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> hub,
                             QWidget *parent = nullptr);
    ~FormImportCoordinateFile() override;

    // The device workspace: parent of the panel's questions and source of the VGR disconnect.
    // Each call adds one more connection.
    void setEquipment(QObject *workspace);
    void resetCalibrationConfig();
    void setEndCompState(bool ok);
    void setVisualCompState(bool ok);
    // Shows the arrangement of a hand-eye file (0 to 2), or that there is none (any other mode).
    void setCalibMode(int mode);

    int calibMode() const { return m_mode; }
    const XStruct::CalibrationConfig &calibrationConfig() const { return m_calibration; }
    QString importPath() const { return m_importPath; }
    // Every request's time-out (180000 ms); tests shorten it.
    void setRequestTimeoutMs(int ms) { m_requestTimeoutMs = ms; }

    void importCalibrationFile();
    void deleteCalibrationFile();
    void handleDeviceMessage(const QJsonObject &message);
    void disconnectVgr();
    // The arrangement the sensor reads in the file, or -1 (no file, refused, no arrangement, time-out).
    int validateCalibrationFile(const QString &path);
    void showWaitingSpin(const QString &text, bool show);

Q_SIGNALS:
    void signalClose();
    void signalMsg(ToastText msg, int state, XStruct::CalibrationConfig calibri);
    void signalEnableHandEyeTransform();
    void signalSetCurrentParam();
    void signalEditCompensation(int type, bool edit);
    void signalShowCompensationIcon();
    void signalSetCalibMode(int mode);
    void signalDeleteVisualCompensation();
    void signalDeleteEndCompensation();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void nameFileButtons();
    // Uploads data (Base64) under a fresh sensor-side name; true when the sensor took it.
    bool uploadCalibrationFile(const QString &data);
    // Sends content with the order and waits for the reply holding replyKey; false after the time-out.
    // The panel may be gone on return: callers check a QPointer first.
    bool request(const QString &replyKey, const QString &requestOrder, const QJsonObject &content, QJsonObject &reply);
    // Asks before a registered file is replaced; true to go on.
    bool confirmOverwrite();
    void loadFromProject(int model);
    void clearRegistration(XStruct::CalibrationConfig &calibration) const;
    QWidget *workspaceWidget() const;

    std::unique_ptr<Ui::FormImportCoordinateFile> ui;
    std::shared_ptr<ConfigData> m_config;
    std::shared_ptr<CommuniManager> m_hub;
    QString m_importPath;
    int m_requestTimeoutMs = RequestTimeoutMs;
    BusyMask *m_mask = nullptr;
    XStruct::CalibrationConfig m_calibration;
    QPointer<QObject> m_workspace;
    int m_mode = -1;
};
