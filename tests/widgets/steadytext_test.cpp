// Read-outs of a steady size: a new text that fits lays nothing out again; one that needs more room grows the label.
#include "widgets/steadytext.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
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

} // namespace
