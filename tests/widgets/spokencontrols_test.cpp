// The grab check for what a screen reader hears, on small windows that each hold one fault, with Qt's own accessible
// interfaces: this program leaves the kit's out, so that the faults they mend show.
#include "support/spokencontrols.h"

#include "widgets/wholewordsdelegate.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace kavrin::test {
namespace {

// A dialog named as a user sees it, whose fields have captions a screen reader says.
std::unique_ptr<QDialog> soundDialog()
{
    auto dialog = std::make_unique<QDialog>();
    dialog->setObjectName(QStringLiteral("SoundDialog"));
    dialog->setWindowTitle(QStringLiteral("曝光设置"));
    auto *layout = new QHBoxLayout(dialog.get());
    auto *caption = new QLabel(QStringLiteral("曝光时间"), dialog.get());
    auto *field = new QLineEdit(dialog.get());
    caption->setBuddy(field);
    layout->addWidget(caption);
    layout->addWidget(field);
    layout->addWidget(new QPushButton(QStringLiteral("确定"), dialog.get()));
    return dialog;
}

QStringList faultsOf(QDialog *dialog)
{
    dialog->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
    return unspokenControls(dialog);
}

} // namespace

TEST(LookChecks, aDialogEveryControlOfWhichIsNamedPasses)
{
    const auto dialog = soundDialog();
    EXPECT_EQ(faultsOf(dialog.get()).join('\n').toStdString(), "");
}

TEST(LookChecks, whatAScreenReaderCannotSayRightIsFound)
{
    const struct
    {
        const char *what;
        std::function<void(QDialog *)> spoil;
        const char *found;
    } cases[] = {
        { "a window named as its form names it", [](QDialog *d) { d->setWindowTitle(QStringLiteral("Form")); },
          "window SoundDialog: named \"Form\"" },
        { "a window named by its object name", [](QDialog *d) { d->setWindowTitle(QStringLiteral("SoundDialog")); },
          "named \"SoundDialog\"" },
        { "a window with no title", [](QDialog *d) { d->setWindowTitle(QString()); }, "window SoundDialog: no name" },
        { "a field without a caption", [](QDialog *d) { d->layout()->addWidget(new QLineEdit(d)); },
          "a field without a name" },
        { "a combo box named only by its choice",
          [](QDialog *d) {
              auto *combo = new QComboBox(d);
              combo->addItems({ QStringLiteral("RS232"), QStringLiteral("RS485") });
              d->layout()->addWidget(combo);
          },
          "a combo box named only by its choice" },
        { "a label whose words carry word joiners",
          [](QDialog *d) { d->layout()->addWidget(new QLabel(withWordsKeptWhole(QStringLiteral("エラー")), d)); },
          "its name holds invisible marks U+2060" },
        { "a button used as a button but checkable, its state never shown",
          [](QDialog *d) {
              auto *button = new QPushButton(QStringLiteral("清除"), d);
              // As the program's style sheet draws it: no rule for the checked state.
              button->setStyleSheet(QStringLiteral("QPushButton{background:#1E2936;color:white;border:none;}"));
              button->setCheckable(true);
              d->layout()->addWidget(button);
          },
          "said to be a check box, but it looks the same checked and not" },
        { "a lone switch said to be one of several choices",
          [](QDialog *d) {
              // Auto-exclusive as radio buttons are made, but with no other to exclude: drawn as an on/off.
              d->layout()->addWidget(new QRadioButton(QStringLiteral("密码锁"), d));
          },
          "a switch said to be of role 45" },
        { "choices of a button group said to be check boxes",
          [](QDialog *d) {
              auto *group = new QButtonGroup(d);
              for (const char *text : { "OK", "NG" }) {
                  auto *choice = new QPushButton(QLatin1String(text), d);
                  choice->setCheckable(true);
                  group->addButton(choice);
                  d->layout()->addWidget(choice);
              }
          },
          "a choice said to be of role 44" },
        { "a button in a table's cell, which the table's interface leaves out",
          [](QDialog *d) {
              auto *table = new QTableWidget(1, 1, d);
              table->setObjectName(QStringLiteral("twDev"));
              auto *button = new QPushButton(QStringLiteral("连接"));
              button->setObjectName(QStringLiteral("connectBtn"));
              table->setCellWidget(0, 0, button);
              d->layout()->addWidget(table);
          },
          "QPushButton connectBtn in twDev: a button the accessible tree does not reach" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const auto dialog = soundDialog();
        c.spoil(dialog.get());
        const QString found = faultsOf(dialog.get()).join('\n');
        EXPECT_TRUE(found.contains(QString::fromUtf8(c.found))) << found.toStdString();
    }
}

// A page a test shows alone is no window of the program's, so its title is not held to the window's rule.
TEST(LookChecks, aPageShownAloneNeedsNoTitle)
{
    QWidget page;
    auto *layout = new QHBoxLayout(&page);
    layout->addWidget(new QPushButton(QStringLiteral("测试"), &page));
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    EXPECT_EQ(unspokenControls(&page).join('\n').toStdString(), "");
}

} // namespace kavrin::test
