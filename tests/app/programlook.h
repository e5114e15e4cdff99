// The look the program starts with, for whole-program tests: its style sheet and its built translations, taken
// away again, with the language set back to Chinese, when it goes out of scope.
#pragma once

#include "app/appresources.h"
#include "builttranslations.h"
#include "model/commondata.h"
#include "widgets/controllook.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>

namespace kavrin::test {

class ProgramLook
{
public:
    ProgramLook()
    {
        initAppResources();
        QFile style(QStringLiteral(":/style/resources/style/stylesheet.qss"));
        EXPECT_TRUE(style.open(QIODevice::ReadOnly));
        qApp->setStyleSheet(QString::fromUtf8(style.readAll()));
        controllook::install(*qApp);
    }
    ~ProgramLook()
    {
        qApp->setStyleSheet(QString());
        CommonData::instance().setLanguageIndex(0);
    }
    ProgramLook(const ProgramLook &) = delete;
    ProgramLook &operator=(const ProgramLook &) = delete;

private:
    BuiltTranslations m_translations;
};

} // namespace kavrin::test
