// Grabs every widget of the dialog kit to PNG files for a look by eye (set KAVRIN_GALLERY_DIR), with
// the program's style sheet, once per language (sub-folders zh, en and jp).
#include "appstyle.h"

#include "widgets/dialogsaven.h"
#include "widgets/drvtooltip.h"
#include "widgets/messagebox.h"
#include "widgets/qframelessdialog.h"
#include "widgets/qframelesshelper.h"
#include "widgets/qprocessindicator.h"
#include "widgets/qprogress.h"
#include "widgets/qtoast.h"
#include "widgets/qtoastdlg.h"
#include "widgets/toast.h"
#include "widgets/waitingspinnerwidget.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Renders the kit's widgets one after another with sample content and writes each to a PNG for a
// person to look at; the checks cover setup, exposure and saving rather than looks. The test is
// skipped unless the environment variable names a folder. For each language it installs the
// translation, points g_languageDir at that language's folder and then runs grabEveryKitWidget,
// which passes each finished widget to save.
QString galleryDir()
{
    return qEnvironmentVariable("KAVRIN_GALLERY_DIR");
}

// Must be set before save is called, which builds its paths from it.
QString g_languageDir; // the language's sub-folder of the gallery folder

// Saves the widget as the screen shows it: masked windows keep only their mask, small ones are enlarged.
void save(QWidget *widget, const QString &name)
{
    widget->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(widget->window()));
    QImage image(widget->size(), QImage::Format_ARGB32);
    // A new QImage has undefined pixels, and those outside the mask are never painted, so they
    // need a defined transparent value.
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is scaled or saved.
        QPainter painter(&image);
        if (!widget->mask().isEmpty())
            painter.setClipRegion(widget->mask());
        painter.drawPixmap(0, 0, widget->grab());
    }
    // A widget 200 pixels wide is saved 600 wide; the fast transformation repeats pixels instead
    // of blurring them.
    if (image.width() < 300)
        image = image.scaled(image.size() * 3, Qt::KeepAspectRatio, Qt::FastTransformation);
    const QString path = QDir(g_languageDir).filePath(name + QStringLiteral(".png"));
    EXPECT_TRUE(image.save(path)) << path.toStdString();
}

void grabEveryKitWidget();

} // namespace

TEST(Gallery, grabsEveryKitWidget)
{
    if (galleryDir().isEmpty())
        GTEST_SKIP() << "KAVRIN_GALLERY_DIR not set";
    ASSERT_TRUE(kittest::applyAppStyleSheet());
    for (const char *language : { "zh", "en", "jp" }) {
        // Comes before the widgets are created, so that texts set in their constructors are
        // already translated.
        ASSERT_TRUE(kittest::installTranslation(QLatin1String(language))) << language;
        g_languageDir = QDir(galleryDir()).filePath(QLatin1String(language));
        QDir().mkpath(g_languageDir);
        grabEveryKitWidget();
    }
    // The style sheet belongs to the whole application and would otherwise change the widgets of
    // later tests.
    qApp->setStyleSheet(QString());
}

