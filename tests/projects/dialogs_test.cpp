// The new-project, project-name and switch-settings dialogs: what they accept, refuse and hand back.
#include "projectfixtures.h"

#include "projects/formprojectswitchsetting.h"
#include "projects/newprojectdialog.h"
#include "projects/projectnamedialog.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace kavrin::test;

namespace {

// Types text key by key as a keyboard with any layout would, non-Latin characters included.
void typeText(QWidget *edit, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
    }
}

template<typename T> T *child(QWidget *parent, const char *name)
{
    T *found = parent->findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Every serial number but 3, 7 and 150 is taken; "Alpha" is P001 and "Current" the current project (P002).
std::shared_ptr<ConfigData> nearlyFullModel()
{
    QVector<ProjectIndex> entries;
    for (int serial = 0; serial < 200; ++serial) {
        if (serial == 3 || serial == 7 || serial == 150)
            continue;
        const QString name = serial == 1 ? QStringLiteral("Alpha")
            : serial == 2                ? QStringLiteral("Current")
                                         : QStringLiteral("p%1").arg(serial);
        entries.append(projectEntry(QStringLiteral("{u-%1}").arg(serial), name, serial, 100));
    }
    auto config = modelWith(entries);
    config->setCurrentProjectUuid(QStringLiteral("{u-2}"));
    return config;
}

} // namespace

TEST(NewProjectDialogTest, offersFreeSerialNumbersAndTheLowestNumberedDefaultName)
{
    auto config = nearlyFullModel();
    config->setCurSerialNumber(150);
    NewProjectDialog dialog(config, NewProjectDialog::NewMode);
    auto *serials = child<QComboBox>(&dialog, "cb_serial_number");
    ASSERT_EQ(serials->count(), 3);
    EXPECT_EQ(serials->itemText(0), "P003");
    EXPECT_EQ(serials->itemText(1), "P007");
    EXPECT_EQ(serials->itemText(2), "P150");
    EXPECT_EQ(serials->currentIndex(), 0);
    // Opening the dialog clears a number chosen before, so the name follows the lowest free number.
    EXPECT_EQ(child<QLineEdit>(&dialog, "lineEdit_project_name")->text(), QString::fromUtf8("方案3"));

    NewProjectDialog copy(config, NewProjectDialog::CopyMode);
    EXPECT_EQ(child<QLineEdit>(&copy, "lineEdit_project_name")->text(), QString::fromUtf8("方案3-copy"));
    EXPECT_EQ(copy.windowTitle(), QString::fromUtf8("复制方案"));
}

TEST(NewProjectDialogTest, acceptsOnlyANonEmptyNameNoProjectHasExactly)
{
    struct Case
    {
        const char *name;
        bool accepted;
        const char *box;
    };
    const Case cases[] = {
        { "", false, "请输入方案名称" },
        { "Alpha", false, "方案列表中已经存在一个同名方案！\n即P001:Alpha\n请重新输入！" },
        { "Current", false, "方案列表中已经存在一个同名方案！\n即P002:Current\n请重新输入！" },
        { "alpha", true, nullptr },
        { "Beta", true, nullptr },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RecordedBoxes boxes;
        auto config = nearlyFullModel();
        NewProjectDialog dialog(config, NewProjectDialog::NewMode);
        child<QComboBox>(&dialog, "cb_serial_number")->setCurrentIndex(1);
        dialog.show();
        child<QLineEdit>(&dialog, "lineEdit_project_name")->setText(QString::fromUtf8(c.name));
        child<QPushButton>(&dialog, "pushButton_ok")->click();
        EXPECT_EQ(dialog.isVisible(), !c.accepted);
        EXPECT_EQ(dialog.projectName(), c.accepted ? QString::fromUtf8(c.name) : QString());
        EXPECT_EQ(boxes.texts, c.box ? QStringList { QString::fromUtf8(c.box) } : QStringList());
        EXPECT_EQ(config->curSerialNumber(), c.accepted ? 7 : 3);
    }
}

TEST(NewProjectDialogTest, offersAutomaticLocationOnlyOnGreySensorsOfCapableModels)
{
    struct Case
    {
        int channels;
        const char *model;
        int types;
    };
    for (const Case &c : { Case { 1, "MXA", 2 }, Case { 3, "MXA", 1 }, Case { 1, "MXB", 1 }, Case { 1, "MXC", 1 },
                           Case { 1, "MZB", 1 }, Case { 1, "MZA", 2 } }) {
        SCOPED_TRACE(c.model);
        auto config = modelWith({});
        DeviceInfo info;
        info.channels = c.channels;
        info.model = QString::fromLatin1(c.model);
        config->setDeviceInfo(info);
        NewProjectDialog dialog(config, NewProjectDialog::NewMode);
        auto *types = child<QComboBox>(&dialog, "cb_project_type");
        ASSERT_EQ(types->count(), c.types);
        EXPECT_EQ(types->itemText(0), QString::fromUtf8("标准方案"));
        if (c.types == 2) {
            types->setCurrentIndex(1);
            EXPECT_EQ(dialog.projectType(), 2);
        }
    }
}

