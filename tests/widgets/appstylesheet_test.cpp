// The kit widgets as the application's real style sheet draws them: the rules select them by class,
// object name and property, so a renamed widget or a missing rule shows here; and the base look of the controls
// that no rule names.
#include "appstyle.h"

#include "support/settle.h"
#include "widgets/editablenumberwidget.h"
#include "widgets/foldpushbutton.h"
#include "widgets/messagebox.h"
#include "widgets/qcheckboxcombo.h"
#include "widgets/qprogress.h"
#include "widgets/toast.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

namespace {

class AppStyleSheetTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(kittest::applyAppStyleSheet()); }
    void TearDown() override { qApp->setStyleSheet(QString()); }
};

// The colour at a point of a child widget as its window shows it (with the parents' backgrounds).
std::string pixel(QWidget *child, QPoint at)
{
    QWidget *window = child->window();
    return window->grab().toImage().pixelColor(child->mapTo(window, at)).name().toStdString();
}

std::string name(const QColor &colour)
{
    return colour.name().toStdString();
}

} // namespace

// Qt drops the whole sheet when one rule does not parse; it only says so on its message output.
TEST(AppStyleSheet, parsesAsAWhole)
{
    static QStringList messages;
    messages.clear();
    const QtMessageHandler previous
        = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) { messages << text; });
    ASSERT_TRUE(kittest::applyAppStyleSheet());
    QLabel probe;
    probe.ensurePolished(); // the sheet is parsed when the first widget is polished
    qInstallMessageHandler(previous);
    qApp->setStyleSheet(QString());
    for (const QString &text : qAsConst(messages))
        EXPECT_FALSE(text.contains(QStringLiteral("Could not parse"))) << text.toStdString();
}

TEST_F(AppStyleSheetTest, kitWidgetsTakeTheirColoursFromTheRules)
{
    QWidget page;
    auto *number = new EditableNumberWidget(&page);
    auto *numberOff = new EditableNumberWidget(&page);
    numberOff->setEnabled(false);
    auto *checks = new QCheckboxCombo(&page);
    checks->setEnabled(false);
    QProgress progress(5, QSize(400, 200));
    MessageBox box;
    QTableWidget table(2, 3);
    const auto edit = [](EditableNumberWidget *w) { return w->findChild<QLineEdit *>(QStringLiteral("m_pEdit")); };

    const struct
    {
        const char *rule;
        QWidget *widget;
        QPalette::ColorGroup group;
        QPalette::ColorRole role;
        QColor expected;
    } cases[] = {
        { "QLineEdit#m_pEdit background", edit(number), QPalette::Active, QPalette::Base, QColor("#1E2936") },
        { "QLineEdit#m_pEdit text", edit(number), QPalette::Active, QPalette::Text, QColor("#E3E3E3") },
        { "QLineEdit#m_pEdit:disabled background", edit(numberOff), QPalette::Disabled, QPalette::Base,
          QColor("#121C29") },
        { "QLineEdit#m_pEdit:disabled text", edit(numberOff), QPalette::Disabled, QPalette::Text, QColor("#9AA5B3") },
        { "QCheckboxCombo:disabled background", checks, QPalette::Disabled, QPalette::Button, QColor("#DCDCDC") },
        { "#QProgress background", &progress, QPalette::Active, QPalette::Window, QColor("#101A26") },
        { "#widget_footer background", box.findChild<QWidget *>("widget_footer"), QPalette::Active, QPalette::Window,
          QColor("#0F1822") },
        { "QHeaderView background (right of the last column)", table.horizontalHeader(), QPalette::Active,
          QPalette::Window, QColor("#152131") },
    };
    for (const auto &c : cases) {
        c.widget->ensurePolished();
        EXPECT_EQ(name(c.widget->palette().color(c.group, c.role)), name(c.expected)) << c.rule;
    }

    // The progress window's labels are 16 px, the number editor's edit 24 px high.
    for (QLabel *label : progress.findChildren<QLabel *>())
        EXPECT_EQ(label->font().pixelSize(), 16);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    EXPECT_EQ(edit(number)->height(), 24);
}

