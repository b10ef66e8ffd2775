#include "cartoview/dxf_text.h"

#include "platform/cp936.h"

#include <algorithm>

namespace cartoview {
namespace {

constexpr char16_t caretOffset = 0x40; // ^I is the character 'I' - 0x40, a tab

bool IsHexDigit(QChar digit)
{
    return (digit >= u'0' && digit <= u'9') || (digit.toUpper() >= u'A' && digit.toUpper() <= u'F');
}

/// Reads the content from one position on, and writes what it shows.
class ContentReader {
public:
    explicit ContentReader(QStringView content) : content_(content) { text_.reserve(content.size()); }

    QString Read() &&
    {
        while (at_ < content_.size()) {
            ReadOne();
        }
        return std::move(text_);
    }

private:
    [[nodiscard]] QChar At(qsizetype offset) const
    {
        return at_ + offset < content_.size() ? content_[at_ + offset] : QChar();
    }

    void Take(QChar shown, qsizetype length)
    {
        text_ += shown;
        at_ += length;
    }

    void ReadOne()
    {
        const QChar first = At(0);
        if (first == u'\\') {
            ReadCommand();
        } else if (first == u'{' || first == u'}') {
            ++at_;
        } else if (first == u'^') {
            ReadCaret();
        } else if (first == u'%' && At(1) == u'%' && ReadSpecialCharacter()) {
            return;
        } else {
            Take(first, 1);
        }
    }

    void ReadCaret()
    {
        const char16_t next = At(1).toUpper().unicode();
        if (next == u' ') {
            Take(u'^', 2);
        } else if (next >= caretOffset && next < caretOffset + 0x20) {
            Take(QChar(next - caretOffset), 2);
        } else {
            Take(u'^', 1);
        }
    }

    /// %%c, %%d and %%p; false for any other text.
    bool ReadSpecialCharacter()
    {
        switch (At(2).toLower().unicode()) {
        case u'c':
            Take(u'\u2300', 3);
            return true;
        case u'd':
            Take(u'°', 3);
            return true;
        case u'p':
            Take(u'±', 3);
            return true;
        default:
            return false;
        }
    }

    void ReadCommand()
    {
        const QChar letter = At(1);
        switch (letter.unicode()) {
        case u'\\':
        case u'{':
        case u'}':
            Take(letter, 2);
            return;
        case u'P':
            Take(u'\n', 2);
            return;
        case u'~':
        case u'N':
            Take(u' ', 2);
            return;
        case u'L':
        case u'l':
        case u'O':
        case u'o':
        case u'K':
        case u'k':
        case u'X':
            at_ += 2;
            return;
        case u'U':
            ReadUnicode();
            return;
        default:
            ReadArgumentCommand(letter);
        }
    }

    /// \U+XXXX, four hexadecimal digits.
    void ReadUnicode()
    {
        constexpr qsizetype digitCount = 4;
        const QStringView digits = content_.mid(at_ + 3, digitCount);
        const bool isCode = At(2) == u'+' && digits.size() == digitCount &&
                            std::ranges::all_of(digits, [](QChar digit) { return IsHexDigit(digit); });
        if (isCode) {
            Take(QChar(static_cast<char16_t>(digits.toUInt(nullptr, 16))), 3 + digitCount);
        } else {
            Take(u'\\', 1);
        }
    }

    /// A command whose argument ends in ';'. A stacked fraction shows its parts, the rest nothing.
    void ReadArgumentCommand(QChar letter)
    {
        const qsizetype end = content_.indexOf(u';', at_ + 2);
        if (!letter.isLetter() || end < 0) {
            Take(u'\\', 1);
            return;
        }
        if (letter == u'S') {
            for (const QChar character : content_.sliced(at_ + 2, end - at_ - 2)) {
                text_ += character == u'^' || character == u'#' ? QChar(u'/') : character;
            }
        }
        at_ = end + 1;
    }

    QStringView content_;
    qsizetype at_ = 0;
    QString text_;
};

} // namespace

DxfMTextContent MTextContentOf(QStringView text)
{
    DxfMTextContent result;
    QString& content = result.content;
    content.reserve(text.size() + text.size() / 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar character = text[i];
        if (character.isSurrogate()) {
            i += character.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 1 : 0;
            character = QChar::ReplacementCharacter;
            result.lostCharacter = true;
        }
        switch (character.unicode()) {
        case u'\\':
            content += u"\\\\";
            // Readers that decode \U+XXXX before the rest would take the second backslash for its start.
            if (text.sliced(i + 1).startsWith(u"U+")) {
                content += u"{}";
            }
            break;
        case u'{':
        case u'}':
            content += u'\\';
            content += character;
            break;
        case u'^':
            content += u"^ ";
            break;
        case u'%':
            if (content.endsWith(u'%')) {
                content += u"{}";
            }
            content += character;
            break;
        default:
            if (platform::HasCp936Code(character)) {
                content += character;
            } else {
                content += QString::asprintf("\\U+%04X", character.unicode());
            }
        }
    }
    return result;
}

QString PlainTextOf(QStringView content)
{
    return ContentReader(content).Read();
}

} // namespace cartoview
