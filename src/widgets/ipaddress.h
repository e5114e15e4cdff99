// Four-field editor of a dotted IPv4 address that moves the focus as an address is typed.
#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;

class IPAddress : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString ip READ getIP WRITE setIP)

public:
    explicit IPAddress(QWidget *parent = nullptr);

    QString getIP() const { return m_ip; }
    void focusLastField();
    // Limits the fourth field to a host part, 0 to 254.
    void setHostMode();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // Unchecked: a partial address fills the leading fields and keeps the others.
    void setIP(const QString &ip);
    void clear();
    bool isFullInput() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private Q_SLOTS:
    void textChanged(const QString &text);

private:
    void rebuildIp();

    QString m_ip;
    QString m_backgroundColor = QStringLiteral("#121820");
    QString m_borderColor = QStringLiteral("#050505");
    int m_borderRadius = 4;
    QString m_hoverBorderColor = QStringLiteral("#006DB2");
    QFrame *m_frame = nullptr;
    QLineEdit *m_fields[4] = {};
    QLabel *m_dots[3] = {};
};
