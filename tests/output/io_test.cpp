// The IO output lines of the output step: mirrored from the format page, checked on the display configuration and
// written into the project; and how the page wires the format page to the wizard, the workspace and the image view.
#include "pagefixture.h"

#include "app/formimagepageadapter.h"
#include "calibration/formimportcoordinatefile.h"
#include "imageview/roigraphicsview.h"
#include "model/commondata.h"
#include "outputformat/formatwidget.h"
#include "outputmodel/formatview.h"
#include "outputmodel/optionlist.h"
#include "results/formimage.h"
#include "tooledit/wizardimagepage.h"

#include <QComboBox>
#include <QDirIterator>
#include <QFileInfo>
#include <QRadioButton>
#include <QTemporaryDir>

namespace om = dravel::om;
using namespace kavrin::test;

namespace {

// The default IO item with line `line` selected and its conditions and levels checked by name.
om::IOItem ioItem(int line, const std::string &condition, const std::string &trigger = std::string())
{
    // The item starts as a fresh default, so a field not set below keeps its default value. `line`
    // is used directly as an index into `item.data` and must name an existing entry; the tests use
    // 0 to 2.
    om::IOItem item = om::FormatView::makeDefault().data().ioItem;
    item.used = true;
    item.curIndex = line;
    // The selection is held twice, as `curIndex` and as a check mark in `outputIndex`. Both are
    // set here, because clearing the marks alone is enough to keep `applyIoItem` from filling the
    // line, as the first test shows.
    om::setCheckedByIndex(item.outputIndex, line, false);
    om::IOLineData &data = item.data[static_cast<size_t>(line)];
    // The list has to be replaced before a condition is checked in it, since the new list would
    // drop an earlier mark. Its order matters too: 方案运行 is at position 2, which is the
    // `OutputConditionType` the first test expects.
    data.outputCond = om::toCheckedList({ "OFF", "通讯触发", "方案运行", "S0" });
    om::setCheckedByName(data.outputCond, condition, false);
    om::setCheckedByName(data.validVolt, "低电平", false);
    data.duration = 40;
    data.delay = 5;
    data.outputTriggerString = trigger;
    data.durationEnable = false;
    return item;
}

// Gives the project a plain-text trigger string. An IO line with the condition 通讯触发 and the same
// text then collides with it, which is how the tests below provoke the trigger conflict.
void conflictWithTrigger(ProjectConfig &project, const QString &text)
{
    project.Trigger.Type = static_cast<int>(XEnum::TriggerMode::StringMode);
    project.Trigger.UseHex = false;
    project.Trigger.StringText = text;
}

} // namespace

TEST_F(OutputPageTest, anIoItemFillsTheSelectedLineUnlessItsIndexesAreOff)
{
    makeBarePage();
    HardWareData hw;
    page->applyIoItem(hw, ioItem(1, "方案运行", "GO"));
    EXPECT_TRUE(hw.OutlineEnable);
    EXPECT_EQ(hw.CurrentOutlineIndex, 1);
    const OutLineData &line = hw.OutLine[1];
    EXPECT_EQ(line.Duration, 40);
    EXPECT_EQ(line.DelayDuration, 5);
    EXPECT_EQ(line.ActiveLevelType, 1);
    EXPECT_EQ(line.OutputConditionType, 2);
    EXPECT_EQ(line.OutputConditionText, "方案运行");
    EXPECT_EQ(line.OutputTriggerString, "GO");
    EXPECT_FALSE(line.DurationEnable);
    EXPECT_EQ(hw.OutLine[0], OutLineData());

    om::IOItem none = ioItem(2, "S0");
    for (om::CheckedItem &entry : none.outputIndex)
        entry.checked = false;
    HardWareData untouched;
    page->applyIoItem(untouched, none);
    EXPECT_EQ(untouched.CurrentOutlineIndex, 3);
    EXPECT_EQ(untouched.OutLine[2], OutLineData());
}

