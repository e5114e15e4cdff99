// The signals a render job's result overlays send; the image view passes each on as its own signal of the same name.
#pragma once

#include "imageview/renderstate.h"
#include "model/codedatainfo.h"
#include "model/roidata.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

class ResultSignals : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Takes the result number, area and colour read-outs of one entry into those of its result.
    static void noteEntry(EntryReadouts &readouts, const QJsonObject &entry, const QString &toolType, int resultNum,
                          double area, double relativeArea);
    // Sends the read-outs of a result, each signal once, as the last entry that gave it left it.
    void emitReadouts(const EntryReadouts &readouts);

Q_SIGNALS:
    void signalShowResultNumber(int result_number);
    void signalShowArea(double, double);
    void signalShowOkNgLable();
    void signalCropImage(QJsonObject);
    void signalClearRoi();
    void signalSetRoiInformation(XStruct::RoiData roi_data);
    void signalDetectFinished();
    void signalUpdateCodeData(XStruct::CodeDataInfoList codeDataInfoList);
    void signalShowRGBLabel(int r, int g, int b);
    void signalShowRefRGBLabel(int r, int g, int b);
};
