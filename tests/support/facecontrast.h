// Finds buttons, spin boxes, line edits, combo boxes, labels and slider values whose text can hardly be read on their
// face: the contrast of
// the text's ink against the face, measured on a grab of the window as the user sees it.
#pragma once

#include "support/captioncolons.h"
#include "support/cellwords.h"
#include "support/cutcells.h"
#include "support/spokencontrols.h"
#include "support/textfit.h"
#include "support/togglelook.h"

#include <QAbstractSpinBox>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsView>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegion>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTextDocument>
#include <QVector>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace kavrin::test {

// The contrast the web's accessibility guidelines ask of normal text.
constexpr double ReadableContrast = 4.5;

// The relative luminance of a colour, as those guidelines define it.
inline double relativeLuminance(QRgb rgb)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

// From 1 (the same colour) to 21 (black on white).
inline double contrastRatio(QRgb a, QRgb b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// Within area of the picture: the face is the most frequent colour, the text's ink the pixel that stands out most
// from it. An area that holds only the face gives 1.
inline double inkContrast(const QImage &picture, const QRect &area, QRgb *face = nullptr)
{
    const QRect inside = area.intersected(picture.rect());
    if (inside.isEmpty())
        return 0;
    QHash<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[picture.pixel(x, y) | 0xff000000u];
    }
    QRgb mostFrequent = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            mostFrequent = it.key();
        }
    }
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = qMax(best, contrastRatio(mostFrequent, it.key()));
    if (face)
        *face = mostFrequent;
    return best;
}

// Faces whose colours with white text the program's look prescribes: the chosen part of the OK/NG switch, the home
// page's run, stop and clear buttons, the colour tool's "use the master image" mark. They are not measured.
inline bool prescribedFace(QRgb face)
{
    static const QVector<QRgb> faces { qRgb(0x0e, 0x8b, 0x69), qRgb(0x12, 0xb3, 0x87), qRgb(0xdb, 0x7e, 0x37),
                                       qRgb(0xff, 0x33, 0x33), qRgb(0x00, 0x6d, 0xb2) };
    return faces.contains(face | 0xff000000u);
}

// The edit of the number editors, whose value is read on it.
inline QLineEdit *numberEditorField(QWidget *widget)
{
    auto *edit = qobject_cast<QLineEdit *>(widget);
    return edit && edit->objectName() == QLatin1String("m_pEdit") ? edit : nullptr;
}

// A line edit of its own: not the edit of a spin box or a combo box, which are measured as a whole.
inline QLineEdit *plainLineEdit(QWidget *widget)
{
    auto *edit = qobject_cast<QLineEdit *>(widget);
    if (!edit || qobject_cast<QAbstractSpinBox *>(edit->parentWidget())
        || qobject_cast<QComboBox *>(edit->parentWidget()))
        return nullptr;
    return edit;
}

// The middle line of room that holds a text of width, placed as alignment places it; the frame's padding gets a few
// pixels of slack.
inline QRect alignedLine(const QRect &room, int width, int line, Qt::Alignment alignment)
{
    const int slack = 12;
    QRect area(room.left(), room.center().y() - line / 2, qMin(room.width(), width + slack), line);
    if (alignment & Qt::AlignHCenter)
        area.moveCenter(QPoint(room.center().x(), area.center().y()));
    else if (alignment & Qt::AlignRight)
        area.moveRight(room.right());
    return area.intersected(room);
}

// Where a control shows its text, in its own coordinates: the middle line of a button's contents, the edit of a
// spin box or of a number editor, the text of a line edit, the edit field of a combo box (its arrow left out). Empty
// when it shows none.
inline QRect textArea(QWidget *widget)
{
    if (QLineEdit *edit = plainLineEdit(widget); edit && !numberEditorField(widget)) {
        if (edit->displayText().isEmpty())
            return QRect();
        // Inside the frame's border.
        const QRect room = edit->rect().adjusted(2, 0, -2, 0);
        return alignedLine(room, edit->fontMetrics().horizontalAdvance(edit->displayText()),
                           edit->fontMetrics().height(), edit->alignment());
    }
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        if (combo->currentText().isEmpty())
            return QRect();
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.currentText = combo->currentText();
        const QRect room = combo->style()
                               ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
                               .intersected(combo->rect().adjusted(2, 0, -2, 0));
        return alignedLine(room, combo->fontMetrics().horizontalAdvance(combo->currentText()),
                           combo->fontMetrics().height(), Qt::AlignLeft);
    }
    if (QLineEdit *field = numberEditorField(widget)) {
        if (field->text().isEmpty())
            return QRect();
        // The value stands in the middle; the field's rounded ends show what lies behind it.
        const int line = field->fontMetrics().height();
        const int width = field->fontMetrics().horizontalAdvance(field->text()) + 4;
        const QPoint middle = field->rect().center();
        return QRect(middle.x() - width / 2, middle.y() - line / 2, width, line).intersected(field->rect());
    }
    if (auto *button = qobject_cast<QPushButton *>(widget)) {
        if (button->text().isEmpty())
            return QRect();
        QRect room = buttonContents(button);
        if (!button->icon().isNull()) {
            // The icon stands left of the text, the two centred together.
            const int icon = button->iconSize().width() + 4;
            const int text = textWidth(button, button->text());
            const int start = room.center().x() - (icon + text) / 2 + icon;
            room.setLeft(qMax(room.left(), start));
            room.setRight(qMin(room.right(), start + text));
        }
        const int line = button->fontMetrics().height();
        return QRect(room.left(), room.center().y() - line / 2, room.width(), line);
    }
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget)) {
        auto *edit = spin->findChild<QLineEdit *>();
        if (!edit || edit->text().isEmpty())
            return QRect();
        const QRect room = edit->geometry();
        const int line = edit->fontMetrics().height();
        return QRect(room.left() + 1, room.center().y() - line / 2, room.width() - 2, line);
    }
    return QRect();
}

