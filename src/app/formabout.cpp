// The about box: product picture, name, version, web site link and rights notice.
#include "app/formabout.h"

#include "app/startup.h"
#include "core/utils_branding.h"
#include "widgets/qframelesshelper.h"

#include <QDesktopServices>
#include <QPixmap>

#include "ui_formabout.h"

namespace {

const char builtInWebSite[] = "https://www.example.com/kavrin";
const char builtInWideLogo[] = ":/image/resources/image/logo_wide.png";

QString builtInRightsNotice()
{
    return QObject::tr("Copyright © 2026 Kavrin. 保留所有权利。");
}

} // namespace

QUrl FormAbout::openableWebSite(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (text.isEmpty() || !url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QUrl();
    return url;
}

FormAbout::FormAbout(const QString &version, const QString &date, QWidget *parent)
    : QFramelessDialog(parent)
    , ui(new Ui::FormAbout)
{
    Q_UNUSED(date)
    ui->setupUi(this);

    const Utils::Branding branding(Utils::instance());
    const QString folder = startup::resourceFolder();
    QString webSite, upperPicture, lowerPicture, rights, name, shownVersion;
    // The name decides for all fields at once: with the built-in name the other branding values
    // are ignored and the pictures come from compiled-in resources, otherwise they come from the
    // resource folder.
    if (branding.name() == startup::builtInName()) {
        webSite = QLatin1String(builtInWebSite);
        upperPicture = QStringLiteral(":/image/resources/image/logo_new.ico");
        lowerPicture = QLatin1String(builtInWideLogo);
        rights = builtInRightsNotice();
        name = startup::builtInName();
        shownVersion = version;
    } else {
        webSite = branding.officialWebsite();
        // A branding without its own about picture falls back to the top left logo.
        const QString top = branding.logoAboutTop().isEmpty() ? branding.logoTopLeft() : branding.logoAboutTop();
        upperPicture = QStringLiteral("%1/%2").arg(folder, top);
        lowerPicture = QStringLiteral("%1/%2").arg(folder, branding.logoAboutBottom());
        rights = branding.copyrightInfo();
        name = branding.name();
        shownVersion = branding.version().isEmpty() ? version : branding.version();
    }

    ui->logo1->setPixmap(QPixmap(upperPicture));
    const QPixmap lower(lowerPicture);
    // A picture that failed to load is null with width 0, so this test also guards the division
    // below. The height follows the width: 600 by 150 becomes 120 by 30.
    if (!lower.isNull() && lower.width() > 0)
        ui->logo2->setPixmap(
            lower.scaled(120, lower.height() * 120 / lower.width(), Qt::IgnoreAspectRatio, Qt::FastTransformation));

    // Texts from the branding file are shown as they are, never as markup.
    ui->lbInfoCN->setTextFormat(Qt::PlainText);
    ui->lbName->setTextFormat(Qt::PlainText);
    ui->lbVersion->setTextFormat(Qt::PlainText);
    ui->lbInfoCN->setText(rights);
    ui->lbName->setText(name);

    framelessHelper()->setTitleBar(ui->framless_titleBar);
    connect(ui->pb_close, &QPushButton::clicked, this, &QDialog::close);

    m_webSite = openableWebSite(webSite);
    if (m_webSite.isEmpty()) {
        ui->lbOfficialWebsite->hide();
    } else {
        // With its own link opening off, the label just emits linkActivated. The handler ignores
        // the link in the label's text and opens m_webSite, which has passed openableWebSite().
        ui->lbOfficialWebsite->setOpenExternalLinks(false);
        connect(ui->lbOfficialWebsite, &QLabel::linkActivated, this,
                [this](const QString &) { QDesktopServices::openUrl(m_webSite); });
    }

    ui->lbVersion->setText(shownVersion.isEmpty() ? QStringLiteral("mx_debug_dev") : shownVersion);
    ui->lbDate->hide();
}

FormAbout::~FormAbout()
{
    // Frees just the struct of pointers; the widgets are children of the dialog and go with it.
    delete ui;
}
