// Button sets, results, placement and the toast fallback of the message and question boxes.
#include "support/textfit.h"
#include "widgets/drvmessagebox.h"
#include "widgets/messagebox.h"
#include "widgets/messageworkspace.h"
#include "widgets/modalexec.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

// Holds a scripted answer in place for as long as the object lives, so that a box asked to run
// modally gets its result from the lambda instead of a user. The destructor installs an empty
// provider rather than the previous one, so guards do not nest. The tests' lambdas capture locals
// by reference; those locals are declared before the guard and therefore outlive it.
struct AnswerProviderGuard
{
    explicit AnswerProviderGuard(ModalExec::AnswerProvider provider)
    {
        ModalExec::setAnswerProviderForTesting(std::move(provider));
    }
    ~AnswerProviderGuard() { ModalExec::setAnswerProviderForTesting({}); }
};

// Searches all descendants, so the nesting of the form does not matter. The result is null when no
// button has that object name.
QPushButton *button(QWidget *box, const char *name)
{
    return box->findChild<QPushButton *>(QString::fromLatin1(name));
}

// Clicks a button of the modal box that the next exec shows, through the real event loop.
void clickInNextModal(const char *name)
{
    // A timer of 0 ms fires once an event loop runs, which here is the loop of the modal box
    // itself. The call must therefore come before the one that blocks. The name is captured as a
    // bare pointer, so it has to be a string that outlives the caller, such as a literal.
    QTimer::singleShot(0, [name]() {
        QWidget *modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        QTest::mouseClick(button(modal, name), Qt::LeftButton);
    });
}

class FakeWorkspace : public QWidget, public MessageWorkspace
{
public:
    bool isConnected() const override { return connected; }
    void showToast(ToastLevel level, const ToastText &text, int timeoutMs) override
    {
        toasts.append({ level, text.text(), timeoutMs });
    }
    struct ToastCall
    {
        int level;
        QString text;
        int timeoutMs;
    };
    // Starts disconnected, so a test gets the toast path until it sets this to true.
    bool connected = false;
    QList<ToastCall> toasts;
};

} // namespace

TEST(MessageBox, buttonSetsChooseTextsAndVisibility)
{
    struct Case
    {
        int set;
        QStringList visible; // row order: pbFunc, pbCancel, pbThrid, pbOK
        QStringList texts; // texts of the visible buttons, same order
    };
    // In set 6 the button reading 确定 is pbCancel, while pbOK opens the details, so the result
    // follows the button and not its label. Set 42 is no known set and pins the fallback: three
    // buttons, two of them with the texts Cancel and OK.
    const Case cases[] = {
        { 0, { "pbOK" }, { "确定" } },
        { 1, { "pbCancel", "pbOK" }, { "取消", "确定" } },
        { 2, { "pbCancel" }, { "关闭" } },
        { 3, { "pbCancel", "pbOK" }, { "否", "是" } },
        { 4, { "pbCancel", "pbThrid", "pbOK" }, { "取消", "不保存", "保存" } },
        { 5, { "pbCancel", "pbOK" }, { "跳过", "确定" } },
        { 6, { "pbCancel", "pbOK" }, { "确定", "查看详情" } },
        { 7, { "pbFunc", "pbCancel", "pbOK" }, { "导入其他图像", "取消", "确定" } },
        { 8, { "pbCancel", "pbThrid", "pbOK" }, { "取消", "删除模板及工具", "仅删除模板图" } },
        { 42, { "pbCancel", "pbThrid", "pbOK" }, { "Cancel", "不保存", "OK" } },
    };
    for (const Case &c : cases) {
        MessageBox box;
        box.setButtonType(c.set);
        EXPECT_EQ(box.visibleButtonNames(), c.visible) << "set " << c.set;
        for (int i = 0; i < c.visible.size() && i < c.texts.size(); ++i) {
            QPushButton *b = button(&box, c.visible[i].toLatin1().constData());
            EXPECT_EQ(b->text(), c.texts[i]) << "set " << c.set;
            // The width must follow the text, as a label such as 删除模板及工具 is far longer than 确定: a
            // text 84 pixels wide needs a button of at least 94. The width of pbFunc is not
            // checked.
            if (b->objectName() != "pbFunc") {
                EXPECT_GE(b->minimumWidth(), b->fontMetrics().horizontalAdvance(b->text()) + 10);
            }
        }
    }
}