TEST_F(OutputPageTest, aConflictingTriggerStringIsStoredOnlyWithAWorkspaceAndThenShown)
{
    makeBarePage();
    conflictWithTrigger(project(), "T1");
    HardWareData hw;
    // On a conflict without a workspace the condition text is still written, but the trigger
    // string stays empty and `DurationEnable` is true although the item carries false. No message
    // is logged, so the caller gets no sign of the partly filled line.
    page->applyIoItem(hw, ioItem(0, "通讯触发", "T1"));
    EXPECT_EQ(hw.OutLine[0].OutputConditionText, "通讯触发");
    EXPECT_EQ(hw.OutLine[0].OutputTriggerString, "");
    EXPECT_TRUE(hw.OutLine[0].DurationEnable);
    EXPECT_TRUE(log.isEmpty());

    // `makeLinkedPage` overwrites `page` and `wizard` without deleting them, so the bare pair has
    // to go first. The pointers are nulled because the helper can return early on a failed
    // assertion, and `TearDown` would then delete the same objects a second time.
    delete page;
    page = nullptr;
    delete wizard;
    wizard = nullptr;
    makeLinkedPage(false);
    // The conflict has to be set up again: `config` now belongs to the workspace, so `project()`
    // refers to another project than the one changed above.
    conflictWithTrigger(project(), "T1");
    page->applyIoItem(hw, ioItem(0, "通讯触发", "T1"));
    EXPECT_EQ(hw.OutLine[0].OutputTriggerString, "T1");
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log.front().contains("当前方案的触发字符串")) << qPrintable(log.front());
}

TEST_F(OutputPageTest, theCheckReadsTheDisplayedLinesAndStopsAtTheFirstConflict)
{
    makeLinkedPage(false);
    conflictWithTrigger(project(), "T1");
    page->refreshView(0);
    // This is a reference into the page's own display data, so the edits below are what
    // `validateIoOutputs` reads. It is taken after `refreshView(0)`, because a refresh with edge 0
    // reloads the display and would discard earlier edits.
    om::FormatViewData &shown = page->controller().displayFormatView().data();

    // The line holds the same text as the project trigger, but with `used` off the check must pass
    // and stay silent. Switching `used` on is the only change before the failing check that
    // follows.
    shown.ioItem = ioItem(1, "通讯触发", "T1");
    shown.ioItem.used = false;
    EXPECT_TRUE(page->validateIoOutputs());
    EXPECT_TRUE(log.isEmpty());

    shown.ioItem.used = true;
    EXPECT_FALSE(page->validateIoOutputs());
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log.front().contains("当前方案的触发字符串"));

    log.clear();
    shown.ioItem = ioItem(2, "S0");
    project().Camera.GpioOutEnable = true;
    project().Camera.TriggerSource = 2;
    EXPECT_FALSE(page->validateIoOutputs());
    EXPECT_EQ(log, QStringList { "toast(IOOUT线与光源触发线冲突)" });

    // Going back stores the lines all the same.
    EXPECT_TRUE(page->commitOutputSettings());
    EXPECT_EQ(project().HardWare.OutLine[2].OutputConditionText, "S0");
}

TEST_F(OutputPageTest, collectingWritesTheDisplayedLinesWithConditionKeysAndKeepsBuzzerAndKeys)
{
    makeBarePage();
    page->refreshView(0);
    om::FormatViewData &shown = page->controller().displayFormatView().data();
    shown.ioItem = ioItem(0, "通讯触发", "T9");
    om::setCheckedByName(shown.ioItem.data[1].outputCond, "方案运行", false);
    shown.ioItem.data[2].outputCond = om::toCheckedList({ "OFF", "S1" });
    om::setCheckedByName(shown.ioItem.data[2].outputCond, "S1", false);
    // Emitting the widget's signal passes the edited item on as an edit in the page would. The
    // last check relies on it: the page's own `hardWare()` must keep the displayed name 通讯触发,
    // while the collected copy holds the key.
    Q_EMIT page->controller().formatWidget()->signalIOValueChanged(shown.ioItem);

    // The buzzer and key fields get recognisable values before the call, so that a collect which
    // rebuilt the whole structure from defaults would be noticed.
    HardWareData out;
    out.Duration = 80;
    out.Enable = 1;
    out.TrigKeyEnable = true;
    out.TuneKeyEnable = true;
    page->collectIoSettings(out);
    EXPECT_EQ(out.Duration, 80);
    EXPECT_EQ(out.Enable, 1);
    EXPECT_TRUE(out.TrigKeyEnable);
    EXPECT_TRUE(out.TuneKeyEnable);
    EXPECT_TRUE(out.OutlineEnable);
    EXPECT_EQ(out.CurrentOutlineIndex, 0);
    EXPECT_EQ(out.OutLine[0].OutputConditionText, "CommuniTrigger");
    EXPECT_EQ(out.OutLine[0].OutputTriggerString, "T9");
    EXPECT_EQ(out.OutLine[1].OutputConditionText, "ProjectRunning");
    EXPECT_EQ(out.OutLine[2].OutputConditionText, "S1");
    EXPECT_EQ(page->hardWare().OutLine[0].OutputConditionText, "通讯触发");
}

