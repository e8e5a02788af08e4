/*
 * Plain test entry point that gives Qt a runtime folder first.
 */
#include <gtest/gtest.h>

#include "common/runtime_dir.h"

int main(int argc, char** argv) {
    kt::test::EnsureRuntimeDir();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
