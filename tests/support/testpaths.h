// Where the tests find the checkout's files and the build's outputs. The paths are written into one
// generated source only, so that no other test file compiles them in and a clone in another folder
// reuses what the compiler cache holds for every other file.
#pragma once

#include <QString>

namespace kavrin::test {

QString sourceDir(); // the checkout
QString binaryDir(); // the build tree
QString translationsDir(); // the built translator_*.qm files
QString lupdateProgram(); // Qt's lupdate, which the translation test runs

} // namespace kavrin::test