TEST(ProjectNameDialogTest, nameFieldsRefuseFileNameCharactersAndLongNames)
{
    auto config = modelWith({});
    NewProjectDialog newDialog(config, NewProjectDialog::NewMode);
    ProjectNameDialog nameDialog;
    for (QLineEdit *edit :
         { child<QLineEdit>(&newDialog, "lineEdit_project_name"), child<QLineEdit>(&nameDialog, "lineEdit_name") }) {
        edit->clear();
        typeText(edit, QString::fromUtf8("a\\b/c:d*e?f\"g<h>i|j名"));
        EXPECT_EQ(edit->text(), QString::fromUtf8("abcdefghij名"));
        edit->clear();
        typeText(edit, QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
        EXPECT_EQ(edit->text(), QStringLiteral("abcdefghijklmnopqrst"));
    }
}

TEST(ProjectNameDialogTest, skipLeavesNoNameAndAnEmptyNameIsRefused)
{
    RecordedBoxes boxes;
    ProjectNameDialog dialog;
    dialog.show();
    child<QPushButton>(&dialog, "pushButton_ok")->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(boxes.texts, QStringList { QString::fromUtf8("请输入方案名称") });

    child<QLineEdit>(&dialog, "lineEdit_name")->setText(QStringLiteral("Renamed"));
    child<QPushButton>(&dialog, "pushButton_Cancel")->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.projectName(), QString());

    ProjectNameDialog confirmed;
    confirmed.show();
    child<QLineEdit>(&confirmed, "lineEdit_name")->setText(QStringLiteral("Renamed"));
    child<QPushButton>(&confirmed, "pushButton_ok")->click();
    EXPECT_EQ(confirmed.projectName(), QStringLiteral("Renamed"));
}

// --- Switch settings ------------------------------------------------------------------------------------

namespace {

ProjectIndex ioSwitching(const QString &uuid, int serial, int line)
{
    ProjectIndex entry = projectEntry(uuid, uuid, serial, 100);
    entry.ProjectSwitch.Type = 1;
    entry.ProjectSwitch.Index = line;
    return entry;
}

ProjectIndex stringSwitching(const QString &uuid, int serial, const QString &keyword)
{
    ProjectIndex entry = projectEntry(uuid, uuid, serial, 100);
    entry.ProjectSwitch.Type = 2;
    entry.ProjectSwitch.Keyword = keyword;
    return entry;
}

} // namespace

TEST(SwitchSettingFormTest, closeCheckRefusesIncompleteOrClashingSettings)
{
    struct Case
    {
        const char *what;
        int mode;
        const char *keyword;
        bool closes;
        const char *box;
        int modeAfter;
    };
    const Case cases[] = {
        { "string mode needs a string", 2, "", false, "方案切换字符串不能为空！", 2 },
        { "off with no string closes", 0, "", true, nullptr, 0 },
        { "off with a taken string", 0, "START", false, "切换字符串与其他方案的切换字符串冲突", 0 },
        { "a string holding another", 2, "START2", false, "切换字符串不能包含其他方案的切换字符串", 2 },
        { "free string closes", 2, "GO", true, nullptr, 2 },
        { "IO without a free line", 1, "", false, "IO通道已被占用，IO方案切换暂时不可使用", 0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        RecordedBoxes boxes;
        auto config = modelWith({ projectEntry("{me}", "me", 0), stringSwitching("{s}", 1, "START"),
                                  ioSwitching("{a}", 2, 0), ioSwitching("{b}", 3, 1) });
        FormProjectSwitchSetting form(config, config->getProjectIndexList().first());
        child<QComboBox>(&form, "comboBox_switch_type")->setCurrentIndex(c.mode);
        child<QLineEdit>(&form, "lineEdit_switch_string")->setText(QString::fromLatin1(c.keyword));
        form.show();
        boxes.texts.clear();
        child<QPushButton>(&form, "pb_close")->click();
        EXPECT_EQ(form.isVisible(), !c.closes);
        EXPECT_EQ(boxes.texts, c.box ? QStringList { QString::fromUtf8(c.box) } : QStringList());
        EXPECT_EQ(form.switchData().Type, c.modeAfter);
    }
}

TEST(SwitchSettingFormTest, escapeRunsTheSameCloseCheck)
{
    RecordedBoxes boxes;
    auto config = modelWith({ projectEntry("{me}", "me", 0) });
    FormProjectSwitchSetting form(config, config->getProjectIndexList().first());
    child<QComboBox>(&form, "comboBox_switch_type")->setCurrentIndex(2);
    form.show();
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());
    form.close();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(boxes.texts.size(), 2);

    child<QLineEdit>(&form, "lineEdit_switch_string")->setText(QStringLiteral("GO"));
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
}

