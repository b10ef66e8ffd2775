#include "tests/support/damaged_copies.h"

#include "tests/support/sandbox.h"

#include <QFile>

#include <array>
#include <random>

namespace support {
namespace {

enum class Damage { Cut, RandomBytes, ExtremeField, AbsurdNumber, LostPiece, RepeatedPiece, Count };

QByteArray Damaged(QByteArray bytes, Damage damage, std::mt19937& random)
{
    // As little-endian fields: -1, the largest and the smallest int32, zero, and a NaN.
    static const std::array extremeFields{QByteArray::fromHex("ffffffff"), QByteArray::fromHex("ffffff7f"),
                                          QByteArray::fromHex("00000080"), QByteArray(8, '\0'),
                                          QByteArray::fromHex("000000000000f87f")};
    static const std::array absurdNumbers{"2147483647", "99999999999999999999", "-", "e300", "nan"};

    // Every other hit is in the first bytes, where the counts and sizes are.
    constexpr qsizetype headerSize = 256;
    const qsizetype reach = random() % 2 == 0 ? std::min(bytes.size(), headerSize) : bytes.size();
    const qsizetype at = random() % reach;
    const qsizetype length = 1 + random() % 32;

    switch (damage) {
    case Damage::RandomBytes:
        for (int i = 0; i < 4; ++i) {
            bytes[random() % reach] = static_cast<char>(random());
        }
        return bytes;
    case Damage::ExtremeField: {
        const QByteArray& field = extremeFields[random() % extremeFields.size()];
        return bytes.replace(at - at % 4, field.size(), field);
    }
    case Damage::AbsurdNumber:
        return bytes.insert(at, absurdNumbers[random() % absurdNumbers.size()]);
    case Damage::LostPiece:
        return bytes.remove(at, length);
    case Damage::RepeatedPiece:
        return bytes.insert(at, bytes.mid(at, length));
    default:
        return bytes.left(at);
    }
}

void Overwrite(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
}

} // namespace

void ForEachDamagedCopy(const QByteArray& valid, const std::function<void(const QByteArray&)>& read,
                        int count)
{
    ASSERT_FALSE(valid.isEmpty());
    std::mt19937 random;
    for (int copy = 0; copy < count; ++copy) {
        SCOPED_TRACE(testing::Message() << "damaged copy " << copy);
        const auto damage = static_cast<Damage>(copy % static_cast<int>(Damage::Count));
        read(copy == 0 ? QByteArray() : Damaged(valid, damage, random));
    }
}

void ForEachDamagedFile(const QString& path, const std::function<void()>& read, int count)
{
    const QByteArray valid = BytesOf(path);
    const auto readCopy = [&](const QByteArray& copy) {
        Overwrite(path, copy);
        read();
    };
    ForEachDamagedCopy(valid, readCopy, count);
    Overwrite(path, valid);
}

} // namespace support
