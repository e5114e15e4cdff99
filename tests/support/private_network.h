// Guard for tests that bind the sensor's ports or broadcast: they must run in
// a private network namespace that holds nothing but loopback.
#pragma once

#include "support/netns_check.h"

#include <gtest/gtest.h>

// First statement of every test that opens a sensor port or broadcasts.
#define KAVRIN_REQUIRE_PRIVATE_NETWORK()                                                                               \
    ASSERT_TRUE(::kavrin::test::inPrivateNetwork())                                                                    \
        << "this test opens sensor ports and must run in a private network namespace "                                 \
           "(scripts/test or tests/support/netns-each); refusing to run on a real network"
