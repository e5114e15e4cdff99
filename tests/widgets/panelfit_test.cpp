// Forms fitted to their texts, and the look checks that find a cut button or a label broken inside a word.
#include "widgets/panelfit.h"

#include "support/facecontrast.h"
#include "support/textfit.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

using namespace kavrin::test;

namespace {

// A form as the designer draws it: a label with a wide minimum beside a button of a fixed width.
struct Form
{
    explicit Form(const QString &labelText, int labelMinimum, const QString &buttonText, int buttonWidth)
    {
        auto *layout = new QHBoxLayout(&widget);
        label = new QLabel(labelText, &widget);
        label->setObjectName(QStringLiteral("label"));
        label->setMinimumWidth(labelMinimum);
        button = new QPushButton(buttonText, &widget);
        button->setObjectName(QStringLiteral("button"));
        button->setFixedWidth(buttonWidth);
        layout->addWidget(label);
        layout->addStretch();
        layout->addWidget(button);
    }

    QWidget widget;
    QLabel *label = nullptr;
    QPushButton *button = nullptr;
};

TEST(PanelFit, aButtonNarrowerThanItsTextGrowsAndALabelsMinimumGivesWayDownToItsText)
{
    Form form(QStringLiteral("Timeout"), 300, QStringLiteral("キャンセル"), 40);
    form.widget.resize(260, 40);
    form.widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form.widget));
    // Unfitted, the button cuts its text: the check every gallery runs finds it.
    EXPECT_NE(cutButtonsAndBrokenWords(&form.widget).join('\n').toStdString(), "");

    PanelFit::install(&form.widget);
    QTRY_COMPARE(form.button->width(), form.button->sizeHint().width());
    EXPECT_EQ(form.label->minimumWidth(), form.label->fontMetrics().horizontalAdvance(form.label->text()));
    EXPECT_LE(form.widget.minimumSizeHint().width(), form.widget.width());
    EXPECT_EQ(cutTexts(&form.widget).join('\n').toStdString(), "");
}

TEST(PanelFit, aSquareButtonStaysSquareWhileAWideOneGivesWayToItsText)
{
    Form form(QStringLiteral("Status"), 0, QStringLiteral("OK"), 200);
    auto *add = new QPushButton(QStringLiteral("+"), &form.widget);
    add->setFixedSize(24, 24);
    add->setStyleSheet(QStringLiteral("padding: 0px;")); // as the program's style sheet draws it
    form.widget.layout()->addWidget(add);
    PanelFit::install(&form.widget);
    form.widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form.widget));
    EXPECT_EQ(add->minimumWidth(), 24);
    EXPECT_EQ(add->width(), 24);
    EXPECT_EQ(form.button->minimumWidth(), form.button->sizeHint().width());
}

TEST(PanelFit, aCrowdedRowKeepsEveryFittedTextWhole)
{
    // A label drawn with a minimum below its text must not be squeezed under it when the row is short of room.
    Form form(QStringLiteral("Recognition strategy"), 40, QStringLiteral("OK"), 200);
    PanelFit::install(&form.widget);
    form.widget.resize(form.widget.minimumSizeHint().width(), 40);
    form.widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form.widget));
    EXPECT_GE(form.label->width(), form.label->fontMetrics().horizontalAdvance(form.label->text()));
    EXPECT_LT(form.button->width(), 200);
    EXPECT_EQ(cutTexts(&form.widget).join('\n').toStdString(), "");
}

TEST(PanelFit, aLanguageChangeFitsTheNewTextsFromTheBuiltWidths)
{
    Form form(QStringLiteral("Timeout"), 0, QStringLiteral("取消"), 60);
    PanelFit::install(&form.widget);
    form.widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form.widget));
    form.button->setText(QStringLiteral("キャンセルして閉じる"));
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&form.widget, &change);
    QTRY_COMPARE(form.button->width(), form.button->sizeHint().width());
    // Back to a short text, the button is fitted from the width it was drawn with, not from the long text's.
    const int longWidth = form.button->width();
    form.button->setText(QStringLiteral("OK"));
    QCoreApplication::sendEvent(&form.widget, &change);
    QTRY_COMPARE(form.button->maximumWidth(), qMax(60, form.button->sizeHint().width()));
    EXPECT_LT(form.button->maximumWidth(), longWidth);
}

