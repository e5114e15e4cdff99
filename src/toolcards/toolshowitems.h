// One tool result card of the home page's tool list: icon, name, pass text, last result, time and threshold control.
#pragma once

#include "model/codepasscondition.h"
#include "model/runstatistics.h"
#include "model/tooldata.h"

#include <QPoint>
#include <QWidget>

#include <memory>

class ConfigData;
class DoubleSlider;
class EditableNumberWidget;
class QLabel;
class QTimer;
class SingleSlider;
class SingleSliderEx;
class VerdictText;

namespace Ui {
class ToolShowItems;
}

// GUI thread. The card keeps its own copy of the tool record and sends nothing to the sensor: it reports limit
// changes, clicks and the edit button to the home page.
class ToolShowItems : public QWidget
{
    Q_OBJECT
public:
    // Pages of the threshold control.
    enum Page { SingleSliderPage = 0, DoubleSliderPage = 1, SingleSliderExPage = 2, NumberEditorPage = 3 };

    // codePass: what a code reading tool's card says it passes on.
    ToolShowItems(std::shared_ptr<ConfigData> config, const XStruct::ToolData &tool,
                  const CodePassCondition &codePass = {}, QWidget *parent = nullptr);
    ~ToolShowItems() override;

    const XStruct::ToolData &toolData() const { return m_tool; }
    void updateResult(const ToolRes &result);
    void setTimeCost(const ToolCost &cost);
    ToolCost timeCost() const { return m_timeCost; }
    void setOkNgStyle(const QString &result);
    // A mode the card does not know leaves the text as it is.
    void setCodeResultText(int mode, int low, int high);
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    void setThresholdWidgetEnabled(bool enabled);
    void setSlidersEnabled(bool enabled);

    int currentPage() const;
    // Debounce of the sliders; tests shorten it.
    static void setSliderDelayForTesting(int ms);

Q_SIGNALS:
    void signalDeleteItem(QWidget *card);
    void signalEditItem(QWidget *card);
    void signalItemClicked(QWidget *card);
    void signalSliderMinValueChanged(double value);
    void signalSliderMaxValueChanged(int value);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The pass text and which labels show; a language change sets them again, the threshold page stays.
    void setPassTexts();
    QString codePassText() const;
    void buildNumberEditors();
    void nameNumberEditors();
    void buildDoubleSlider();
    void buildSingleSlider();
    void buildSingleSliderEx();
    QTimer *makeTimer();

    Ui::ToolShowItems *ui;
    XStruct::ToolData m_tool;
    std::shared_ptr<ConfigData> m_config;
    ToolCost m_timeCost;
    bool m_selected = false;
    QPoint m_pressPosition;
    DoubleSlider *m_doubleSlider = nullptr;
    SingleSlider *m_singleSlider = nullptr;
    SingleSliderEx *m_singleSliderEx = nullptr;
    EditableNumberWidget *m_lowEditor = nullptr;
    EditableNumberWidget *m_highEditor = nullptr;
    QLabel *m_rangeMark = nullptr; // between the two editors
    VerdictText *m_resultLabel = nullptr;
    QTimer *m_lowTimer = nullptr;
    QTimer *m_highTimer = nullptr;
    QTimer *m_singleTimer = nullptr;
    QTimer *m_exTimer = nullptr;
    CodePassCondition m_codePass;
};
