// The names a screen reader says for fields: each is read out by its caption, the label before it in its row, and
// again in the new language after a language change.
#include "widgets/controllook.h"
#include "widgets/editablenumberwidget.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Asks Qt's accessibility layer for the name, the same way assistive technology gets it, so the
// tests see the result and not how it was stored. The widget must have an accessible interface,
// because the pointer is used directly.
QString said(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

// Shows page and lets the queued naming run.
void showAndSettle(QWidget *page)
{
    // Naming is checked only on a page that is laid out and shown, so the caller has to finish
    // building it first.
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page));
    // Without this pass through the event loop the test could read the name before the queued work
    // has set it.
    QCoreApplication::processEvents();
}

TEST(ControlLook, aFieldIsReadOutByItsCaption)
{
    // Installed on the application and not on a page, so it also reaches the widgets that the
    // cases build afterwards.
    controllook::install(*qApp);
    const struct
    {
        // Goes into the trace, so a failure tells which layout it came from.
        const char *what;
        // Lays out the page and gives the field to check.
        std::function<QWidget *(QWidget *page)> build;
        // The expected name as UTF-8 bytes, which the loop decodes with fromUtf8. A fromLatin1
        // there would garble the Chinese text.
        const char *name;
    } cases[] = {
        { "the label before it in its row",
          [](QWidget *page) {
              // The caption ends in a full-width colon that the expected name lacks, so the colon
              // is dropped. The unit "us" stands after the field and must not be taken for its
              // caption.
              auto *row = new QHBoxLayout(page);
              row->addWidget(new QLabel(QStringLiteral("曝光时间："), page));
              auto *field = new QSpinBox(page);
              row->addWidget(field);
              row->addWidget(new QLabel(QStringLiteral("us"), page));
              return field;
          },
          "曝光时间" },
        { "a range's second field past its dash",
          [](QWidget *page) {
              // The label right before the second field is only the dash. The search has to pass
              // over it and over the first field to reach the range's caption.
              auto *row = new QHBoxLayout(page);
              row->addWidget(new QLabel(QStringLiteral("目标个数范围"), page));
              row->addWidget(new QLineEdit(page));
              row->addWidget(new QLabel(QStringLiteral("一"), page));
              auto *high = new QLineEdit(page);
              row->addWidget(high);
              return high;
          },
          "目标个数范围" },
        { "a caption row over the row of its editors",
          [](QWidget *page) {
              // The caption is not in the editors' row but in the column above it, one layout
              // further out.
              auto *column = new QVBoxLayout(page);
              column->addWidget(new QLabel(QStringLiteral("跟随角度"), page));
              auto *editors = new QHBoxLayout;
              auto *low = new EditableNumberWidget(page);
              editors->addWidget(low);
              editors->addWidget(new QLabel(QStringLiteral("-"), page));
              editors->addWidget(new EditableNumberWidget(page));
              column->addLayout(editors);
              // The focus goes to the line edit inside the composite, so that inner field is the
              // one that needs the name.
              return low->findChild<QLineEdit *>(QStringLiteral("m_pEdit"));
          },
          "跟随角度" },
        { "a grid's label to its left",
          [](QWidget *page) {
              // Row 1 has its own label in column 0, which has to win over everything in row 0.
              // The entry "OK" is the box's value and not its name.
              auto *grid = new QGridLayout(page);
              grid->addWidget(new QLabel(QStringLiteral("IO序号"), page), 0, 0);
              grid->addWidget(new QComboBox(page), 0, 1);
              grid->addWidget(new QLabel(QStringLiteral("输出条件"), page), 1, 0);
              auto *field = new QComboBox(page);
              field->addItem(QStringLiteral("OK"));
              grid->addWidget(field, 1, 1);
              return field;
          },
          "输出条件" },
        { "a grid's label above it",
          [](QWidget *page) {
              // Column 0 has nothing to its left, so the cell above gives the name.
              auto *grid = new QGridLayout(page);
              grid->addWidget(new QLabel(QStringLiteral("手眼标定"), page), 0, 0);
              auto *field = new QComboBox(page);
              field->addItem(QStringLiteral("九点标定"));
              grid->addWidget(field, 1, 0);
              return field;
          },
          "手眼标定" },
        { "a head row in a container of its own over the body",
          [](QWidget *page) {
              // Caption and field have different parents and different layouts here. They meet
              // only in the page's column, so a search within the field's own container finds
              // nothing.
              auto *column = new QVBoxLayout(page);
              auto *head = new QWidget(page);
              (new QHBoxLayout(head))->addWidget(new QLabel(QStringLiteral("分数阈值"), head));
              auto *body = new QWidget(page);
              auto *field = new QLineEdit(body);
              (new QHBoxLayout(body))->addWidget(field);
              column->addWidget(head);
              column->addWidget(body);
              return field;
          },
          "分数阈值" },
        { "the name the code gave the composite it is part of",
          [](QWidget *page) {
              // The name set on the composite is more exact than the row's label, so the inner
              // line edit takes "面积下限" and not "面积".
              auto *row = new QHBoxLayout(page);
              row->addWidget(new QLabel(QStringLiteral("面积"), page));
              auto *editor = new EditableNumberWidget(page);
              editor->setAccessibleName(QStringLiteral("面积下限"));
              row->addWidget(editor);
              return editor->findChild<QLineEdit *>(QStringLiteral("m_pEdit"));
          },
          "面积下限" },
        { "a name the code gave it, which stays",
          [](QWidget *page) {
              // The row has a usable caption as well, which shows that it does not replace a name
              // already set on the field.
              auto *row = new QHBoxLayout(page);
              row->addWidget(new QLabel(QStringLiteral("标题"), page));
              auto *field = new QLineEdit(page);
              field->setAccessibleName(QStringLiteral("方案名称"));
              row->addWidget(field);
              return field;
          },
          "方案名称" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh page for each case. It is the parent of all that the case builds, so the widgets
        // go with it at the end of the turn.
        QWidget page;
        QWidget *field = c.build(&page);
        showAndSettle(&page);
        EXPECT_EQ(said(field), QString::fromUtf8(c.name));
    }
}

// A caption in the new language names its field in it; a name kept by the code follows the language too.
TEST(ControlLook, namesFollowALanguageChange)
{
    // Both tests install on the same application, so in one process this call can be a repeated
    // one.
    controllook::install(*qApp);
    QWidget page;
    auto *row = new QHBoxLayout(&page);
    auto *caption = new QLabel(QStringLiteral("增益"), &page);
    auto *field = new QSpinBox(&page);
    // This field has no label directly before it. Its name comes from the function given to
    // keepName.
    auto *icon = new QLineEdit(&page);
    row->addWidget(caption);
    row->addWidget(field);
    row->addWidget(icon);
    QString word = QStringLiteral("方案名称");
    // The lambda holds word by reference, so when it is asked again it returns whatever word
    // contains by then. A copy would give the old name for good.
    controllook::keepName(icon, [&word] { return word; });
    showAndSettle(&page);
    EXPECT_EQ(said(field), QStringLiteral("增益"));
    EXPECT_EQ(said(icon), QStringLiteral("方案名称"));

    // Both texts are changed before the events go out, so a name worked out in answer to them
    // already finds the new words.
    caption->setText(QStringLiteral("Gain"));
    word = QStringLiteral("Project name");
    // No translator is loaded. The event is sent to the widgets by hand, which is enough to start
    // the renaming.
    QEvent change(QEvent::LanguageChange);
    for (QWidget *widget :
         { static_cast<QWidget *>(&page), static_cast<QWidget *>(field), static_cast<QWidget *>(icon) })
        QCoreApplication::sendEvent(widget, &change);
    // Runs what the events have queued before the names are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(said(field), QStringLiteral("Gain"));
    EXPECT_EQ(said(icon), QStringLiteral("Project name"));
}

} // namespace