namespace {

// Apart from the QToast singleton the widgets are locals, so each language gets newly built ones.
void grabEveryKitWidget()
{

    // The numbers are passed on as icon and button types and also name the file, such as
    // messagebox_icon2_set4. The last text contains markup, so the picture shows whether a message
    // displays its tags literally.
    const struct
    {
        int icon;
        int buttons;
        const char *text;
    } boxes[] = { { 0, 0, "设备连接成功。" },
                  { 2, 4, "是否保存配置？当前方案已被修改，关闭前请选择是否保存。" },
                  { 4, 7, "模板图像加载失败，请检查图像格式或者导入其他图像。" },
                  { 1, 8, "是否删除当前模板？" },
                  { 6, 6, "固件升级完成。" },
                  { 5, 2, "<b>x</b> 传感器名称按原样显示" } };
    for (const auto &b : boxes) {
        MessageBox box;
        box.setTitle(QStringLiteral("提示"));
        box.setMessage(QString::fromUtf8(b.text));
        box.setIconType(b.icon);
        box.setButtonType(b.buttons);
        // save takes the image size from the widget, so the box must fit its text first.
        box.adjustSize();
        save(&box, QStringLiteral("messagebox_icon%1_set%2").arg(b.icon).arg(b.buttons));
    }

    QWidget window;
    window.resize(900, 300);
    window.setObjectName(QStringLiteral("galleryWindow"));
    // The selector names the window, which keeps the background from spreading to the toasts on
    // it.
    window.setStyleSheet(QStringLiteral("QWidget#galleryWindow{background:#1b2330;}"));
    // Declared after window and therefore destroyed before it, so a toast that is its child leaves
    // the parent in time and is not deleted by it.
    Toast toasts[4];
    for (int level = 0; level < 4; ++level) {
        toasts[level].showToast(&window, level, QStringLiteral("级别 %1：配置已保存到传感器").arg(level),
                                level == 3 ? 0 : 60000);
        // Waits until the toast has reached its final height in the window; an earlier grab could
        // catch it on the way.
        QTRY_COMPARE(toasts[level].y(), 82);
        save(&window, QStringLiteral("toast_level%1").arg(level));
        // Keeps this toast out of the picture of the next level.
        toasts[level].hide();
    }

    QToast::instance()->showTip(0, QStringLiteral("已复制到剪贴板"));
    save(QToast::instance()->dialog(), QStringLiteral("qtoast_tip"));
    // The shared instance outlives this function, so its dialog is hidden by hand.
    QToast::instance()->dialog()->hide();

    QLabel target(QStringLiteral("方案名称很长被截断..."));
    DrvToolTip plain(&target, nullptr, 0, QString(), QStringLiteral("生产线A-工位3-外观检测方案（完整名称）"),
                     QPoint(200, 200), 60000, true, 1);
    save(&plain, QStringLiteral("tooltip_arrow1"));
    DrvToolTip titled(&target, nullptr, 2, QStringLiteral("注意"),
                      QStringLiteral("曝光时间超过触发间隔，图像可能丢帧。"), QPoint(400, 400), 60000, true, 6);
    save(&titled, QStringLiteral("tooltip_arrow6_icon_title"));

    QProgress progress(5, QSize(400, 200));
    progress.setTitle(QStringLiteral("正在导出方案:检测方案1"));
    // Three of the five steps, so that the bar is seen partly filled.
    progress.setProgress(3);
    save(&progress, QStringLiteral("progress"));

    DialogSaveN notice;
    save(&notice, QStringLiteral("saved_picture_notice"));

    QWidget mask;
    mask.resize(300, 200);
    mask.setStyleSheet(QStringLiteral("background:rgba(0,0,0,160); color:white;"));
    WaitingSpinnerWidget spinner(&mask, true, true);
    spinner.applyStandardConfiguration();
    spinner.setText(QStringLiteral("启动中"));
    spinner.start();
    // The parent is grabbed, so the picture shows the spinner and its text over the dark backdrop.
    save(&mask, QStringLiteral("waiting_spinner"));
    spinner.stop();

    QWidget indicators;
    auto *row = new QHBoxLayout(&indicators);
    for (int type : { 0, 1, 2 }) {
        auto *indicator = new QProcessIndicator(&indicators);
        // For type 1 a height of 48 needs 48 * 1.35 = 64.8 pixels, which 80 covers.
        indicator->setFixedSize(type == 1 ? 80 : 48, 48); // five bars and their gaps need 1.35 × the height
        // The properties are set by name at run time; a misspelt name would compile and merely add
        // a dynamic property.
        indicator->setProperty("m_type", type);
        indicator->setProperty("m_color", QColor("#006DB2"));
        indicator->setProperty("m_interval", 100);
        indicator->start();
        row->addWidget(indicator);
    }
    // Sets neither type nor interval, so it shows the defaults at a small size.
    auto *small = new QProcessIndicator(&indicators);
    small->setFixedSize(24, 24);
    small->setProperty("m_color", QColor("#006DB2"));
    small->start();
    row->addWidget(small);
    save(&indicators, QStringLiteral("process_indicators"));

    QFramelessDialog shadowed(nullptr, true, true, false);
    auto *column = new QVBoxLayout(&shadowed);
    auto *bar = new QLabel(QStringLiteral("带阴影的无边框窗口"), &shadowed);
    bar->setObjectName(QStringLiteral("framless_titleBar"));
    bar->setStyleSheet(QStringLiteral("background:#2b3a55; color:white; padding:8px;"));
    column->addWidget(bar);
    column->addStretch();
    shadowed.framelessHelper()->setTitleBar(bar);
    shadowed.resize(360, 220);
    save(&shadowed, QStringLiteral("frameless_shadow"));
}

} // namespace