TEST_F(AppStyleSheetTest, picturesAndBarsAreDrawnAsTheRulesSay)
{
    // The closable toast's close button shows its picture on the toast's colour, not a white square.
    QWidget window;
    window.resize(600, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Toast toast;
    toast.showToast(&window, 3, QStringLiteral("传感器连接已断开"), 0);
    auto *close = toast.findChild<QPushButton *>(QStringLiteral("pushButton_close"));
    ASSERT_TRUE(close->isVisible());
    EXPECT_EQ(pixel(close, { 1, 1 }), name(QColor(44, 21, 19))) << "transparent button on the error look";
    EXPECT_EQ(pixel(close, { 10, 10 }), name(QColor("#C9D4E2"))) << "the cross in its middle";

    // The progress bar: the done part in #006DB2 on a #1E2936 groove.
    QProgress progress(4, QSize(400, 200));
    progress.setProgress(1);
    progress.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&progress));
    auto *bar = progress.findChild<QProgressBar *>();
    const int middle = bar->height() / 2;
    EXPECT_EQ(pixel(bar, { bar->width() / 8, middle }), name(QColor("#006DB2")));
    EXPECT_EQ(pixel(bar, { bar->width() * 3 / 4, middle }), name(QColor("#1E2936")));

    // The number editor's arrow buttons are transparent over its own fill, and #1E2936 under the mouse.
    EditableNumberWidget number;
    number.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&number));
    for (const char *arrowName : { "pBtnAdd", "pBtnSubtract" }) {
        auto *arrow = number.findChild<QPushButton *>(QLatin1String(arrowName));
        EXPECT_EQ(pixel(arrow, { 1, 1 }), name(QColor("#121820"))) << arrowName;
        // Offscreen windows get no enter events: draw the button as the style does under the mouse.
        QStyleOptionButton hovered;
        hovered.initFrom(arrow);
        hovered.state |= QStyle::State_MouseOver;
        QImage drawn(arrow->size(), QImage::Format_ARGB32);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        arrow->style()->drawControl(QStyle::CE_PushButton, &hovered, &painter, arrow);
        painter.end();
        EXPECT_EQ(name(drawn.pixelColor(1, 1)), name(QColor("#1E2936"))) << arrowName << " under the mouse";
    }
}

TEST_F(AppStyleSheetTest, messageBoxTitleIsNotClipped)
{
    MessageBox box;
    box.setTitle(QStringLiteral("提示"));
    box.setMessage(QStringLiteral("设备连接成功。"));
    box.setIconType(0);
    box.setButtonType(0);
    box.adjustSize();
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    auto *title = box.findChild<QLabel *>(QStringLiteral("titleLabel"));
    EXPECT_GE(title->height(), title->sizeHint().height());
    EXPECT_GE(title->mapTo(&box, QPoint(0, 0)).y(), 0);
}

