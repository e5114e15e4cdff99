// The image page in a real workspace: a result pushed by the emulated sensor shows with its badge and timings,
// the codes of a code-reading result fill the decoded-code table, and the records of ROIs made or moved on the page's
// view reach the setting wizard.
#include "imageview/renderscheduler.h"
#include "imageview/roigraphicsscene.h"
#include "imageview/roigraphicsview.h"
#include "model/commondata.h"
#include "model/configdata.h"
#include "platform/net/adapters.h"
#include "results/codedatatablewidget.h"
#include "results/formimage.h"
#include "support/emulator/sensoremulator.h"
#include "support/emulator/workspaceresponder.h"
#include "support/private_network.h"
#include "support/standinpages.h"
#include "widgets/modalexec.h"
#include "workspace/equipment.h"
#include "workspace/homepage.h"
#include "workspace/projectexporter.h"
#include "workspace/requesthandler.h"
#include "workspace/settingwizard.h"
#include "workspace/workspacehost.h"
#include "workspace/workspacepages.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QJsonArray>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

using namespace kavrin;

constexpr QSize PictureSize(32, 24);

// The home page's part of a result: it gives the page each project result's verdict and timings.
class ResultHomePage : public QWidget, public IHomePage
{
public:
    explicit ResultHomePage(FormImage *page, QWidget *parent)
        : QWidget(parent)
        , m_page(page)
    { }
    QWidget *widget() override { return this; }
    void setEquipment(DeviceWorkspace *) override { }
    void refreshPage() override { }
    void on_pushButton_run_or_stop_clicked() override { }
    void setLocked(bool) override { }
    void updateStatistics(const QVector<ProjectRes> &) override { }
    void syncRunningState() override { }
    void showStoppedState() override { }
    void setCodePass(const QString &, const CodePassCondition &) override { }
    void requestRunOnce(QWidget *) override { }
    void requestRunCycle(QWidget *) override { }
    void requestStopRun(QWidget *) override { }
    void requestStatisticsClear(QWidget *) override { }
    void stopCycleRun() override { }
    void slotGetParsedData(QImage, QByteArray, QJsonObject content, QJsonArray, bool projectResult) override
    {
        m_page->updateOkNgResult(projectResult);
        ToolCost cost;
        cost.totalCost = content.value("TotalCost").toInt();
        cost.algorAllCost = content.value("AlgorCost").toInt();
        cost.captureCost = content.value("CaptureCost").toInt();
        m_page->setTimeCost(cost);
    }

private:
    FormImage *m_page;
};

// The wizard keeps the ROI records handed on to the tool page being edited.
class ResultPageFactory : public kavrin::test::StandInPages
{
public:
    IImagePage *createImagePage(const WorkspacePageContext &context) override
    {
        page = new FormImage(context.imageSize, context.config, nullptr);
        return page;
    }
    IHomePage *createHomePage(const WorkspacePageContext &, IImagePage *, QWidget *parent) override
    {
        return new ResultHomePage(page, parent);
    }
    ISettingWizard *createSettingWizard(const WorkspacePageContext &, IImagePage *, QWidget *parent) override
    {
        wizard = new kavrin::test::StandInWizard(parent);
        return wizard;
    }

    FormImage *page = nullptr;
    kavrin::test::StandInWizard *wizard = nullptr;
};

// The main window's part: records the lock.
class LockRecordingHost : public QWidget, public IWorkspaceHost
{
public:
    void showWaitingSpin(const QString &, bool) override { }
    void showToast(ToastLevel, const ToastText &text, int) override { toasts << text.text(); }
    void showToastWithClose(ToastLevel, const ToastText &) override { }
    void lockUI(bool lock) override { locks << lock; }
    QStringList toasts;
    QList<bool> locks;
};

class SensorResultTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KAVRIN_REQUIRE_PRIVATE_NETWORK();
        platform::setAdapterSourceForTesting([](QVector<platform::AdapterFacts> &out) {
            platform::AdapterFacts wired;
            wired.name = wired.description = QStringLiteral("eth0");
            wired.up = true;
            wired.ipv4.append(platform::Ipv4Entry { QHostAddress(QHostAddress::LocalHost).toIPv4Address(), 8 });
            out = { wired };
            return true;
        });
        Equipment::Timing fast;
        fast.firstReconnectMs = 50;
        fast.reconnectPeriodMs = 200;
        fast.heartbeatCheckMs = 40;
        fast.teardownDelayMs = 50;
        fast.previewButtonDelayMs = 10;
        fast.projectListRefreshMs = 10;
        Equipment::setTiming(fast);
        factory = std::make_shared<ResultPageFactory>();
        WorkspacePageFactory::install(factory);
        ModalExec::setAnswerProviderForTesting([](const ModalRequest &) { return 1; });
        sensor = std::make_unique<emulator::SensorEmulator>();
        sensor->setHeartbeatInterval(0);
        ASSERT_TRUE(sensor->start()) << qPrintable(sensor->errorString());
        responder = std::make_unique<emulator::WorkspaceResponder>(*sensor, PictureSize);
        // The timings read out are compared with the sensor's own: results that stay the same.
        responder->setResultsConstant(true);
        host = std::make_unique<LockRecordingHost>();

        DeviceInfo info;
        info.name = QStringLiteral("Line-Sensor");
        info.model = QStringLiteral("MXT-100");
        info.img_width = PictureSize.width();
        info.img_height = PictureSize.height();
        info.channels = 1;
        info.sizeTimes = 1.0;
        workspace = new Equipment(QStringLiteral("127.0.0.1"), 0, info, false, host.get());
        // The tool page the records go to is in the wizard, which the workspace makes when first asked for.
        workspace->settingWizard();
        workspace->resize(1200, 700);
        host->resize(1200, 700);
        host->show();
        ASSERT_NE(factory->page, nullptr);

        QSignalSpy reply(workspace, &Equipment::signalReplyForConnection);
        workspace->connectDevice(QStringLiteral("127.0.0.1"), true);
        ASSERT_TRUE(reply.count() > 0 || reply.wait(3000));
        ASSERT_EQ(reply.last().at(0).toInt(), 1);
        sensor->setHeartbeatInterval(20);
        ASSERT_TRUE(QTest::qWaitFor([this] { return workspace->isConnected(); }, 3000));
    }

    void TearDown() override
    {
        delete workspace;
        host.reset();
        responder.reset();
        sensor.reset();
        ModalExec::setAnswerProviderForTesting({});
        WorkspacePageFactory::install(nullptr);
        platform::setAdapterSourceForTesting({});
        Equipment::setTiming(Equipment::Timing());
    }

    FormImage *page() const { return factory->page; }

    // Lets the sensor push a result, then waits until the page has taken it and its view has drawn it: the code rows
    // that drawing sends have arrived by then.
    void pushAndDraw(const std::function<void()> &push)
    {
        QSignalSpy taken(page(), &FormImage::signalGetResult);
        push();
        ASSERT_TRUE(taken.wait(3000));
        RoiGraphicsView *view = page()->view();
        ASSERT_TRUE(QTest::qWaitFor(
            [view] { return view->renderScheduler().lastShownJob() >= view->renderScheduler().lastScheduledJob(); },
            3000));
        QCoreApplication::processEvents();
    }

    static QStringList row(const QTableWidget &table, int r)
    {
        QStringList texts;
        for (int c = 0; c < table.columnCount(); ++c)
            texts << (table.item(r, c) ? table.item(r, c)->text() : QStringLiteral("<none>"));
        return texts;
    }

    std::shared_ptr<ResultPageFactory> factory;
    std::unique_ptr<emulator::SensorEmulator> sensor;
    std::unique_ptr<emulator::WorkspaceResponder> responder;
    std::unique_ptr<LockRecordingHost> host;
    Equipment *workspace = nullptr;
};

} // namespace

TEST_F(SensorResultTest, pushedPictureShowsWithItsBadgeAndTimings)
{
    QSignalSpy taken(page(), &FormImage::signalGetResult);
    responder->pushResult();
    ASSERT_TRUE(taken.wait(3000));

    // The emulator's first picture has the grey value x + y + 8 at (x, y).
    const QImage shown = page()->view()->currentPixmap().toImage();
    ASSERT_EQ(shown.size(), PictureSize);
    EXPECT_EQ(qGray(shown.pixel(5, 5)), 18);
    EXPECT_EQ(qGray(shown.pixel(20, 3)), 31);

    auto *badge = page()->findChild<QLabel *>("ImageView_OK_NG");
    EXPECT_TRUE(badge->isVisible());
    EXPECT_EQ(badge->property("status").toString(), QStringLiteral("ok"));
    EXPECT_TRUE(page()->findChild<QLabel *>("Label_FormImage")->text().startsWith(QStringLiteral(" 总体耗时: 12 ms")));
}

