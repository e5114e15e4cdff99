// Read-outs of a steady size: a new text that fits lays nothing out again; one that needs more room grows the label.
#include "widgets/steadytext.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

class LayoutRequests : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            ++count;
        return false;
    }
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
    QWidget page;
    auto *row = new QHBoxLayout(&page);
    auto *label = new QLabel(&page);
    row->addWidget(label);
    row->addStretch();
    page.resize(400, 100);
    page.show();

    setSteadyText(label, QStringLiteral("--"));
    setSteadyText(label, QStringLiteral("10"));
    EXPECT_TRUE(showsItWhole(label)) << label->width() << " px for \"10\"";

    label->setStyleSheet(QStringLiteral("QLabel { font-size: 40px; }"));
    QApplication::processEvents();
    EXPECT_TRUE(showsItWhole(label)) << label->height() << " px high in a font of " << label->fontMetrics().height();
    setSteadyText(label, QStringLiteral("99"));
    EXPECT_TRUE(showsItWhole(label));
}

} // namespace
