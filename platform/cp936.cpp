#include "platform/cp936.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iconv.h>
#include <limits>
#include <vector>

namespace platform {
namespace {

constexpr unsigned firstNonAscii = 0x80;
constexpr unsigned lastSingleByte = 0xFF;

/// A code is a single byte, or a first byte times 256 plus a second byte.
class CodeTable {
public:
    CodeTable()
    {
        AddStandardCharacters();
        AddUserDefinedCharacters();
    }

    /// Both give 0 for what has no counterpart.
    [[nodiscard]] char16_t CharacterOf(unsigned code) const { return characters_[code]; }
    [[nodiscard]] unsigned CodeOf(char16_t character) const { return codes_[character]; }

    [[nodiscard]] bool IsUserDefined(char16_t character) const
    {
        return character >= firstUserDefined && character < userDefinedEnd_;
    }

private:
    void Add(unsigned code, char16_t character)
    {
        characters_[code] = character;
        codes_[character] = static_cast<std::uint16_t>(code);
    }

    void AddStandardCharacters()
    {
        iconv_t converter = iconv_open("UTF-16LE", "CP936");
        if (reinterpret_cast<std::intptr_t>(converter) == -1) {
            qFatal("The C library has no converter for code page 936");
        }
        for (unsigned code = 0x8140; code <= 0xFEFE; ++code) {
            std::array<char, 2> input{static_cast<char>(code >> 8), static_cast<char>(code)};
            std::array<char, 2> output{};
            char* in = input.data();
            char* out = output.data();
            std::size_t inLeft = input.size();
            std::size_t outLeft = output.size();
            if (iconv(converter, &in, &inLeft, &out, &outLeft) == 0) {
                Add(code, qFromLittleEndian<quint16>(output.data()));
            }
        }
        iconv_close(converter);
        Add(0x80, u'€');
    }

    /// Rare characters of place names are kept in these areas; they must survive loading and saving.
    void AddUserDefinedCharacters()
    {
        struct Area {
            unsigned firstRow, lastRow, firstCell, lastCell;
        };
        char16_t character = firstUserDefined;
        for (const Area area :
             {Area{0xAA, 0xAF, 0xA1, 0xFE}, {0xF8, 0xFE, 0xA1, 0xFE}, {0xA1, 0xA7, 0x40, 0xA0}}) {
            for (unsigned row = area.firstRow; row <= area.lastRow; ++row) {
                for (unsigned cell = area.firstCell; cell <= area.lastCell; ++cell) {
                    if (cell != 0x7F) {
                        Add(row << 8 | cell, character++);
                    }
                }
            }
        }
        userDefinedEnd_ = character;
    }

    static constexpr char16_t firstUserDefined = 0xE000;
    char16_t userDefinedEnd_ = firstUserDefined;

    std::vector<char16_t> characters_ = std::vector<char16_t>(0x10000);
    std::vector<std::uint16_t> codes_ = std::vector<std::uint16_t>(0x10000);
};

const CodeTable& Table()
{
    static const CodeTable table;
    return table;
}

unsigned CodeOf(char16_t character)
{
    if (character < firstNonAscii) {
        return character;
    }
    const unsigned code = Table().CodeOf(character);
    return code != 0 ? code : '?';
}

QString PaddingFor(const QString& text, qsizetype width)
{
    return QString(std::max<qsizetype>(0, width - EncodeCp936(text).size()), u' ');
}

/// `isStandardOnly` leaves out the user-defined characters and the bytes that begin no character, which
/// otherwise become U+FFFD.
template <bool isStandardOnly>
QString Decode(QByteArrayView bytes)
{
    const auto isKept = [](char16_t character) {
        return character != 0 && !(isStandardOnly && Table().IsUserDefined(character));
    };
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const unsigned first = static_cast<std::uint8_t>(bytes[i]);
        if (first < firstNonAscii) {
            *out++ = QChar(first);
            continue;
        }
        const unsigned second = i + 1 < bytes.size() ? static_cast<std::uint8_t>(bytes[i + 1]) : 0;
        if (const char16_t pair = Table().CharacterOf(first << 8 | second); isKept(pair)) {
            *out++ = pair;
            ++i;
        } else if (const char16_t single = Table().CharacterOf(first); isKept(single)) {
            *out++ = single;
        } else if (!isStandardOnly) {
            *out++ = QChar::ReplacementCharacter;
        }
    }
    text.truncate(out - text.constData());
    return text;
}

} // namespace

QString DecodeCp936(QByteArrayView bytes)
{
    return Decode<false>(bytes);
}

QString DecodeStandardCp936(QByteArrayView bytes)
{
    return Decode<true>(bytes);
}

bool IsStandardCp936(QByteArrayView bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const unsigned first = static_cast<std::uint8_t>(bytes[i]);
        if (first < firstNonAscii) {
            continue;
        }
        if (i + 1 == bytes.size()) {
            return first != lastSingleByte;
        }
        const unsigned second = static_cast<std::uint8_t>(bytes[i + 1]);
        if (const char16_t pair = Table().CharacterOf(first << 8 | second);
            pair != 0 && !Table().IsUserDefined(pair)) {
            ++i;
        } else if (Table().CharacterOf(first) == 0) {
            return false;
        }
    }
    return true;
}

bool HasCp936Code(QChar character)
{
    return character.unicode() < firstNonAscii || Table().CodeOf(character.unicode()) != 0;
}

QByteArray EncodeCp936(QStringView text)
{
    return EncodeCp936(text, std::numeric_limits<qsizetype>::max());
}

QByteArray EncodeCp936(QStringView text, qsizetype maxBytes)
{
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    char* out = bytes.data();
    qsizetype size = 0;
    for (const QChar character : text) {
        if (character.isLowSurrogate()) {
            continue; // its first half has become the '?'
        }
        const unsigned code = CodeOf(character.unicode());
        const bool isPair = code > lastSingleByte;
        if (size + (isPair ? 2 : 1) > maxBytes) {
            break;
        }
        if (isPair) {
            out[size++] = static_cast<char>(code >> 8);
        }
        out[size++] = static_cast<char>(code);
    }
    bytes.truncate(size);
    return bytes;
}

QString AlignRight(const QString& text, qsizetype width)
{
    return PaddingFor(text, width) + text;
}

QString AlignLeft(const QString& text, qsizetype width)
{
    return text + PaddingFor(text, width);
}

} // namespace platform