TEST(LookChecks, aWrappedLabelBrokenInsideAKatakanaOrLatinWordIsFound)
{
    struct Case
    {
        const char *text;
        const char *firstLine; // what the label's width leaves on the first line
        bool brokenInsideAWord;
    };
    const Case cases[] = {
        { "キャリブレーションファイル", "キャリブレーション", true },
        { "校正ファイルのインポート", "校正ファイルの", false },
        { "Import calibration file", "Import calibration ", false },
        { "ファイル・インポート", "ファイル・", false },
    };
    for (const Case &c : cases) {
        QLabel label(QString::fromUtf8(c.text));
        label.setWordWrap(true);
        const int room = label.fontMetrics().horizontalAdvance(QString::fromUtf8(c.firstLine)) + 2;
        label.resize(room, 200);
        label.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));
        const QStringList broken = wordsBrokenIn(&label);
        EXPECT_EQ(!broken.isEmpty(), c.brokenInsideAWord) << c.text << ": " << broken.join(", ").toStdString();
        EXPECT_EQ(cutButtonsAndBrokenWords(&label).isEmpty(), !c.brokenInsideAWord) << c.text;
    }
}

// A label with a buddy draws its shortcut mark as an underline, not as "&": a label as wide as what it shows is whole,
// and one narrower than that is cut.
TEST(LookChecks, aShortcutMarkOfALabelWithABuddyIsNotMeasuredAsText)
{
    QWidget form;
    auto *layout = new QHBoxLayout(&form);
    auto *label = new QLabel(QString::fromUtf8("文件名称(&N)："), &form);
    auto *edit = new QLineEdit(&form);
    label->setBuddy(edit);
    layout->addWidget(label);
    layout->addWidget(edit);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const int shown = label->fontMetrics().horizontalAdvance(QString::fromUtf8("文件名称(N)："));
    struct Case
    {
        int width;
        bool cut;
    };
    for (const Case c : { Case { shown, false }, Case { shown - 6, true } }) {
        label->setFixedWidth(c.width + label->contentsMargins().left() + label->contentsMargins().right());
        QCoreApplication::processEvents();
        EXPECT_EQ(!cutText(label).isEmpty(), c.cut) << c.width << ": " << cutText(label).toStdString();
    }
}

// Inside what scrolls, the checks look at what the user sees: a table's cells that lie beyond its viewport while it
// scrolls sideways are not beyond the panel (one that cannot scroll hides them), and a button scrolled partly out of
// its view is not measured for contrast, while a whole one is.
TEST(LookChecks, whatScrollsIsHeldToWhatItShows)
{
    for (const Qt::ScrollBarPolicy policy : { Qt::ScrollBarAsNeeded, Qt::ScrollBarAlwaysOff }) {
        QWidget panel;
        panel.resize(200, 150);
        auto *table = new QTableWidget(2, 4, &panel);
        table->setGeometry(0, 0, 200, 150);
        table->setHorizontalScrollBarPolicy(policy);
        for (int column = 0; column < 4; ++column)
            table->setColumnWidth(column, 90);
        table->setCellWidget(0, 3, new QPushButton(QStringLiteral("X")));
        panel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
        EXPECT_EQ(beyondPanel(&panel).isEmpty(), policy == Qt::ScrollBarAsNeeded) << policy;
    }

    QScrollArea area;
    area.resize(200, 100);
    auto *contents = new QWidget;
    contents->setFixedSize(180, 400);
    auto *button = new QPushButton(QStringLiteral("Test run"), contents);
    button->setStyleSheet(QStringLiteral("color:white;background:white;border:none;"));
    button->setGeometry(10, 10, 120, 40);
    area.setWidget(contents);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    EXPECT_EQ(lowContrastTexts(&area).size(), 1);
    area.verticalScrollBar()->setValue(30); // the button's text line half out of the view
    QCoreApplication::processEvents();
    EXPECT_EQ(lowContrastTexts(&area).join('\n').toStdString(), "");
}

} // namespace