// A control whose value still tells the user what holds when it is disabled.
inline bool valueEditor(QWidget *widget)
{
    return qobject_cast<QAbstractSpinBox *>(widget) || qobject_cast<QComboBox *>(widget) || plainLineEdit(widget);
}

// The text a control shows, as textArea finds it.
inline QString shownControlText(QWidget *widget)
{
    if (auto *button = qobject_cast<QPushButton *>(widget))
        return button->text();
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        return combo->currentText();
    if (QLineEdit *edit = plainLineEdit(widget))
        return edit->displayText();
    return widget->findChild<QLineEdit *>()->text();
}

// Every enabled button, and every spin box, number editor, line edit and combo box, enabled or not (its value still
// tells the user what holds), shown in window whose text's contrast with its face is below readable, read on picture,
// the window's grab.
inline QStringList lowContrastTexts(QWidget *window, const QImage &grab)
{
    const QImage picture = grab.convertToFormat(QImage::Format_RGB32);
    const qreal scale = picture.devicePixelRatio();
    QStringList low;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        const bool editor = valueEditor(widget);
        if (!widget->isVisible() || (!widget->isEnabled() && !editor) || widget->window() != window->window())
            continue;
        // A control scrolled partly out of its view shows only part of its text line: it is measured where the
        // line shows whole.
        QRect area = textArea(widget);
        if (area.isEmpty() || !QRegion(area).subtracted(widget->visibleRegion()).isEmpty())
            continue;
        // A control under another widget (a busy mask, a panel) is not what the picture shows there.
        const QPoint middle = widget->mapTo(window->window(), area.center());
        QWidget *shown = window->window()->childAt(middle);
        if (shown && shown != widget && !widget->isAncestorOf(shown))
            continue;
        area.moveTopLeft(widget->mapTo(window, area.topLeft()));
        const QRect pixels(QPoint(qRound(area.left() * scale), qRound(area.top() * scale)),
                           QPoint(qRound(area.right() * scale), qRound(area.bottom() * scale)));
        QRgb face = 0;
        const double contrast = inkContrast(picture, pixels, &face);
        if (contrast < ReadableContrast && !prescribedFace(face)) {
            const QString text = shownControlText(widget);
            low.append(QStringLiteral("%1 %2 \"%3\": contrast %4 on %5")
                           .arg(QLatin1String(widget->metaObject()->className()), widget->objectName(), text)
                           .arg(contrast, 0, 'f', 2)
                           .arg(QColor(face).name()));
        }
    }
    return low;
}

inline QStringList lowContrastTexts(QWidget *window)
{
    return lowContrastTexts(window, window->grab().toImage());
}

namespace textcontrast {

// Where a label shows its text, in its own coordinates; empty when it shows a picture or nothing.
inline QRect labelTextArea(QLabel *label)
{
    if (label->text().trimmed().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull())
        return QRect();
    const QRect room
        = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    if (label->wordWrap())
        return room;
    QString plain = label->text();
    if (label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(plain))) {
        QTextDocument document;
        document.setHtml(plain);
        plain = document.toPlainText();
    }
    const QStringList lines = plain.split(QLatin1Char('\n'));
    int width = 0;
    for (const QString &line : lines)
        width = qMax(width, label->fontMetrics().horizontalAdvance(line));
    const QSize text(qMin(width + 2, room.width()),
                     qMin(label->fontMetrics().height() * int(lines.size()), room.height()));
    return QStyle::alignedRect(label->layoutDirection(), label->alignment(), text, room);
}

