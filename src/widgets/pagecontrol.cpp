// Pager under a paged list: total count, page buttons with ellipses, arrows and a go-to box.
#include "widgets/pagecontrol.h"

#include "widgets/buttonaccessible.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace {

// Turns a row total and a page size into page buttons and keeps them in step with the current
// page. updateWindow picks the numbers to show from m_pageCount and m_currentPage, so it runs
// after either changes. Clicks and keys arrive through one event filter, which emits pageChanged
// first and moves the pager afterwards. The button texts are state too: pageForRelease reads
// target pages back from them. The page count rounds up in 64 bits, so a total near the int limit
// cannot overflow: 101 rows at 10 a page give 11 pages.
int pageCountOf(int total, int pageSize)
{
    return int((qint64(total) + pageSize - 1) / pageSize);
}

} // namespace

PageControl::PageControl(QWidget *parent)
    : QWidget(parent)
{
    // The currentPage selector compares with the string "true", the value markCurrent writes.
    setStyleSheet(
        QStringLiteral("QPushButton{border:1px solid #eeeeee;background:#18202D;border-radius:5px;font-size:13px;}"
                       "QPushButton:hover{background: #1E2936;color:#ffffff}"
                       "QPushButton[currentPage=\"true\"]{background:#006DB2;color:#ffffff;border-radius:5px;}"
                       "QLabel{font-family:\"Microsoft YaHei\";font-size:13px;}"
                       "QLineEdit{border-radius:5px;border:1px solid #eeeeee;font-size:13px;}"));

    m_totalLabel = new QLabel(this);
    m_previousButton = makeButton(QStringLiteral("previousButton"), QStringLiteral("<"));
    m_firstButton = makeButton(QStringLiteral("firstButton"), QStringLiteral("1"));
    m_leftEllipsis = makeButton(QStringLiteral("leftEllipsis"), QStringLiteral("..."));
    for (int i = 0; i < kNumberedButtons; ++i) {
        m_numberedButtons[i] = makeButton(QStringLiteral("pageButton%1").arg(i + 1), QString());
        m_numberedButtons[i]->setCursor(Qt::PointingHandCursor);
    }
    m_rightEllipsis = makeButton(QStringLiteral("rightEllipsis"), QStringLiteral("..."));
    m_lastButton = makeButton(QStringLiteral("lastButton"), QString());
    m_nextButton = makeButton(QStringLiteral("nextButton"), QStringLiteral(">"));
    // An arrow's checkable flag marks that it leads somewhere; to a screen reader it is still a plain button.
    for (QPushButton *arrow : { m_previousButton, m_nextButton })
        arrow->setProperty(ButtonAccessible::CheckableAsMark, true);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(m_previousButton);
    buttons->addWidget(m_firstButton);
    buttons->addWidget(m_leftEllipsis);
    for (QPushButton *button : m_numberedButtons)
        buttons->addWidget(button);
    buttons->addWidget(m_rightEllipsis);
    buttons->addWidget(m_lastButton);
    buttons->addWidget(m_nextButton);

    m_jumpLabel = new QLabel(tr(" 前往"), this);
    m_jumpLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_jumpLabel->setFixedHeight(35);
    m_jumpBox = new QLineEdit(this);
    m_jumpBox->setObjectName(QStringLiteral("jumpBox"));
    m_jumpBox->setFixedSize(50, 35);
    m_jumpBox->setAlignment(Qt::AlignCenter);
    // The upper bound is not the page count, and an unfinished text such as "0" can still stand in
    // the box, so eventFilter checks the number again.
    m_jumpBox->setValidator(new QIntValidator(1, 10000000, m_jumpBox));
    m_jumpBox->installEventFilter(this);
    m_pageLabel = new QLabel(tr("页     "), this);
    m_pageLabel->setFixedHeight(35);

    auto *jump = new QHBoxLayout;
    jump->setSpacing(5);
    jump->setContentsMargins(0, 0, 0, 0);
    jump->addWidget(m_jumpLabel);
    jump->addWidget(m_jumpBox);
    jump->addWidget(m_pageLabel);

    auto *row = new QHBoxLayout(this);
    row->setSpacing(8);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    row->addWidget(m_totalLabel);
    row->addLayout(buttons);
    row->addLayout(jump);

    // Matches the initial page count of 0: only the first button and the arrows show until data
    // arrives.
    m_leftEllipsis->hide();
    m_rightEllipsis->hide();
    m_lastButton->hide();
    for (QPushButton *button : m_numberedButtons)
        button->hide();
}

