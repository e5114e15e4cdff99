// One tile of the offline image strip (also the page's template tile): picture, selection and result mark.
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

class OperateWidget;
class QLabel;

// The selection a tile asks for.
enum class SelectType {
    Single = 0, // left click
    Toggle = 1, // left click with Ctrl (Shift may be held too)
    Range = 2, // left click with Shift only
    All = 3, // Ctrl+A
};

class ImageWidget : public QWidget
{
    Q_OBJECT
public:
    // operable tiles get the hover bar; a non-empty label is shown in the lower right corner.
    ImageWidget(QWidget *parent, const QString &label, bool operable);

    void setImage(const QPixmap &pixmap, const QString &imageId);
    // Renames a labelled tile (after a language switch).
    void setLabel(const QString &label);
    QPixmap pixmap() const;
    QString imageId() const { return m_imageId; }
    void setSelected(bool selected);
    bool isSelected() const;
    void setResult(bool ok);
    QString resultText() const;
    void updateStyle();

Q_SIGNALS:
    void signalSelected(SelectType selectType);
    void signalDeleteRequest();
    void signalSwitchTemplateImageRequest();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setStatus(const QString &status);
    QString status() const;

    QLabel *m_pictureLabel = nullptr;
    OperateWidget *m_operateWidget = nullptr;
    QLabel *m_selectIndicator = nullptr;
    QLabel *m_resultLabel = nullptr;
    QLabel *m_textLabel = nullptr;
    QString m_imageId;
    QString m_label;
    bool m_operable = false;
    bool m_resultOk = true;
    bool m_hasResult = false;
};