// The contrast of the ink in area (the widget's coordinates) on the grab; 0 when the area is not shown whole.
inline double measure(QWidget *window, const QImage &picture, QWidget *widget, QRect area, QRgb *face)
{
    if (area.isEmpty() || !QRegion(area).subtracted(widget->visibleRegion()).isEmpty())
        return 0;
    const QPoint middle = widget->mapTo(window->window(), area.center());
    QWidget *shown = window->window()->childAt(middle);
    if (shown && shown != widget && !widget->isAncestorOf(shown))
        return 0;
    const qreal scale = picture.devicePixelRatio();
    area.moveTopLeft(widget->mapTo(window, area.topLeft()));
    const QRect pixels(QPoint(qRound(area.left() * scale), qRound(area.top() * scale)),
                       QPoint(qRound(area.right() * scale), qRound(area.bottom() * scale)));
    return inkContrast(picture, pixels, face);
}

} // namespace textcontrast

// Every enabled label shown in window whose text's contrast with what lies under it is below readable, and every
// value or end a slider paints below it, read on grab, the window's picture.
inline QStringList lowContrastLabelsAndSliders(QWidget *window, const QImage &grab)
{
    const QImage picture = grab.convertToFormat(QImage::Format_RGB32);
    QStringList low;
    const auto check = [&](QWidget *widget, const QRect &area, const QString &text) {
        QRgb face = 0;
        const double contrast = textcontrast::measure(window, picture, widget, area, &face);
        if (contrast > 0 && contrast < ReadableContrast && !prescribedFace(face))
            low.append(QStringLiteral("%1 %2 \"%3\": contrast %4 on %5")
                           .arg(QLatin1String(widget->metaObject()->className()), widget->objectName(), text)
                           .arg(contrast, 0, 'f', 2)
                           .arg(QColor(face).name()));
    };
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        const bool editor = qobject_cast<QAbstractSpinBox *>(widget) || numberEditorField(widget);
        if (!widget->isVisible() || (!widget->isEnabled() && !editor) || widget->window() != window->window())
            continue;
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            check(label, textcontrast::labelTextArea(label), label->text());
            continue;
        }
        QVector<SliderPainter::SliderText> texts;
        if (auto *doubleSlider = qobject_cast<DoubleSlider *>(widget))
            texts = doubleSlider->texts();
        else if (auto *singleSlider = qobject_cast<SingleSlider *>(widget))
            texts = singleSlider->texts();
        else if (auto *sliderEx = qobject_cast<SingleSliderEx *>(widget))
            texts = sliderEx->texts();
        for (const SliderPainter::SliderText &text : texts)
            check(widget, (text.box.isEmpty() ? text.rect : text.box).toAlignedRect().intersected(widget->rect()),
                  text.text);
    }
    return low;
}

// Every shown scroll bar of window whose handle glares on the dark look (a light handle) or stands thicker than the
// application's thin bars, read on grab, the window's picture.
inline QStringList glaringScrollBars(QWidget *window, const QImage &grab)
{
    const QImage picture = grab.convertToFormat(QImage::Format_RGB32);
    const qreal scale = picture.devicePixelRatio();
    QStringList faults;
    for (QScrollBar *bar : window->findChildren<QScrollBar *>()) {
        if (!bar->isVisible() || bar->window() != window->window() || bar->maximum() <= bar->minimum())
            continue;
        const int thickness = bar->orientation() == Qt::Vertical ? bar->width() : bar->height();
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.pageStep = bar->pageStep();
        option.singleStep = bar->singleStep();
        option.upsideDown = bar->invertedAppearance();
        const QRect handle
            = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
        if (handle.isEmpty() || !bar->visibleRegion().contains(handle.center()))
            continue;
        const QPoint at = bar->mapTo(window, handle.center()) * scale;
        const QRgb pixel = picture.pixel(at);
        const QString name
            = QStringLiteral("QScrollBar %1 of %2").arg(bar->objectName(), bar->parentWidget()->objectName());
        if (relativeLuminance(pixel) > 0.4)
            faults.append(name + QStringLiteral(": a light handle %1").arg(QColor(pixel).name()));
        else if (thickness > 16)
            faults.append(name + QStringLiteral(": %1 px thick").arg(thickness));
    }
    return faults;
}

// The contrast a mark that is not text needs to be seen on its face, as the web's accessibility guidelines ask of an
// icon or a control's boundary.
constexpr double VisibleMarkContrast = 3.0;

