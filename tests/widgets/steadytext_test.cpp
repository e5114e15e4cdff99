// Read-outs of a steady size: a new text that fits lays nothing out again; one that needs more room grows the label.
// The read-out line across a column keeps the height its widest text needs there.
#include "support/eventcount.h"
#include "widgets/steadyline.h"
#include "widgets/steadytext.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The layout passes asked of the widgets it watches.
class LayoutRequests : public kavrin::test::EventCount
{
public:
    LayoutRequests()
        : EventCount(QEvent::LayoutRequest)
    { }
};

// A label in a row beside a stretch, in a shown page.
struct LabelRow
{
    LabelRow()
    {
        auto *row = new QHBoxLayout(&page);
        label = new QLabel(&page);
        row->addWidget(label);
        row->addStretch();
        page.resize(400, 100);
        page.show();
    }
    QWidget page;
    QLabel *label = nullptr;
};

TEST(SteadyText, aTextThatFitsAsksNoParentForALayoutAndAWiderOneGrowsTheLabel)
{
    QWidget page;
    auto *column = new QVBoxLayout(&page);
    auto *block = new QWidget(&page);
    column->addWidget(block);
    auto *row = new QHBoxLayout(block);
    auto *label = new QLabel(block);
    row->addWidget(label);
    row->addStretch();
    page.resize(400, 100);
    page.show();
    setSteadyText(label, QStringLiteral("1000"));
    // The first text fixes the size: the layouts it asks for, each level in its own turn, are done first.
    for (int turn = 0; turn < 3; ++turn)
        QApplication::processEvents();
    const QSize first = label->size();

    LayoutRequests requests;
    page.installEventFilter(&requests);
    block->installEventFilter(&requests);
    for (const char *text : { "1001", "1002", "999", "--", "1003" }) {
        setSteadyText(label, QString::fromLatin1(text));
        QApplication::processEvents();
        EXPECT_EQ(label->text(), QString::fromLatin1(text));
    }
    EXPECT_EQ(requests.count, 0);
    EXPECT_EQ(label->size(), first) << "a shorter text keeps the size";

    setSteadyText(label, QStringLiteral("123456789012"));
    QApplication::processEvents();
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(QStringLiteral("123456789012")));
    EXPECT_GT(requests.count, 0) << "a text that needs more room is given it";
}

// Whether the label shows its whole text in the font it has now.
bool showsItWhole(const QLabel *label)
{
    const QFontMetrics metrics = label->fontMetrics();
    return label->contentsRect().width() >= metrics.horizontalAdvance(label->text())
        && label->contentsRect().height() >= metrics.height();
}

// A placeholder of narrow characters measured first, or a font the label is given after its size was fixed, leaves
// no later read-out cut.
TEST(SteadyText, aReadOutAsLongAsANarrowerPlaceholderOrInALargerFontLaterIsShownWhole)
{
    LabelRow row;
    QLabel *label = row.label;
    setSteadyText(label, QStringLiteral("--"));
    setSteadyText(label, QStringLiteral("10"));
    EXPECT_TRUE(showsItWhole(label)) << label->width() << " px for \"10\"";

    label->setStyleSheet(QStringLiteral("QLabel { font-size: 40px; }"));
    QApplication::processEvents();
    EXPECT_TRUE(showsItWhole(label)) << label->height() << " px high in a font of " << label->fontMetrics().height();
    setSteadyText(label, QStringLiteral("99"));
    EXPECT_TRUE(showsItWhole(label));
}

// With room kept for the widest text of its format from the first text on, numbers that come and go within it never
// move the label, whatever their digits.
TEST(SteadyText, aReserveKeepsRoomForTheWidestNumberOfItsFormatFromTheFirstText)
{
    LabelRow row;
    QLabel *label = row.label;
    setSteadyText(label, QStringLiteral("1 ms"), QStringLiteral("0000 ms"));
    for (int turn = 0; turn < 3; ++turn)
        QApplication::processEvents();
    const QSize first = label->size();
    EXPECT_GE(label->contentsRect().width(),
              label->fontMetrics().horizontalAdvance(widestDigits(QStringLiteral("0000 ms"), label->fontMetrics())));

    LayoutRequests requests;
    row.page.installEventFilter(&requests);
    for (const char *text : { "88 ms", "4711 ms", "9 ms", "1111 ms", "8888 ms" }) {
        setSteadyText(label, QString::fromLatin1(text), QStringLiteral("0000 ms"));
        QApplication::processEvents();
        EXPECT_TRUE(showsItWhole(label)) << text;
    }
    EXPECT_EQ(requests.count, 0);
    EXPECT_EQ(label->size(), first);
    // Beyond the reserve the label still grows: a read-out is never cut.
    setSteadyText(label, QStringLiteral("123456 ms"), QStringLiteral("0000 ms"));
    EXPECT_TRUE(showsItWhole(label));
}

