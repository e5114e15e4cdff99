// Base of the circle find and circle correction pages: shared set-up, loading, confirm, the circles, the position
// correction followed, the high-level panel's buttons and the found circle's read-outs.
#include "toolpages/circleedgepage.h"

#include "core/logger.h"
#include "model/configdata.h"
#include "model/xenum.h"
#include "tooledit/toolimagepage.h"
#include "toolpages/pagesliders.h"
#include "toolpages/toolpagestyle.h"
#include "widgets/editabledoublewidget.h"
#include "widgets/editablenumberwidget.h"
#include "widgets/foldpushbutton.h"
#include "widgets/singleslider.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>

#include <algorithm>

namespace {

// Holds what the circle pages share: a derived constructor passes its widgets in with setForm(),
// and everything after that works through the stored form. Loading runs in two halves, beginLoad()
// and endLoad(), between which the derived page fills in its own fields. For a test or a confirm,
// readCircles() takes centre and radii from the drawn circles, then writeSearch() and
// writeJudgement() put the page's values into the record. That order matters, since writeSearch()
// uses the centre and radii last taken.
const int radiusDefaultHigh = 9999; // a new record's CircleRadiusHigh
const int loadedRadiusLow = 70;
const int loadedRadiusHigh = 100;

QSize pictureSizeOf(IToolImagePage *page)
{
    // Without an image page the size is Qt's invalid one, -1 by -1.
    return page ? page->imageSize() : QSize();
}

} // namespace

CircleEdgePage::CircleEdgePage(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                               IToolImagePage *imagePage, QWidget *parent)
    : ToolWidget(std::move(config), std::move(link), imagePage, parent)
{ }

CircleEdgePage::~CircleEdgePage() = default;

void CircleEdgePage::setForm(const Form &form)
{
    // Stored first, because setUpScoreSlider() and applyCalibrationRule() below read m_form and
    // not the argument.
    m_form = form;
    m_panel = std::make_unique<EdgeParamsPanel>(this, form.panel);
    setTitleLabel(form.title, form.title->text());
    form.paramStack->setCurrentIndex(0);
    form.outputStack->setCurrentIndex(0);
    setUpScoreSlider();
    form.radii.inner->hide();
    form.radii.outer->hide();
    m_findMode = 0;
    form.ringMode->setEnabled(false);
    // Settles the entries of the diameter mode combo, so a derived page can count them once
    // setForm() returns.
    applyCalibrationRule();
    form.timeout->setMinimum(timeout_min_ms);
    form.timeout->setMaximum(timeout_max_ms);
    const QSize picture = pictureSizeOf(imagePage());
    form.radii.setRanges(picture);
    form.radii.inner->setValue(0);
    form.radii.outer->setValue(0);
    // The largest circle that fits the picture: 1280 by 1024 gives 1024.
    const int diameter = std::min(picture.width(), picture.height());
    for (EditableDoubleWidget *editor : { form.minDiameter, form.maxDiameter }) {
        editor->setMinimum(0);
        editor->setMaximum(diameter);
    }
    form.minDiameter->setValue(0);
    form.maxDiameter->setValue(diameter);
    form.panel.main->setVisible(true);
    form.panel.circlePanel->hide();
    form.panel.ringPanel->hide();
    setToolIcon(form.titleIcon, tool_type);
    for (QScrollArea *area : form.scrollAreas)
        styleToolPageScrollArea(area);

    createLiveTestTimer();
    connect(form.ringMode, &QRadioButton::toggled, this, [this](bool checked) {
        switchFindMode(checked);
        restartLiveTest();
    });
    for (QComboBox *combo : { form.polarity, form.edgeDetection })
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ToolWidget::restartLiveTest);
    for (const QPair<FoldPushButton *, QWidget *> &fold : form.folds) {
        // The pair is captured by value, since the loop's reference is gone by the time of a
        // click. The state is read before it is flipped: a folded section becomes unfolded and its
        // widget visible.
        connect(fold.first, &QPushButton::clicked, this, [fold] {
            const bool folded = fold.first->isFolded();
            fold.first->setFolded(!folded);
            fold.second->setVisible(folded);
        });
    }
}

void CircleEdgePage::setUpScoreSlider()
{
    // Called at set-up and again on each load; the check keeps it from making a second slider or a
    // second connection, which would restart the test twice per change.
    if (!m_scoreSlider) {
        QWidget *placeholder = m_form.scorePlaceholder;
        createSingleSlider(m_scoreSlider, placeholder);
        connect(m_scoreSlider, &SingleSlider::valueChanged, this, [this] { restartLiveTestInCycle(this); });
    }
    // Done on each load as well, so beginLoad() sets the record's threshold only after this call.
    setUpPageSlider(this, m_scoreSlider, m_form.scorePlaceholder, 0, 100, 0);
    m_scoreSlider->setReversed(true);
}

