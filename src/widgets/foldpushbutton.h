// Header bar of a collapsible parameter group: a title and a fold arrow.
#pragma once

#include <QPushButton>

class QLabel;

class FoldPushButton : public QPushButton
{
    Q_OBJECT

public:
    explicit FoldPushButton(QWidget *parent = nullptr);

    bool isFolded() const { return m_folded; }
    // Stores the flag and swaps the arrow image; folding the group is the page's job.
    void setFolded(bool folded);
    void setTitle(const QString &title);

private:
    bool m_folded = false;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_arrowLabel = nullptr;
};
