// The fixed reference point sub-page of the pattern pages: offset editors that keep the point inside the picture,
// the red cross at the benchmark moved by them, reset, cancel and OK.
#pragma once

#include <QObject>
#include <QPen>

class EditableDoubleWidget;
class FigureToolPage;
class QPushButton;

class FixedBenchmarkEditor : public QObject
{
    Q_OBJECT

public:
    struct Widgets
    {
        EditableDoubleWidget *offsetX = nullptr;
        EditableDoubleWidget *offsetY = nullptr;
        QPushButton *restore = nullptr;
        QPushButton *cancel = nullptr;
        QPushButton *confirm = nullptr;
    };

    FixedBenchmarkEditor(FigureToolPage *page, const Widgets &widgets);

    // The editors' ranges -Benchmark..size - Benchmark of the page's record in the picture's size.
    void setRanges();
    // The editors take the record's offsets.
    void loadOffsets();
    // Entering the sub-page: no ROI item shown or editable, the record's offsets, the overlays and the red cross.
    void enter();
    // The red cross at the benchmark moved by the editors.
    void paint();

private:
    FigureToolPage *m_page;
    Widgets m_widgets;
    QPen m_pen;
};
