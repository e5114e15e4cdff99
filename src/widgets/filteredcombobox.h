// Combo box that ignores the mouse wheel, for combo boxes inside scrolling pages.
#pragma once

#include <QComboBox>

class FilteredComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit FilteredComboBox(QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
