// The process-wide utilities object: applied branding values and file, JSON, text and image helpers.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QJsonObject>
#include <QLineF>
#include <QMap>
#include <QPixmap>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVector>

#include <opencv2/core.hpp>

class QPainter;

class Utils
{
public:
    // The one object, created on first use. Any thread.
    static Utils &instance();
    // A copy of the branding values, for readers.
    Utils(const Utils &other);
    Utils &operator=(const Utils &) = delete;

    // --- Branding file ---------------------------------------------------------------
    // The decrypted JSON object of an encrypted file, or an empty object on any failure.
    static QJsonObject readEncryptedJsonFile(const QString &path);
    // True when the object holds every branding key and a non-empty Name.
    static bool checkConfig(const QJsonObject &object);
    // Copies the branding values into this object. GUI thread, once at start-up.
    void applyConfig(const QJsonObject &object);

    QString name() const { return m_name; }
    QString version() const { return m_version; }
    QString logoTopLeft() const { return m_logoTopLeft; }
    QString startPage() const { return m_startPage; }
    QString logoAboutBottom() const { return m_logoAboutBottom; }
    QString logoAboutTop() const { return m_logoAboutTop; }
    QString releaseTime() const { return m_releaseTime; }
    QString officialWebsite() const { return m_officialWebsite; }
    QString copyrightInfo() const { return m_copyrightInfo; }
    QString style() const { return m_style; }
    // Model name -> display name.
    QMap<QString, QString> modelMap() const { return m_modelMap; }

    // --- Folders and files (any thread) ----------------------------------------------
    static int createDir(const QString &path);
    static bool removeDir(const QString &path);
    static void removeOldestFiles(const QString &folder, int keep);
    static QString getFileName(const QString &path);
    static QByteArray readFile(const QString &path);
    static QString fileMd5(const QString &path);
    static int saveBase64File(const QString &path, const QString &text);
    static QStringList findProjectFiles(const QString &folder);

    // --- Plain JSON files ---------------------------------------------------------------
    static QJsonObject readJsonFile(const QString &path);
    static bool writeJsonFile(const QJsonObject &object, const QString &path);
    static void removeJsonPath(QJsonObject &object, const QStringList &path);

    // --- Partial updates: set field and changed when the key is present and differs ---
    static void updateBoolFromJson(const QJsonObject &object, const QString &key, bool &field, bool &changed);
    static void updateIntFromJson(const QJsonObject &object, const QString &key, int &field, bool &changed);
    static void updateDoubleFromJson(const QJsonObject &object, const QString &key, double &field, bool &changed);
    static void updateStringFromJson(const QJsonObject &object, const QString &key, QString &field, bool &changed);
    static void updateObjectFromJson(const QJsonObject &object, const QString &key, QJsonObject &field, bool &changed);
    static void updateInt64FromJson(const QJsonObject &object, const QString &key, quint64 &field, bool &changed);
    static void updateUIntFromJson(const QJsonObject &object, const QString &key, quint32 &field, bool &changed);

    // --- Text conventions -----------------------------------------------------------------
    static QString stringConflictText(const QString &a, const QString &b, const QString &nameA, const QString &nameB);
    static QString plainUuid(const QString &text);
    // True when the plain uuid can be used as one path component.
    static bool isPathSafeUuid(const QString &text);
    static int extractNumber(const QString &text);
    static int totalListSize(const QMap<QString, QStringList> &map);

    // Runs a local event loop for ms milliseconds; slots of the calling thread run meanwhile.
    static void delay(int ms);

    // --- Images (any thread) --------------------------------------------------------------
    static QImage matToQImage(const cv::Mat &mat);
    // Indexed and ARGB images give matrices over the image's memory: valid while it lives unchanged.
    static cv::Mat qImageToMat(const QImage &image);
    static cv::Mat rgbToYuyv(const cv::Mat &rgb);
    static QImage rawImageToQImage(const QByteArray &raw, int height, int width, double sizeFactor);
    static cv::Mat resizeYuyvMat(const cv::Mat &yuyv, int width, int height);
    static QString pixmapToRawBase64(const QPixmap &pixmap, bool colour);
    static cv::Mat imageToMask(const QImage &image);

    // --- Geometry and text placement ----------------------------------------------------
    static QPointF rotatePoint(const QPointF &point, const QPointF &centre, double angleDegrees);
    static QPointF labelPosForPoints(const QVector<QPointF> &points, double offset);
    static void drawTextAlongLine(QPainter *painter, const QLineF &line, const QString &text, bool above);

private:
    Utils() = default;

    QString m_name;
    QString m_version;
    QString m_logoTopLeft;
    QString m_startPage;
    QString m_logoAboutBottom;
    QString m_logoAboutTop;
    QString m_releaseTime;
    QString m_officialWebsite;
    QString m_copyrightInfo;
    QString m_style;
    QMap<QString, QString> m_modelMap;
};

// Space of the storage holding path in whole GiB; all 0 when the query fails.
void getDiskSpaceGiB(const QString &path, quint64 &freeForCaller, quint64 &total, quint64 &totalFree);