// Qt style sheets select widgets by object name and by property. A renamed widget would still
// compile but would lose its look without any error, so the spellings are pinned exactly as they
// are, framless_titleBar included.
TEST(MessageBox, formCarriesTheStyledObjectNames)
{
    MessageBox box;
    EXPECT_EQ(box.objectName(), "MessageBox");
    EXPECT_EQ(box.property("dialog_type").toString(), "exec");
    for (const char *name : { "framless_titleBar", "widget_caption", "widget_main", "widget_footer" })
        EXPECT_NE(box.findChild<QWidget *>(QString::fromLatin1(name)), nullptr) << name;
    // The box is never shown here, so isVisible() would be false for all its children. isHidden()
    // tells whether the button itself was hidden.
    EXPECT_TRUE(button(&box, "pbFunc")->isHidden());
    EXPECT_EQ(box.minimumSize(), QSize(400, 200));
}

TEST(MessageBox, buttonsEscAndCloseEndWithTheirResults)
{
    struct Case
    {
        // Either the object name of a button to click, or "esc" or "close" for the two ways out
        // that use no button.
        const char *how;
        int expected;
    };
    // QDialog's own rejection gives 0, which here is the result of pbThrid. Esc and closing must
    // therefore end with -1, or leaving a box would count as choosing its third button, for
    // example "don't save" in set 4.
    const Case cases[]
        = { { "pbOK", 1 }, { "pbCancel", -1 }, { "pbThrid", 0 }, { "pbFunc", 2 }, { "esc", -1 }, { "close", -1 } };
    for (const Case &c : cases) {
        MessageBox box;
        box.setButtonType(7);
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        const QString how = QString::fromLatin1(c.how);
        if (how == "esc") {
            QTest::keyClick(&box, Qt::Key_Escape);
        } else if (how == "close") {
            box.close();
        } else {
            QPushButton *b = button(&box, c.how);
            // Set 7 leaves pbThrid hidden. Showing the button first lets one set serve for all
            // four results.
            b->show();
            QTest::mouseClick(b, Qt::LeftButton);
        }
        EXPECT_EQ(box.result(), c.expected) << c.how;
        EXPECT_FALSE(box.isVisible()) << c.how;
    }
}

// Set 8 offers two deletions, and a hasty Enter must take the milder one. The test follows the key
// all the way: the default button ends the box with ResultOk, which questionResult turns into 2.
TEST(MessageBox, enterAndTheAccentGoToTheDeletionThatKeepsTheTools)
{
    MessageBox box;
    box.setButtonType(8);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    QPushButton *keep = button(&box, "pbOK"); // the accented button of the style sheet
    QPushButton *lose = button(&box, "pbThrid");
    EXPECT_EQ(keep->text(), "仅删除模板图");
    EXPECT_EQ(lose->text(), "删除模板及工具");
    EXPECT_TRUE(keep->isDefault());
    EXPECT_FALSE(lose->isDefault());
    ASSERT_NE(box.focusWidget(), nullptr);
    // Checking the default button alone is not enough: in a QDialog an auto-default button that
    // has the focus takes Return for itself.
    EXPECT_NE(box.focusWidget(), lose);
    // The key goes to the widget with the focus, as a real key press would, and not straight to
    // the box.
    QTest::keyClick(box.focusWidget(), Qt::Key_Return);
    EXPECT_EQ(box.result(), MessageBox::ResultOk);
    EXPECT_EQ(DrvMessageBox::questionResult(box.result()), 2);
}

TEST(MessageBox, iconKindsPickPicturesOrHideTheIcon)
{
    for (int icon : { 0, 1, 2, 4, 5, 6, 7 }) {
        MessageBox box;
        box.setIconType(icon);
        auto *label = box.findChild<QLabel *>(QStringLiteral("lb_icon"));
        EXPECT_FALSE(label->pixmap(Qt::ReturnByValue).isNull()) << icon;
        EXPECT_FALSE(label->isHidden());
    }
    MessageBox none;
    // Kind 3 is the one without a picture; the label is hidden so that it leaves no empty space.
    none.setIconType(3);
    EXPECT_TRUE(none.findChild<QLabel *>(QStringLiteral("lb_icon"))->isHidden());
}