QPushButton *PageControl::makeButton(const QString &objectName, const QString &text)
{
    auto *button = new QPushButton(text, this);
    button->setObjectName(objectName);
    button->setFixedSize(35, 35);
    // The filter is what makes the button work: no clicked signal is connected.
    button->installEventFilter(this);
    return button;
}

void PageControl::setButtonText(QPushButton *button, int page)
{
    const QString text = QString::number(page);
    button->setText(text);
    // Up to three digits fit the square 35 pixels; each further digit adds 12, so page 1000 gets
    // 12 * 4 - 1 = 47.
    button->setFixedWidth(text.length() < 3 ? 35 : 12 * text.length() - 1);
}

void PageControl::markCurrent(QPushButton *button, bool current)
{
    button->setProperty("currentPage", current ? QStringLiteral("true") : QStringLiteral("false"));
    // A style sheet does not re-evaluate a property selector when the property changes; polishing
    // again applies the new look.
    button->style()->unpolish(button);
    button->style()->polish(button);
    button->update();
}

void PageControl::setArrowActive(QPushButton *arrow, bool active)
{
    // The button stays enabled either way. eventFilter reads the checkable flag to decide whether
    // a release turns the page.
    arrow->setCheckable(active);
    arrow->setCursor(active ? Qt::PointingHandCursor : Qt::ForbiddenCursor);
}

void PageControl::setData(int total, int currentPage, int pageSize)
{
    // A page size below one has no meaning and would divide by zero.
    m_pageSize = qMax(1, pageSize);
    m_pageCount = pageCountOf(total, m_pageSize);
    m_totalLabel->setText(tr("共%1条").arg(total));
    updateLastButton();
    if (m_currentPage > m_pageCount)
        m_currentPage = m_pageCount;
    // Brings a page outside the new range back into it and redraws, without emitting pageChanged.
    setCurrentPage(currentPage);
}

void PageControl::setTotalCount(int total)
{
    m_totalLabel->setText(tr("共%1条").arg(total));
    const int count = pageCountOf(total, m_pageSize);
    // With the same number of pages no button changes: going from 95 to 100 rows at 10 a page
    // alters only the total's text.
    if (count == m_pageCount)
        return;
    m_pageCount = count;
    // On page 12, a drop to 95 rows at 10 a page leaves 10 pages, so the pager moves back to page
    // 10.
    if (m_currentPage >= count) {
        m_currentPage = count;
        markCurrent(m_lastButton, true);
        setArrowActive(m_nextButton, false);
    } else {
        markCurrent(m_lastButton, false);
        setArrowActive(m_nextButton, true);
    }
    updateLastButton();
    updateWindow();
}

void PageControl::updateLastButton()
{
    // A single page is already shown by the first button.
    if (m_pageCount < 2) {
        m_lastButton->hide();
        return;
    }
    setButtonText(m_lastButton, m_pageCount);
    m_lastButton->show();
}

