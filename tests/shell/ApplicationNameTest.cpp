#include <gtest/gtest.h>

#include "shell/IconPlacement.h"
#include "shell/framework/ApplicationName.h"

namespace {

// The message box is captioned with the executable's name: whatever the
// file is called, less its folders and its extension.
TEST(ApplicationName, IsTheExecutablesFileNameWithoutExtension) {
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"C:\\Program Files\\Mondrel\\NewMondrel.exe", L"NewMondrel"},
        {L"Z:\\tmp\\Other.exe", L"Other"},
        {L"C:\\tools.v2\\calc", L"calc"},
        {L"C:\\a\\b.c.exe", L"b.c"},
        {L"NewMondrel.exe", L"NewMondrel"},
        {L"D:NewMondrel.exe", L"NewMondrel"},
        {L"/opt/mondrel/NewMondrel.exe", L"NewMondrel"},
    };
    for (const auto& [path, name] : cases) EXPECT_EQ(ApplicationNameFromPath(path), name);
}

// While minimised the icon is centred, halves truncated toward zero.
TEST(IconPlacement, CentresTruncatingTowardZero) {
    EXPECT_EQ(CentredIconOrigin(160, 100, 32, 32).x, 64);
    EXPECT_EQ(CentredIconOrigin(160, 100, 32, 32).y, 34);
    EXPECT_EQ(CentredIconOrigin(20, 100, 32, 32).x, -5);
    EXPECT_EQ(CentredIconOrigin(0, 0, 32, 32).y, -15);
}

}  // namespace
