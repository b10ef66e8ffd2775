#include "usbferry/packet.h"

#include "tests/support/damaged_copies.h"
#include "tests/support/printers.h"
#include "tests/usbferry/field_controller.h"

#include <QtEndian>

#include <gmock/gmock.h>

namespace usbferry {
namespace {

QByteArray WithLength(QByteArray packet, std::uint32_t length)
{
    qToLittleEndian(length, packet.data() + 9);
    return packet;
}

std::vector<UsbFileEntry> EntriesOf(const QByteArray& packet)
{
    return std::get<reply::FileList>(ParseReply(packet)).entries;
}

// The check bytes are from Python's binascii.crc_hqx with mirrored bits.
TEST(Packet, RequestsAreLaidOutAsTheDeviceExpects)
{
    EXPECT_EQ(BuildRequest({CommandKind::Hello}).toHex(), "2456494900000000ff13000000d1a20000240d");
    EXPECT_EQ(BuildRequest({CommandKind::List}).toHex(), "245649490000000071130000003c490000240d");
    EXPECT_EQ(BuildRequest({CommandKind::Copy, "ABC.TXT"}).sliced(8, 13).toHex(),
              "371b0000004142432e54585400");
    EXPECT_EQ(BuildRequest({CommandKind::Delete, "$"}).sliced(8, 7).toHex(), "73150000002400");
}

TEST(Packet, PairsOfDollarsAreTakenFromTheLeft)
{
    EXPECT_EQ(UnstuffBlock("$$VII a$b $$$ $$$$ $"), "$VII a$b $$ $$ $");
}

TEST(Packet, AListEndsAtAnEmptyNameOrACutEntry)
{
    const QByteArray first = ListEntry("A", 0xF000'0000);
    const QByteArray second = ListEntry("B", 2);
    EXPECT_EQ(EntriesOf(ListPacket(first + second)).size(), 2U);

    for (const QByteArray& rest : {'\0' + second, second.chopped(1), QByteArray("no end")}) {
        EXPECT_THAT(EntriesOf(ListPacket(first + rest)),
                    testing::ElementsAre(testing::FieldsAre("A", 0xF000'0000, fileTime)));
    }
}

TEST(Packet, ContentMustLieInsideTheBlock)
{
    const QByteArray data = DataPacket(989, QByteArray(989, 'd'));
    EXPECT_EQ(std::get<reply::FileData>(ParseReply(data.first(1018))).bytes, QByteArray(989, 'd'));

    for (const QByteArray& packet : {data, ListPacket(QByteArray(989, 'e'))}) {
        for (const std::uint32_t length : {0U, 34U, 1031U, 0xFFFF'FFFFU}) {
            EXPECT_TRUE(std::holds_alternative<reply::Ignored>(ParseReply(WithLength(packet, length))));
        }
        EXPECT_TRUE(std::holds_alternative<reply::Ignored>(ParseReply(packet.first(1017))));
    }
}

TEST(Packet, DamagedBlocksYieldNoMoreThanTheyHold)
{
    for (const QByteArray& packet :
         {DataPacket(5, "a$$bc"), ListPacket(ListEntry("A", 1) + ListEntry("B", 2)),
          DevicePacket(3, QByteArray(36, 'h'))}) {
        support::ForEachDamagedCopy(packet, [](const QByteArray& damaged) {
            const Reply parsed = ParseReply(UnstuffBlock(damaged));
            if (const auto* data = std::get_if<reply::FileData>(&parsed)) {
                EXPECT_LE(data->bytes.size(), damaged.size() - 29);
            }
        });
    }
}

} // namespace
} // namespace usbferry
