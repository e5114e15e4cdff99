// Dialog showing how an import went: tried, succeeded and failed, with the failed files by reason.
#include "projects/importdetaildialog.h"

#include "core/utils_text.h"
#include "widgets/qframelesshelper.h"

#include "projects/projectpagestyle.h"

#include "ui_importdetaildialog.h"

// Builds the whole import report once, in the constructor, as plain text in the dialog's text
// field, from where summary() reads it back.
ImportDetailDialog::ImportDetailDialog(const QList<QPair<QString, int>> &tried,
                                       const QMap<QString, QStringList> &failures, QWidget *parent)
    : QFramelessDialog(parent, false, false, false)
    , ui(new Ui::ImportDetailDialog)
{
    ui->setupUi(this);
    setStyleSheet(QLatin1String(ProjectDialogStyleSheet));
    setWindowTitle(ui->label_title->text());
    framelessHelper()->setTitleBar(ui->framless_titleBar);
    connect(ui->pushButton_Cancel, &QPushButton::clicked, this, &QWidget::close);

    // Successes are not passed in but derived: 5 files tried and 2 failed are reported as 5, 3 and
    // 2.
    const int failed = Utils::totalListSize(failures);
    QString details;
    // QMap keeps its keys in ascending order of their character codes.
    for (auto it = failures.constBegin(); it != failures.constEnd(); ++it)
        details += tr("%1:\n%2\n\n").arg(it.key(), it.value().join(QLatin1Char('\n')));
    // The details go in last because each arg() call replaces the lowest marker left in the whole
    // string: a file name containing "%2" would otherwise swallow one of the counts.
    ui->textEdit->setPlainText(tr("\n导入总数:%1\n成功数量:%2\n失败数量:%3\n\n\n导入失败的具体情况:\n%4")
                                   .arg(tried.size())
                                   .arg(tried.size() - failed)
                                   .arg(failed)
                                   .arg(details));
}

ImportDetailDialog::~ImportDetailDialog()
{
    delete ui;
}

// No separate copy of the report is kept, so this is the text as the widget holds it.
QString ImportDetailDialog::summary() const
{
    return ui->textEdit->toPlainText();
}
