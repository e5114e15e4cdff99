// One row of a template's tool list: the tool's name, copy/edit/delete buttons and its main threshold control.
#pragma once

#include "model/tooldata.h"

#include <QWidget>

#include <memory>

class ConfigData;
class DoubleSlider;
class EditableNumberWidget;
class QLabel;
class QPushButton;
class SingleSlider;

// The row only shows the record and reports; the tool list writes values back into the project.
class ToolItemData : public QWidget
{
    Q_OBJECT

public:
    ToolItemData(std::shared_ptr<ConfigData> config, const XStruct::ToolData &tool, QWidget *parent = nullptr,
                 bool hideDelete = false, bool hideCopy = false, bool hideEdit = false);

    void setTemplateUuid(const QString &uuid) { m_templateUuid = uuid; }
    QString templateUuid() const { return m_templateUuid; }
    const XStruct::ToolData &toolData() const { return m_tool; }
    // Replaces the stored record; the controls keep what they show.
    void updateToolData(const XStruct::ToolData &tool) { m_tool = tool; }

    // The threshold control, whichever the type has (null otherwise).
    SingleSlider *singleSlider() const { return m_slider; }
    DoubleSlider *rangeSlider() const { return m_rangeSlider; }
    EditableNumberWidget *lowEditor() const { return m_lowEditor; }
    EditableNumberWidget *highEditor() const { return m_highEditor; }

    // Write a control's value into the record field the row of the record's type shows with it (the single
    // slider; the counter range's ends; the double slider's or the editor pair's ends); other types keep the record.
    static void writeSliderValue(XStruct::ToolData &tool, int value);
    static void writeMinValue(XStruct::ToolData &tool, int value);
    static void writeMaxValue(XStruct::ToolData &tool, int value);
    static void writeRangeLow(XStruct::ToolData &tool, int value);
    static void writeRangeHigh(XStruct::ToolData &tool, int value);

Q_SIGNALS:
    void signalCopyItem(QWidget *pWidget);
    void signalEditItem(QWidget *pWidget);
    void signalDeleteItem(QWidget *pWidget);
    void signalSliderValueChanged(QWidget *pWidget, int value);
    void signalMinValueChanged(QWidget *pWidget, int value);
    void signalMaxValueChanged(QWidget *pWidget, int value);
    void signalDoubleSliderMinValueChanged(QWidget *pWidget, int value);
    void signalDoubleSliderMaxValueChanged(QWidget *pWidget, int value);

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    enum class RangeSignals { Counter, DoubleSlider };

    QPushButton *makeButton(const QString &name, const QString &icon);
    void nameIconButtons();
    void addSingleSlider(int minimum, int maximum, int value, bool reversed);
    void addRangeSlider(int maximum, int low, int high, RangeSignals signalKind);
    void addEditors(int minimum, int maximum, int low, int high);
    void buildControl();

    XStruct::ToolData m_tool;
    QString m_templateUuid;
    std::shared_ptr<ConfigData> m_config;
    QLabel *m_nameLabel = nullptr;
    SingleSlider *m_slider = nullptr;
    DoubleSlider *m_rangeSlider = nullptr;
    EditableNumberWidget *m_lowEditor = nullptr;
    EditableNumberWidget *m_highEditor = nullptr;
    QLabel *m_rangeMark = nullptr; // between the two editors
};