TEST(MessageBox, contentShowsMarkupLiterally)
{
    MessageBox box;
    box.setMessage(QStringLiteral("<b>x</b>"));
    auto *content = box.findChild<QLabel *>(QStringLiteral("lb_content"));
    // A QLabel left at its default, AutoText, would take this string for rich text and show a bold
    // x. Messages can carry file names or other outside text, so the format is fixed to plain.
    EXPECT_EQ(content->textFormat(), Qt::PlainText);
    EXPECT_EQ(content->text(), "<b>x</b>");
}

// A message longer than a line, as a failed export reports it with its file's path, wraps between words in every
// language: never inside a katakana word or a Latin one.
TEST(MessageBox, longMessagesWrapBetweenWords)
{
    const char *const messages[] = {
        "1個のプロジェクトをエクスポートできませんでした：\n/tmp/app_test-vDuNqM/walk.projs: "
        "エクスポート失敗：ファイル取得エラー2",
        "Projects that could not be exported: 1\n/tmp/app_test-vDuNqM/walk.projs: Export failed: file transfer error 2",
        "1个方案导出失败:\n/tmp/app_test-vDuNqM/walk.projs: 导出失败，文件获取出错2",
    };
    for (const char *message : messages) {
        MessageBox box;
        box.setMessage(QString::fromUtf8(message));
        box.show();
        // Where lines break depends on the width the label gets from the layout, so the box has to
        // be on screen before its lines are examined.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        auto *content = box.findChild<QLabel *>(QStringLiteral("lb_content"));
        // The broken words are joined into one string and compared with an empty one, so that a
        // failure prints the words themselves.
        EXPECT_EQ(kavrin::test::wordsBrokenIn(content).join('\n').toStdString(), "") << message;
    }
}

// A screen reader reads the message's words, without the joiners that keep them whole on their lines.
TEST(MessageBox, messageIsReadWithoutTheMarksThatKeepItsWordsWhole)
{
    const QString message = QStringLiteral("エクスポート失敗：ファイル取得エラー2");
    MessageBox box;
    box.setMessage(message);
    auto *content = box.findChild<QLabel *>(QStringLiteral("lb_content"));
    // Without this the test could pass for nothing: if the label held the bare message, its
    // accessible name would match without any mark having been removed.
    ASSERT_NE(content->text(), message) << "the shown text carries its marks";
    EXPECT_EQ(QAccessible::queryAccessibleInterface(content)->text(QAccessible::Name), message);
}

// A box its caller gives no title is titled by its kind, in its strip and as the window a screen reader names; a
// title given wins.
TEST(DrvMessageBox, aBoxWithoutATitleIsTitledByItsKind)
{
    // Kind 3 has no picture but still gets a title, the same 提示 as kind 0. The last two rows give
    // a title of their own, which replaces the one of the kind.
    const struct
    {
        bool question;
        int icon;
        const char *title;
        const char *shown;
    } cases[] = {
        { false, 0, "", "提示" },
        { false, 1, "", "警告" },
        { false, 4, "", "错误" },
        { false, 6, "", "成功" },
        { true, 2, "", "询问" },
        { false, 3, "", "提示" },
        { false, 1, "固件升级", "固件升级" },
        { true, 2, "组网配置", "组网配置" },
    };
    for (const auto &c : cases) {
        QString window;
        QString strip;
        // Both titles are copied while the provider runs, because the box is gone once the call
        // returns.
        AnswerProviderGuard guard([&](const ModalRequest &request) {
            window = request.dialog->windowTitle();
            strip = request.dialog->findChild<QLabel *>(QStringLiteral("titleLabel"))->text();
            return 1;
        });
        const QString title = QString::fromUtf8(c.title);
        if (c.question)
            DrvMessageBox::showQuestion(nullptr, QStringLiteral("是否继续？"), c.icon, 1, title, true);
        else
            DrvMessageBox::showMessage(nullptr, QStringLiteral("已完成"), c.icon, 0, title, true);
        EXPECT_EQ(window, QString::fromUtf8(c.shown)) << c.icon << " " << c.title;
        EXPECT_EQ(strip, window);
    }
}

