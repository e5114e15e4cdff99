// The application-wide settings object and its settings file.
#include "model/commondata.h"

#include "core/logger.h"
#include "core/programfolder.h"
#include "core/utils_files.h"
#include "core/utils_json.h"
#include "model/xenum.h"
#include "platform/os/os.h"

#include <QJsonObject>
#include <QMutexLocker>

namespace {

// Holds the settings in one mutex-guarded object and moves them between memory and a JSON file of
// four sections. The key overloads turn enum values into the JSON keys, so load and save name each
// value alike. Most accessors come from two macros that lock and copy; the setters change memory
// only, except the two pen width setters, which also write the file at once. Parsing a model
// detail and listing a model's tools are static and touch none of this state.
const QString kImageSection = QStringLiteral("Image");
const QString kLogoSection = QStringLiteral("Logo");
const QString kRenderSection = QStringLiteral("Render");
const QString kOthersSection = QStringLiteral("Others");

QString key(XEnum::ImageSaveKey k)
{
    return XEnum::toQString(k);
}

QString key(XEnum::LogoKey k)
{
    return XEnum::toQString(k);
}

QString key(XEnum::RenderKey k)
{
    return XEnum::toQString(k);
}

QString key(XEnum::ContentKey k)
{
    return XEnum::toQString(k);
}

} // namespace

// The object is never deleted, so no destructor runs at exit and code that runs late in the
// shutdown can still read settings.
CommonData &CommonData::instance()
{
    // A function-local static is built once, thread-safely, on first use.
    static CommonData *object = new CommonData;
    return *object;
}

CommonData::CommonData()
{
    // Without a GUI application (or without any screen) there is no screen to be small.
    const QSize screen = platform::primaryScreenSize();
    // An invalid size must be ruled out first: a default QSize is -1 × -1, which isSmallScreen
    // would count as small.
    m_smallScreen = screen.isValid() && isSmallScreen(screen);
}

void CommonData::resetToDefaults()
{
    QMutexLocker lock(&m_mutex);
    // The defaults are the member initialisers of Settings, so a setting added there is reset
    // without a change here. The current result type lies outside Settings and needs its own line,
    // while m_smallScreen stays, as it describes the screen and is not a setting.
    m_settings = Settings();
    m_currentResultType = 0;
}

bool CommonData::isSmallScreen(const QSize &screenSize)
{
    constexpr int kSmallWidth = 1024;
    constexpr int kSmallHeight = 768;
    // One short side is enough: 1920 × 768 is small, 1280 × 800 is not. Both limits themselves
    // count as small.
    return screenSize.width() <= kSmallWidth || screenSize.height() <= kSmallHeight;
}

QString CommonData::settingsFilePath()
{
    return QStringLiteral("%1/config.json").arg(core::programFolder());
}

