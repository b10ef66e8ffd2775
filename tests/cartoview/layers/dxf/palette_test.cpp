#include "cartoview/palette.h"

#include <gtest/gtest.h>
#include <set>

namespace cartoview {
namespace {

TEST(PaletteTest, RandomNumberPicksItsEntryButNeverTheLast)
{
    const std::pair<unsigned, QRgb> cases[] = {
        {0, 0xFFFFFF},   {1, 0xFF0000},   {4, 0x00FFFF},   {7, 0x000000},   {9, 0x969696},
        {11, 0xFFA3A3},  {22, 0xE55C00},  {47, 0xA39567},  {63, 0xD2E592},  {88, 0x2E7500},
        {115, 0x80CAA8}, {144, 0x00A8CA}, {169, 0x4A5575}, {196, 0x6700A3}, {220, 0xFF00D4},
        {249, 0x754A55}, {250, 0x7C7C7C}, {254, 0xE8E8E8}, {255, 0xFFFFFF}, {511, 0xFF0000},
    };
    for (const auto& entry : cases) {
        const CDefine_Map palette([&entry] { return entry.first; });
        EXPECT_EQ(palette.GetRandColor(), ToColorRef(QColor(entry.second))) << entry.first;
    }
}

TEST(PaletteTest, NewPalettesContinueOneSequence)
{
    std::set<ColorRef> colors;
    for (int i = 0; i < 20; ++i) {
        colors.insert(CDefine_Map().GetRandColor());
    }
    EXPECT_GT(colors.size(), 10U);
}

} // namespace
} // namespace cartoview
