// The edge count and edge presence pages' shared steps.
#include "toolpages/edgetoolpage.h"

#include "core/logger.h"
#include "model/xenum.h"
#include "tooledit/algorithmtestresult.h"
#include "tooledit/toolimagepage.h"
#include "toolpages/edgeroi.h"
#include "toolpages/pageruns.h"
#include "toolpages/pagesliders.h"
#include "widgets/editablenumberwidget.h"
#include "widgets/singleslider.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

EdgeToolPage::EdgeToolPage(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                           IToolImagePage *imagePage, QWidget *parent)
    : ToolWidget(std::move(config), std::move(link), imagePage, parent)
{
    createLiveTestTimer();
}

void EdgeToolPage::setForm(const Form &form)
{
    m_form = form;
    m_form.timeout->setMinimum(timeout_min_ms);
    m_form.timeout->setMaximum(timeout_max_ms);
    setTitleLabel(m_form.title, tool_name);
    connect(m_form.timeout, &EditableNumberWidget::signalValueFinished, this, &ToolWidget::restartLiveTest);
    connect(m_form.polarity, &QComboBox::currentTextChanged, this, &ToolWidget::restartLiveTest);
    connect(m_form.ok, &QPushButton::clicked, this, &ToolWidget::restartLiveTest);
    connect(m_form.ng, &QPushButton::clicked, this, &ToolWidget::restartLiveTest);
}

void EdgeToolPage::updateWindows(const XStruct::ToolData &record, const QString &templateUuid, const QString &toolUuid,
                                 bool isNewTool)
{
    QLOG_DEBUG() << metaObject()->className() << "::updateWindows";
    beginLoadingTool(*this, record, templateUuid, toolUuid, isNewTool);
    setUpPageSlider(this, m_sensitivitySlider, m_form.sensitivity, 0, 100, 0);
    m_sensitivitySlider->setValue(record.Sensitivity);
    // Any judgement other than NG loads as OK, so no earlier tool's choice survives.
    if (record.FilterResult == 0)
        m_form.ng->setChecked(true);
    else
        m_form.ok->setChecked(true);
    tool_name = record.Name;
    setTitleLabel(m_form.title, tool_name);
    m_form.polarity->setCurrentIndex(record.Polarity);
    m_form.timeout->setValue(record.Timeout);
    loadPageFields(record);
    widgets_ready = true;
    Q_EMIT signalButtonsVisible(true, true);
}

void EdgeToolPage::syncWithRoiList()
{
    readRoiList();
}

int EdgeToolPage::filterResult() const
{
    if (m_form.ng->isChecked())
        return 0;
    return m_form.ok->isChecked() ? 1 : 2;
}

void EdgeToolPage::writeBack(XStruct::ToolData &record, const XStruct::RoiDataList &rois)
{
    record.Sensitivity = m_sensitivitySlider ? m_sensitivitySlider->value() : record.Sensitivity;
    record.Polarity = m_form.polarity->currentIndex();
    record.FilterResult = filterResult();
    record.Timeout = m_form.timeout->value();
    writePageFields(record);
    record.RoiDataList = rois;
}

TestOrder EdgeToolPage::testOrder(TestKind kind) const
{
    TestOrder how = familyTestOrder(kind, XEnum::toQString(XEnum::OrderKey::AlgorExistOnce),
                                    XEnum::toQString(XEnum::OrderKey::AlgorExistCycle));
    if (kind == TestKind::Offline)
        how.records = TestRecords::Project;
    return how;
}

bool EdgeToolPage::getDefaultToolRoi(XStruct::RoiData &out, int roiType)
{
    Q_UNUSED(roiType)
    QLOG_DEBUG() << metaObject()->className() << "::getDefaultToolRoi";
    out = centredEdgeRoi(imagePage() ? imagePage()->imageSize() : QSize(), default_roi_angle, tool_type);
    return true;
}

void EdgeToolPage::updateResultInfo(const XStruct::AlgorithmTestResult &result)
{
    m_form.algorCost->setText(algorithmTimeText(result.AlgorCost));
}

void EdgeToolPage::showJudgeResult(int score)
{
    Q_UNUSED(score)
    onOfflineOnceTestFinished();
}

void EdgeToolPage::setEditEnabled(bool enabled)
{
    edit_enabled = enabled;
}

void EdgeToolPage::updateToolData(const XStruct::ToolData &record)
{
    current_tool_data = record;
}

void EdgeToolPage::changeEvent(QEvent *event)
{
    ToolWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslateForm();
        setTitleLabel(m_form.title, tool_name);
    }
}