TEST_F(SensorResultTest, aProjectSwitchTakesTheBadgeAwayWithTheResult)
{
    QSignalSpy taken(page(), &FormImage::signalGetResult);
    responder->pushResult();
    ASSERT_TRUE(taken.wait(3000));
    auto *badge = page()->findChild<QLabel *>("ImageView_OK_NG");
    ASSERT_TRUE(badge->isVisible());

    ProjectConfig other = workspace->config()->currentProjectConfig();
    other.Uuid = QStringLiteral("{2b2b2b2b-0000-4000-8000-000000000002}");
    XStruct::ResultBack switched = XStruct::makeResultBack();
    switched.project = &other;
    workspace->onRequestResult(XEnum::OrderKey::SwitchProject, switched);
    EXPECT_FALSE(badge->isVisible());
}

TEST_F(SensorResultTest, lockingTellsTheMainWindowAndShowsTheBanner)
{
    auto *lock = page()->findChild<QPushButton *>("pushButton_lock");
    lock->show();
    lock->click();
    EXPECT_EQ(host->locks, QList<bool>({ true }));
    EXPECT_TRUE(host->toasts.contains(QStringLiteral("锁定成功")));
    auto *banner = page()->findChild<QPushButton *>("lockBanner");
    EXPECT_TRUE(banner->isVisible());
    EXPECT_EQ(banner->text(), QStringLiteral("密码锁定中"));
}

// The save-N refusal is told by the workspace, as the lock's messages are.
TEST_F(SensorResultTest, aSaveNWithAZeroParameterIsRefusedThroughTheWorkspace)
{
    CommonData &common = CommonData::instance();
    common.setSaveCountEnable(true);
    common.setSavingCount(0);
    page()->findChild<QPushButton *>("pushButton_save_n")->click();
    common.resetToDefaults();
    EXPECT_FALSE(page()->isSaving());
    EXPECT_TRUE(host->toasts.contains(QStringLiteral("存图参数为0, 无法进行连续存图")))
        << host->toasts.join('|').toStdString();
}

TEST_F(SensorResultTest, recordsOfRoisMadeAndMovedOnThePageReachTheWizard)
{
    RoiGraphicsView *view = page()->view();
    view->show();
    XStruct::RoiData tool;
    tool.algType = QStringLiteral("FigureDetect");
    tool.shape = 4;
    tool.shapeParams[0] = 4;
    tool.shapeParams[1] = 4;
    tool.shapeParams[2] = 20;
    tool.shapeParams[3] = 14;
    view->setRoiInformationList({ tool });
    ASSERT_EQ(factory->wizard->forwarded.size(), 1);
    EXPECT_EQ(factory->wizard->forwarded[0].shapeParams[2], 20);

    // The new region has the keyboard focus; the arrow keys move it a pixel at a time.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(view->roiScene(), &activate);
    for (Qt::Key key : { Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down }) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(view->roiScene(), &press);
    }
    ASSERT_TRUE(QTest::qWaitFor([this] { return factory->wizard->forwarded.size() > 1; }, 2000));
    EXPECT_DOUBLE_EQ(factory->wizard->forwarded.last().shapeParams[0], 8);
    EXPECT_DOUBLE_EQ(factory->wizard->forwarded.last().shapeParams[1], 6);
}