void CommonData::load()
{
    // The file is read before the lock is taken, so getters on other threads do not wait for the
    // disk.
    const QJsonObject file = Utils::readJsonFile(settingsFilePath());
    bool changed = false;
    QMutexLocker lock(&m_mutex);
    Settings &s = m_settings;
    // Nothing is reset beforehand, so the settings of an absent section keep the values they have
    // in memory, which need not be the defaults. A section that is not a JSON object reads as an
    // empty one.
    if (file.contains(kImageSection)) {
        const QJsonObject image = file.value(kImageSection).toObject();
        Utils::updateStringFromJson(image, key(XEnum::ImageSaveKey::SavePath), s.savePath, changed);
        Utils::updateIntFromJson(image, key(XEnum::ImageSaveKey::SaveType), s.saveType, changed);
        Utils::updateIntFromJson(image, key(XEnum::ImageSaveKey::PreviewType), s.previewType, changed);
        Utils::updateIntFromJson(image, key(XEnum::ImageSaveKey::SaveFormat), s.saveFormat, changed);
        Utils::updateIntFromJson(image, key(XEnum::ImageSaveKey::SavePictureType), s.savePictureType, changed);
        Utils::updateBoolFromJson(image, key(XEnum::ImageSaveKey::SaveTimeEnable), s.saveTimeEnable, changed);
        Utils::updateBoolFromJson(image, key(XEnum::ImageSaveKey::SaveCountEnable), s.saveCountEnable, changed);
        Utils::updateIntFromJson(image, key(XEnum::ImageSaveKey::SavingTime), s.savingTime, changed);
        Utils::updateIntFromJson(image, key(XEnum::ImageSaveKey::SavingCount), s.savingCount, changed);
        Utils::updateBoolFromJson(image, key(XEnum::ImageSaveKey::AutoSaveImage), s.autoSaveImage, changed);
        Utils::updateBoolFromJson(image, key(XEnum::ImageSaveKey::PeriodSaveSwitch), s.periodSaveSwitch, changed);
        Utils::updateIntFromJson(image, key(XEnum::ImageSaveKey::PeriodSaveChoice), s.periodSaveChoice, changed);
    }
    if (file.contains(kLogoSection)) {
        const QJsonObject logo = file.value(kLogoSection).toObject();
        Utils::updateStringFromJson(logo, key(XEnum::LogoKey::ImagePath), s.logoImagePath, changed);
        Utils::updateStringFromJson(logo, key(XEnum::LogoKey::Title), s.title, changed);
    }
    if (file.contains(kRenderSection)) {
        const QJsonObject render = file.value(kRenderSection).toObject();
        Utils::updateIntFromJson(render, key(XEnum::RenderKey::RoiOKWidth), s.roiOKWidth, changed);
        Utils::updateIntFromJson(render, key(XEnum::RenderKey::RoiNGWidth), s.roiNGWidth, changed);
    }
    if (file.contains(kOthersSection)) {
        const QJsonObject others = file.value(kOthersSection).toObject();
        Utils::updateIntFromJson(others, key(XEnum::ContentKey::LanguageIndex), s.languageIndex, changed);
        Utils::updateIntFromJson(others, key(XEnum::ContentKey::OcrFontSize), s.ocrFontSize, changed);
        Utils::updateIntFromJson(others, key(XEnum::ContentKey::ToolMaxNumber), s.toolMaxNumber, changed);
        Utils::updateIntFromJson(others, key(XEnum::ContentKey::OcrToolMaxNumber), s.ocrToolMaxNumber, changed);
        Utils::updateIntFromJson(others, key(XEnum::ContentKey::ScanCodeToolMaxNumber), s.scanCodeToolMaxNumber,
                                 changed);
    }
}

void CommonData::save()
{
    // Everything below works on a copy taken under one lock. The file therefore shows the settings
    // of a single moment, and other threads are not held up while the JSON is built and written.
    Settings s;
    {
        QMutexLocker lock(&m_mutex);
        s = m_settings;
    }
    // A new stored setting needs three places: a member in Settings, an update in load and an
    // insert here.
    QJsonObject image;
    image.insert(key(XEnum::ImageSaveKey::SavePath), s.savePath);
    image.insert(key(XEnum::ImageSaveKey::SaveType), s.saveType);
    image.insert(key(XEnum::ImageSaveKey::PreviewType), s.previewType);
    image.insert(key(XEnum::ImageSaveKey::SaveFormat), s.saveFormat);
    image.insert(key(XEnum::ImageSaveKey::SavePictureType), s.savePictureType);
    image.insert(key(XEnum::ImageSaveKey::SaveTimeEnable), s.saveTimeEnable);
    image.insert(key(XEnum::ImageSaveKey::SaveCountEnable), s.saveCountEnable);
    image.insert(key(XEnum::ImageSaveKey::SavingTime), s.savingTime);
    image.insert(key(XEnum::ImageSaveKey::SavingCount), s.savingCount);
    image.insert(key(XEnum::ImageSaveKey::AutoSaveImage), s.autoSaveImage);
    image.insert(key(XEnum::ImageSaveKey::PeriodSaveSwitch), s.periodSaveSwitch);
    image.insert(key(XEnum::ImageSaveKey::PeriodSaveChoice), s.periodSaveChoice);

    QJsonObject logo;
    logo.insert(key(XEnum::LogoKey::ImagePath), s.logoImagePath);
    logo.insert(key(XEnum::LogoKey::Title), s.title);

    // The inserts need not follow the order in load, since both sides find a value by its key.
    QJsonObject render;
    render.insert(key(XEnum::RenderKey::RoiNGWidth), s.roiNGWidth);
    render.insert(key(XEnum::RenderKey::RoiOKWidth), s.roiOKWidth);

    QJsonObject others;
    others.insert(key(XEnum::ContentKey::LanguageIndex), s.languageIndex);
    others.insert(key(XEnum::ContentKey::ToolMaxNumber), s.toolMaxNumber);
    others.insert(key(XEnum::ContentKey::OcrFontSize), s.ocrFontSize);
    others.insert(key(XEnum::ContentKey::OcrToolMaxNumber), s.ocrToolMaxNumber);
    others.insert(key(XEnum::ContentKey::ScanCodeToolMaxNumber), s.scanCodeToolMaxNumber);

    // This object is built from nothing, without reading the present file, so entries other than
    // these four sections are not carried over into it.
    QJsonObject file;
    file.insert(kImageSection, image);
    file.insert(kLogoSection, logo);
    file.insert(kRenderSection, render);
    file.insert(kOthersSection, others);
    Utils::writeJsonFile(file, settingsFilePath());
}

