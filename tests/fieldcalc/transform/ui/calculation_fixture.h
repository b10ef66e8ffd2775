#pragma once

#include "platform/numbers.h"
#include "tests/fieldcalc/app/ui/main_dialog_fixture.h"

#include <QTableWidget>

#include <array>

namespace fieldcalc {

/// FieldCalc with a job on Krassovsky's ellipsoid and the meridian 114°.
class CalculationFixture : public MainDialogFixture {
protected:
    using Triple = std::array<double, 3>;
    using Use = std::function<void(QDialog&)>;

    static constexpr char jobProjection[] = "+proj=tmerc +ellps=krass +lon_0=114 +x_0=500000";
    static constexpr int krassovskyRow = 0;
    static constexpr int wgs84Row = 2;

    CalculationFixture()
    {
        NewJob();
        Job().szdCenter = 114;
        EXPECT_TRUE(GetWorkspace().WriteJob());
        prompts.TakeTexts();
    }

    static void Confirm(QDialog& dialog) { support::Click(dialog, "ok"); }

    /// Presses a button that opens a further dialog.
    static void Press(QDialog& dialog, const QString& button, const Use& use)
    {
        support::WithDialog([&] { support::Click(dialog, button); }, use);
    }

    static double NumberIn(const QWidget& window, const QString& name)
    {
        return platform::ParseNumber(support::TextIn(window, name)).value();
    }

    static void TypeNumbers(const QWidget& window, const QStringList& names,
                            const std::vector<double>& values)
    {
        for (int i = 0; i < names.size(); ++i) {
            support::Type(window, names[i], platform::NumberText(values.at(i)));
        }
    }

    static QTableWidget& TableOf(const QDialog& dialog) { return support::Child<QTableWidget>(dialog, {}); }

    static double NumberAt(const QDialog& dialog, int row, int column)
    {
        return platform::ParseNumber(TableOf(dialog).item(row, column)->text()).value();
    }

    void Open(QDialog& dialog, const QString& path)
    {
        prompts.WillChoose(path);
        support::Click(dialog, "open");
    }

    /// The single-point page turns B, L and H on that ellipsoid into the expected x, y and h.
    void ExpectPageGives(int sourceRow, const Triple& source, const Triple& expected)
    {
        support::Choose(Window(), "sourceEllipsoid", sourceRow);
        support::Choose(Window(), "targetEllipsoid", krassovskyRow);
        TypeNumbers(Window(), {"sourceValue0", "sourceValue1", "sourceValue2"},
                    {source.begin(), source.end()});
        support::Click(Window(), "transformPoint");
        for (int i = 0; i < std::ssize(expected); ++i) {
            EXPECT_NEAR(NumberIn(Window(), "targetValue" + QString::number(i)), expected[i], 0.001) << i;
        }
    }
};

} // namespace fieldcalc
