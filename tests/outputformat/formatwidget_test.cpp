// The output format page: its form, the install cycle over a format view, its sub-pages and borrowed buttons.
#include "outputformat/formatwidget.h"

#include "outputmodel/formatview.h"

#include "widgets/editabledoublewidget.h"
#include "widgets/editablenumberwidget.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QValidator>

#include <functional>
#include <memory>

namespace om = dravel::om;

namespace {

// A page as the output controller keeps it, over a view built from no stored configuration.
class FormatPage : public testing::Test
{
protected:
    void SetUp() override
    {
        qRegisterMetaType<BtnReuseBody>();
        om::FormatViewSources sources;
        m_view = om::buildFormatView(sources);
        m_page = std::make_unique<om::FormatWidget>(false);
        m_page->resize(371, 800);
        m_reuse = std::make_unique<QSignalSpy>(m_page.get(), &om::FormatWidget::signalBtnReuseRequest);
    }

    void installCycle()
    {
        m_page->resetNavigation();
        m_page->clearWidgets();
        m_page->installStateViews(m_view);
        m_page->installFormatView(m_view);
    }

    template<class T> T *child(const char *name) const
    {
        T *found = m_page->findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QTabWidget *tabs() const { return child<QTabWidget>("tabWidgetOutStatus"); }

    BtnReuseBody lastBody() const { return m_reuse->last().at(0).value<BtnReuseBody>(); }

    om::FormatView m_view;
    std::unique_ptr<om::FormatWidget> m_page;
    std::unique_ptr<QSignalSpy> m_reuse;
};

QStringList headers(const QTableWidget *table)
{
    QStringList texts;
    for (int i = 0; i < table->columnCount(); ++i)
        texts << (table->horizontalHeaderItem(i) ? table->horizontalHeaderItem(i)->text() : QString());
    return texts;
}

QStringList items(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

} // namespace

TEST_F(FormatPage, formBuildsTheTablesListsAndLimits)
{
    m_page->show();
    const QTableWidget *states = child<QTableWidget>("tableWidget_format_list");
    EXPECT_EQ(headers(states), (QStringList { "状态", "定义", "编辑", "删除" }));
    EXPECT_EQ(states->rowCount(), 0);
    EXPECT_EQ(states->horizontalHeader()->sectionResizeMode(1), QHeaderView::Stretch);
    EXPECT_EQ(headers(child<QTableWidget>("tableWidget_output_format_list")),
              (QStringList { "工具", "数据项", "数据位", "分隔符", "坐标系", "删除" }));
    EXPECT_EQ(headers(child<QTableWidget>("tableWidget_ExtensionTool")), (QStringList { "工具", "编辑", "删除" }));
    EXPECT_EQ(child<QTableWidget>("tableToolsWd")->columnCount(), 3);
    EXPECT_FALSE(tabs()->tabBar()->isVisible());
    EXPECT_EQ(tabs()->count(), 8);
    EXPECT_FALSE(child<QWidget>("widget_coordinate_pixel_transform")->isVisible());

    EXPECT_EQ(items(child<QComboBox>("speCbx_toolsoutput_mode")),
              (QStringList { "无", "全部状态", "仅OK", "仅NG", "自定义" }));
    EXPECT_EQ(items(child<QComboBox>("cboxSource_1")), (QStringList { "点", "线段", "直线", "直线角度" }));
    EXPECT_EQ(items(child<QComboBox>("cbox_extension_unit")), (QStringList { "图像单位", "校准单位" }));
    // Labels that will show tool names and sensor texts never read them as markup.
    for (const char *name :
         { "label_tool_x", "label_tool_y", "label_tool_angle", "label_measure_result", "label_source_1_point_1",
           "label_source_1_point_2", "label_source_2_point_1", "label_source_2_point_2" })
        EXPECT_EQ(child<QLabel>(name)->textFormat(), Qt::PlainText) << name;

    struct Limit
    {
        const char *name;
        int maximum;
    };
    for (const Limit &limit : { Limit { "widget_delay_time", 10000 }, Limit { "widget_lasts_interval", 100000 } }) {
        auto *editor = child<EditableNumberWidget>(limit.name);
        editor->setValue(limit.maximum + 5);
        EXPECT_EQ(editor->value(), limit.maximum) << limit.name;
    }
    auto *range = child<EditableDoubleWidget>("widget_measure_range_high");
    range->setValue(20000);
    EXPECT_EQ(range->value(), 10000.0);
    auto *pairRange = child<EditableDoubleWidget>("spRange1");
    pairRange->setValue(2000000);
    EXPECT_EQ(pairRange->value(), 1000000.0);
}

TEST_F(FormatPage, triggerTextTakesOnlyThePatternsCharacters)
{
    const QValidator *validator = child<QLineEdit>("lineEdit_trigger_string")->validator();
    ASSERT_NE(validator, nullptr);
    struct Case
    {
        QString text;
        bool acceptable;
    };
    // QRegExp reads "_-+" as the range "+" to "_", so ":" and "[" pass too.
    for (const Case &c : { Case { "ABC_1", true }, Case { "a:b[", true }, Case { "A B", false },
                           Case { QStringLiteral("触发"), false }, Case { "", false } }) {
        QString text = c.text;
        int position = 0;
        EXPECT_EQ(validator->validate(text, position) == QValidator::Acceptable, c.acceptable) << c.text.toStdString();
    }
}

TEST_F(FormatPage, manyInstallCyclesLeaveOneConnectionPerControl)
{
    for (int i = 0; i < 5; ++i)
        installCycle();
    QSignalSpy runs(m_page.get(), &om::FormatWidget::signalBtnTestRunOnce);
    child<QPushButton>("pushButton_test_format")->click();
    EXPECT_EQ(runs.count(), 1);
    EXPECT_TRUE(child<QTextBrowser>("label_result_preview")->isVisibleTo(m_page.get()));

    // The clicked switch writes the view once per click, whatever the number of installs.
    auto *enable = child<QRadioButton>("radioButton_output_format_enable");
    enable->setChecked(true);
    enable->click();
    EXPECT_FALSE(m_view.data().enableOutput);
    EXPECT_FALSE(child<QWidget>("widget_output")->isVisibleTo(m_page.get()));

    QSignalSpy stateChanges(m_page.get(), &om::FormatWidget::signalStateChange);
    m_view.addState(om::StateView(), "third");
    Q_EMIT m_page->signalStateChange();
    EXPECT_EQ(items(child<QComboBox>("cboxOutputState")), (QStringList { "S0", "S1", "S2" }));

    // After clearWidgets no control reaches a handler of the previous install.
    m_page->clearWidgets();
    child<QPushButton>("pushButton_test_format")->click();
    EXPECT_EQ(runs.count(), 1);
    Q_EMIT m_page->signalSetCalibMode(2);
    EXPECT_EQ(m_page->calibMode(), -1);
}

// Each tab's controls reach the page's signal through their own tab's handlers: once after many installs, never
// after clearWidgets, whichever tab they belong to.
TEST_F(FormatPage, everyTabsControlsReachThePageOncePerInstallAndNotAfterClearing)
{
    struct Case
    {
        const char *button;
        const char *signal;
    };
    const Case cases[] {
        { "pushButton_test_format", SIGNAL(signalBtnTestRunOnce(bool)) },
        { "radioButton_io_enable", SIGNAL(signalIOValueChanged(dravel::om::IOItem)) },
        { "pushButton_add_format", SIGNAL(signalStateChange()) },
        { "pushButton_edit_transform_file", SIGNAL(signalBtnTrans(bool)) },
        { "btn_edit_teach", SIGNAL(signalBtnReuseRequest(BtnReuseBody)) },
    };
    m_page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_page.get()));
    for (int i = 0; i < 3; ++i)
        installCycle();
    for (const Case &c : cases) {
        QSignalSpy spy(m_page.get(), c.signal);
        child<QAbstractButton>(c.button)->click();
        EXPECT_EQ(spy.count(), 1) << c.button;
    }
    m_page->clearWidgets();
    for (const Case &c : cases) {
        QSignalSpy spy(m_page.get(), c.signal);
        child<QAbstractButton>(c.button)->click();
        EXPECT_EQ(spy.count(), 0) << c.button;
    }
}

