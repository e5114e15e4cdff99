// The fixed reference point sub-page shared by the pattern pages.
#include "toolpages/fixedbenchmarkeditor.h"

#include "tooledit/toolimagepage.h"
#include "toolpages/figuretoolpage.h"
#include "widgets/editabledoublewidget.h"

#include <QPushButton>

// Two number editors hold a trial offset while the page's record keeps its own until confirm
// copies the editors into it. The cross is drawn from the record's benchmark plus the editors'
// values, so it shows the trial position before anything is stored. Cancel reloads the record's
// offsets into the editors. Entering does not refresh the editors' ranges, so setRanges() has to
// have run for the current picture and benchmark before the offsets are loaded.
FixedBenchmarkEditor::FixedBenchmarkEditor(FigureToolPage *page, const Widgets &widgets)
    : QObject(page)
    , m_page(page)
    , m_widgets(widgets)
    , m_pen(QColor(255, 0, 0), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin)
{
    connect(m_widgets.offsetX, &EditableDoubleWidget::signalValueFinished, this, &FixedBenchmarkEditor::paint);
    connect(m_widgets.offsetY, &EditableDoubleWidget::signalValueFinished, this, &FixedBenchmarkEditor::paint);
    // Both editors are set before the one repaint, so the cross moves straight to its final place.
    connect(m_widgets.restore, &QPushButton::clicked, this, [this] {
        // A benchmark outside the picture excludes 0: the editors then stop at their nearest bound.
        m_widgets.offsetX->setValue(0);
        m_widgets.offsetY->setValue(0);
        paint();
    });
    connect(m_widgets.confirm, &QPushButton::clicked, this, [this] {
        m_page->current_tool_data.OffsetX = m_widgets.offsetX->value();
        m_page->current_tool_data.OffsetY = m_widgets.offsetY->value();
        m_page->showSubPage(FigureToolPage::PageMain);
    });
    connect(m_widgets.cancel, &QPushButton::clicked, this, [this] {
        loadOffsets();
        m_page->showSubPage(FigureToolPage::PageMain);
    });
}

void FixedBenchmarkEditor::setRanges()
{
    const XStruct::ToolData &record = m_page->current_tool_data;
    const QSize size = m_page->imagePage() ? m_page->imagePage()->imageSize() : QSize();
    // With BenchmarkX 200 in a picture 640 wide the range is -200 to 440, which keeps benchmark
    // plus offset between 0 and 640.
    m_widgets.offsetX->setMinimum(-record.BenchmarkX);
    m_widgets.offsetX->setMaximum(size.width() - record.BenchmarkX);
    m_widgets.offsetY->setMinimum(-record.BenchmarkY);
    m_widgets.offsetY->setMaximum(size.height() - record.BenchmarkY);
}

void FixedBenchmarkEditor::loadOffsets()
{
    m_widgets.offsetX->setValue(m_page->current_tool_data.OffsetX);
    m_widgets.offsetY->setValue(m_page->current_tool_data.OffsetY);
}

void FixedBenchmarkEditor::enter()
{
    if (IToolRoiView *view = m_page->imagePage() ? m_page->imagePage()->imageView() : nullptr) {
        view->showRoi(false, false, false);
        view->setRoiEditable(false, false, false);
    }
    // The editors must hold the record's offsets before paint(), which reads the editors and not
    // the record.
    loadOffsets();
    m_page->drawToolRoiAndBenchmark();
    paint();
}

void FixedBenchmarkEditor::paint()
{
    const XStruct::ToolData &record = m_page->current_tool_data;
    // Only the position is shifted; the angle is the record's, as no editor here changes it.
    m_page->drawBenchmarkCross(m_page->toolItemName("fix-benchmark"), m_pen,
                               record.BenchmarkX + m_widgets.offsetX->value(),
                               record.BenchmarkY + m_widgets.offsetY->value(), record.BenchmarkAngle);
}
