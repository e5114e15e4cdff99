// The frameless message box: title line, icon, word-wrapped text and a row of up to four buttons.
#include "widgets/messagebox.h"

#include "ui_messagebox.h"

#include "widgets/breakmarks.h"
#include "widgets/kitdialogsresources.h"
#include "widgets/qframelesshelper.h"
#include "widgets/wholewordsdelegate.h"

#include <QFile>
#include <QFontMetrics>

// Builds the box from its form and turns each button's click into a dialog result through done().
// The caller then sets message, icon kind and button set by number. Title and icon kind share
// state: showTitle reads m_title and m_icon, so both setters call it and either order ends with
// the same title. Texts and visibility of the buttons come from setButtonType, while the result
// belongs to the button and not to its text.
MessageBox::MessageBox(QWidget *parent)
    : QFramelessDialog(parent, false, false, false)
    , ui(new Ui::MessageBox)
{
    // Has to come before the form and setIconType look up pictures, since resources in a static
    // library are not registered by themselves.
    initKitDialogsResources();
    ui->setupUi(this);
    framelessHelper()->setTitleBar(ui->framless_titleBar);
    showTitle();

    QFile css(QStringLiteral(":/frameless/Resources/msgbox.css"));
    // Appended, so the rules the dialog already has stay in force; if the file can't be opened,
    // they stand alone.
    if (css.open(QIODevice::ReadOnly))
        setStyleSheet(styleSheet() + QString::fromLatin1(css.readAll()));

    ui->pbFunc->hide();
    // ResultCancel is -1, not QDialog::Rejected. That value, 0, is ResultThird, so code that
    // treats 0 as a cancel would mistake the third button for it.
    connect(ui->pbCancel, &QPushButton::clicked, this, [this]() { done(ResultCancel); });
    connect(ui->pbOK, &QPushButton::clicked, this, [this]() { done(ResultOk); });
    connect(ui->pbThrid, &QPushButton::clicked, this, [this]() { done(ResultThird); });
    connect(ui->pbFunc, &QPushButton::clicked, this, [this]() { done(ResultFunc); });
}

MessageBox::~MessageBox()
{
    // Frees only the struct of pointers; the widgets are children of the dialog and go with it.
    delete ui;
}

void MessageBox::reject()
{
    // QDialog's own reject() would end with 0, which here means the third button.
    done(ResultCancel);
}

void MessageBox::setTitle(const QString &title)
{
    m_title = title;
    showTitle();
}

QString MessageBox::kindTitle(int icon)
{
    // Kinds 0 and 3 and unknown numbers share the neutral default title.
    switch (icon) {
    case 1:
    case 5:
        return tr("警告");
    case 2:
        return tr("询问");
    case 4:
    case 7:
        return tr("错误");
    case 6:
        return tr("成功");
    default:
        return tr("提示");
    }
}

void MessageBox::showTitle()
{
    // A box without a title of its own is titled by its kind, in its strip and as the window a screen reader names.
    const QString shown = m_title.isEmpty() ? kindTitle(m_icon) : m_title;
    ui->titleLabel->setText(shown);
    setWindowTitle(shown);
}

void MessageBox::setMessage(const QString &message)
{
    // A long line (a path, a sensor's own text) wraps between words, never inside "エラー"; a screen reader reads the
    // words without the marks that keep them whole.
    setTextWithBreakMarks(ui->lb_content, withWordsKeptWhole(message));
    ui->lb_content->adjustSize();
}

void MessageBox::setIconType(int icon)
{
    // Stored before showTitle, which picks the title from m_icon when m_title is empty.
    m_icon = icon;
    showTitle();
    const char *picture = nullptr;
    switch (icon) {
    case 0:
        picture = ":/image/resources/image/msgbox/icon_info_default.png";
        break;
    case 1:
        picture = ":/image/resources/image/msgbox/icon_warn_default.png";
        break;
    case 2:
        picture = ":/image/resources/image/msgbox/icon_question_default.png";
        break;
    case 3:
        ui->lb_icon->hide();
        return;
    case 4:
    case 7:
        picture = ":/image/resources/image/msgbox/icon_error_default.png";
        break;
    case 5:
        picture = ":/image/resources/image/msgbox/icon_warn1_default.png";
        break;
    case 6:
        picture = ":/image/resources/image/icon_success_default.png";
        break;
    // An unknown kind keeps the picture already there, though m_icon and the title have changed.
    default:
        return;
    }
    ui->lb_icon->setPixmap(QPixmap(QString::fromLatin1(picture)));
}

