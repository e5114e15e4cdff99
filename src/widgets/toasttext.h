// The text of a toast, made again in the new language when the language changes while the toast shows.
#pragma once

#include <QMetaType>
#include <QString>

#include <functional>
#include <type_traits>
#include <utility>

class ToastText
{
public:
    ToastText()
        : ToastText(QString())
    { }

    // A text that stays as it is in every language, such as one a sensor sent or one already put together.
    ToastText(const QString &fixed)
        : m_make([fixed] { return fixed; })
    { }

    // A text that make puts together, in the language of the moment: [] { return tr("..."); }
    template<typename Make, typename = std::enable_if_t<std::is_invocable_r_v<QString, const Make &>>>
    ToastText(Make make)
        : m_make(std::move(make))
    { }

    QString text() const { return m_make(); }

private:
    std::function<QString()> m_make;
};

// Toasts travel in signals, queued ones and those a test records included.
Q_DECLARE_METATYPE(ToastText)
