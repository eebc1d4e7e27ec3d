// The UI tests run inside one QApplication on the platform the environment
// names (offscreen under CTest). Listing the tests, as CTest does to find
// them, needs no platform and starts none.

#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
