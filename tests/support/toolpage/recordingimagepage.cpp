// The tool pages' image page for tests: the real view it can hold and the template picture.
#include "support/toolpage/recordingimagepage.h"

#include "imageview/roigraphicsview.h"
#include "model/configdata.h"

namespace kavrin::test {

RecordingImagePage::~RecordingImagePage()
{
    // The adapter's connections go before the view and the relay they join.
    m_realAdapter.reset();
    m_realView.reset();
}

void RecordingImagePage::setTemplatePicture(const QImage &picture)
{
    m_templatePicture = picture;
    if (m_realView)
        m_realView->setImage(templatePicture());
}

QImage RecordingImagePage::templatePicture() const
{
    if (!m_templatePicture.isNull())
        return m_templatePicture;
    QImage grey(m_pictureSize, QImage::Format_RGB32);
    grey.fill(QColor(96, 96, 96));
    return grey;
}

void RecordingImagePage::useRealView(std::shared_ptr<ConfigData> config)
{
    m_realAdapter.reset();
    m_realView = std::make_unique<RoiGraphicsView>(nullptr, m_pictureSize, std::move(config));
    m_realView->resize(m_pictureSize);
    m_realView->setImage(templatePicture());
    // As in the program, the view's signals come through the page's own relay.
    m_realAdapter = std::make_unique<RoiGraphicsViewAdapter>(m_realView.get(), &relay);
}

IToolRoiView *RecordingImagePage::imageView()
{
    if (!m_withView)
        return nullptr;
    if (m_realAdapter)
        return m_realAdapter.get();
    return &view;
}

XStruct::RoiDataList RecordingImagePage::rois()
{
    XStruct::RoiDataList list;
    if (IToolRoiView *shown = imageView())
        shown->getRoiDataList(list);
    return list;
}

void RecordingImagePage::setRois(const XStruct::RoiDataList &list)
{
    if (m_realAdapter)
        m_realAdapter->setRoiDataList(list);
    else
        view.rois = list;
}

OfflineImageInfo RecordingImagePage::selectedTemplateImage() const
{
    OfflineImageInfo image;
    if (m_templatePicture.isNull())
        return image;
    image.imageId = QStringLiteral("template.png");
    image.pixmap = QPixmap::fromImage(m_templatePicture);
    return image;
}

} // namespace kavrin::test
