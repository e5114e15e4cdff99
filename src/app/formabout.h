// The about box: product picture, name, version, web site link and rights notice.
#pragma once

#include "widgets/qframelessdialog.h"

#include <QUrl>

namespace Ui {
class FormAbout;
}

class FormAbout : public QFramelessDialog
{
    Q_OBJECT
public:
    FormAbout(const QString &version, const QString &date, QWidget *parent = nullptr);
    ~FormAbout() override;

    // The web site the link opens; empty when the link is hidden.
    QUrl webSite() const { return m_webSite; }

    // A web site text that may be opened: a valid http or https URL; otherwise an empty URL.
    static QUrl openableWebSite(const QString &text);

private:
    Ui::FormAbout *ui;
    QUrl m_webSite;
};