TEST_F(SensorResultTest, theCodeTableListsTheLastCodeReadingResultsCodesAndKeepsThemThroughOtherResults)
{
    auto *table = page()->findChild<CodeDataTableWidget *>("codeCodeTableWidget");
    ASSERT_NE(table, nullptr);

    // The picture of a code-reading test: the sensor's two codes in its order, with the overall and the 1-D grades.
    pushAndDraw([this] { responder->pushCodeTestPicture(QStringLiteral("scan-1")); });
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(row(*table, 0), (QStringList { "KV-0042-A", "CODE128", "A", "A", "A", "A", "B", "A", "A" }));
    EXPECT_EQ(row(*table, 1), (QStringList { "5901234123457", "EAN13", "C", "B", "C", "A", "C", "B", "A" }));

    // Results without a code list leave the rows: the project's other tools, and a code-reading entry that has none.
    pushAndDraw([this] { responder->pushResult(); });
    const QJsonObject listless {
        { "HasImage", "Yes" },
        { "HasResult", "Yes" },
        { "ResultList",
          QJsonArray { QJsonObject { { "ToolType", "ScanCode" }, { "ToolUuid", "scan-1" }, { "Success", "NG" } } } }
    };
    pushAndDraw([&] { sensor->push(listless, emulator::WorkspaceResponder::resultPicture(PictureSize, 9)); });
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(row(*table, 1).first(), "5901234123457");

    // A code without grading gives no row; a grade that is not text an empty cell.
    const QJsonObject ungraded { { "StrCode", "NO-GRADE" }, { "ICodeType", "QR" } };
    const QJsonObject oddGrade {
        { "StrCode", "X-1" },
        { "ICodeType", "CODE39" },
        { "ISO15416",
          QJsonObject { { "StrCode", "X-1" }, { "ICodeType", "CODE39" }, { "StrCodeLevel", 4 }, { "Str1Dsc", "B" } } }
    };
    responder->setDecodedCodes(QJsonArray { ungraded, oddGrade });
    pushAndDraw([this] { responder->pushCodeTestPicture(QStringLiteral("scan-1")); });
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_EQ(row(*table, 0), (QStringList { "X-1", "CODE39", "", "", "B", "", "", "", "" }));

    // A code-reading result that decoded nothing empties the table.
    responder->setDecodedCodes(QJsonArray());
    pushAndDraw([this] { responder->pushCodeTestPicture(QStringLiteral("scan-1")); });
    EXPECT_EQ(table->rowCount(), 0);
    EXPECT_EQ(table->columnCount(), 9);
}

TEST_F(SensorResultTest, longTextsOfAPushedResultAreShownCutOnThePictureAndInTheCodeTable)
{
    auto *table = page()->findChild<CodeDataTableWidget *>("codeCodeTableWidget");
    ASSERT_NE(table, nullptr);
    RoiGraphicsView *view = page()->view();
    const QChar mark(0x2026);
    const auto code = [](const QString &text) {
        return QJsonObject { { "StrCode", text },
                             { "ICodeType", "QR" },
                             { "ISO15416", QJsonObject { { "StrCode", text }, { "StrCodeLevel", "A" } } } };
    };
    // A code of 300 characters fits its tip whole; one of 3 MB and an output string of 2 MB are cut everywhere.
    const QString longCode = QString(300, QLatin1Char('L'));
    const QString hugeCode = QString(3 << 20, QLatin1Char('H'));
    const QString hugeOutput = QStringLiteral("S0_") + QString(2 << 20, QLatin1Char('7'));
    responder->setDecodedCodes(QJsonArray { code(QStringLiteral("KV-0042-A")), code(longCode), code(hugeCode) });
    responder->setResultOutputString(hugeOutput);
    pushAndDraw([this] { responder->pushCodeTestPicture(QStringLiteral("scan-1")); });

    ASSERT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->item(0, 0)->text(), "KV-0042-A");
    EXPECT_EQ(table->item(0, 0)->toolTip(), QString());
    EXPECT_EQ(table->item(1, 0)->text(), QString(255, QLatin1Char('L')) + mark);
    EXPECT_EQ(table->item(1, 0)->toolTip(), longCode);
    EXPECT_EQ(table->item(2, 0)->text(), QString(255, QLatin1Char('H')) + mark);
    EXPECT_EQ(table->item(2, 0)->toolTip().size(), 32767);
    EXPECT_LE(table->columnWidth(0), 480);

    const QString drawn = view->renderSettings().outputString;
    EXPECT_EQ(drawn.size(), 1024);
    EXPECT_TRUE(hugeOutput.startsWith(drawn.left(1023)));
    EXPECT_EQ(drawn.back(), mark);
    EXPECT_FALSE(view->paintResult().isNull());

    // A usual output string is drawn whole.
    responder->setResultOutputString(QStringLiteral("S0_12.500"));
    pushAndDraw([this] { responder->pushResult(); });
    EXPECT_EQ(view->renderSettings().outputString, "S0_12.500");
}
