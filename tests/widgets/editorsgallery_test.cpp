// Renders the editor widgets to PNG files for a check by eye (folder: $KAVRIN_GALLERY_DIR or a temporary
// one), with the program's style sheet, once per language (sub-folders zh, en and jp).
#include "appstyle.h"

#include "support/facecontrast.h"

#include "widgets/clickablelabel.h"
#include "widgets/doubleslider.h"
#include "widgets/editabledoublewidget.h"
#include "widgets/editablenumberwidget.h"
#include "widgets/filteredcombobox.h"
#include "widgets/foldpushbutton.h"
#include "widgets/ipaddress.h"
#include "widgets/lrbutton.h"
#include "widgets/pagecontrol.h"
#include "widgets/qcheckboxcombo.h"
#include "widgets/singleslider.h"
#include "widgets/singlesliderex.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Only the page behind the editors; the editors' own look comes from the application's style sheet.
const char *const kPageStyle = "QWidget#galleryPage{background-color:#060D15;}";

// One fill colour for all the sliders, so their pictures differ only in shape and state.
const QColor kFill(0, 145, 228);

// Works for slider classes that can be built from a colour and a parent and that have the three
// size setters. The parent owns the result.
template<typename Slider> Slider *toolPageSlider(QWidget *parent)
{
    auto *slider = new Slider(kFill, parent);
    slider->setHandleHeight(12);
    slider->setHandleWidth(8);
    slider->setBarHeight(5);
    return slider;
}

// Declared here so the test can stand before the long function. The second unnamed namespace
// further down is the same one within this source, so both declarations mean one function.
void renderEveryEditorWidget(const QString &folder);

} // namespace

TEST(EditorsGallery, rendersEveryEditorWidget)
{
    // Deleted with its contents when the test ends, so the pictures stay only if the environment
    // variable names a folder.
    QTemporaryDir fallback;
    const QString root = qEnvironmentVariableIsSet("KAVRIN_GALLERY_DIR") ? qEnvironmentVariable("KAVRIN_GALLERY_DIR")
                                                                         : fallback.path();
    // Set on the whole application, so the editors are drawn as the program shows them.
    ASSERT_TRUE(kittest::applyAppStyleSheet());
    for (const char *language : { "zh", "en", "jp" }) {
        // Comes before the page is built, because a widget may fetch its texts already in its
        // constructor. Each language gets a new page for the same reason.
        ASSERT_TRUE(kittest::installTranslation(QLatin1String(language))) << language;
        const QString folder = QDir(root).filePath(QLatin1String(language));
        // Creates missing parent folders too, and a folder that already exists counts as success.
        QDir().mkpath(folder);
        renderEveryEditorWidget(folder);
    }
    // The style sheet belongs to the application and would otherwise change the look and sizes in
    // tests run later in the same process.
    qApp->setStyleSheet(QString());
}

