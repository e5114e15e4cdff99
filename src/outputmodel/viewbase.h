// The shared base of the output view classes: each keeps one record of the output configuration.
#pragma once

namespace dravel::om {

// Writes the view's address to the debug log.
void logViewAccess(const void *view);

template<class View, class Data> class ViewBase
{
public:
    Data viewData() const
    {
        logViewAccess(static_cast<const View *>(this));
        return m_viewData;
    }
    void setViewData(const Data &data) { m_viewData = data; }
    // The record itself, for the pages that edit it in place; it lives as long as the view.
    Data &record() { return m_viewData; }

protected:
    Data m_viewData {};
};

} // namespace dravel::om