TEST(DrvMessageBox, showMessageReportsWhetherTheUserConfirmed)
{
    struct Case
    {
        int buttons;
        int answer;
        bool notConfirmed;
    };
    // The return value is true when the user did not confirm. Results 1 and 2 count as confirmed,
    // 0 and -1 do not: set 7 answered with 2 (pbFunc) gives false, set 4 answered with 0 (pbThrid)
    // gives true.
    const Case cases[] = {
        { 1, 1, false }, { 1, -1, true }, { 4, 0, true },  { 7, 2, false },
        { 2, -1, true }, { 6, 1, false }, { 6, -1, true },
    };
    for (const Case &c : cases) {
        ModalRequest seen;
        AnswerProviderGuard guard([&](const ModalRequest &request) {
            seen = request;
            return c.answer;
        });
        EXPECT_EQ(
            DrvMessageBox::showMessage(nullptr, QStringLiteral("文本"), 1, c.buttons, QStringLiteral("标题"), true),
            c.notConfirmed)
            << "set " << c.buttons << " answer " << c.answer;
        EXPECT_EQ(seen.kind, "message");
        EXPECT_EQ(seen.text, "文本");
        EXPECT_EQ(seen.title, "标题");
        EXPECT_EQ(seen.buttons, c.buttons);
    }
}

TEST(DrvMessageBox, questionMapsTheChosenButton)
{
    // Pairs of box result and question answer: pbOK 1 becomes 2, pbThrid 0 becomes 3, pbFunc 2
    // becomes 4, and cancelling with -1 becomes 1.
    const QPair<int, int> cases[] = { { 1, 2 }, { 0, 3 }, { 2, 4 }, { -1, 1 } };
    for (const auto &c : cases) {
        // Starts with a text no box has, so the check below also fails if the provider was never
        // asked.
        QString title = QStringLiteral("unset");
        AnswerProviderGuard guard([&](const ModalRequest &request) {
            title = request.dialog->windowTitle();
            return c.first;
        });
        EXPECT_EQ(
            DrvMessageBox::showQuestion(nullptr, QStringLiteral("是否保存配置？"), 2, 4, QStringLiteral("x"), true),
            c.second);
        // The question is titled as its caller asks, in its strip and as its window.
        EXPECT_EQ(title, "x");
    }
}

// No guard is installed here, so the boxes run their real event loop. Each input is queued before
// the call that blocks on it; without it the call would wait forever.
TEST(DrvMessageBox, realModalRunsAnswerClicksAndEsc)
{
    clickInNextModal("pbThrid");
    EXPECT_EQ(DrvMessageBox::showQuestion(nullptr, QStringLiteral("q"), 2, 4, QString(), true), 3);

    QTimer::singleShot(0, []() { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); });
    EXPECT_EQ(DrvMessageBox::showQuestion(nullptr, QStringLiteral("q"), 2, 4, QString(), true), 1);

    clickInNextModal("pbOK");
    EXPECT_FALSE(DrvMessageBox::showMessage(nullptr, QStringLiteral("m"), 0, 6, QString(), true));
}

TEST(DrvMessageBox, answeredBoxesDeleteThemselves)
{
    // A QPointer turns null when its object is destroyed. The box has no parent that could delete
    // it, and no event loop runs between the call and the check, so the deletion must be complete
    // when showMessage returns.
    QPointer<QDialog> box;
    AnswerProviderGuard guard([&](const ModalRequest &request) {
        box = request.dialog;
        EXPECT_EQ(request.visibleButtons, QStringList({ "pbCancel", "pbOK" }));
        return 1;
    });
    DrvMessageBox::showMessage(nullptr, QStringLiteral("m"), 0, 1, QString(), true);
    EXPECT_TRUE(box.isNull());
}