TEST_F(FormatPage, clearWidgetsDropsStateTabsRowsAndPreview)
{
    installCycle();
    auto *stateTable = child<QTableWidget>("tableWidget_format_list");
    stateTable->setRowCount(3);
    tabs()->addTab(new QWidget, QStringLiteral("S0"));
    tabs()->addTab(new QWidget, QStringLiteral("S1"));
    child<QTextBrowser>("label_result_preview")->setPlainText(QStringLiteral("S0,1"));
    QSignalSpy stateChanges(m_page.get(), &om::FormatWidget::signalStateChange);

    m_page->clearWidgets();
    EXPECT_EQ(tabs()->count(), 8);
    EXPECT_EQ(stateTable->rowCount(), 0);
    EXPECT_EQ(stateTable->height(), 32);
    EXPECT_TRUE(child<QTextBrowser>("label_result_preview")->toPlainText().isEmpty());
    for (const char *name : { "speCbx", "comboBox_io_index", "comboBox_io_condition", "cboxOutputState", "cbxDev1" })
        EXPECT_EQ(child<QComboBox>(name)->count(), 0) << name;
    EXPECT_EQ(stateChanges.count(), 0);
}

TEST_F(FormatPage, currentEditPageFoldsTheToolPairAndEveryStateTab)
{
    installCycle();
    tabs()->addTab(new QWidget, QStringLiteral("S0"));
    tabs()->addTab(new QWidget, QStringLiteral("S1"));
    const std::vector<std::pair<int, int>> expected { { 0, 0 }, { 1, 0 }, { 2, 2 }, { 3, 3 }, { 4, 4 },
                                                      { 5, 5 }, { 6, 6 }, { 7, 7 }, { 8, 8 }, { 9, 8 } };
    for (const auto &[tab, page] : expected) {
        tabs()->setCurrentIndex(tab);
        EXPECT_EQ(m_page->currentEditPage(), page) << "tab " << tab;
    }
    EXPECT_EQ(m_page->currentStateTabIndex(), 1);
}

