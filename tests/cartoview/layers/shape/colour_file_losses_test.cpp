#include "cartoview/shape_fill_colors.h"
#include "cartoview/sql.h"
#include "platform/cp936.h"
#include "platform/desktop/native_prompts.h"
#include "platform/output_file.h"
#include "tests/cartoview/layers/shape/shape_fixture.h"
#include "tests/support/damaged_copies.h"
#include "tests/support/widgets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <chrono>

namespace cartoview {
namespace {

using testing::IsEmpty;

/// Polygons with a name of their own and one of a few numbers.
ShapeContents Parcels(int count)
{
    ShapeContents contents{.rows = {}, .fields = {{"名称"}, {"编号", OFTInteger}}};
    for (int parcel = 0; parcel < count; ++parcel) {
        const double west = parcel % 100 * 4;
        const double south = parcel / 100 * 3;
        contents.rows.push_back({BoxWkt(west, south, west + 3, south + 2),
                                 {QString("地块%1").arg(parcel), QString::number(parcel % 7)}});
    }
    return contents;
}

/// The colour file writer, another process.
class Writer {
public:
    explicit Writer(const QStringList& arguments)
    {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The test's own locales, read while a system library starts, would leave glibc's names of them.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("LOCPATH");
        process_.setProcessEnvironment(environment);
        process_.start(QCoreApplication::applicationDirPath() + "/colour_file_writer", arguments);
    }
    ~Writer()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }
    Q_DISABLE_COPY_MOVE(Writer)