// A control no rule names still gets the base look: readable text on a dark face, and a lone radio button the one
// on/off switch, on whatever page it sits, and radio buttons that exclude each other a round mark.
TEST_F(AppStyleSheetTest, unstyledControlsAreReadableAndSwitchesLookAlike)
{
    QWidget page;
    page.setObjectName(QStringLiteral("MainForm"));
    page.resize(400, 440);
    auto *layout = new QVBoxLayout(&page);
    auto *button = new QPushButton(QStringLiteral("同步当前时间至传感器"), &page);
    auto *disabledButton = new QPushButton(QStringLiteral("取消"), &page);
    disabledButton->setEnabled(false);
    auto *spin = new QSpinBox(&page);
    spin->setValue(42);
    auto *doubleSpin = new QDoubleSpinBox(&page);
    doubleSpin->setValue(1.25);
    // Line edits and combo boxes, enabled and disabled: a disabled one's value still tells what holds.
    QList<QWidget *> fields;
    for (const bool enabled : { true, false }) {
        auto *edit = new QLineEdit(QStringLiteral("192.168.1.10"), &page);
        auto *combo = new QComboBox(&page);
        combo->addItems({ QStringLiteral("升序"), QStringLiteral("降序") });
        edit->setEnabled(enabled);
        combo->setEnabled(enabled);
        fields << edit << combo;
    }
    auto *plainSwitch = new QRadioButton(QStringLiteral("启用"), &page);
    plainSwitch->setAutoExclusive(false);
    auto *propertySwitch = new QRadioButton(QStringLiteral("光源"), &page);
    propertySwitch->setAutoExclusive(false);
    propertySwitch->setProperty("myRadioButton", QStringLiteral("light"));
    propertySwitch->setChecked(true);
    // Two buttons that exclude each other are a choice, whatever property the form gives them.
    auto *choices = new QWidget(&page);
    auto *choicesLayout = new QHBoxLayout(choices);
    auto *choice = new QRadioButton(QStringLiteral("全数字"), choices);
    choice->setProperty("myRadioButton", QStringLiteral("light"));
    choicesLayout->addWidget(choice);
    choicesLayout->addWidget(new QRadioButton(QStringLiteral("全字母"), choices));
    // A lone one is an on/off, whatever property the form gives it.
    auto *loneMarked = new QRadioButton(QStringLiteral("使用圆环"), &page);
    loneMarked->setProperty("myRadioButton", QStringLiteral("find_mode"));
    for (QWidget *w : std::initializer_list<QWidget *> { button, disabledButton, spin, doubleSpin, plainSwitch,
                                                         propertySwitch, choices, loneMarked })
        layout->addWidget(w);
    for (QWidget *field : qAsConst(fields))
        layout->addWidget(field);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));

    EXPECT_EQ(kavrin::test::lowContrastTexts(&page).join('\n').toStdString(), "");
    // The disabled button is dimmer than the enabled one, yet still legible.
    const QImage grab = page.grab().toImage();
    const auto contrastOf = [&](QWidget *w) {
        QRect area = kavrin::test::textArea(w);
        area.moveTopLeft(w->mapTo(&page, area.topLeft()));
        return kavrin::test::inkContrast(grab, area);
    };
    EXPECT_GT(contrastOf(disabledButton), 3.0);
    EXPECT_LT(contrastOf(disabledButton), contrastOf(button));
    // The check reads each field's text, and a disabled field is dimmer than its enabled twin.
    for (int field = 0; field < 2; ++field) {
        EXPECT_GT(contrastOf(fields[field + 2]), kavrin::test::ReadableContrast) << field;
        EXPECT_LT(contrastOf(fields[field + 2]), contrastOf(fields[field])) << field;
    }

    const auto indicator = [](QRadioButton *radio) {
        QStyleOptionButton option;
        option.initFrom(radio);
        return radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio).size();
    };
    EXPECT_EQ(indicator(plainSwitch), QSize(40, 20));
    EXPECT_EQ(indicator(propertySwitch), QSize(40, 20));
    EXPECT_EQ(indicator(choice).width(), indicator(choice).height()) << "a choice keeps its round mark";
    EXPECT_EQ(indicator(loneMarked), QSize(40, 20)) << "a lone on/off is a switch";
    // On and off differ in the middle of the switch's right half, where the knob stands when it is on.
    const QPoint knob(30, 10);
    const QPoint on = propertySwitch->mapTo(&page, QPoint(0, (propertySwitch->height() - 20) / 2) + knob);
    const QPoint off = plainSwitch->mapTo(&page, QPoint(0, (plainSwitch->height() - 20) / 2) + knob);
    EXPECT_GT(kavrin::test::contrastRatio(grab.pixel(on), grab.pixel(off)), 3.0);
}

// A tool page's sections are headed by one kind of bar, folding or not: the same height, ground and edges, the title
// starting where the other's does; the fold arrow is the only difference.
TEST_F(AppStyleSheetTest, sectionHeadersFoldingOrNotAreTheSameBar)
{
    QWidget page;
    page.setObjectName(QStringLiteral("MainForm"));
    page.setAttribute(Qt::WA_StyledBackground);
    page.resize(400, 200);
    auto *layout = new QVBoxLayout(&page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(20);
    auto *band = new QLabel(QStringLiteral("参数设置"), &page);
    band->setProperty("myFont", QStringLiteral("title"));
    band->setProperty("type", QStringLiteral("sub_title_bar"));
    auto *fold = new FoldPushButton(&page);
    fold->setTitle(QStringLiteral("参数设置"));
    layout->addWidget(band);
    layout->addWidget(fold);
    layout->addStretch();
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    kavrin::test::runQueuedWork();

    EXPECT_EQ(fold->height(), band->height());
    const QImage grab = page.grab().toImage();
    const auto at = [&](QWidget *bar, int x, int y) { return QColor(grab.pixel(bar->mapTo(&page, QPoint(x, y)))); };
    const auto titleStart = [&](QWidget *bar) {
        const QColor ground = at(bar, 2, bar->height() / 2);
        for (int x = 0; x < bar->width() / 2; ++x) {
            for (int y = 0; y < bar->height(); ++y) {
                if (kavrin::test::contrastRatio(at(bar, x, y).rgb(), ground.rgb()) > 3.0)
                    return x;
            }
        }
        return -1;
    };
    const int last = band->width() - 1;
    for (const QPoint p : { QPoint(2, band->height() / 2), QPoint(0, 0), QPoint(last, 0), QPoint(0, band->height() - 1),
                            QPoint(last / 2, 0), QPoint(last / 2, band->height() - 1) }) {
        EXPECT_EQ(at(fold, p.x(), p.y()).name().toStdString(), at(band, p.x(), p.y()).name().toStdString())
            << p.x() << "," << p.y();
    }
    EXPECT_NEAR(titleStart(fold), titleStart(band), 1);
    EXPECT_GT(titleStart(band), 0);
}