// The line under a picture: a column with the line between two widgets, as the image page lays it out.
struct ReadoutColumn
{
    ReadoutColumn()
    {
        auto *column = new QVBoxLayout(&page);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(new QWidget(&page), 1);
        label = new QLabel(&page);
        label->setWordWrap(true);
        label->setMinimumHeight(30);
        column->addWidget(label);
        column->addWidget(new QWidget(&page));
        line = new SteadyTextLine(label);
        line->setReserve(QStringLiteral(" 总体耗时: 00000 ms        采图耗时: 00000 ms        RGB:000 000 000"));
    }
    QWidget page;
    QLabel *label = nullptr;
    SteadyTextLine *line = nullptr;
};

// Whether the label shows every line its text wraps to at its width.
bool showsEveryLine(const QLabel *label)
{
    const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, label->contentsRect().width(), 1 << 20),
                                                           Qt::TextWordWrap, label->text());
    return label->contentsRect().height() >= needed.height();
}

TEST(SteadyTextLine, newReadOutsAskNoLayoutAndTheLineShowsWholeInAWideOrANarrowColumn)
{
    ReadoutColumn column;
    column.page.resize(900, 300);
    column.page.show();
    column.line->setText(QStringLiteral(" 总体耗时: 12 ms        采图耗时: 3 ms        RGB:- - -"));
    for (int turn = 0; turn < 4; ++turn)
        QApplication::processEvents();
    ASSERT_TRUE(column.label->isVisible());
    const int wideHeight = column.line->height();
    EXPECT_GE(wideHeight, 30) << "the form's least height";

    LayoutRequests requests;
    column.page.installEventFilter(&requests);
    column.line->installEventFilter(&requests);
    for (int n = 0; n < 30; ++n) {
        column.line->setText(QStringLiteral(" 总体耗时: %1 ms        采图耗时: %2 ms        RGB:%3 %4 %5")
                                 .arg(9 + n % 5)
                                 .arg(n % 11 * 10)
                                 .arg(n * 8 % 256)
                                 .arg(n * 3)
                                 .arg(255 - n));
        QApplication::processEvents();
        EXPECT_TRUE(showsEveryLine(column.label)) << n;
    }
    EXPECT_EQ(requests.count, 0);
    EXPECT_EQ(column.line->height(), wideHeight);

    // A narrow column wraps the line: it takes the lines its widest text needs there, and shows them all.
    column.page.resize(160, 300);
    for (int turn = 0; turn < 4; ++turn)
        QApplication::processEvents();
    EXPECT_GT(column.line->height(), wideHeight);
    EXPECT_EQ(column.label->size(), column.line->size());
    EXPECT_TRUE(showsEveryLine(column.label));
    // A text beyond what the line kept room for is still shown whole.
    column.line->setText(
        QStringLiteral(" 总体耗时: 1234567890 ms        采图耗时: 1234567890 ms        RGB:255 255 255"));
    QApplication::processEvents();
    EXPECT_TRUE(showsEveryLine(column.label));
}

TEST(SteadyTextLine, theLabelsOwnShowAndHideShowAndHideItsPlaceInTheColumn)
{
    ReadoutColumn column;
    column.label->hide();
    column.page.resize(600, 300);
    column.page.show();
    QApplication::processEvents();
    EXPECT_FALSE(column.line->isVisible());
    column.label->show();
    EXPECT_TRUE(column.line->isVisible());
    EXPECT_TRUE(column.label->isVisible());
    column.label->hide();
    EXPECT_FALSE(column.line->isVisible());
}

} // namespace