// The return value is constructed before the locker's destructor runs, so the copy is made while
// the lock is still held.
#define KAVRIN_COMMONDATA_GET(Type, getter, member)                                                                    \
    Type CommonData::getter() const                                                                                    \
    {                                                                                                                  \
        QMutexLocker lock(&m_mutex);                                                                                   \
        return member;                                                                                                 \
    }
// Type is the parameter type, hence const QString & for texts. The value is stored as given,
// without a range check, and reaches the file with the next save.
#define KAVRIN_COMMONDATA_SET(Type, setter, member)                                                                    \
    void CommonData::setter(Type value)                                                                                \
    {                                                                                                                  \
        QMutexLocker lock(&m_mutex);                                                                                   \
        member = value;                                                                                                \
    }

// The current result type and the small screen flag are read from outside m_settings, so save does
// not write them. Settings with a getter but no setter, such as the tool limits, change only
// through load and resetToDefaults.
KAVRIN_COMMONDATA_GET(int, getCurrentResultType, m_currentResultType)
KAVRIN_COMMONDATA_SET(int, setCurrentResultType, m_currentResultType)
KAVRIN_COMMONDATA_GET(QString, getSavePath, m_settings.savePath)
KAVRIN_COMMONDATA_GET(int, getSaveType, m_settings.saveType)
KAVRIN_COMMONDATA_SET(int, setSaveType, m_settings.saveType)
KAVRIN_COMMONDATA_GET(int, getPreviewType, m_settings.previewType)
KAVRIN_COMMONDATA_SET(int, setPreviewType, m_settings.previewType)
KAVRIN_COMMONDATA_GET(int, getSaveFormat, m_settings.saveFormat)
KAVRIN_COMMONDATA_SET(int, setSaveFormat, m_settings.saveFormat)
KAVRIN_COMMONDATA_GET(int, getLanguageIndex, m_settings.languageIndex)
KAVRIN_COMMONDATA_SET(int, setLanguageIndex, m_settings.languageIndex)
KAVRIN_COMMONDATA_GET(int, getSavePictureType, m_settings.savePictureType)
KAVRIN_COMMONDATA_SET(int, setSavePictureType, m_settings.savePictureType)
KAVRIN_COMMONDATA_GET(QString, getLogoImagePath, m_settings.logoImagePath)
KAVRIN_COMMONDATA_SET(const QString &, setLogoImagePath, m_settings.logoImagePath)
KAVRIN_COMMONDATA_GET(QString, getTitle, m_settings.title)
KAVRIN_COMMONDATA_SET(const QString &, setTitle, m_settings.title)
KAVRIN_COMMONDATA_GET(bool, getSaveTimeEnable, m_settings.saveTimeEnable)
KAVRIN_COMMONDATA_SET(bool, setSaveTimeEnable, m_settings.saveTimeEnable)
KAVRIN_COMMONDATA_GET(bool, getSaveCountEnable, m_settings.saveCountEnable)
KAVRIN_COMMONDATA_SET(bool, setSaveCountEnable, m_settings.saveCountEnable)
KAVRIN_COMMONDATA_GET(int, getSavingTime, m_settings.savingTime)
KAVRIN_COMMONDATA_SET(int, setSavingTime, m_settings.savingTime)
KAVRIN_COMMONDATA_GET(int, getSavingCount, m_settings.savingCount)
KAVRIN_COMMONDATA_SET(int, setSavingCount, m_settings.savingCount)
KAVRIN_COMMONDATA_GET(bool, isSmallScreen, m_smallScreen)
KAVRIN_COMMONDATA_GET(bool, getAutoSaveImage, m_settings.autoSaveImage)
KAVRIN_COMMONDATA_GET(bool, getPeriodSaveSwitch, m_settings.periodSaveSwitch)
KAVRIN_COMMONDATA_SET(bool, setPeriodSaveSwitch, m_settings.periodSaveSwitch)
KAVRIN_COMMONDATA_GET(int, getPeriodSaveChoice, m_settings.periodSaveChoice)
KAVRIN_COMMONDATA_SET(int, setPeriodSaveChoice, m_settings.periodSaveChoice)
KAVRIN_COMMONDATA_GET(int, getToolMaxNumber, m_settings.toolMaxNumber)
KAVRIN_COMMONDATA_GET(int, getOcrToolMaxNumber, m_settings.ocrToolMaxNumber)
KAVRIN_COMMONDATA_GET(int, getScanCodeToolMaxNumber, m_settings.scanCodeToolMaxNumber)
KAVRIN_COMMONDATA_GET(int, getOcrFontSize, m_settings.ocrFontSize)
KAVRIN_COMMONDATA_SET(int, setOcrFontSize, m_settings.ocrFontSize)
KAVRIN_COMMONDATA_GET(int, getRoiOKWidth, m_settings.roiOKWidth)
KAVRIN_COMMONDATA_GET(int, getRoiNGWidth, m_settings.roiNGWidth)