TEST_F(OutputPageTest, withoutWorkspaceGoingBackStoresNothing)
{
    makeBarePage();
    page->refreshView(0);
    // This must be a copy. A reference would follow whatever the commit writes, and the comparison
    // at the end could not fail.
    const HardWareData before = project().HardWare;
    page->controller().displayFormatView().data().ioItem = ioItem(0, "方案运行");
    EXPECT_FALSE(page->commitOutputSettings());
    EXPECT_EQ(project().HardWare, before);
}

TEST_F(OutputPageTest, theFormatPageSectionsFollowTheModelFamily)
{
    struct Case
    {
        const char *series;
        bool coordinates;
        bool extensions;
    };
    for (const Case &c : { Case { "MXB", false, false }, Case { "MX", false, true }, Case { "MZA", true, true } }) {
        SCOPED_TRACE(c.series);
        // On the first pass both pointers are null, and deleting null does nothing. Later passes
        // remove the previous pair here, and the last pair is left to `TearDown`.
        delete page;
        delete wizard;
        config = std::make_shared<ConfigData>(QStringLiteral("127.0.0.1"));
        // The series is set before the page is constructed, so the page finds the model family in
        // place whenever it decides on its sections.
        config->modelDetail().series = QString::fromLatin1(c.series);
        wizard = new QWidget;
        page = new MZOutputMidWare(config, nullptr, nullptr, wizard);
        QWidget *content = page->contentWidget();
        EXPECT_EQ(content->parentWidget(), wizard);
        // `isHidden()` is used because the wizard is never shown: its children are not visible in
        // any case, so `isVisible()` could not tell the sections apart. `isHidden()` reports the
        // widget's own hidden state, whatever its parents do.
        EXPECT_EQ(!content->findChild<QWidget *>("widget_coordinate_transform")->isHidden(), c.coordinates);
        EXPECT_EQ(!content->findChild<QWidget *>("widget_extension_tool")->isHidden(), c.extensions);
    }
}

TEST_F(OutputPageTest, theFormatPagesButtonRequestsReachTheWizardWithTheEditingFlag)
{
    // `QSignalSpy` stores signal arguments as `QVariant`, which needs the type registered before
    // the spy records an emission.
    qRegisterMetaType<BtnReuseBody>();
    makeBarePage();
    om::FormatWidget *format = page->controller().formatWidget();
    QSignalSpy forwarded(page, &ISettingPage::signalBtnReuseRequest);
    Q_EMIT format->signalBtnReuseRequest(BtnReuseBody { "取消", "确定", true, 2 });
    ASSERT_EQ(forwarded.count(), 1);
    EXPECT_TRUE(config->getIsOutputEditing());
    // The outer `front()` is the first recorded emission, the inner one its first argument.
    // Finding 2 there shows that the reuse type given above survived the forwarding.
    EXPECT_EQ(forwarded.front().front().value<BtnReuseBody>().reuseType, 2);

    // The size is set before the panel is opened, because the panel's width is checked against it:
    // 1200 for the format widget gives 1198 for the panel.
    format->resize(1200, 700);
    FormImportCoordinateFile *panel = page->coordinateFilePanel();
    Q_EMIT format->signalBtnTrans(false);
    EXPECT_TRUE(panel->isHidden());
    Q_EMIT format->signalBtnTrans(true);
    EXPECT_FALSE(panel->isHidden());
    EXPECT_EQ(panel->width(), 1198);

    // A reset has to undo both effects provoked above, the open coordinate panel and the editing
    // flag raised by the button request.
    page->resetOutputPage();
    EXPECT_TRUE(panel->isHidden());
    EXPECT_FALSE(config->getIsOutputEditing());
}