void PageControl::setCurrentPage(int page)
{
    m_currentPage = page;
    if (m_currentPage >= m_pageCount) {
        m_currentPage = m_pageCount;
        markCurrent(m_lastButton, true);
        setArrowActive(m_nextButton, false);
    } else {
        markCurrent(m_lastButton, false);
        setArrowActive(m_nextButton, true);
    }
    // Checked after the upper limit so that it wins when there are no pages: the page becomes 0
    // above and 1 here, with both arrows inactive.
    if (m_currentPage <= 1) {
        m_currentPage = 1;
        markCurrent(m_firstButton, true);
        setArrowActive(m_previousButton, false);
    } else {
        markCurrent(m_firstButton, false);
        setArrowActive(m_previousButton, true);
    }
    updateWindow();
}

void PageControl::updateWindow()
{
    const int n = m_pageCount;
    const int c = m_currentPage;
    int start = 2;
    int used = kNumberedButtons;
    m_leftShown = false;
    m_rightShown = false;
    // Up to 7 pages need no ellipsis: first, last and five numbered buttons cover them all. From 8
    // on, the window depends on which end the current page is nearer to. With 20 pages, page 4
    // shows 2 to 5, page 10 shows 9 to 11, and page 17 shows 16 to 19.
    if (n >= 8) {
        if (c - 1 < n - c) {
            if (c <= 4) {
                m_rightShown = true;
                used = 4;
            } else {
                m_leftShown = m_rightShown = true;
                start = c - 1;
                used = 3;
            }
        } else if (n - c > 3) {
            m_leftShown = m_rightShown = true;
            start = c - 1;
            used = 3;
        } else {
            m_leftShown = true;
            start = n - 4;
            used = 4;
        }
    }
    m_leftEllipsis->setVisible(m_leftShown);
    m_rightEllipsis->setVisible(m_rightShown);
    for (int i = 0; i < kNumberedButtons; ++i) {
        QPushButton *button = m_numberedButtons[i];
        const int page = start + i;
        // Page n belongs to the last button, so the window stops before it: 5 pages show only 2, 3
        // and 4 here.
        if (i < used && page < n) {
            setButtonText(button, page);
            markCurrent(button, page == c);
            button->show();
        } else {
            button->hide();
        }
    }
}

int PageControl::pageForRelease(QObject *button) const
{
    if (button == m_previousButton)
        return m_currentPage - 1;
    if (button == m_nextButton)
        return m_currentPage + 1;
    // Ellipses are visible only from 8 pages on, when at least three numbered buttons carry a
    // page. The left one leads to the page just before the window: 9 10 11 gives 10 - 2 = 8.
    if (button == m_leftEllipsis)
        return m_numberedButtons[1]->text().toInt() - 2;
    if (button == m_rightEllipsis)
        return m_numberedButtons[2]->text().toInt() + 2;
    if (button == m_firstButton)
        return 1;
    if (button == m_lastButton)
        return m_pageCount;
    for (const QPushButton *numbered : m_numberedButtons) {
        if (button == numbered)
            return numbered->text().toInt();
    }
    return 0;
}

bool PageControl::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease && watched != m_jumpBox) {
        // Skipping an inactive arrow keeps the target from running past the first or last page.
        const bool inactiveArrow = (watched == m_previousButton && !m_previousButton->isCheckable())
            || (watched == m_nextButton && !m_nextButton->isCheckable());
        if (!inactiveArrow) {
            const int target = pageForRelease(watched);
            // Slots connected directly still see the old currentPage() and must use the argument.
            // The move comes after them, so it is limited by any page count they have just set.
            Q_EMIT pageChanged(target);
            setCurrentPage(target);
        }
        // Not consumed, so the button still handles its own release and does not stay pressed.
        return false;
    }
    if (event->type() == QEvent::KeyRelease && watched == m_jumpBox) {
        bool ok = false;
        const int page = m_jumpBox->text().toInt(&ok);
        // Nothing is emitted for an empty box or a page outside the range; with no pages, every
        // number is refused.
        if (!ok || page > m_pageCount || page <= 0)
            return true;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Q_EMIT pageChanged(page);
            setCurrentPage(page);
            return true;
        }
        return false;
    }
    return QWidget::eventFilter(watched, event);
}