void CircleEdgePage::switchFindMode(bool ring)
{
    m_form.paramStack->setCurrentIndex(ring ? 1 : 0);
    m_form.outputStack->setCurrentIndex(ring ? 1 : 0);
    m_findMode = ring ? 1 : 0;
}

// Makes the combo offer the calibration entry only while the project has calibration features;
// without a configuration it counts as not calibrated. It may be called repeatedly. With the entry
// at index 1, a count of 1 gets it added, a count of 2 stays as it is, and removing an entry that
// is not there does nothing.
bool CircleEdgePage::applyCalibrationRule()
{
    const bool calibrated = config() && !config()->currentProjectConfig().Calibration.Features.isEmpty();
    QComboBox *combo = m_form.diameterMode;
    if (!calibrated)
        combo->removeItem(m_form.calibrationItem);
    else if (combo->count() == m_form.calibrationItem)
        combo->addItem(tr("校准"));
    return calibrated;
}

int CircleEdgePage::diameterMode() const
{
    const int index = m_form.diameterMode->currentIndex();
    // With nothing selected, as when the loaded mode has no entry in the combo, the mode from the
    // record is returned. A stored mode 1 is thus written back as 1 and not as -1.
    return index >= 0 ? index : m_loadedDiameterMode;
}

void CircleEdgePage::beginLoad(const XStruct::ToolData &record, const QString &templateUuid, const QString &toolUuid,
                               bool isNewTool)
{
    is_new_tool = isNewTool;
    // Stays false until endLoad(), so the page does not count as ready while its widgets are half
    // filled.
    widgets_ready = false;
    current_tool_data = record;
    template_uuid = templateUuid;
    tool_uuid = toolUuid;
    // Before the threshold is set, as it puts the slider back to its starting state.
    setUpScoreSlider();
    m_scoreSlider->setValue(record.ScoreThreshold);
    m_form.ringMode->setChecked(record.FindMode != 0);
    // Called directly as well, because setChecked() emits toggled only when the state changes.
    switchFindMode(record.FindMode != 0);
    // switchFindMode() has just reduced the mode to 0 or 1; this puts back the record's own
    // number, so that writeSearch() returns it unchanged.
    m_findMode = record.FindMode;
    // The calibration may have come or gone since the last load, and the entries must be right
    // before the derived page selects the record's mode.
    applyCalibrationRule();
    tool_name = record.Name;
    setTitleLabel(m_form.title, tool_name);

    // The picture may have changed size since the page was made.
    const QSize picture = pictureSizeOf(imagePage());
    // The limits are renewed before the record's values go into the editors below.
    m_form.radii.setRanges(picture);
    const int diameter = std::min(picture.width(), picture.height());
    m_form.minDiameter->setMaximum(diameter);
    m_form.maxDiameter->setMaximum(diameter);

    m_form.timeout->setValue(record.Timeout);
    m_form.radii.inner->setValue(record.CircleRadiusLow);
    m_form.radii.outer->setValue(record.CircleRadiusHigh);
    m_form.polarity->setCurrentIndex(record.Polarity);
    m_form.edgeDetection->setCurrentIndex(record.EdgeDetection);
    // Kept for diameterMode(), should the combo be unable to show it.
    m_loadedDiameterMode = record.DiameterValidateMode;
}

void CircleEdgePage::endLoad(const XStruct::ToolData &record)
{
    m_form.score->setText(QStringLiteral("0"));
    m_form.score->setStyleSheet(labelColorStyle(QStringLiteral("#ffffff")));
    // A record still holding 9999 has no radii of its own and gets 70 and 100 in the editors; one
    // holding 200 keeps what beginLoad() set.
    if (record.CircleRadiusHigh == radiusDefaultHigh) {
        m_form.radii.inner->setValue(loadedRadiusLow);
        m_form.radii.outer->setValue(loadedRadiusHigh);
    }
    widgets_ready = true;
    m_panel->load(record);
}

void CircleEdgePage::on_pushButton_highLevel_para_circle_clicked()
{
    m_panel->open();
}

void CircleEdgePage::on_pushButton_cancel_highLevel_param_clicked()
{
    m_panel->cancel();
}

void CircleEdgePage::on_pushButton_confirm_highLevel_param_clicked()
{
    m_panel->accept();
}

