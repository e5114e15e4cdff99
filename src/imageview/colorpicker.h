// Colour picking on the picture: whether a click picks, whether a pick adds or removes a colour, and the loupe
// that follows the cursor while picking.
#pragma once

#include <QPointF>

class QAbstractScrollArea;
class QLabel;

class ColorPicker
{
public:
    // area: the view whose viewport takes the cursor and shows what the loupe enlarges.
    explicit ColorPicker(QAbstractScrollArea &area);
    ~ColorPicker();
    ColorPicker(const ColorPicker &) = delete;
    ColorPicker &operator=(const ColorPicker &) = delete;

    // Off restores the arrow cursor.
    void setEnabled(bool enable);
    bool isEnabled() const { return m_enabled; }
    void setAdd(bool add) { m_add = add; }
    bool isAdd() const { return m_add; }

    QLabel *magnifier() const { return m_magnifier; }
    // While picking: the pick cursor, and the loupe beside the global position showing what lies under it.
    // Otherwise the loupe hides.
    void showMagnifier(QPointF globalPosition);
    void hideMagnifier();

private:
    QAbstractScrollArea &m_area;
    bool m_enabled = false;
    bool m_add = true;
    QLabel *m_magnifier = nullptr; // a window of its own, no parent; owned
};
