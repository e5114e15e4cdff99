// Pager under a paged list: total count, page buttons with ellipses, arrows and a go-to box.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

class PageControl : public QWidget
{
    Q_OBJECT

public:
    explicit PageControl(QWidget *parent = nullptr);

    int currentPage() const { return m_currentPage; }
    int pageCount() const { return m_pageCount; }
    int pageSize() const { return m_pageSize; }

    void setData(int total, int currentPage, int pageSize);
    // Never emits pageChanged, even when the current page has to move back.
    void setTotalCount(int total);
    // Limits page to 1 ... page count and redraws the buttons; emits nothing.
    void setCurrentPage(int page);

Q_SIGNALS:
    void pageChanged(int currentPage);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static constexpr int kNumberedButtons = 5;

    QPushButton *makeButton(const QString &objectName, const QString &text);
    void setButtonText(QPushButton *button, int page);
    void markCurrent(QPushButton *button, bool current);
    void setArrowActive(QPushButton *arrow, bool active);
    void updateLastButton();
    void updateWindow();
    int pageForRelease(QObject *button) const;

    int m_currentPage = 1;
    int m_pageSize = 10;
    int m_pageCount = 0;
    bool m_leftShown = false;
    bool m_rightShown = false;
    QLabel *m_totalLabel = nullptr;
    QPushButton *m_previousButton = nullptr;
    QPushButton *m_firstButton = nullptr;
    QPushButton *m_leftEllipsis = nullptr;
    QPushButton *m_numberedButtons[kNumberedButtons] = {};
    QPushButton *m_rightEllipsis = nullptr;
    QPushButton *m_lastButton = nullptr;
    QPushButton *m_nextButton = nullptr;
    QLabel *m_jumpLabel = nullptr;
    QLineEdit *m_jumpBox = nullptr;
    QLabel *m_pageLabel = nullptr;
};