    /// Until it is inside its write.
    bool WaitUntilWriting()
    {
        while (!output_.contains("writing\n")) {
            if (!process_.waitForReadyRead(60'000)) {
                return false;
            }
            output_ += process_.readAllStandardOutput();
        }
        return true;
    }

    void Kill()
    {
        process_.kill();
        process_.waitForFinished();
    }

    /// Its exit code, or -1 where it did not end by itself.
    int Finish()
    {
        process_.waitForFinished(60'000);
        output_ += process_.readAllStandardOutput();
        return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
    }

    [[nodiscard]] QStringList Lines() const
    {
        return QString::fromUtf8(output_).split(u'\n', Qt::SkipEmptyParts);
    }

private:
    QProcess process_;
    QByteArray output_;
};

class ColourFileLosses : public ShapeFixture {
protected:
    void MakeParcels(int count)
    {
        item = WriteShapes("parcels.shp", Parcels(count));
        colors = Path("parcels.shc");
    }

    CShapeConfigFillColor& Colors() { return Layer().GetShapeConfigFillColor(); }

    /// Chooses the numbers, and gives the first of them a colour of the user's.
    void Choose()
    {
        ASSERT_TRUE(Show(item));
        ASSERT_TRUE(Colors().SetConfigFiledIndex(1));
        ASSERT_TRUE(Colors().SetFiledColor(0, chosenColor));
        RemoveLayer();
    }

    /// Every table's rows, columns joined by "|".
    QStringList Contents() const
    {
        CSqlDatabase database;
        database.open(colors.toUtf8());
        QStringList rows;
        QList<QByteArray> tables;
        for (CSqlQuery table = database.execQuery("select name from sqlite_master order by name;");
             !table.eof(); table.nextRow()) {
            tables.append(table.getStringField(0));
        }
        for (const QByteArray& table : tables) {
            for (const QString& row : RowsOf(database, "select * from [" + table + "];")) {
                rows.append(platform::DecodeCp936(table) + u'|' + row);
            }
        }
        return rows;
    }

    /// Of the tables that have rows.
    QStringList TableNames() const
    {
        QStringList names;
        for (const QString& row : Contents()) {
            names.append(row.section(u'|', 0, 0));
        }
        names.removeDuplicates();
        return names;
    }

    QString IntegrityOf() const
    {
        CSqlDatabase database;
        database.open(colors.toUtf8());
        return QString::fromUtf8(database.execQuery("pragma integrity_check;").getStringField(0));
    }

    bool HasJournal() const { return QFile::exists(colors + "-journal"); }

    /// Leaves a hot journal beside the colour file.
    void KillAWriterInsideItsWrite()
    {
        {
            Writer writer({"hold", colors, "-1"});
            ASSERT_TRUE(writer.WaitUntilWriting());
            writer.Kill();
        }
        ASSERT_TRUE(HasJournal());
    }

    static constexpr FillColor chosenColor = 12345;
    MapConfigItem item;
    QString colors;
};

TEST_F(ColourFileLosses, AHotJournalOfAKilledWriterIsRolledBackAndTheChoicesKept)
{
    MakeParcels(300);
    Choose();
    const qint64 committedSize = QFileInfo(colors).size();
    ASSERT_NO_FATAL_FAILURE(KillAWriterInsideItsWrite());
    ASSERT_GT(QFileInfo(colors).size(), committedSize) << "pages of the write reached the file";

    ASSERT_TRUE(Show(item));
    EXPECT_EQ(Colors().GetConfigFiledIndex(), 1);
    EXPECT_EQ(Colors().GetFiledColor(0).color, chosenColor);
    EXPECT_EQ(Colors().GetFiledColorCount(), 7);
    RemoveLayer();
    EXPECT_FALSE(HasJournal());
    EXPECT_EQ(IntegrityOf(), "ok");
    EXPECT_THAT(prompts.TakeTexts(), IsEmpty());
}

TEST_F(ColourFileLosses, AJournalWhoseFileIsGoneIsNotPlayedIntoANewOne)
{
    MakeParcels(300);
    Choose();
    ASSERT_NO_FATAL_FAILURE(KillAWriterInsideItsWrite());
    ASSERT_TRUE(QFile::remove(colors));

    ASSERT_TRUE(Show(item));
    EXPECT_EQ(Colors().GetConfigFiledIndex(), CShapeConfigFillColor::noField);
    RemoveLayer();
    EXPECT_FALSE(HasJournal());
    EXPECT_EQ(IntegrityOf(), "ok");
    EXPECT_EQ(TableNames(), QStringList({"0", "1", "ColorConfig", "FiledConfig"}));
    EXPECT_THAT(prompts.TakeTexts(), IsEmpty());
}

TEST_F(ColourFileLosses, AWriterInsideItsWriteIsWaitedForAndItsCommitKept)
{
    MakeParcels(300);
    Choose();
    Writer writer({"hold", colors, "300"});
    ASSERT_TRUE(writer.WaitUntilWriting());

    ASSERT_TRUE(Show(item));
    EXPECT_EQ(writer.Finish(), 0);
    EXPECT_THAT(writer.Lines(), testing::ElementsAre("writing", "committed"));
    EXPECT_EQ(Colors().GetConfigFiledIndex(), 0) << "the writer's choice";
    EXPECT_EQ(Colors().GetFiledColorCount(), 300 + 20'000);
    EXPECT_EQ(Colors().GetFiledColor(0).color, 7);
    RemoveLayer();
    EXPECT_EQ(IntegrityOf(), "ok");
    EXPECT_THAT(prompts.TakeTexts(), IsEmpty());
}

TEST_F(ColourFileLosses, AKilledImportLeavesTheCommittedFileWhole)
{
    constexpr int parcels = 6'000;
    MakeParcels(parcels);
    Choose();
    QStringList lines{"名称,编号,R,G,B"};
    for (int parcel = 0; parcel < parcels; ++parcel) {
        lines.append(QString("地块%1,%2,255,255,255").arg(parcel).arg(parcel % 7));
    }
    const QString imports = Path("colours.csv");
    ASSERT_TRUE(platform::WriteLines(imports, lines));
    {
        // A cache this small spills the import's pages into the file long before its commit, as a large
        // file's import does; white takes a byte more than most colours, so the rows grow and the file
        // grows past the length in its header.
        CSqlDatabase database;
        database.open(colors.toUtf8());
        database.execDML("pragma default_cache_size = 8;");
    }
    const QByteArray committed = support::BytesOf(colors);
    const QStringList before = Contents();

    Writer whole({"import", item.path, imports});
    ASSERT_TRUE(whole.WaitUntilWriting());
    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(whole.Finish(), 0);
    const auto importTime = std::chrono::steady_clock::now() - started;
    const QStringList after = Contents();
    ASSERT_NE(after, before);

    constexpr int kills = 12;
    int hotJournals = 0;
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE(kill);
        Write("parcels.shc", committed);
        {
            Writer writer({"import", item.path, imports});
            ASSERT_TRUE(writer.WaitUntilWriting());
            QThread::usleep(std::chrono::duration_cast<std::chrono::microseconds>(importTime).count() * kill /
                            kills);
            writer.Kill();
        }
        hotJournals += HasJournal() ? 1 : 0;

        ASSERT_TRUE(Show(item));
        EXPECT_EQ(Colors().GetConfigFiledIndex(), 1);
        RemoveLayer();
        // A journal that a kill left before its header was written may stay: SQLite plays only a whole one.
        const QStringList contents = Contents();
        EXPECT_TRUE(contents == before || contents == after);
        EXPECT_EQ(IntegrityOf(), "ok");
    }
    EXPECT_GT(hotJournals, 0) << "some kills came inside the write";
    EXPECT_THAT(prompts.TakeTexts(), IsEmpty());
}

TEST_F(ColourFileLosses, AFileThatSQLiteFindsDamagedIsMadeAnewAndTheUserTold)
{
    MakeParcels(300);
    Show(item);
    RemoveLayer();
    const QStringList first = Contents();
    const QByteArray whole = support::BytesOf(colors);
    constexpr qsizetype pageSize = 4096;
    struct Damage {
        const char* name;
        qsizetype offset;
        QByteArray bytes;
        QString reason; ///< empty where nothing of the user's was lost
    };
    const std::vector<Damage> damages{
        {"no database", 0, "这不是数据库", "不是数据库文件"},
        {"a leaf page garbled", 4 * pageSize, QByteArray(16, '\xff'), "数据库文件已损坏"},
        {"emptied", 0, {}, {}},
    };
    for (const auto& [name, offset, bytes, reason] : damages) {
        SCOPED_TRACE(name);
        QByteArray damaged = whole;
        if (bytes.isEmpty()) {
            damaged.clear();
        } else {
            damaged.replace(offset, bytes.size(), bytes);
        }
        Write("parcels.shc", damaged);

        ASSERT_TRUE(Show(item));
        EXPECT_EQ(Colors().GetFiledColorCount(), 0);
        RemoveLayer();
        const QStringList expected = reason.isEmpty()
                                         ? QStringList{}
                                         : QStringList{"已重新建立损坏的颜色配置文件 " +
                                                       QDir::toNativeSeparators(colors) + ": " + reason};
        EXPECT_EQ(prompts.TakeTexts(), expected);
        EXPECT_EQ(Contents().size(), first.size());
        EXPECT_EQ(IntegrityOf(), "ok");
    }
}

TEST_F(ColourFileLosses, TheNoticeOfAFileMadeAnewShowsWhole)
{
    MakeParcels(30);
    Show(item);
    RemoveLayer();
    Write("parcels.shc", "这不是数据库");
    Show(item);
    RemoveLayer();
    const QStringList told = prompts.TakeTexts();
    ASSERT_EQ(told.size(), 1);
    platform::NativePrompts native;
    support::WithDialog(
        [&] {
            native.Show({told.first(), "Error", platform::Icon::Error});
        },
        [&](QDialog& dialog) {
            const auto* box = qobject_cast<QMessageBox*>(&dialog);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text(), told.first());
            support::Screenshot(dialog, "colour-file-made-anew");
            dialog.accept();
        });
}

TEST_F(ColourFileLosses, ADamagedFileIsKeptOnlyWhereSQLiteFindsNoFaultInIt)
{
    MakeParcels(300);
    Choose();
    const QString notice = "已重新建立损坏的颜色配置文件 " + QDir::toNativeSeparators(colors) + ": ";
    int kept = 0;
    support::ForEachDamagedFile(
        colors,
        [&] {
            const QByteArray damaged = support::BytesOf(colors);
            ASSERT_TRUE(Show(item));
            const QStringList told = prompts.TakeTexts();
            const bool unchanged = support::BytesOf(colors) == damaged;
            // The open read every record, so that no later read finds damage.
            for (int field = 0; field < 2; ++field) {
                std::ignore = Colors().SetConfigFiledIndex(field);
            }
            RemoveLayer();
            for (const QString& error : prompts.TakeTexts()) {
                EXPECT_FALSE(error.startsWith("SQLITE_CORRUPT") || error.startsWith("SQLITE_NOTADB"))
                    << error.toStdString();
            }
            ASSERT_LE(told.size(), 1);
            if (told.isEmpty() && unchanged) {
                ++kept;
            } else if (!told.isEmpty()) {
                EXPECT_TRUE(told.first().startsWith(notice)) << told.first().toStdString();
            }
            CSqlDatabase database;
            database.open(colors.toUtf8());
            EXPECT_STREQ(database.execQuery("pragma quick_check;").getStringField(0), "ok");
        },
        150);
    EXPECT_GT(kept, 0) << "some damage lies where SQLite cannot see it";
}

TEST_F(ColourFileLosses, ADraftOfAnEarlierVersionIsRemovedOnlyWhenNoProcessHoldsIt)
{
    MakeParcels(300);
    Show(item);
    RemoveLayer();
    const QString draft = colors + ".part";
    ASSERT_TRUE(QFile::rename(colors, draft));
    {
        Writer writer({"hold", draft, "-1"});
        ASSERT_TRUE(writer.WaitUntilWriting());
        Show(item);
        RemoveLayer();
        EXPECT_TRUE(QFile::exists(draft)) << "a live process fills it";
        writer.Kill();
    }
    ASSERT_TRUE(QFile::remove(colors));
    Show(item);
    RemoveLayer();
    EXPECT_FALSE(QFile::exists(draft));
    EXPECT_FALSE(QFile::exists(draft + "-journal"));

    Write("parcels.shc.part", "a file of the user's");
    ASSERT_TRUE(QFile::remove(colors));
    Show(item);
    RemoveLayer();
    EXPECT_EQ(support::BytesOf(draft), "a file of the user's");
    EXPECT_EQ(IntegrityOf(), "ok");
    EXPECT_THAT(prompts.TakeTexts(), IsEmpty());
}

TEST_F(ColourFileLosses, AKilledFirstOpenLeavesNothingBesideTheShapefile)
{
    MakeParcels(10'000);
    const QStringList before = QDir(Path("")).entryList(QDir::Files);
    const auto started = std::chrono::steady_clock::now();
    Writer whole({"open", item.path});
    ASSERT_EQ(whole.Finish(), 0);
    const auto openTime = std::chrono::steady_clock::now() - started;
    const QStringList after = QDir(Path("")).entryList(QDir::Files);
    QStringList withColours = before;
    withColours.append("parcels.shc");
    withColours.sort();

    constexpr int kills = 6;
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE(kill);
        QFile::remove(colors);
        QFile::remove(item.path + "inf");
        {
            Writer writer({"open", item.path});
            QThread::usleep(std::chrono::duration_cast<std::chrono::microseconds>(openTime).count() *
                            (kill + 1) / (kills + 1));
            writer.Kill();
        }
        const QStringList files = QDir(Path("")).entryList(QDir::Files);
        EXPECT_TRUE(files == before || files == after || files == withColours)
            << files.join(u' ').toStdString();
        ASSERT_TRUE(Show(item));
        RemoveLayer();
        EXPECT_EQ(IntegrityOf(), "ok");
    }
    EXPECT_THAT(prompts.TakeTexts(), IsEmpty());
}

TEST_F(ColourFileLosses, TwoProcessesThatOpenOneNewShapefileAtOnceBothGetAWholeFile)
{
    MakeParcels(2'000);
    Show(item);
    RemoveLayer();
    const QStringList tables = TableNames();
    const QStringList files = QDir(Path("")).entryList(QDir::Files);

    constexpr int rounds = 10;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(QFile::remove(colors));
        Writer first({"open", item.path});
        Writer second({"open", item.path});
        EXPECT_EQ(first.Finish(), 0);
        EXPECT_EQ(second.Finish(), 0);
        EXPECT_THAT(first.Lines(), IsEmpty());
        EXPECT_THAT(second.Lines(), IsEmpty());
        EXPECT_EQ(IntegrityOf(), "ok");
        EXPECT_EQ(TableNames(), tables);
        EXPECT_EQ(QDir(Path("")).entryList(QDir::Files), files);
    }
}

} // namespace
} // namespace cartoview