namespace {

void renderEveryEditorWidget(const QString &folder)
{
    // Parent of the widgets below, so each language's set is deleted at the end of the call.
    QWidget page;
    page.setObjectName(QStringLiteral("galleryPage"));
    // Lets the page paint the background from its style sheet. The selector asks for the object
    // name, so the colour does not pass to the editors.
    page.setAttribute(Qt::WA_StyledBackground);
    page.setStyleSheet(QString::fromLatin1(kPageStyle));
    auto *layout = new QVBoxLayout(&page);
    // Pairs each picture's file name with its widget. The pictures are taken at the end, when the
    // layout has given the widgets their final sizes.
    QList<QPair<QString, QWidget *>> shots;
    // A field comes with the caption a page puts before it, which names it for a screen reader; a slider without a
    // title is named as its page would name it.
    auto add = [&](const QString &name, QWidget *widget, const QString &caption = QString()) {
        if (caption.isEmpty()) {
            layout->addWidget(widget);
        } else {
            auto *row = new QHBoxLayout;
            row->addWidget(new QLabel(caption, &page));
            // The stretch gives the spare width to the widget, so the caption keeps its natural
            // size.
            row->addWidget(widget, 1);
            layout->addLayout(row);
        }
        shots.append({ name, widget });
    };

    // The range is set before the value, because setValue clamps to it.
    auto *number = new EditableNumberWidget(&page);
    number->setMinimum(0);
    number->setMaximum(255);
    number->setValue(42);
    add(QStringLiteral("number_editor"), number, QStringLiteral("阈值"));
    // The disabled variants are here for the readability check on the whole page, where their
    // dimmed values still have to stand out.
    auto *numberOff = new EditableNumberWidget(&page);
    numberOff->setValue(7);
    numberOff->setEnabled(false);
    add(QStringLiteral("number_editor_disabled"), numberOff, QStringLiteral("超时时间"));
    auto *decimal = new EditableDoubleWidget(&page);
    decimal->setMinimum(-360);
    decimal->setMaximum(360);
    decimal->setValue(12.5);
    add(QStringLiteral("decimal_editor"), decimal, QStringLiteral("角度"));
    // A plain Qt spin box for comparison with the program's own disabled editors. Its default
    // range of 0 to 99 holds the 50.
    auto *spinOff = new QSpinBox(&page);
    spinOff->setValue(50);
    spinOff->setEnabled(false);
    add(QStringLiteral("spin_box_disabled"), spinOff, QStringLiteral("曝光"));

    auto *fold = new FoldPushButton(&page);
    fold->setTitle(QStringLiteral("搜索参数"));
    fold->setFixedSize(400, 40);
    add(QStringLiteral("fold_open"), fold);
    // The folded twin of the header above, so both arrow pictures can be seen.
    auto *folded = new FoldPushButton(&page);
    folded->setTitle(QStringLiteral("判定条件"));
    folded->setFolded(true);
    folded->setFixedSize(400, 40);
    add(QStringLiteral("fold_folded"), folded);

    auto *twin = toolPageSlider<DoubleSlider>(&page);
    twin->setLabel(QStringLiteral("灰度范围"));
    twin->setRange(0, 255);
    twin->setMinValue(60);
    twin->setMaxValue(200);
    twin->setFixedSize(400, 90);
    add(QStringLiteral("double_slider"), twin);
    // 50 and 53 are so close that the two handles crowd each other.
    auto *close = new DoubleSlider(kFill, &page);
    close->setMinValue(50);
    close->setMaxValue(53);
    close->setFixedSize(400, 90);
    close->setAccessibleName(QStringLiteral("阈值范围"));
    add(QStringLiteral("double_slider_overlap"), close);
    // Both values sit at the upper end and the slider is reversed, which shows how the handles and
    // their texts fit at the edge.
    auto *nearEnd = new DoubleSlider(kFill, &page);
    nearEnd->setMinValue(96);
    nearEnd->setMaxValue(100);
    nearEnd->setReversed(true);
    nearEnd->setFixedSize(400, 90);
    nearEnd->setAccessibleName(QStringLiteral("灵敏度范围"));
    add(QStringLiteral("double_slider_reversed_near_end"), nearEnd);

    auto *single = toolPageSlider<SingleSlider>(&page);
    single->setLabel(QStringLiteral("相似度"));
    single->setValue(60);
    single->setFixedSize(469, 90);
    add(QStringLiteral("single_slider"), single);
    // Set and measured value lie well apart, 60 and 35, so the two marks can be told from each
    // other.
    auto *measured = new SingleSlider(kFill, &page);
    measured->setValue(60);
    measured->setMeasuredValue(35);
    measured->setFixedSize(469, 90);
    measured->setAccessibleName(QStringLiteral("分数"));
    add(QStringLiteral("single_slider_measured"), measured);
    auto *empty = new SingleSlider(kFill, &page);
    // Both ends are 10, so the range has no length. A handle position found by dividing by the
    // length would fail here.
    empty->setRange(10, 10);
    empty->setValue(10);
    empty->setFixedSize(469, 90);
    empty->setAccessibleName(QStringLiteral("数量"));
    add(QStringLiteral("single_slider_empty_range"), empty);
    // The variant for real numbers, with a range of just 0 to 1 and a value between whole steps.
    auto *real = new SingleSliderEx(kFill, &page);
    real->setRange(0, 1);
    real->setValue(0.35);
    real->setFixedSize(400, 70);
    real->setAccessibleName(QStringLiteral("伽马"));
    add(QStringLiteral("single_slider_ex"), real);

    auto *ip = new IPAddress(&page);
    ip->setIP(QStringLiteral("192.168.1.10"));
    ip->setFixedSize(200, 30);
    add(QStringLiteral("ip_address"), ip, QStringLiteral("IP地址"));

    auto *checks = new QCheckboxCombo(&page);
    // Has to come before the next step, because lineEdit() is null in a box that is not editable.
    // It also lets the count text show.
    checks->setEditable(true);
    checks->lineEdit()->setStyleSheet(QStringLiteral("background-color: transparent; border: none;"));
    checks->addItems({ "X", "Y", "Angle", "Score" });
    // The items are already in the box, so both texts have a row to mark in the popup picture.
    checks->setCheckedItems({ "X", "Angle" });
    add(QStringLiteral("checkbox_combo"), checks, QStringLiteral("输出项"));
    auto *checksOff = new QCheckboxCombo(&page);
    checksOff->addItems({ "X", "Y" });
    checksOff->setCheckedItems({ "Y" });
    checksOff->setEnabled(false);
    add(QStringLiteral("checkbox_combo_disabled"), checksOff, QStringLiteral("坐标"));
    auto *filtered = new FilteredComboBox(&page);
    filtered->addItems({ QStringLiteral("十进制"), QStringLiteral("十六进制") });
    add(QStringLiteral("filtered_combo"), filtered, QStringLiteral("显示格式"));

    auto *pager = new PageControl(&page);
    pager->setData(200, 10, 10);
    add(QStringLiteral("pager"), pager);
    auto *pagerLong = new PageControl(&page);
    // The larger figures show whether longer numbers still fit into the pager.
    pagerLong->setData(10000, 998, 10);
    add(QStringLiteral("pager_long"), pagerLong);

    // Built without a parent. Adding it to the page's layout makes the page its parent, which then
    // deletes it.
    auto *lr = new LRButton(QStringLiteral("OK"), QStringLiteral("NG"));
    lr->setStatus(0);
    add(QStringLiteral("switch_ok"), lr);
    auto *lrOff = new LRButton(QStringLiteral("OK"), QStringLiteral("NG"));
    lrOff->setStatus(1);
    // The other position of the switch, shown in its disabled look.
    lrOff->setSwitchDisabled(true);
    add(QStringLiteral("switch_disabled"), lrOff);
    auto *label = new ClickableLabel(&page);
    label->setText(QStringLiteral("点击添加模板图像"));
    add(QStringLiteral("clickable_label"), label);

    page.show();
    // Grabs before this point could catch widgets that have no final size yet.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    // The page's picture goes through the readability checks: a disabled editor still shows its value readably.
    EXPECT_TRUE(kavrin::test::saveReadableGrab(&page, QDir(folder).filePath(QStringLiteral("editors_page.png"))));
    // One picture for each widget, taken while the popup is still closed.
    for (const auto &shot : shots)
        EXPECT_TRUE(shot.second->grab().save(QDir(folder).filePath(shot.first + QStringLiteral(".png"))))
            << shot.first.toStdString();

    // The popup of the multi-select box, with its check marks.
    checks->showPopup();
    // The popup is a window of its own, so the page's picture does not contain it and it has to be
    // waited for and grabbed separately.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(checks->view()->window()));
    EXPECT_TRUE(
        checks->view()->window()->grab().save(QDir(folder).filePath(QStringLiteral("checkbox_combo_popup.png"))));
    // Closed before the page and its widgets are destroyed on return.
    checks->hidePopup();
}

} // namespace