// Every shown combo box of window that does not look like a choice, read on grab, the window's picture: where its
// style places the arrow, nothing stands out from its face, so that it looks like the text fields beside it; or the
// room of its text reaches under that arrow.
inline QStringList combosWithoutArrow(QWidget *window, const QImage &grab)
{
    const QImage picture = grab.convertToFormat(QImage::Format_RGB32);
    QStringList faults;
    for (QComboBox *box : window->findChildren<QComboBox *>()) {
        if (!box->isVisible() || box->window() != window->window() || box->width() <= 0)
            continue;
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = box->isEditable();
        const QRect arrow = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, box);
        const QRect field
            = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
        const QString name = QStringLiteral("QComboBox %1 \"%2\"").arg(box->objectName(), box->currentText());
        // The frame's border and rounded corners are left out: only a mark drawn for the arrow counts.
        const QRect area = arrow.adjusted(1, 2, -1, -2).intersected(box->rect());
        if (area.isEmpty()) {
            faults.append(name + QStringLiteral(": no room for its arrow"));
            continue;
        }
        if (field.intersects(area))
            faults.append(name + QStringLiteral(": its text runs under its arrow"));
        // Measured where the box shows whole, not scrolled out of its view nor under another widget.
        QRgb face = 0;
        const double contrast = textcontrast::measure(window, picture, box, area, &face);
        if (contrast > 0 && contrast < VisibleMarkContrast)
            faults.append(name
                          + QStringLiteral(": no arrow shows, contrast %1 on %2")
                                .arg(contrast, 0, 'f', 2)
                                .arg(QColor(face).name()));
    }
    return faults;
}

// On the window's picture: every text of a control shown unreadable on its face, every label or slider text
// unreadable on what lies under it, every label or button that cuts its text, every label whose text runs up to the
// control beside it, every table, tree or list cell drawn cut or whose widget's controls stand out of it, every wrapped
// label, table or tree cell and header caption broken inside a word, every radio button drawn as the wrong kind of
// control or cut, every list whose switches stand out of one column, every glaring scroll bar, every combo box that
// elides its text or shows no arrow, every table, tree or list that scrolls sideways or cuts a caption, and every
// control that ends beyond the window's or its scroll area's right edge, and in Japanese every caption ended by a
// half-width colon.
inline QStringList unreadableParts(QWidget *window, const QImage &picture)
{
    return lowContrastTexts(window, picture) + lowContrastLabelsAndSliders(window, picture) + cutTexts(window)
        + labelsTouchingTheirControl(window) + cutCells(window) + cutCellWidgets(window) + wordsBrokenInCells(window)
        + misdrawnToggles(window) + misalignedListSwitches(window) + glaringScrollBars(window, picture)
        + cutComboTexts(window) + combosWithoutArrow(window, picture) + hiddenColumnsAndCaptions(window)
        + sidewaysScrollingLists(window) + beyondPanel(window) + halfWidthCaptionColons(window)
        + unspokenControls(window);
}

// Waits, a few seconds at most, until every image view shown in window shows the render last scheduled: a language
// change or a new result renders the picture and its texts again in the thread pool.
inline void waitForPictures(QWidget *window)
{
    const auto pending = [window] {
        const QList<QGraphicsView *> views = window->findChildren<QGraphicsView *>();
        return std::any_of(views.begin(), views.end(), [](const QGraphicsView *view) {
            return view->isVisible() && view->property("renderPending").toBool();
        });
    };
    [[maybe_unused]] const bool shown = QTest::qWaitFor([&] { return !pending(); }, 3000);
}

// Saves the window's picture to path, and fails the running test for each of its unreadable parts. False when the
// file cannot be written.
inline bool saveReadableGrab(QWidget *window, const QString &path)
{
    waitForPictures(window);
    const QImage picture = window->grab().toImage();
    for (const QString &fault : unreadableParts(window, picture))
        ADD_FAILURE() << path.toStdString() << ": " << fault.toStdString();
    return picture.save(path);
}

// As saveReadableGrab, for a test of the whole program that looks at its window whether or not its pictures are kept:
// the picture is saved as name (a path below the folder) only when KAVRIN_GALLERY_DIR names a folder.
inline void expectReadableWindow(QWidget *window, const QString &name)
{
    // As the user sees it a moment later: a new text asks its parents for a layout one level a turn.
    for (int level = 0; level < 8; ++level)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    waitForPictures(window);
    const QImage picture = window->grab().toImage();
    for (const QString &fault : unreadableParts(window, picture))
        ADD_FAILURE() << name.toStdString() << ": " << fault.toStdString();
    const QString gallery = qEnvironmentVariable("KAVRIN_GALLERY_DIR");
    if (gallery.isEmpty())
        return;
    const QString path = QDir(gallery).filePath(name);
    EXPECT_TRUE(QFileInfo(path).dir().mkpath(QStringLiteral(".")) && picture.save(path)) << path.toStdString();
}

} // namespace kavrin::test
