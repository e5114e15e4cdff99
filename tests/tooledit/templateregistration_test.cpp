// Registering, importing and deleting the template picture on the emulated sensor, and what the project keeps.
#include "templatestepfixture.h"

#include "core/utils_image.h"

#include <QBuffer>
#include <QDialog>
#include <QFileDialog>
#include <QTemporaryDir>

#include <opencv2/imgproc.hpp>

namespace kavrin::test {
namespace {

// Eight bytes, one for each pixel of a 4 × 2 grey picture, in the Base64 form that the project
// keeps.
const QString Grey = QString::fromLatin1(QByteArray("\x10\x20\x30\x40\x50\x60\x70\x80", 8).toBase64());

// Answers of the kit's message boxes (dialog results).
const int ButtonOk = 1;
const int ButtonCancel = -1;
// In the deletion question this answer removes the template with its tools, while ButtonOk removes
// just the picture.
const int ButtonThird = 0;
// In the registration question this answer leads to the file chooser.
const int ButtonFunc = 2;

XStruct::ToolData toolOf(const QString &uuid, int type, int level = 0)
{
    XStruct::ToolData tool;
    tool.Uuid = uuid;
    tool.Type = type;
    tool.Level = level;
    return tool;
}

TEST_F(TemplateStepTest, firstRegistrationMakesTheTemplateAndASecondReusesItKeepingTheTools)
{
    page->registerTemplate(Grey, true);
    ASSERT_EQ(project().TemplateList.size(), 1);
    // A copy, so the uuid can still be compared after the second registration has changed the
    // project.
    const XStruct::TemplateData first = project().TemplateList.first();
    EXPECT_TRUE(first.Uuid.startsWith('{') && first.Uuid.endsWith('}'));
    EXPECT_EQ(project().CurrentTemplateId, first.Uuid);
    EXPECT_EQ(first.Name, "模板1");
    // The file is named after the uuid without braces and dashes: a uuid of the form {ab-cd} gives
    // abcd.src.
    const QString path
        = "/usr/scanner/projects/temporary/" + QString(first.Uuid).remove('{').remove('}').remove('-') + ".src";
    const XStruct::ElementData &element = first.ElementList.first();
    EXPECT_EQ(element.SrcSavePath, path);
    EXPECT_EQ(element.SrcRawData, Grey);
    // The project holds the Base64 text, 12 characters here, while the sensor stores the 8 decoded
    // bytes.
    EXPECT_EQ(responder->storedFile(path), QByteArray::fromBase64(Grey.toLatin1()));
    // An MD5 written as hex digits is 32 characters long; the test checks the length and not the
    // value.
    EXPECT_EQ(element.SrcRawMd5.size(), 32);
    EXPECT_EQ(element.ImgWidth, 4);
    ASSERT_EQ(page->tiles().size(), 1);
    EXPECT_EQ(page->tiles().first()->templateInfo().title, "模板1图像");
    EXPECT_TRUE(workspace->calls.contains("setHasTemplateImage(1)"));
    EXPECT_TRUE(workspace->calls.contains("showWaitingSpin(注册中,0)"));

    // The tool is put straight into the project, so that the second registration has something it
    // could lose.
    project().TemplateList[0].ElementList[0].ToolDataList.append(toolOf("T1", 1));
    const QString other = QString::fromLatin1(QByteArray(8, '\x55').toBase64());
    page->registerTemplate(other, false);
    ASSERT_EQ(project().TemplateList.size(), 1);
    EXPECT_EQ(project().TemplateList.first().Uuid, first.Uuid);
    EXPECT_EQ(project().TemplateList.first().ElementList.first().SrcRawData, other);
    // The path stays the same as the uuid does, so the new picture overwrites the old file on the
    // sensor instead of adding one.
    EXPECT_EQ(project().TemplateList.first().ElementList.first().SrcSavePath, path);
    EXPECT_EQ(project().TemplateList.first().ElementList.first().ToolDataList.size(), 1);
    EXPECT_EQ(responder->storedFile(path), QByteArray(8, '\x55'));
}

TEST_F(TemplateStepTest, refusedEmptyMd5OrUnansweredRegistrationRecordsNothing)
{
    struct Case
    {
        const char *what;
        std::function<void()> arrange;
        QString box;
    };
    const Case cases[] = {
        { "refused", [this] { responder->setRefused("NewTemplateImage", 5, "full"); }, "保存模板失败" },
        { "no MD5",
          [this] {
              sensor->setOrderResponder(
                  "NewTemplateImage", [](int, const QJsonObject &request) -> QList<emulator::Reply> {
                      // The reply reports success with code 0 and names the right template, so the
                      // missing MD5 is what makes the registration fail.
                      return { emulator::Reply { QJsonObject { { "Order", "NewTemplateImage" },
                                                               { "TemplateUuid", request.value("TemplateUuid") },
                                                               { "MessageInfo", QJsonObject { { "Msgcode", 0 } } } },
                                                 QByteArray() } };
                  });
          },
          "保存模板失败" },
        { "time-out",
          [this] {
              // Only replies that do not answer the request.
              sensor->setOrderResponder("NewTemplateImage", [](int, const QJsonObject &) -> QList<emulator::Reply> {
                  return { emulator::Reply { QJsonObject { { "Order", "NewTemplateImage" } }, QByteArray() } };
              });
          },
          "请求保存模板超时" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        boxes.clear();
        workspace->calls.clear();
        page->registerTemplate(Grey, true);
        EXPECT_EQ(boxes, QStringList { c.box });
        EXPECT_TRUE(project().TemplateList.isEmpty());
        EXPECT_TRUE(page->tiles().isEmpty());
        EXPECT_FALSE(workspace->calls.contains("setHasTemplateImage(1)"));
        // Each way of failing must end by closing the waiting spinner, which would otherwise stay
        // on the screen.
        EXPECT_EQ(workspace->calls.last(), "showWaitingSpin(注册中,0)");
    }
    boxes.clear();
    // An empty picture is refused with a message of its own, different from those for a failed or
    // unanswered request.
    page->registerTemplate(QString(), true);
    EXPECT_EQ(boxes, QStringList { "模板参数不能为空" });
}

class ImportTest : public TemplateStepTest
{
protected:
    // Registers the file through the question's "导入其他图像" and the file chooser.
    void import(const QString &file)
    {
        // The file chooser is modal too and arrives here like the message boxes, so it is
        // recognised first by its type. The question gets the import answer, and other boxes, such
        // as a refusal, are closed with Ok. The int cast keeps the return type of the branches the
        // same.
        answer = [file](const ModalRequest &request) {
            if (auto *dialog = qobject_cast<QFileDialog *>(request.dialog)) {
                dialog->selectFile(file);
                return int(QDialog::Accepted);
            }
            return request.kind == "question" ? ButtonFunc : ButtonOk;
        };
        boxes.clear();
        page->slotRegisterTempleteFromRuntime();
    }

    // Gives an empty string when there is no template, so a refused import can be checked without
    // indexing into an empty list.
    QString storedPicture() const
    {
        return project().TemplateList.isEmpty() ? QString()
                                                : project().TemplateList.first().ElementList.first().SrcRawData;
    }
    // Hides the accessor of the base fixture with a const one that storedPicture() can call. It
    // returns a plain reference, so tests can still edit the project through it.
    ProjectConfig &project() const { return config->currentProjectConfig(); }

    QTemporaryDir dir;
};

// A JPEG whose orientation tag says "rotate by 90°".
QByteArray rotatedJpeg(const QImage &image)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 100);
    // A little-endian TIFF block whose directory starts at offset 8: one entry, tag 0x0112
    // (orientation), type 3 (short), count 1, value 6, then a zero offset for no further
    // directory. The lengths are given because the literals contain zero bytes.
    const QByteArray tiff = QByteArray("II*\0\x08\0\0\0", 8) + QByteArray("\x01\0", 2) // one entry
        + QByteArray("\x12\x01\x03\0\x01\0\0\0\x06\0\0\0", 12) + QByteArray(4, '\0');
    const QByteArray exif = QByteArray("Exif\0\0", 6) + tiff;
    // The segment length counts its own two bytes but not the marker. Here it is 6 + 26 + 2 = 34,
    // written high byte first as 0 and 34.
    const int length = exif.size() + 2;
    const QByteArray app1 = QByteArray("\xff\xe1", 2) + char(length >> 8) + char(length & 0xff) + exif;
    // The segment goes right after the two-byte start marker, ahead of the segments the encoder
    // wrote.
    return jpeg.left(2) + app1 + jpeg.mid(2);
}

TEST_F(ImportTest, importedFilesBecomeRawDeviceBytesOrAreRefusedWithTheirMessage)
{
    QImage grey(4, 2, QImage::Format_Grayscale8);
    // The pixels run 0, 10, 20 up to 70 in reading order, which are the bytes 00, 0a, 14 up to 46
    // expected for grey.png below. Each value occurs once, so a shifted or swapped row would show.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            grey.setPixel(x, y, qRgb(10 * (x + 4 * y), 10 * (x + 4 * y), 10 * (x + 4 * y)));
    QImage colour(4, 2, QImage::Format_RGB888);
    colour.fill(QColor(200, 40, 10));
    // One pixel differs from the rest, so bytes taken from the wrong row or pixel pair do not
    // compare equal.
    colour.setPixelColor(1, 1, QColor(0, 90, 250));
    ASSERT_TRUE(grey.save(dir.filePath("grey.png")));
    ASSERT_TRUE(colour.save(dir.filePath("colour.png")));
    ASSERT_TRUE(grey.scaled(6, 2).save(dir.filePath("wide.png")));
    QFile broken(dir.filePath("broken.png"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("\x89PNG not really");
    broken.close();
    QFile rotated(dir.filePath("rotated.jpg"));
    ASSERT_TRUE(rotated.open(QIODevice::WriteOnly));
    rotated.write(rotatedJpeg(grey));
    rotated.close();

    // The colour camera's bytes: YUYV of the file's RGB pixels.
    const QImage rgb = colour.convertToFormat(QImage::Format_RGB888);
    // The Mat wraps the pixels of rgb without copying them, so rgb has to outlive the conversion.
    // bytesPerLine() is passed as the step because QImage may pad its rows.
    const cv::Mat yuyv
        = Utils::rgbToYuyv(cv::Mat(2, 4, CV_8UC3, const_cast<uchar *>(rgb.constBits()), size_t(rgb.bytesPerLine())));
    // YUYV takes two bytes per pixel: 4 × 2 × 2 = 16.
    const QByteArray yuyvBytes(reinterpret_cast<const char *>(yuyv.data), 16);

    struct Case
    {
        const char *file;
        int channels;
        QString box; // empty: registered
        QByteArray bytes; // what the sensor stores, when exact
    };
    // The rotated JPEG has no exact bytes because the format is lossy, so its size alone is
    // checked. It must be taken as 4 × 2: turned by its tag it would be 2 × 4 and miss the
    // required resolution.
    const Case cases[] = {
        { "grey.png", 1, QString(), QByteArray("\x00\x0a\x14\x1e\x28\x32\x3c\x46", 8) },
        { "colour.png", 3, QString(), yuyvBytes },
        { "wide.png", 1, "导入图像分辨率必须为4×2", {} },
        { "grey.png", 3, "彩色相机不可导入灰度图片！", {} },
        { "colour.png", 1, "黑白相机不可导入彩色图片！", {} },
        { "broken.png", 1, "解析图像失败!", {} },
        { "rotated.jpg", 1, QString(), {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        project().TemplateList.clear();
        setCamera(c.channels);
        workspace->calls.clear();
        import(dir.filePath(c.file));
        // value() gives an empty string beyond the end of the list, so a missing call fails the
        // comparison instead of reading out of range.
        EXPECT_EQ(workspace->calls.value(0), "stopRun(0)");
        EXPECT_EQ(workspace->calls.value(1), "requestImageCapture()") << "a capture is asked for before the checks";
        QStringList expectedBoxes { "是否将当前图像设置为模板" };
        if (!c.box.isEmpty())
            expectedBoxes.append(c.box);
        // Leaves out the entry at index 1, which falls between the question and any refusal, where
        // the file chooser opens.
        EXPECT_EQ(boxes.mid(0, 1) + boxes.mid(2), expectedBoxes) << qPrintable(boxes.join(" | "));
        if (!c.box.isEmpty()) {
            EXPECT_TRUE(storedPicture().isEmpty());
            continue;
        }
        const QByteArray raw = QByteArray::fromBase64(storedPicture().toLatin1());
        EXPECT_EQ(raw.size(), 8 * (c.channels > 1 ? 2 : 1));
        if (!c.bytes.isEmpty()) {
            EXPECT_EQ(raw, c.bytes);
        }
        // Every tile test below starts again without one.
        for (int tile : page->tiles().keys())
            page->deleteTemplate(tile, false);
    }
}

TEST_F(TemplateStepTest, livePictureIsTakenAfterTheRunStopsAndCancelOnlyLaysOutTheTiles)
{
    imagePage.current = Grey;
    answer = [](const ModalRequest &) { return ButtonCancel; };
    page->slotRegisterTempleteFromRuntime();
    EXPECT_TRUE(sensor->receivedWithOrder("NewTemplateImage").isEmpty());

    // Both sides have to agree on the run: the config makes the page see a running cycle, and the
    // responder makes the emulated sensor run it.
    config->setRunningState(int(XEnum::RunState::Cycle));
    responder->setRunning(1, 2);
    answer = [](const ModalRequest &) { return ButtonOk; };
    page->slotRegisterTempleteFromRuntime();
    // The sensor's log covers the whole test, so a count of one also shows that the cancelled
    // attempt before it sent no stop.
    ASSERT_EQ(sensor->receivedWithOrder("StopRun").size(), 1);
    ASSERT_EQ(project().TemplateList.size(), 1);
    EXPECT_EQ(project().TemplateList.first().ElementList.first().SrcRawData, Grey);
    EXPECT_TRUE(workspace->calls.contains("showWaitingSpin(暂停中,1)"));
    EXPECT_EQ(workspace->calls.last(), "requestImageCapture()");

    // A stop that is never answered registers nothing but still restarts the capture.
    project().TemplateList.clear();
    // The list was emptied just above, so if it is still empty after the time-out, nothing was
    // registered.
    responder->setSilent("StopRun");
    boxes.clear();
    workspace->calls.clear();
    page->slotRegisterTempleteFromRuntime();
    EXPECT_TRUE(boxes.contains("获取实时模板图像超时"));
    EXPECT_TRUE(project().TemplateList.isEmpty());
    EXPECT_EQ(workspace->calls.last(), "requestImageCapture()");
}

class DeletionTest : public TemplateStepTest
{
protected:
    void registerWithTools(const QVector<XStruct::ToolData> &tools)
    {
        page->registerTemplate(Grey, true);
        ASSERT_EQ(page->tiles().size(), 1);
        project().TemplateList[0].ElementList[0].ToolDataList = tools;
        // Kept here because a deletion clears the path in the project, while the tests still need
        // it to ask the sensor for the file.
        path = project().TemplateList[0].ElementList[0].SrcSavePath;
        // The logs are cleared last, so that a test sees the traffic, boxes and calls of its
        // deletion and none from the registration.
        sensor->clearReceived();
        boxes.clear();
        workspace->calls.clear();
    }
    QString path;
};

TEST_F(DeletionTest, answersDecideWhatGoesAndARefusalKeepsEverything)
{
    struct Case
    {
        const char *what;
        bool withTools;
        int button; // -2: no question expected
        bool sent;
        bool onlyPicture;
    };
    const Case cases[] = {
        { "no tools: no question", false, -2, true, false },
        { "template and tools", true, ButtonThird, true, false },
        { "only the picture", true, ButtonOk, true, true },
        { "cancel", true, ButtonCancel, false, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // keys() returns a list of its own, so tiles can be deleted while the loop runs.
        for (int tile : page->tiles().keys())
            page->deleteTemplate(tile, false);
        // The case that removes just the picture leaves its template in the project, so the list
        // is emptied before the next registration.
        project().TemplateList.clear();
        registerWithTools(c.withTools ? QVector<XStruct::ToolData> { toolOf("T1", 1) } : QVector<XStruct::ToolData> {});
        // For the case without a question, -2 is no button at all; should a box appear after all,
        // the count below reports it.
        answer = [&](const ModalRequest &) { return c.button; };
        page->slotDeletePic(page->tiles().firstKey());
        EXPECT_EQ(boxes.size(), c.button == -2 ? 0 : 1);
        const QList<QJsonObject> sent = sensor->receivedWithOrder("DeleteTemplateImage");
        ASSERT_EQ(sent.size(), c.sent ? 1 : 0);
        if (!c.sent) {
            EXPECT_EQ(page->tiles().size(), 1);
            EXPECT_EQ(project().TemplateList.size(), 1);
            continue;
        }
        // OnlyRemoveTemplate set to true means that the picture goes and the tools stay; false
        // removes the template together with its tools.
        EXPECT_EQ(sent[0].value("OnlyRemoveTemplate").toBool(), c.onlyPicture);
        EXPECT_EQ(sent[0].value("ImageSourcePath").toString(), path);
        EXPECT_TRUE(responder->storedFile(path).isEmpty());
        EXPECT_TRUE(page->tiles().isEmpty());
        EXPECT_TRUE(page->addPlaceholder()->isVisibleTo(page.get()));
        EXPECT_EQ(config->getProjectModel(), XEnum::ProjectModel::NewProject);
        EXPECT_TRUE(workspace->calls.contains("requestImageCapture()"));
        if (c.onlyPicture) {
            ASSERT_EQ(project().TemplateList.size(), 1);
            const XStruct::ElementData &element = project().TemplateList[0].ElementList[0];
            EXPECT_TRUE(element.SrcRawData.isEmpty());
            EXPECT_TRUE(element.SrcSavePath.isEmpty());
            // The MD5 outlives the picture: raw data and path are emptied, but the checksum and
            // the tools stay in the element.
            EXPECT_FALSE(element.SrcRawMd5.isEmpty());
            EXPECT_EQ(element.ToolDataList.size(), 1);
            EXPECT_TRUE(workspace->calls.contains("setHasTemplateImage(0)"));
        } else {
            EXPECT_TRUE(project().TemplateList.isEmpty());
        }
    }
}

TEST_F(DeletionTest, refusedOrUnansweredDeletionKeepsTileAndProject)
{
    registerWithTools({ toolOf("T1", 1) });
    // A copy and not a reference, so that the comparison at the end is with the values from before
    // the two attempts.
    const XStruct::ElementData before = project().TemplateList[0].ElementList[0];
    answer = [](const ModalRequest &) { return ButtonThird; };
    responder->setRefused("DeleteTemplateImage", 3, "busy");
    page->slotDeletePic(page->tiles().firstKey());
    EXPECT_EQ(boxes.last(), "删除模板失败");
    responder->setSilent("DeleteTemplateImage");
    // The second attempt takes its tile from the page again, which works because the refused one
    // left the tile in place.
    page->slotDeletePic(page->tiles().firstKey());
    EXPECT_EQ(boxes.last(), "删除模板超时");
    EXPECT_EQ(page->tiles().size(), 1);
    ASSERT_EQ(project().TemplateList.size(), 1);
    const XStruct::ElementData &after = project().TemplateList[0].ElementList[0];
    EXPECT_EQ(after.SrcRawData, before.SrcRawData);
    EXPECT_EQ(after.SrcSavePath, before.SrcSavePath);
    EXPECT_EQ(after.ToolDataList.size(), 1);
    EXPECT_FALSE(responder->storedFile(path).isEmpty());
    EXPECT_EQ(workspace->calls.last(), "showWaitingSpin(删除中,0)");
}

TEST_F(DeletionTest, switchReplacesOnlyThePictureAndKeepsTheTools)
{
    registerWithTools({ toolOf("T1", 1) });
    const QString uuid = project().TemplateList[0].Uuid;
    // The picture has the 4 × 2 pixels of the registered one, and its even grey of 0x80 comes out
    // as eight equal bytes, one per pixel.
    QPixmap picture(4, 2);
    picture.fill(QColor(0x80, 0x80, 0x80));
    // The checks follow without any wait, so the deletion and the new registration must both be
    // finished when the emit returns.
    Q_EMIT imagePage.relay.signalSwitchTemplateImageRequest(picture);
    const QList<QJsonObject> deleted = sensor->receivedWithOrder("DeleteTemplateImage");
    ASSERT_EQ(deleted.size(), 1);
    EXPECT_TRUE(deleted[0].value("OnlyRemoveTemplate").toBool());
    EXPECT_TRUE(boxes.isEmpty()) << "a switch asks nothing";
    ASSERT_EQ(project().TemplateList.size(), 1);
    EXPECT_EQ(project().TemplateList[0].Uuid, uuid);
    EXPECT_EQ(project().TemplateList[0].ElementList[0].ToolDataList.size(), 1);
    EXPECT_EQ(QByteArray::fromBase64(project().TemplateList[0].ElementList[0].SrcRawData.toLatin1()),
              QByteArray(8, '\x80'));
    EXPECT_EQ(page->tiles().size(), 1);
}

} // namespace
} // namespace kavrin::test
