// Multi-select combo box: the popup toggles check marks, the closed box shows how many are chosen.
#pragma once

#include <QComboBox>
#include <QStringList>

class QCheckboxCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit QCheckboxCombo(QWidget *parent = nullptr);

    QStringList checkedItems() const { return m_checkedItems; }
    // Kept as given, texts that match no item included, until the popup next closes.
    void setCheckedItems(const QStringList &items);

    void showPopup() override;
    void hidePopup() override;

Q_SIGNALS:
    void beforeOpen();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showCount(int count);
    void markItems();

    QStringList m_checkedItems;
};
