// The test and reference colour swatches laid over the image page's picture.
#include "results/colourswatches.h"

#include "results/formimage.h"
#include "widgets/repolish.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

// Builds two small colour swatches over the page and shows or hides them together. The setters and
// setPickingActive() just store values; nothing changes on screen until refresh() reads them.
// create() must run before refresh(), reset() or retranslate(), which use the swatches without a
// null check.
QString fillStyle(const int rgb[3])
{
    return QStringLiteral("background-color: rgb(%1, %2, %3);").arg(rgb[0]).arg(rgb[1]).arg(rgb[2]);
}

// The title label is found by the object name that create() gives it, so both places must use the
// same name.
void retitle(QWidget *swatch, const QString &title)
{
    if (auto *label = swatch->findChild<QLabel *>(QStringLiteral("swatchTitle")))
        label->setText(title);
}

} // namespace

void ColourSwatches::create(QWidget *page, QVector<QPair<QWidget *, QPoint>> &overlays)
{
    // The colour label comes back through the reference parameter, which lets one lambda fill both
    // members.
    auto makeSwatch = [page, &overlays](const QString &title, const QString &labelName, int y, QLabel *&colourLabel) {
        auto *swatch = new QWidget(page);
        auto *row = new QHBoxLayout(swatch);
        auto *titleLabel = new QLabel(title, swatch);
        titleLabel->setObjectName(QStringLiteral("swatchTitle"));
        titleLabel->setStyleSheet(QStringLiteral("color:black;"));
        colourLabel = new QLabel(swatch);
        colourLabel->setObjectName(labelName);
        row->addWidget(titleLabel);
        row->addWidget(colourLabel);
        swatch->setGeometry(1, y, 100, 40);
        swatch->setStyleSheet(QStringLiteral("background-color: rgb(220, 220, 220);"));
        swatch->hide();
        // The position is stored as the origin from which the page moves the overlay when its tool
        // bar grows.
        overlays.append({ swatch, swatch->pos() });
        return swatch;
    };
    m_referenceSwatch
        = makeSwatch(FormImage::tr("参考色"), QStringLiteral("ImageView_Reference_rgb"), 170, m_referenceRgbLabel);
    m_testSwatch = makeSwatch(FormImage::tr("测试色"), QStringLiteral("ImageView_Result_rgb"), 230, m_testRgbLabel);
}

void ColourSwatches::setResultRgb(int r, int g, int b)
{
    m_resultRgb[0] = r;
    m_resultRgb[1] = g;
    m_resultRgb[2] = b;
}

void ColourSwatches::setReferenceRgb(int r, int g, int b)
{
    m_referenceRgb[0] = r;
    m_referenceRgb[1] = g;
    m_referenceRgb[2] = b;
}

void ColourSwatches::refresh(bool resultShown)
{
    // Red alone marks a missing colour, so (-1, 0, 0) hides both swatches. Picking hides them too,
    // even with a result on show.
    if (m_resultRgb[0] < 0 || !resultShown || m_picking) {
        m_testSwatch->hide();
        m_referenceSwatch->hide();
        return;
    }
    // The swatches are restyled only when their colour changes.
    if (m_resultRgb[0] > 255)
        setStyleSheetIfChanged(
            m_testRgbLabel, QStringLiteral("border-width: 1px;border-style: solid;border-color: rgb(120, 120, 120);"));
    else
        setStyleSheetIfChanged(m_testRgbLabel, fillStyle(m_resultRgb));
    m_testSwatch->show();
    // Red decides the test label's look as well: 256 or more draws a grey outline without a fill,
    // while 255 is still a normal colour.
    setStyleSheetIfChanged(m_referenceRgbLabel, fillStyle(m_referenceRgb));
    m_referenceSwatch->show();
}

// The stored colours survive a reset, so the next refresh(true) shows them again unless new ones
// were set.
void ColourSwatches::reset()
{
    m_testSwatch->hide();
    m_referenceSwatch->hide();
    m_picking = false;
}

void ColourSwatches::retranslate()
{
    retitle(m_referenceSwatch, FormImage::tr("参考色"));
    retitle(m_testSwatch, FormImage::tr("测试色"));
}
