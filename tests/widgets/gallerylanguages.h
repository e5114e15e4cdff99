// One gallery test per language, so that the languages of a long gallery render side by side:
//     class MyGallery : public kittest::LanguageGallery { };
//     TEST_P(MyGallery, rendersEverything) { const char *language = GetParam(); ... }
//     INSTANTIATE_TEST_SUITE_P(Languages, MyGallery, kittest::everyLanguage(), kittest::languageName);
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace kittest {

class LanguageGallery : public ::testing::TestWithParam<const char *>
{
};

inline auto everyLanguage()
{
    return ::testing::Values("zh", "en", "jp");
}

inline std::string languageName(const ::testing::TestParamInfo<const char *> &info)
{
    return info.param;
}

} // namespace kittest