TEST(SwitchSettingFormTest, ioModeWarnsWhenEveryLineIsTakenAndOffersOnlyFreeLines)
{
    RecordedBoxes boxes;
    // The other line is this project's own IO trigger input.
    ProjectIndex me = projectEntry("{me}", "me", 0);
    me.Trigger.Type = 1;
    me.Trigger.IoIndex = 1;
    auto config = modelWith({ me, ioSwitching("{a}", 2, 0) });
    FormProjectSwitchSetting form(config, config->getProjectIndexList().first());
    form.show();
    child<QComboBox>(&form, "comboBox_switch_type")->setCurrentIndex(1);
    EXPECT_EQ(boxes.texts, QStringList { QString::fromUtf8("IO通道已被占用，IO方案切换暂时不可使用") });

    // A stored line taken by another project gives way to the first free one.
    auto freeOne = modelWith({ ioSwitching("{me}", 0, 0), ioSwitching("{a}", 2, 0) });
    FormProjectSwitchSetting moved(freeOne, freeOne->getProjectIndexList().first());
    EXPECT_EQ(child<QComboBox>(&moved, "comboBox_trigger_io_channel")->currentText(), QStringLiteral("LINE_IN1"));
    EXPECT_EQ(moved.switchData().Index, 1);
}

TEST(SwitchSettingFormTest, switchStringTakesPrintableAsciiOnlyAndHexModeUsesTheHexText)
{
    RecordedBoxes boxes;
    auto config = modelWith({ projectEntry("{me}", "me", 0), stringSwitching("{s}", 1, "4142") });
    FormProjectSwitchSetting form(config, config->getProjectIndexList().first());
    form.show();
    auto *plain = child<QLineEdit>(&form, "lineEdit_switch_string");
    typeText(plain, QString::fromUtf8("名"));
    EXPECT_EQ(plain->text(), QString());
    typeText(plain, QString::fromUtf8("ab名 c"));
    EXPECT_EQ(plain->text(), QStringLiteral("ab c"));
    plain->clear();
    typeText(plain, QString(40, QLatin1Char('x')));
    EXPECT_EQ(plain->text().size(), 30);

    child<QComboBox>(&form, "comboBox_switch_type")->setCurrentIndex(2);
    child<QRadioButton>(&form, "radioButton_switch_string_hex")->setChecked(true);
    EXPECT_FALSE(plain->isVisible());
    child<QLineEdit>(&form, "lineEdit_switch_string_hex")->setText(QStringLiteral("4142"));
    child<QPushButton>(&form, "pb_close")->click();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(boxes.texts, QStringList { QString::fromUtf8("切换字符串与其他方案的切换字符串冲突") });
    const ProjectSwitchData data = form.switchData();
    EXPECT_TRUE(data.SwitchUseHex);
    EXPECT_EQ(data.Keyword, QString(30, QLatin1Char('x')));
    EXPECT_EQ(data.KeywordHex, QStringLiteral("4142"));
}

TEST(SwitchSettingFormTest, keywordListModeOffersOnlyUnusedKeywordsAndNoReplySettings)
{
    auto config = modelWith(
        { stringSwitching("{me}", 0, "4"), stringSwitching("{s}", 1, "2"), stringSwitching("{t}", 2, "10") });
    config->communication().EtherNetIp.EipStatus = 2;
    FormProjectSwitchSetting form(config, config->getProjectIndexList().first());
    form.show();
    auto *keywords = child<QComboBox>(&form, "comboBox_switch_string");
    QStringList offered;
    for (int i = 0; i < keywords->count(); ++i)
        offered.append(keywords->itemText(i));
    EXPECT_EQ(offered, (QStringList { "1", "3", "4", "5", "6", "7", "8", "9" }));
    EXPECT_EQ(keywords->currentText(), QStringLiteral("4"));
    EXPECT_FALSE(child<QLineEdit>(&form, "lineEdit_switch_string")->isVisible());
    EXPECT_FALSE(child<QComboBox>(&form, "comboBox_switch_success")->isVisible());
    EXPECT_FALSE(child<QRadioButton>(&form, "radioButton_switch_string_hex")->isVisible());
    keywords->setCurrentIndex(0);
    EXPECT_EQ(form.switchData().Keyword, QStringLiteral("1"));
}
