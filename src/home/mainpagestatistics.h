// The home page's statistics read-outs: totals, NG counts and NG rates of the project and its current template.
#pragma once

#include "model/runstatistics.h"

#include <QString>
#include <QVector>

namespace Ui {
class MainPage;
}

// GUI thread.
class MainPageStatistics
{
public:
    explicit MainPageStatistics(Ui::MainPage &ui);

    // Every read-out shows "--".
    void clear();
    void show();
    void setProject(const ProjectRes &result);
    void setTemplate(const TemplateRes &result);

    // The statistics last received, shown again when another tool is selected.
    const QVector<ProjectRes> &last() const { return m_last; }
    void setLast(const QVector<ProjectRes> &statistics) { m_last = statistics; }
    void forgetLast() { m_last.clear(); }

    // The next page refresh keeps the read-outs; the one after clears them again.
    void keepOnNextRefresh() { m_keepOnRefresh = true; }
    // Before a refresh rebuilds the cards: unless the read-outs are to be kept this once, the statistics last received
    // are forgotten with them, so that selecting the first new card draws no figure of the project as it ran before.
    void refreshStarts();
    // The refresh's share: clears the read-outs unless they are to be kept this once.
    void refreshed();

private:
    Ui::MainPage &ui;
    // Project total, NG, NG rate; template total, NG, NG rate.
    QString m_texts[6];
    QVector<ProjectRes> m_last;
    bool m_keepOnRefresh = false;
};