#undef KAVRIN_COMMONDATA_GET
#undef KAVRIN_COMMONDATA_SET

void CommonData::setSavePath(const QString &path)
{
    if (path.isEmpty())
        return;
    QMutexLocker lock(&m_mutex);
    m_settings.savePath = path;
}

void CommonData::setAutoSaveImage(int enable)
{
    QMutexLocker lock(&m_mutex);
    m_settings.autoSaveImage = enable != 0;
}

void CommonData::setRoiOKWidth(int width)
{
    {
        QMutexLocker lock(&m_mutex);
        m_settings.roiOKWidth = width;
    }
    // save locks m_mutex itself and a QMutex is not recursive, so the block above has to end
    // first; calling save inside it would deadlock.
    save();
}

void CommonData::setRoiNGWidth(int width)
{
    {
        QMutexLocker lock(&m_mutex);
        m_settings.roiNGWidth = width;
    }
    // Called after the block for the same reason as in setRoiOKWidth.
    save();
}

ModelDetailInfo CommonData::parseModelDetail(const QString &detail)
{
    // Only series and options are filled here. The model and modelNumber that getTools goes by
    // keep their initial values and have to be set by the caller.
    ModelDetailInfo info;
    // Empty parts are kept so that a doubled hyphen is noticed: "S1--abc" gives "S1", "" and
    // "abc", and the empty middle part fails the length check below.
    const QStringList parts = detail.split(QLatin1Char('-'), Qt::KeepEmptyParts);
    if (parts.size() != 3 || parts.at(1).size() != 3 || parts.at(2).size() != 3) {
        QLOG_WARN() << "invalid detailStr:" << detail;
        return info;
    }
    // "S1-abc-de7" gives the series "S1" and the options a, b, c, d and e. The sixth character
    // must be present but is not stored. The length of the series is not checked, so it may be
    // empty.
    info.series = parts.at(0);
    info.options[0] = parts.at(1).at(0);
    info.options[1] = parts.at(1).at(1);
    info.options[2] = parts.at(1).at(2);
    info.options[3] = parts.at(2).at(0);
    info.options[4] = parts.at(2).at(1);
    return info;
}

QList<int> CommonData::getTools(const ModelDetailInfo &detail)
{
    QLOG_DEBUG() << "getTools modelName:" << detail.series;
    QLOG_DEBUG() << "getTools oriModelName:" << detail.model;

    // The model text only has to contain the name, in upper or lower case, so it may carry more
    // text around it. If it contained two of the names, the earlier test below would win.
    const auto modelIs = [&detail](XEnum::DeviceModel model) {
        return detail.model.contains(XEnum::toQString(model), Qt::CaseInsensitive);
    };
    const QList<int> fullList { 3, 19, 18, 24, 4, 23, 20, 22, 2, 21, 9, 26, 7, 8, 14, 15 };

    if (modelIs(XEnum::DeviceModel::MXB))
        return { 3, 19, 18, 24, 4, 23, 20, 22, 21 };
    if (modelIs(XEnum::DeviceModel::MXC)) {
        // This is the full list without 21. Model number 1 gets 21 back, but at the end instead of
        // after 2, so it is shown last. Number 3 gets 29 and 30, which no other list here has, and
        // any other number keeps these 15 tools.
        QList<int> tools { 3, 19, 18, 24, 4, 23, 20, 22, 2, 9, 26, 7, 8, 14, 15 };
        if (detail.modelNumber == 1)
            tools << 21;
        else if (detail.modelNumber == 3)
            tools << 29 << 30;
        return tools;
    }
    if (modelIs(XEnum::DeviceModel::MXD))
        return fullList;
    if (modelIs(XEnum::DeviceModel::MZA))
        return { 3, 24, 22, 2, 21, 7, 8, 14, 15 };
    if (modelIs(XEnum::DeviceModel::MZB) || modelIs(XEnum::DeviceModel::MZC))
        return fullList;
    // An unknown model gets no tools at all, not the full list, so a new model needs its own test
    // above.
    return {};
}
