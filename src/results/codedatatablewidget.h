// The read-only table of the codes decoded by the last result, one row per code.
#pragma once

#include "model/codedatainfo.h"

#include <QStringList>
#include <QTableWidget>

class CodeDataTableWidget : public QTableWidget
{
    Q_OBJECT
public:
    explicit CodeDataTableWidget(QWidget *parent = nullptr);
    // Replaces every row by one row per record.
    void updateCodeData(const XStruct::CodeDataInfoList &codes);

protected:
    void changeEvent(QEvent *event) override;

private:
    void setHeaders();
    QStringList m_headers;
};
