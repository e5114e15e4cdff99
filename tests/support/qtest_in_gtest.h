// Makes Qt Test's checks (QVERIFY, QCOMPARE and the QTRY_ forms built on them)
// fail the running GoogleTest case. Outside QTest::qExec a failed Qt check only
// returns from the function, which GoogleTest would count as a pass.
// Force-included into every test program.
#pragma once

#include <gtest/gtest.h>

#include <QtTest/qtestcase.h>

#undef QVERIFY
#define QVERIFY(statement)                                                                                             \
    ASSERT_TRUE(QTest::qVerify(static_cast<bool>(statement), #statement, "", __FILE__, __LINE__))                      \
        << "QVERIFY(" #statement ")"

#undef QVERIFY2
#define QVERIFY2(statement, description)                                                                               \
    ASSERT_TRUE(QTest::qVerify(static_cast<bool>(statement), #statement, description, __FILE__, __LINE__))             \
        << "QVERIFY2(" #statement "): " << (description)

#undef QCOMPARE
#define QCOMPARE(actual, expected)                                                                                     \
    ASSERT_TRUE(QTest::qCompare(actual, expected, #actual, #expected, __FILE__, __LINE__))                             \
        << "QCOMPARE(" #actual ", " #expected ")"