void MessageBox::setButtonType(int buttons)
{
    // Shows the button explicitly, so a later call can bring back one that an earlier type hid.
    auto set = [](QPushButton *button, const QString &text) {
        button->setText(text);
        button->show();
    };
    switch (buttons) {
    case 0:
        set(ui->pbOK, tr("确定"));
        ui->pbCancel->hide();
        ui->pbThrid->hide();
        ui->pbFunc->hide();
        break;
    case 1:
        set(ui->pbOK, tr("确定"));
        set(ui->pbCancel, tr("取消"));
        ui->pbThrid->hide();
        ui->pbFunc->hide();
        break;
    // The single button is pbCancel, so clicking it gives -1, the same as Esc.
    case 2:
        ui->pbOK->hide();
        set(ui->pbCancel, tr("关闭"));
        ui->pbThrid->hide();
        ui->pbFunc->hide();
        break;
    case 3:
        set(ui->pbOK, tr("是"));
        set(ui->pbCancel, tr("否"));
        ui->pbThrid->hide();
        ui->pbFunc->hide();
        break;
    case 4:
        set(ui->pbOK, tr("保存"));
        set(ui->pbCancel, tr("取消"));
        set(ui->pbThrid, tr("不保存"));
        ui->pbFunc->hide();
        break;
    case 5:
        set(ui->pbOK, tr("确定"));
        set(ui->pbCancel, tr("跳过"));
        ui->pbThrid->hide();
        ui->pbFunc->hide();
        break;
    // Here "确定" sits on pbCancel and gives -1, while in type 0 the same text gives 1. Callers must
    // judge by the result together with the type.
    case 6:
        set(ui->pbOK, tr("查看详情"));
        set(ui->pbCancel, tr("确定"));
        ui->pbThrid->hide();
        ui->pbFunc->hide();
        break;
    case 7:
        set(ui->pbOK, tr("确定"));
        set(ui->pbCancel, tr("取消"));
        ui->pbThrid->hide();
        set(ui->pbFunc, tr("导入其他图像"));
        break;
    case 8:
        // The accented default keeps the tools; losing them takes the plain button.
        set(ui->pbOK, tr("仅删除模板图"));
        set(ui->pbCancel, tr("取消"));
        set(ui->pbThrid, tr("删除模板及工具"));
        ui->pbFunc->hide();
        ui->pbOK->setDefault(true);
        // Focus goes along with the default, because in a dialog a focused auto-default button
        // takes Enter in place of the default one.
        ui->pbOK->setFocus(Qt::OtherFocusReason);
        break;
    // Other numbers show three buttons with whatever texts they have now.
    default:
        ui->pbOK->show();
        ui->pbCancel->show();
        ui->pbThrid->show();
        ui->pbFunc->hide();
        break;
    }
    for (QPushButton *button : { ui->pbThrid, ui->pbOK, ui->pbCancel }) {
        button->adjustSize();
        // Measured after the texts are set: a text 60 pixels wide gives a minimum of 70, so the
        // layout can't squeeze it.
        button->setMinimumWidth(button->fontMetrics().horizontalAdvance(button->text()) + 10);
    }
}

QStringList MessageBox::visibleButtonNames() const
{
    QStringList names;
    for (QPushButton *button : { ui->pbFunc, ui->pbCancel, ui->pbThrid, ui->pbOK }) {
        // isHidden() and not isVisible(), which is false for every button until the dialog itself
        // is shown. Type 4 gives pbCancel, pbThrid, pbOK.
        if (!button->isHidden())
            names << button->objectName();
    }
    return names;
}