TEST(DrvMessageBox, modelessBoxesAreShownWithoutWaiting)
{
    int asked = 0;
    AnswerProviderGuard guard([&](const ModalRequest &) { return ++asked; });
    QWidget parent;
    EXPECT_FALSE(DrvMessageBox::showMessage(&parent, QStringLiteral("m"), 0, 0, QString(), false));
    // A modeless question returns at once with 1, the same value as a cancelled one, so the caller
    // learns nothing of the user's later choice from it.
    EXPECT_EQ(DrvMessageBox::showQuestion(&parent, QStringLiteral("q"), 2, 3, QString(), false), 1);
    EXPECT_EQ(asked, 0);
    const QList<MessageBox *> boxes = parent.findChildren<MessageBox *>();
    ASSERT_EQ(boxes.size(), 2);
    // A dialog is a window of its own and can be visible although its parent was never shown.
    for (MessageBox *box : boxes)
        EXPECT_TRUE(box->isVisible());
}

TEST(DrvMessageBox, disconnectedWorkspaceGetsAToastInsteadOfABox)
{
    int asked = 0;
    AnswerProviderGuard guard([&](const ModalRequest &) {
        ++asked;
        return 1;
    });
    FakeWorkspace workspace;
    // Kind 0 gives level 0 and kind 6 level 1; the other kinds tried here share level 2.
    const QPair<int, int> iconToLevel[] = { { 0, 0 }, { 6, 1 }, { 1, 2 }, { 2, 2 }, { 4, 2 }, { 7, 2 } };
    for (const auto &c : iconToLevel) {
        // A toast cannot be answered, so the call returns true, not confirmed, and a caller does
        // not go on as if the user had agreed.
        EXPECT_TRUE(DrvMessageBox::showMessage(&workspace, QStringLiteral("链接断开"), c.first, 1, QString(), true));
        ASSERT_FALSE(workspace.toasts.isEmpty());
        EXPECT_EQ(workspace.toasts.last().level, c.second) << "icon " << c.first;
        EXPECT_EQ(workspace.toasts.last().timeoutMs, 3000);
        EXPECT_EQ(workspace.toasts.last().text, "链接断开");
    }
    EXPECT_EQ(asked, 0);

    workspace.connected = true;
    EXPECT_FALSE(DrvMessageBox::showMessage(&workspace, QStringLiteral("ok"), 0, 1, QString(), true));
    EXPECT_EQ(asked, 1);

    // A child of a workspace is not the workspace: it always gets a box.
    workspace.connected = false;
    // Declared after the workspace so that it is destroyed first. In the other order the workspace
    // would try to delete a child that lives on the stack.
    QWidget child(&workspace);
    DrvMessageBox::showMessage(&child, QStringLiteral("child"), 0, 1, QString(), true);
    EXPECT_EQ(asked, 2);
}

TEST(DrvMessageBox, boxIsCentredOnItsParentUnlessThatPushesItOffScreen)
{
    QPoint placed;
    QSize boxSize;
    AnswerProviderGuard guard([&](const ModalRequest &request) {
        // The position is read while the provider runs, so the box must be placed before the
        // answer is asked for.
        placed = request.dialog->pos();
        boxSize = request.dialog->size();
        return 1;
    });
    const QRect available = QGuiApplication::screens().first()->availableGeometry();

    QWidget parent;
    parent.setGeometry(50, 60, 700, 500);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    DrvMessageBox::showMessage(&parent, QStringLiteral("centred"), 0, 0, QString(), true);
    const QPoint origin = parent.mapToGlobal(QPoint(0, 0));
    // With a box of 400 x 200 and the parent's origin at (50, 60) this gives x = 50 + 150 = 200
    // and y = 60 + 150 = 210.
    EXPECT_EQ(placed, QPoint(origin.x() + (700 - boxSize.width()) / 2, origin.y() + (500 - boxSize.height()) / 2));

    // Leaves the top 100 pixels of the parent on screen. A box 200 high, centred on it, would
    // start 150 pixels below the parent's top and so 50 below the screen's end; it goes to the
    // middle of the screen instead.
    parent.move(50, available.height() - 100);
    DrvMessageBox::showMessage(&parent, QStringLiteral("low"), 0, 0, QString(), true);
    EXPECT_EQ(placed, QPoint((available.width() - boxSize.width()) / 2, (available.height() - boxSize.height()) / 2));
}
