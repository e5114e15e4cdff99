// The home page's tool cards: building them from the current template and showing their results.
#include "home/mainpage.h"
#include "model/configdata.h"
#include "ui_mainpage.h"
#include "workspace/imagepage.h"

void MainPage::refreshProjectView()
{
    ui->label_scheme->setText(m_config->currentProjectConfig().Name);
}

void MainPage::showTemplateResult(const TemplateRes &result)
{
    Q_UNUSED(result)
}

void MainPage::setToolOkTips(const QString &toolUuid, const QString &tips)
{
    m_okTips.insert(toolUuid, tips);
}

void MainPage::slotGetParsedData(QImage, QString, QJsonObject, QJsonArray, bool)
{ }

void MainPage::on_pushButton_adjustThreshold_clicked()
{ }

void MainPage::slotAdjustThresholdCancel()
{ }
