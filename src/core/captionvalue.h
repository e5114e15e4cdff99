// A caption and its value on one line, joined as the language of the moment joins them: "得分: 0.93" in Chinese,
// "Score: 0.93" in English, 「スコア：0.93」 in Japanese. Any thread, once the translations are installed.
#pragma once

#include <QString>

namespace CaptionValue {

QString joined(const QString &caption, const QString &value);
// As joined, where the Chinese puts no space after the colon ("通讯结果:OK"); the same in the other languages.
QString joinedTightly(const QString &caption, const QString &value);
// What stands between a caption and the values that follow it.
QString separator();

} // namespace CaptionValue