TEST_F(OutputPageTest, aWorkspaceThatIsNoEquipmentIsStillHandedOn)
{
    makeBarePage();
    // A plain `QObject` stands in for the workspace, so a cast to `Equipment` yields null. The
    // refresh must cope with that, and the compensation device keeps the empty address that a page
    // without workspace reports.
    QObject other;
    page->setEquipment(&other);
    page->refreshView(0);
    EXPECT_EQ(page->getRealTimeDeviceOfCompensationViewData({}).devices.front().devIP, "");
}

TEST_F(OutputPageTest, theImageNamingChosenOnTheFormatPageNamesThePicturesTheImageViewSaves)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // `CommonData` is shared by the whole process. It is reset before use, so that settings of
    // earlier tests don't count, and again at the end, so that the temporary folder does not
    // remain the save path.
    CommonData &common = CommonData::instance();
    common.resetToDefaults();
    common.setSavePath(folder.path());
    common.setSavePictureType(1); // the plain picture only
    common.setSaveFormat(0);
    config = std::make_shared<ConfigData>(QStringLiteral("127.0.0.1"));
    // The image form and the page get the same `config`, and the page also receives the image page
    // wrapped around this form. The test sets the naming only through the format page, so it has
    // to reach the form through these links.
    auto images = std::make_unique<FormImage>(QSize(32, 24), config);
    const std::unique_ptr<IWizardImagePage> imagePage = makeWizardImagePage(images.get());
    wizard = new QWidget;
    page = new MZOutputMidWare(config, nullptr, imagePage.get(), wizard);
    page->refreshView(0);

    QImage picture(32, 24, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    // "ImageNumber" is a placeholder in the name sent with the result. For index 1 it becomes
    // 000001, which gives "LotA_000001" before the "-origin.png" ending.
    const QJsonObject result { { "ImageRenameString", "LotA_ImageNumber" } };
    // The file name of one picture saved by the image view.
    QStringList seen;
    auto savedAs = [&](int index) {
        EXPECT_TRUE(images->view()->requestSaveImage(index, 1, picture, result));
        QString added;
        // The file may appear only after the request has returned, so the folder is polled for up
        // to 5000 ms while events are processed. A name counts as new if it is not in `seen`; on a
        // timeout the result is empty and the caller's name check fails.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                QDirIterator files(folder.path(), QDir::Files, QDirIterator::Subdirectories);
                while (files.hasNext() && added.isEmpty()) {
                    const QString name = QFileInfo(files.next()).fileName();
                    if (!seen.contains(name) && name.endsWith(".png")) // not a save's temporary file
                        added = name;
                }
                return !added.isEmpty();
            },
            5000));
        seen << added;
        return added;
    };

    QWidget *content = page->contentWidget();
    content->findChild<QRadioButton *>("radioButton_imageRenameEnable")->click();
    // Index 2 selects the separator that shows up as "-" in the default name of the second
    // picture. The underscore in "LotA_000001" comes from the result's own string and is not
    // replaced by it.
    content->findChild<QComboBox *>("comboBox_imageRenameSeparator")->setCurrentIndex(2);
    EXPECT_EQ(savedAs(1), "LotA_000001-origin.png");
    // Switched off, the sensor's name is ignored and the default name keeps the chosen separator.
    content->findChild<QRadioButton *>("radioButton_imageRenameEnable")->click();
    // The same `result` is passed again, so the sensor still offers "LotA". Only the switched-off
    // button can explain a name without it.
    const QString plain = savedAs(2);
    EXPECT_TRUE(plain.endsWith("-000002-origin.png")) << plain.toStdString();
    EXPECT_FALSE(plain.startsWith("LotA")) << plain.toStdString();

    // The page was given a raw pointer to `imagePage`, a local that ends with the test body. The
    // page therefore has to be deleted here, before `TearDown` runs, and nulled so that it is not
    // deleted twice.
    delete page;
    page = nullptr;
    images.reset();
    common.resetToDefaults();
}