XStruct::RoiDataList CircleEdgePage::readCircles()
{
    const XStruct::RoiDataList rois = readRoiList();
    // Puts the tool circle's centre into m_toolCentre, where writeSearch() picks it up.
    takeToolCircleCentre(rois, m_toolCentre);
    // The radii written are those of the circles in the same record, untouched default circles included.
    m_form.radii.takeAll(rois);
    return rois;
}

void CircleEdgePage::writeSearch(XStruct::ToolData &record, const XStruct::RoiDataList &rois) const
{
    // Taken from the member and not from the ring button, which could not give back a loaded
    // number other than 0 or 1.
    record.FindMode = m_findMode;
    record.Polarity = m_form.polarity->currentIndex();
    m_panel->write(record);
    record.CircleRadiusLow = m_form.radii.innerRadius();
    record.CircleRadiusHigh = m_form.radii.outerRadius();
    record.CenterX = m_toolCentre.x();
    record.CenterY = m_toolCentre.y();
    record.Timeout = m_form.timeout->value();
    record.RoiDataList = rois;
}

// Kept apart from writeSearch() so that a run can send new search values and leave the stored
// judgement untouched.
void CircleEdgePage::writeJudgement(XStruct::ToolData &record) const
{
    record.EdgeDetection = m_form.edgeDetection->currentIndex();
    record.ScoreThreshold = m_scoreSlider->value();
    record.DiameterValidateMode = diameterMode();
    record.CircleDiameterLow = m_form.minDiameter->value();
    record.CircleDiameterHigh = m_form.maxDiameter->value();
    // The derived page's turn, after the shared judgement columns are filled.
    writeOwnJudgement(record);
}

void CircleEdgePage::confirm()
{
    QLOG_DEBUG() << metaObject()->className() << "confirm";
    // Read before the records are touched; with no circle drawn nothing is written, and the stored
    // records stay as they were.
    const XStruct::RoiDataList rois = readCircles();
    QLOG_DEBUG() << "confirm: center:" << m_toolCentre.x() << m_toolCentre.y();
    if (rois.isEmpty())
        return;
    // The pattern path and its checksum are copied together, so each record names the same pattern
    // as the current tool data.
    writeRunRecords([this, &rois](XStruct::ToolData &record) {
        record.PatternPath = current_tool_data.PatternPath;
        record.PatternMd5 = current_tool_data.PatternMd5;
        writeSearch(record, rois);
        writeJudgement(record);
    });
}

void CircleEdgePage::syncPositionCorrection(const XStruct::ToolData &record)
{
    m_followsPositionCorrection = followPositionCorrection(*this, record);
}

bool CircleEdgePage::getDefaultToolRoi(XStruct::RoiData &out, int roiType)
{
    // The same default circle is given for any region type asked for.
    Q_UNUSED(roiType)
    out = defaultToolCircle(pictureSizeOf(imagePage()), XEnum::toQString(XEnum::ToolType(tool_type)),
                            default_circle_radius);
    return true;
}

bool CircleEdgePage::getDefaultExcludeRoi(XStruct::RoiData &out)
{
    out = defaultExcludeCircle(pictureSizeOf(imagePage()), XEnum::toQString(XEnum::ToolType(tool_type)),
                               default_exclude_radius);
    return true;
}

void CircleEdgePage::setRoiInfo(XStruct::RoiData roi)
{
    QLOG_DEBUG() << metaObject()->className() << "setRoiInfo";
    m_form.radii.take(roi);
}

bool CircleEdgePage::getResultInfoFromResult(const QJsonObject &result)
{
    return readResult(result, m_result);
}

void CircleEdgePage::updateToolResult(QJsonObject result)
{
    QLOG_DEBUG() << "updateToolResult:" << result;
    // Reset before reading, so a result without a readable circle does not leave the last score
    // standing.
    m_form.score->setStyleSheet(labelColorStyle(QLatin1String(circleNgColor)));
    m_form.score->setText(QStringLiteral("0"));
    getResultInfoFromResult(result);
    resultLabels().show(m_result);
}

void CircleEdgePage::showJudgeResult(int score)
{
    // The score is not shown at this level; the call only reports the offline single test as
    // finished.
    Q_UNUSED(score)
    onOfflineOnceTestFinished();
}

void CircleEdgePage::changeEvent(QEvent *event)
{
    ToolWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // Retranslating the form can put the designed text back into the title label, so the
        // tool's own name is set after it.
        retranslateForm();
        setTitleLabel(m_form.title, tool_name);
    }
}
