#pragma once

#include "platform/format.h"

#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>
#include <cpl_vsi.h>
#include <map>
#include <stdexcept>
#include <vector>

namespace terrabook {

/// A cell of an .xlsx sheet as the file has it.
struct SheetCell {
    bool isNumber = false;
    QString value;          ///< the text, or the number as written
    QString numberFormat{}; ///< of a number, as the styles define it; empty for the general one

    /// What a spreadsheet shows for it, for the formats that our workbooks use.
    [[nodiscard]] QString Shown() const
    {
        if (isNumber && numberFormat == u"0.000") {
            return platform::Format("{:.3f}", value.toDouble());
        }
        return value;
    }
};

/// The cells of the workbook's sheets, row by row, read from its XML.
class SheetCells {
public:
    explicit SheetCells(const QString& path) : path_(path) { ReadNumberFormats(); }

    /// Sheets count from 1; missing cells are empty texts, and every row is as long as the longest.
    [[nodiscard]] std::vector<std::vector<SheetCell>> Rows(int sheet) const
    {
        QXmlStreamReader xml(Member(platform::Format("xl/worksheets/sheet{}.xml", sheet)));
        std::vector<std::vector<SheetCell>> rows;
        std::size_t columnCount = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) {
                continue;
            }
            if (xml.name() == u"row") {
                rows.resize(xml.attributes().value("r").toInt());
            } else if (xml.name() == u"c") {
                ReadCell(xml, rows.back());
                columnCount = std::max(columnCount, rows.back().size());
            }
        }
        for (auto& row : rows) {
            row.resize(columnCount);
        }
        return rows;
    }

    /// Each row's shown cells, joined by '|'.
    [[nodiscard]] QStringList ShownRows(int sheet) const
    {
        QStringList shown;
        for (const auto& row : Rows(sheet)) {
            QStringList cells;
            for (const SheetCell& cell : row) {
                cells.append(cell.Shown());
            }
            shown.append(cells.join(u'|'));
        }
        return shown;
    }

private:
    [[nodiscard]] QByteArray Member(const QString& name) const
    {
        const QByteArray path = platform::Format("/vsizip/{}/{}", path_, name).toUtf8();
        GByte* bytes = nullptr;
        vsi_l_offset size = 0;
        if (!VSIIngestFile(nullptr, path.constData(), &bytes, &size, -1)) {
            throw std::runtime_error("no member " + name.toStdString());
        }
        QByteArray member(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
        VSIFree(bytes);
        return member;
    }

    void ReadNumberFormats()
    {
        QXmlStreamReader xml(Member("xl/styles.xml"));
        std::map<int, QString> codes;
        bool inCellFormats = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == u"numFmt") {
                codes[xml.attributes().value("numFmtId").toInt()] =
                    xml.attributes().value("formatCode").toString();
            } else if (xml.name() == u"cellXfs") {
                inCellFormats = xml.isStartElement();
            } else if (inCellFormats && xml.isStartElement() && xml.name() == u"xf") {
                const auto code = codes.find(xml.attributes().value("numFmtId").toInt());
                styleFormats_.append(code != codes.end() ? code->second : QString());
            }
        }
    }

    void ReadCell(QXmlStreamReader& xml, std::vector<SheetCell>& row) const
    {
        const QString reference = xml.attributes().value("r").toString();
        int column = 0;
        for (const QChar letter : reference) {
            if (letter.isLetter()) {
                column = column * 26 + (letter.unicode() - u'A' + 1);
            }
        }
        SheetCell cell;
        cell.isNumber = !xml.attributes().hasAttribute("t");
        cell.numberFormat = styleFormats_.value(xml.attributes().value("s").toInt());
        while (xml.readNextStartElement()) {
            if (xml.name() == u"v" || xml.name() == u"t") {
                cell.value = xml.readElementText();
            } else if (xml.name() != u"is") {
                xml.skipCurrentElement();
            }
        }
        row.resize(std::max<std::size_t>(row.size(), column));
        row[column - 1] = cell;
    }

    QString path_;
    QStringList styleFormats_; ///< by style number
};

} // namespace terrabook
