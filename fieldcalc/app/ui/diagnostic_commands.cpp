#include "fieldcalc/app/ui/diagnostic_commands.h"

#include "fieldcalc/app/projection_self_test.h"
#include "geodesy/angles.h"
#include "platform/environment.h"
#include "platform/format.h"
#include "platform/output_file.h"

namespace fieldcalc {
namespace {

void OnProjectionSelfTest(const CommandContext& /*context*/)
{
    const RoundTrip last = RunProjectionSelfTest().back();
    platform::ShowMessage(platform::Format("{:.4f},{:.4f},{:.4f},{:.4f}", last.projected.east,
                                           last.projected.north, geodesy::Degrees(last.returned.latitude),
                                           geodesy::Degrees(last.returned.longitude)));
}

void OnWriteTestFile(const CommandContext& /*context*/)
{
    constexpr int lineCount = 20;
    const QStringList lines(lineCount, "558040.34 435020.45");
    if (platform::WriteLines(platform::CurrentFolders().program + "dd.txt", lines)) {
        platform::ShowMessage("写文件成功!");
    } else {
        platform::ShowError("写文件失败!");
    }
}

} // namespace

void AddDiagnosticCommands(CommandTable& table)
{
    table.AddForJob(Command::JobCheck, [](const CommandContext&) {});
    table.Add(Command::ProjectionSelfTest, OnProjectionSelfTest);
    table.Add(Command::WriteTestFile, OnWriteTestFile);
}

} // namespace fieldcalc
