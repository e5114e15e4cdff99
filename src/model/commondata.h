// The application-wide settings: image saving, logo and title, pen widths, language, tool limits.
#pragma once

#include "model/deviceinfo.h"

#include <QList>
#include <QMutex>
#include <QSize>
#include <QString>

// One object for the whole program, kept in "config.json" in the program folder.
// Every accessor, load and save take m_mutex, so any thread may read while the GUI thread changes
// settings; text getters hand out copies.
class CommonData
{
public:
    // Created on first use, kept until the program ends. Any thread.
    static CommonData &instance();

    CommonData(const CommonData &) = delete;
    CommonData &operator=(const CommonData &) = delete;

    // Width at most 1024 or height at most 768.
    static bool isSmallScreen(const QSize &screenSize);
    // The settings file: "<program folder>/config.json".
    static QString settingsFilePath();

    // Reads the settings present in the file; a missing or broken file changes nothing.
    void load();
    // Writes every stored setting to the file (the file is written after the lock is released).
    void save();
    // Every setting back to its built-in default, as before the first load; the file is untouched.
    void resetToDefaults();

    int getCurrentResultType() const;
    void setCurrentResultType(int type);
    QString getSavePath() const;
    void setSavePath(const QString &path); // an empty path is ignored
    int getSaveType() const;
    void setSaveType(int type);
    int getPreviewType() const;
    void setPreviewType(int type);
    int getSaveFormat() const;
    void setSaveFormat(int format);
    int getLanguageIndex() const;
    void setLanguageIndex(int index);
    int getSavePictureType() const;
    void setSavePictureType(int type);
    QString getLogoImagePath() const;
    void setLogoImagePath(const QString &path);
    QString getTitle() const;
    void setTitle(const QString &title);
    bool getSaveTimeEnable() const;
    void setSaveTimeEnable(bool enable);
    bool getSaveCountEnable() const;
    void setSaveCountEnable(bool enable);
    int getSavingTime() const;
    void setSavingTime(int time);
    int getSavingCount() const;
    void setSavingCount(int count);
    bool isSmallScreen() const;
    bool getAutoSaveImage() const;
    void setAutoSaveImage(int enable); // any non-zero value is true
    bool getPeriodSaveSwitch() const;
    void setPeriodSaveSwitch(bool on);
    int getPeriodSaveChoice() const;
    void setPeriodSaveChoice(int choice);
    int getToolMaxNumber() const;
    int getOcrToolMaxNumber() const;
    int getScanCodeToolMaxNumber() const;
    int getOcrFontSize() const;
    void setOcrFontSize(int size);
    int getRoiOKWidth() const;
    void setRoiOKWidth(int width); // saves the file at once
    int getRoiNGWidth() const;
    void setRoiNGWidth(int width); // saves the file at once

    // Splits a model detail text "series-abc-de?" into its series and option characters.
    static ModelDetailInfo parseModelDetail(const QString &detail);
    // The XEnum::ToolType values a device of that model offers, in display order.
    static QList<int> getTools(const ModelDetailInfo &detail);

private:
    CommonData();

    // A copy of every stored setting, taken under the lock.
    struct Settings
    {
        QString savePath = QStringLiteral("./data/screen-shot/");
        int saveType = 0;
        int previewType = 0;
        int saveFormat = 0;
        int languageIndex = 0;
        int savePictureType = 0;
        QString logoImagePath;
        QString title;
        bool saveTimeEnable = false;
        bool saveCountEnable = true;
        int savingTime = 10000;
        int savingCount = 100;
        int ocrFontSize = 16;
        bool autoSaveImage = false;
        bool periodSaveSwitch = false;
        int periodSaveChoice = 0;
        int toolMaxNumber = 32;
        int ocrToolMaxNumber = 10;
        int scanCodeToolMaxNumber = 1;
        int roiOKWidth = 3;
        int roiNGWidth = 3;
    };

    mutable QMutex m_mutex; // guards every member below
    int m_currentResultType = 0; // 0 none, 1 OK, 2 NG; not stored
    Settings m_settings;
    bool m_smallScreen = false; // decided once at construction
};
