#include "fieldcalc/transform/ui/point_library_dlgs.h"
#include "tests/support/sandbox.h"
#include "tests/support/widgets.h"

#include <QTableWidget>

#include <memory>

namespace fieldcalc {
namespace {

using support::Child;
using support::Click;
using support::TextOf;

using PointLibraryLosses = support::Sandbox;

QStringList Names(const QDialog& dialog)
{
    const auto& list = Child<QTableWidget>(dialog, "list");
    QStringList names;
    for (int row = 0; row < list.rowCount(); ++row) {
        names.append(list.item(row, 0)->text());
    }
    return names;
}

/// Each library shows every point of a file with empty lines, and its own file keeps them all.
TEST_F(PointLibraryLosses, ALibraryShowsAndKeepsEveryPointPastAnEmptyLine)
{
    const QString points = "A,30.1,114.1,5,a\n\nB,30.2,114.2,6,b\n \t\nC,30.3,114.3,7,c\n";
    const std::pair<const char*, std::function<std::unique_ptr<PointLibraryDlg>()>> libraries[] = {
        {"blh", [] { return std::make_unique<CLatLongLibraryDlg>(); }},
        {"dat", [] { return std::make_unique<CCoordLibraryDlg>(); }},
    };
    for (const auto& [extension, make] : libraries) {
        SCOPED_TRACE(extension);
        const QString own = WriteText(QString("own.") + extension, points);
        const QString imported = WriteText(QString("field.") + extension, "D,1,2,3,d\n\n\nE,4,5,6,e");
        const std::unique_ptr<PointLibraryDlg> library = make();
        library->SetLibraryFile(own);
        support::WithDialog([&] { (void)library->Pick(); },
                            [&](QDialog& dialog) {
                                EXPECT_EQ(Names(dialog), QStringList({"A", "B", "C"}));
                                support::Screenshot(dialog, QString("losses-point-library-") + extension);
                                support::WithDialog([&] { Click(dialog, "add"); },
                                                    [](QDialog& point) {
                                                        support::Type(point, "name", "F");
                                                        Click(point, "ok");
                                                    });
                                Click(dialog, "ok");
                            });
        EXPECT_EQ(TextOf(own), "A,30.1,114.1,5,a\r\nB,30.2,114.2,6,b\r\nC,30.3,114.3,7,c\r\nF,,,,\r\n");

        support::WithDialog([&] { (void)make()->Pick(); },
                            [&](QDialog& dialog) {
                                prompts.WillChoose(imported);
                                Click(dialog, "import");
                                EXPECT_EQ(Names(dialog), QStringList({"D", "E"}));
                            });
    }
}

} // namespace
} // namespace fieldcalc
