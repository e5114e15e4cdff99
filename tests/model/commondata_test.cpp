// Application settings: defaults, the settings file in the program folder, model details and tool lists.
#include "model/commondata.h"

#include "core/programfolder.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Truncate drops what an earlier, longer file held. The ASSERT ends this helper alone and not the
// calling test, though the failure is still recorded. The file is closed when the function
// returns, so a following load sees all of it.
void writeSettingsFile(const QByteArray &content)
{
    QFile file(CommonData::settingsFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// A file that is absent or not a JSON object gives an empty object. Lookups in it then yield 0,
// false or an empty string, so the caller's comparison fails without a crash.
QJsonObject readSettingsFile()
{
    QFile file(CommonData::settingsFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Each test starts from the built-in defaults and no settings file, whatever ran before it.
class CommonDataTest : public ::testing::Test
{
protected:
    // CommonData is a single instance shared by the whole test program, so values set by one test
    // would reach the next. Resetting works in memory alone, which is why the file has to be
    // removed as a second step.
    void SetUp() override
    {
        CommonData::instance().resetToDefaults();
        QFile::remove(CommonData::settingsFilePath());
    }
    // Cleaning up afterwards as well keeps changed settings and a leftover file away from tests
    // outside this fixture.
    void TearDown() override { SetUp(); }
};

} // namespace

// Loading comes before the checks to show that a missing file changes nothing. Were absent values
// read as 0, the saving count would drop from 100 to 0.
TEST_F(CommonDataTest, startsWithDefaultsAndNoSmallScreenWithoutAScreen)
{
    CommonData &data = CommonData::instance();
    data.load(); // no file in the program folder yet
    EXPECT_EQ(data.getSavePath(), "./data/screen-shot/");
    EXPECT_TRUE(data.getSaveCountEnable());
    EXPECT_EQ(data.getSavingCount(), 100);
    EXPECT_FALSE(data.getSaveTimeEnable());
    EXPECT_EQ(data.getSavingTime(), 10000);
    EXPECT_EQ(data.getToolMaxNumber(), 32);
    EXPECT_EQ(data.getOcrToolMaxNumber(), 10);
    EXPECT_EQ(data.getScanCodeToolMaxNumber(), 1);
    EXPECT_EQ(data.getRoiOKWidth(), 3);
    EXPECT_EQ(data.getRoiNGWidth(), 3);
    EXPECT_EQ(data.getOcrFontSize(), 16);
    EXPECT_EQ(data.getCurrentResultType(), 0);
    // The test program has no screen at all.
    EXPECT_FALSE(data.isSmallScreen());
}

TEST(CommonData, decidesSmallScreenFromItsSize)
{
    // One short side is enough: 1024x900 is small by its width and 1280x768 by its height.
    // 1025x769 is one pixel over both limits and is not small.
    const struct
    {
        QSize size;
        bool small;
    } cases[] = {
        { { 1024, 900 }, true },  { { 1280, 768 }, true }, { { 1280, 800 }, false },
        { { 1025, 769 }, false }, { { 800, 600 }, true },
    };
    for (const auto &c : cases)
        EXPECT_EQ(CommonData::isSmallScreen(c.size), c.small) << c.size.width() << "x" << c.size.height();
}

TEST_F(CommonDataTest, savesEverySectionAndReadsItBack)
{
    CommonData &data = CommonData::instance();
    data.setSavePath("/tmp/shots/");
    data.setSaveType(2);
    data.setPreviewType(1);
    data.setSaveFormat(3);
    data.setSavePictureType(1);
    // Both switches are set to the opposite of their defaults, true for time and false for count,
    // so a value that was not stored cannot pass for one that was.
    data.setSaveTimeEnable(true);
    data.setSaveCountEnable(false);
    data.setSavingTime(500);
    data.setSavingCount(7);
    data.setAutoSaveImage(5);
    data.setPeriodSaveSwitch(true);
    data.setPeriodSaveChoice(2);
    data.setLogoImagePath("logo.png");
    data.setTitle("线体一");
    data.setLanguageIndex(1);
    data.setOcrFontSize(20);
    data.setCurrentResultType(2);
    data.save();

    const QJsonObject file = readSettingsFile();
    const QJsonObject image = file.value("Image").toObject();
    // One key for each of the twelve image settings set above, from the save path to the period
    // choice. A new setting in this section has to raise the number.
    EXPECT_EQ(image.size(), 12);
    EXPECT_EQ(image.value("SavePath").toString(), "/tmp/shots/");
    // The stored JSON type matters as much as the value, because loading does not convert between
    // types: a count written as a string would come back as 0.
    EXPECT_TRUE(image.value("SaveTimeEnable").isBool());
    EXPECT_TRUE(image.value("SavingCount").isDouble());
    EXPECT_EQ(file.value("Logo").toObject().value("Title").toString(), "线体一");
    EXPECT_EQ(file.value("Render").toObject().value("RoiOKWidth").toInt(), 3);
    const QJsonObject others = file.value("Others").toObject();
    // QJsonObject returns its keys sorted, so the list is in alphabetical order and not in the
    // order of writing.
    EXPECT_EQ(
        others.keys(),
        QStringList({ "LanguageIndex", "OcrFontSize", "OcrToolMaxNumber", "ScanCodeToolMaxNumber", "ToolMaxNumber" }));
    EXPECT_FALSE(file.contains("CurrentResultType"));

    // Change everything in memory, then take the file's values back.
    data.setSavePath("/elsewhere/");
    data.setSaveType(0);
    data.setSaveTimeEnable(false);
    data.setSavingCount(1);
    data.setAutoSaveImage(0);
    data.setTitle("x");
    data.setLanguageIndex(0);
    data.setOcrFontSize(9);
    data.load();
    EXPECT_EQ(data.getSavePath(), "/tmp/shots/");
    EXPECT_EQ(data.getSaveType(), 2);
    EXPECT_EQ(data.getPreviewType(), 1);
    EXPECT_EQ(data.getSaveFormat(), 3);
    EXPECT_EQ(data.getSavePictureType(), 1);
    EXPECT_TRUE(data.getSaveTimeEnable());
    EXPECT_FALSE(data.getSaveCountEnable());
    EXPECT_EQ(data.getSavingTime(), 500);
    EXPECT_EQ(data.getSavingCount(), 7);
    EXPECT_TRUE(data.getAutoSaveImage());
    EXPECT_TRUE(data.getPeriodSaveSwitch());
    EXPECT_EQ(data.getPeriodSaveChoice(), 2);
    EXPECT_EQ(data.getLogoImagePath(), "logo.png");
    EXPECT_EQ(data.getTitle(), "线体一");
    EXPECT_EQ(data.getLanguageIndex(), 1);
    EXPECT_EQ(data.getOcrFontSize(), 20);
    EXPECT_EQ(data.getCurrentResultType(), 2); // not stored, so untouched by loading
}

TEST_F(CommonDataTest, penWidthSettersSaveAtOnce)
{
    CommonData &data = CommonData::instance();
    // No call to save follows, so the width can reach the file only through the setter itself.
    data.setRoiOKWidth(6);
    EXPECT_EQ(readSettingsFile().value("Render").toObject().value("RoiOKWidth").toInt(), 6);
    data.setRoiNGWidth(8);
    EXPECT_EQ(readSettingsFile().value("Render").toObject().value("RoiNGWidth").toInt(), 8);
    EXPECT_EQ(data.getRoiOKWidth(), 6);
}

TEST_F(CommonDataTest, loadingChangesOnlyWhatTheFileHolds)
{
    CommonData &data = CommonData::instance();
    // A key that is missing leaves its setting as it was, and so does a missing section. This file
    // therefore moves one width to 5 and nothing else.
    writeSettingsFile(R"({"Render": {"RoiOKWidth": 5}})");
    data.load();
    EXPECT_EQ(data.getRoiOKWidth(), 5);
    EXPECT_EQ(data.getRoiNGWidth(), 3);
    EXPECT_EQ(data.getSavePath(), "./data/screen-shot/");
    EXPECT_EQ(data.getSavingCount(), 100);

    // Wrongly typed values take the conversion fallbacks; a section that is no object reads nothing.
    writeSettingsFile(R"({"Image": {"SavingCount": "12", "SaveCountEnable": 1, "SavePath": 3},
                          "Others": [1, 2], "Logo": {"Title": "T"}})");
    data.load();
    // A wrong type is not the same as a missing key: the setting is overwritten. The string "12"
    // is not parsed and gives 0, the number 1 is no boolean and gives false, and the number 3 is
    // no string and gives an empty path. The array under Others converts to an empty object, so
    // the tool limit stays at 32.
    EXPECT_EQ(data.getSavingCount(), 0);
    EXPECT_FALSE(data.getSaveCountEnable());
    EXPECT_EQ(data.getSavePath(), "");
    EXPECT_EQ(data.getToolMaxNumber(), 32);
    EXPECT_EQ(data.getTitle(), "T");
}

TEST_F(CommonDataTest, brokenFileKeepsEverySetting)
{
    CommonData &data = CommonData::instance();
    // 42 is neither the default of 10000 nor the 1 in the cut-off text below. The check can thus
    // tell a kept value from a reset one and from a partly read file.
    data.setSavingTime(42);
    // The three contents are an object that breaks off, valid JSON whose root is an array, and an
    // empty file. Each has to be turned down as a whole.
    for (const QByteArray &content :
         { QByteArray("{\"Image\": {\"SavingTime\": 1"), QByteArray("[1,2,3]"), QByteArray() }) {
        writeSettingsFile(content);
        data.load();
        EXPECT_EQ(data.getSavingTime(), 42) << content.constData();
        EXPECT_EQ(data.getSavePath(), "./data/screen-shot/");
    }
}

TEST_F(CommonDataTest, emptySavePathFromSetterIsIgnoredButFromFileEmptiesIt)
{
    CommonData &data = CommonData::instance();
    // The setter guards against an empty path, but load stores what the file says without passing
    // through that guard. Code that uses the path therefore has to cope with an empty one.
    data.setSavePath("");
    EXPECT_EQ(data.getSavePath(), "./data/screen-shot/");
    writeSettingsFile(R"({"Image": {"SavePath": ""}})");
    data.load();
    EXPECT_EQ(data.getSavePath(), "");
}

TEST_F(CommonDataTest, resetBringsBackEveryDefault)
{
    CommonData &data = CommonData::instance();
    data.setSavePath("/x/");
    data.setSavingCount(1);
    data.setCurrentResultType(2);
    data.setTitle("t");
    data.setRoiOKWidth(9); // also saves
    data.resetToDefaults();
    EXPECT_EQ(data.getSavePath(), "./data/screen-shot/");
    EXPECT_EQ(data.getSavingCount(), 100);
    EXPECT_EQ(data.getCurrentResultType(), 0);
    EXPECT_EQ(data.getTitle(), "");
    EXPECT_EQ(data.getRoiOKWidth(), 3);
    // Resetting leaves the file written by setRoiOKWidth on disk; it does not delete or undo saved
    // settings.
    EXPECT_TRUE(QFile::exists(CommonData::settingsFilePath()));
}

TEST(CommonData, splitsModelDetailText)
{
    // The text splits at the dashes into a series and two groups of characters. B, 2 and C fill
    // the first three options, D and 3 the next two; the final E goes into no option, so the sixth
    // stays null.
    const ModelDetailInfo info = CommonData::parseModelDetail("A1-B2C-D3E");
    EXPECT_EQ(info.series, "A1");
    EXPECT_EQ(info.options[0], QChar('B'));
    EXPECT_EQ(info.options[1], QChar('2'));
    EXPECT_EQ(info.options[2], QChar('C'));
    EXPECT_EQ(info.options[3], QChar('D'));
    EXPECT_EQ(info.options[4], QChar('3'));
    EXPECT_TRUE(info.options[5].isNull());
    EXPECT_EQ(info.modelNumber, 1);

    // These have too few or too many parts, or a group with two characters where three are needed.
    // The result is blank even when the start was readable: "A1-B2C-D3" does not keep its series.
    for (const char *bad : { "A1-B2-D3E", "A1-B2C", "A1-B2C-D3E-F", "", "--", "A1-B2C-D3" }) {
        const ModelDetailInfo d = CommonData::parseModelDetail(bad);
        EXPECT_TRUE(d.series.isEmpty()) << bad;
        EXPECT_TRUE(d.options[0].isNull()) << bad;
    }
}

TEST(CommonData, offersToolsByDeviceModel)
{
    // QList compares element by element, so the order of the tools is checked along with their
    // presence. The second list is the first without 21.
    const QList<int> full { 3, 19, 18, 24, 4, 23, 20, 22, 2, 21, 9, 26, 7, 8, 14, 15 };
    const QList<int> mxc { 3, 19, 18, 24, 4, 23, 20, 22, 2, 9, 26, 7, 8, 14, 15 };
    // The rows show that the model name is matched without regard to case and also inside a longer
    // text, as in "abc-mxc-1". For MXC with number 1, tool 21 comes last and not in its place in
    // the full list. A name that matches nothing, or an empty one, gives an empty list.
    const struct
    {
        const char *model;
        int modelNumber;
        QList<int> tools;
    } cases[] = {
        { "MXB-100", 1, { 3, 19, 18, 24, 4, 23, 20, 22, 21 } },
        { "abc-mxc-1", 1, mxc + QList<int> { 21 } },
        { "MXC", 2, mxc },
        { "MXCE", 3, mxc + QList<int> { 29, 30 } },
        { "MXD", 1, full },
        { "MZA-x", 1, { 3, 24, 22, 2, 21, 7, 8, 14, 15 } },
        { "mzb", 1, full },
        { "MZC", 1, full },
        { "MXA", 1, {} },
        { "", 1, {} },
    };
    for (const auto &c : cases) {
        ModelDetailInfo detail;
        detail.model = c.model;
        detail.modelNumber = c.modelNumber;
        EXPECT_EQ(CommonData::getTools(detail), c.tools) << c.model << " " << c.modelNumber;
    }
}
