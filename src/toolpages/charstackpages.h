// The character identification page's three stack pages (settings, samples, area edit) and the interaction with the
// character boxes that each asks of the image page.
#pragma once

class CharIdentify;
class QStackedWidget;

class CharStackPages
{
public:
    enum Page { SettingPage = 0, SamplePage = 1, AreaEditPage = 2 };

    CharStackPages(CharIdentify &page, QStackedWidget *stack);

    // Shows a page with the interaction it asks for; the settings page tells its interaction only when announce.
    void show(int page, bool announce);
    // The interaction of the sample or area-edit page shown, told again; nothing on the settings page.
    void retell();
    int current() const;

private:
    void tellInteraction(bool roiSelectable, bool ocrSelectable, bool ocrMovable);

    CharIdentify &m_page;
    QStackedWidget *m_stack;
};