TEST_F(FormatPage, subPagesBorrowTheStepsButtonsAndResetGivesThemBack)
{
    installCycle();
    QSignalSpy saves(m_page.get(), &om::FormatWidget::signalSaveFormatView);
    auto *mode = child<QComboBox>("speCbx_toolsoutput_mode");
    auto *extension1 = child<QPushButton>("pushButton_extension_setting_1");
    m_reuse->clear();

    // At mode "无" the output format editor stays shut.
    mode->setCurrentIndex(0);
    child<QPushButton>("btn_toolsOutput_edit")->click();
    EXPECT_EQ(m_reuse->count(), 0);
    EXPECT_EQ(saves.count(), 0);
    EXPECT_EQ(tabs()->currentIndex(), 0);

    m_reuse->clear();
    m_page->resetNavigation();
    ASSERT_EQ(m_reuse->count(), 1);
    EXPECT_FALSE(lastBody().isReuse);
    EXPECT_TRUE(lastBody().previousText.isEmpty());

    m_page->show();
    struct Opener
    {
        const char *button;
        int page;
    };
    for (const Opener &opener : { Opener { "btn_toolsOutput_edit", 2 }, Opener { "btnToolsExtension", 3 } }) {
        SCOPED_TRACE(opener.button);
        mode->setCurrentIndex(1);
        m_reuse->clear();
        saves.clear();
        child<QPushButton>(opener.button)->click();
        ASSERT_EQ(m_reuse->count(), 1);
        EXPECT_EQ(saves.count(), 1);
        EXPECT_TRUE(lastBody().isReuse);
        EXPECT_EQ(lastBody().reuseType, opener.page);
        EXPECT_EQ(tabs()->currentIndex(), opener.page);
        EXPECT_EQ(m_page->currentEditPage(), opener.page);
        EXPECT_FALSE(extension1->isVisible());

        installCycle();
        EXPECT_FALSE(lastBody().isReuse);
        EXPECT_EQ(tabs()->currentIndex(), 0);
        EXPECT_TRUE(extension1->isVisible());
    }
}

