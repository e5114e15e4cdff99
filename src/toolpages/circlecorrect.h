// The circle correction tool's parameter page: the circle edge between two drawn circles, its diameter range
// remembered per diameter mode, and the found circle judged by the sensor.
#pragma once

#include "toolpages/circleedgepage.h"

namespace Ui {
class CircleCorrect;
}

class CircleCorrect : public CircleEdgePage
{
    Q_OBJECT

public:
    CircleCorrect(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link, IToolImagePage *imagePage,
                  QWidget *parent = nullptr);
    ~CircleCorrect() override;

    void updateWindows(const XStruct::ToolData &record, const QString &templateUuid, const QString &toolUuid,
                       bool isNewTool) override;
    void syncWithRoiList() override { }
    void setEditEnabled(bool enabled) override;
    // The score against the page's threshold, until the result's Status recolours it.
    void showJudgeResult(int score) override;

    bool usesHandEyeCalibration() const { return m_useHandEyeTrans; }

protected:
    bool readResult(const QJsonObject &result, FoundCircle &out) const override;
    FoundCircleLabels resultLabels() const override;
    void retranslateForm() override;

private:
    struct DiameterRange
    {
        double low = 0;
        double high = 0;
    };

    void connectWidgets();
    void retitleFolds();
    // The remembered range of a diameter mode (0 pixels, any other calibrated units).
    DiameterRange &rangeOf(int mode);
    void showDiameterRange(int mode);
    void diameterEdited();

    Ui::CircleCorrect *ui;
    DiameterRange m_pixelRange { 0, 1024 };
    DiameterRange m_calibratedRange;
    bool m_useHandEyeTrans = false;
};
