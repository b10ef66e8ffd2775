#include "fieldcalc/app/ui/command_table.h"
#include "fieldcalc/engine/dms.h"
#include "fieldcalc/engine/ui/buttons.h"
#include "fieldcalc/engine/ui/log_rich_edit.h"
#include "fieldcalc/transform/file_transform.h"
#include "platform/desktop/language.h"
#include "tests/fieldcalc/app/ui/main_dialog_fixture.h"
#include "tests/fieldcalc/transform/site_job.h"
#include "tests/support/refused_threads.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <new>
#include <random>
#include <system_error>
#include <thread>

namespace fieldcalc {
namespace {

using support::Choose;
using support::Click;
using testing::ElementsAre;

constexpr char succeeded[] = "文件转换成功,请查看!";

/// WGS 84 points to the grid through seven parameters, on the file page.
class FileTransformFaults : public MainDialogFixture {
protected:
    void EnterSite(const QString& job)
    {
        NewJob(job);
        site::EnterParameters(Job());
        Job().nSevenPar = 1;
        Choose(Window(), "sourceEllipsoid", site::wgs84Row);
        Click(Window(), "sourceType1");
        Click(Window(), "targetType2");
        GetWorkspace().SetSourceFormat(FormatIndex("经纬度", "点名,纬度,经度,椭球高,"));
        GetWorkspace().SetTargetFormat(FormatIndex("平面", "点名,北方向X,东方向Y,水准高,"));
    }

    /// Of the format by that name, which is added unless the program has it from an earlier run.
    int FormatIndex(const QString& name, const QString& items)
    {
        const auto named = [&] {
            return std::ranges::find(GetWorkspace().FormatList(), name, &PointFileFormat::name);
        };
        if (named() == GetWorkspace().FormatList().end()) {
            EXPECT_TRUE(GetWorkspace().AddFormat({name, "txt", ',', "", items}));
        }
        return static_cast<int>(named() - GetWorkspace().FormatList().begin());
    }

    /// In dd.mmss, about the site's zone.
    static QString Points(int count)
    {
        std::mt19937 random(11);
        std::uniform_real_distribution<double> latitudes(20, 50);
        std::uniform_real_distribution<double> longitudes(111, 117);
        std::uniform_real_distribution<double> heights(0, 3000);
        std::string lines;
        for (int i = 0; i < count; ++i) {
            lines += fmt::format("P{},{:.10f},{:.10f},{:.4f}\r\n", i, DegreesToDms(latitudes(random)),
                                 DegreesToDms(longitudes(random)), heights(random));
        }
        return QString::fromStdString(lines);
    }
};

TEST_F(FileTransformFaults, WhereNoThreadCanStartTheFileIsTransformedAsOnOneThread)
{
    EnterSite("Site");
    const QString lines = Points(70'000); // a few blocks of lines for each thread
    const QString alone = Path("alone.txt");
    ASSERT_EQ(TransformFile(GetWorkspace(), WriteText("points.txt", lines), alone, {}, 1).outcome,
              FileTransformResult::Outcome::Written);

    QStringList messages;
    {
        const support::RefusedThreads refused;
        EXPECT_THROW(std::thread([] {}).join(), std::system_error) << "threads are refused";
        messages = TransformLines(lines);
    }

    EXPECT_THAT(messages, ElementsAre(succeeded));
    EXPECT_EQ(support::BytesOf(Path("result.txt")), support::BytesOf(alone));
    EXPECT_TRUE(Window().isVisible());
    support::Screenshot(Window(), "file-transform-without-threads");
}

TEST_F(FileTransformFaults, TwoRunsInAnEmptyProgramFolderGiveTheSameBytes)
{
    EXPECT_TRUE(QFileInfo::exists(platform::CurrentFolders().program + "ellipsoid.elp"))
        << "the first run publishes its table";
    const QString lines = Points(3000);
    EnterSite("First");
    ASSERT_THAT(TransformLines(lines), ElementsAre(succeeded));
    const QByteArray first = support::BytesOf(Path("result.txt"));

    Restart();
    EnterSite("Second");
    ASSERT_THAT(TransformLines(lines), ElementsAre(succeeded));
    EXPECT_EQ(support::BytesOf(Path("result.txt")), first);
}

TEST_F(FileTransformFaults, AButtonOrCommandThatThrowsEndsWithAMessageInTheWindowsLanguage)
{
    const std::unique_ptr<QPushButton> button(NewButton("转换", "failing", [] { throw std::bad_alloc(); }));
    button->click();
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("操作未能完成: 内存不足"));

    CommandTable table;
    table.Add(Command::NewJob, [](const CommandContext&) {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    });
    CLogRichEdit log;
    const CommandContext context{.workspace = GetWorkspace(), .window = &Window(), .log = log};
    table.Run(Command::NewJob, context);
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("操作未能完成: 系统无法再启动线程"));

    platform::SetStandardTextLanguage(platform::Language::English);
    table.Run(Command::NewJob, context);
    platform::SetStandardTextLanguage(platform::Language::Chinese);
    EXPECT_THAT(prompts.TakeTexts(),
                ElementsAre("The command could not be completed: the system cannot start another thread"));
    EXPECT_TRUE(Window().isVisible());
}

} // namespace
} // namespace fieldcalc