TEST_F(FormatPage, formatListIsSetEvenWhenTheStateRowsDisagree)
{
    ASSERT_EQ(m_view.data().stateItems.size(), 2u);
    ASSERT_FALSE(m_page->showsFormatListOf(m_view));
    // A state joins the view between filling the page and connecting it: two rows, three states.
    m_page->resetNavigation();
    m_page->clearWidgets();
    m_page->installStateViews(m_view);
    m_view.addState(om::StateView(), "third");
    m_page->installFormatView(m_view);
    EXPECT_EQ(child<QTableWidget>("tableWidget_format_list")->rowCount(), 2);
    EXPECT_TRUE(m_page->showsFormatListOf(m_view));
    EXPECT_EQ(m_page->currentDevice(), nullptr);
}

TEST_F(FormatPage, resultPreviewGrowsToFiveRowsThenScrolls)
{
    installCycle();
    m_page->show();
    child<QPushButton>("pushButton_test_format")->click();
    auto *preview = child<QTextBrowser>("label_result_preview");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_page.get()));
    preview->setPlainText(QStringLiteral("S0"));
    const int oneLine = preview->maximumHeight();
    EXPECT_GT(oneLine, 10);
    EXPECT_LT(oneLine, 160);
    QStringList lines;
    for (int i = 0; i < 40; ++i)
        lines << QStringLiteral("S0,%1").arg(i);
    preview->setPlainText(lines.join('\n'));
    EXPECT_EQ(preview->maximumHeight(), 160);
}

TEST_F(FormatPage, compensationChecksReadTheLabelsAndBothTeachingPoses)
{
    installCycle();
    EXPECT_TRUE(m_page->isCoordinateSourceMissing());
    EXPECT_FALSE(m_page->isRunUpdatePending());
    EXPECT_EQ(m_page->compensationMode(), 0);
    EXPECT_TRUE(m_page->isTeachingPositionMissing(m_view));
    m_view.data().compensationViewData.visualTeachingData.visualTeachingEnable = true;
    EXPECT_FALSE(m_page->isTeachingPositionMissing(m_view));
}

// Over a default configuration every sub-page of the page can be opened, each asking for the step's
// buttons as "取消" and "确定", and the three top pages switch.
TEST_F(FormatPage, defaultConfigurationOpensEverySubPageWithCancelAndConfirm)
{
    installCycle();
    m_page->show();
    child<QComboBox>("speCbx_toolsoutput_mode")->setCurrentIndex(1);
    const std::vector<std::pair<std::function<void()>, int>> openers {
        { [this] { child<QPushButton>("btn_toolsOutput_edit")->click(); }, 2 },
        { [this] { child<QPushButton>("btnToolsExtension")->click(); }, 3 },
        { [this] { m_page->returnToCompensationPage(true); }, 6 },
    };
    for (const auto &[open, page] : openers) {
        SCOPED_TRACE(page);
        m_reuse->clear();
        open();
        ASSERT_EQ(m_reuse->count(), 1);
        const BtnReuseBody body = lastBody();
        EXPECT_EQ(body.previousText, QStringLiteral("取消"));
        EXPECT_EQ(body.nextText, QStringLiteral("确定"));
        EXPECT_TRUE(body.isReuse);
        EXPECT_EQ(body.reuseType, page);
        EXPECT_EQ(tabs()->currentIndex(), page);
        installCycle();
    }

    auto *pages = child<QStackedWidget>("stackedWidget");
    const std::vector<std::pair<const char *, const char *>> topPages {
        { "pushButton_extension_setting_1", "page_extension_setting_1" },
        { "pushButton_extension_setting_2", "page_extension_setting_2" },
        { "pushButton_basic_setting", "page_basic_setting" },
    };
    for (const auto &[button, page] : topPages) {
        QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
        EXPECT_EQ(pages->currentWidget()->objectName(), QLatin1String(page));
    }
    QSignalSpy visible(m_page.get(), &om::FormatWidget::signalBtnSetVisible);
    child<QPushButton>("pushButton_extension_setting_2")->click();
    m_page->resetToFirstPage();
    EXPECT_EQ(pages->currentWidget()->objectName(), QLatin1String("page_basic_setting"));
    ASSERT_EQ(visible.count(), 1);
    EXPECT_TRUE(visible.first().at(0).toBool());
}
