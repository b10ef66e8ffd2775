#include "cartoview/layers/shape/field_values.h"

#include "cartoview/layers/shape/color_database.h"
#include "platform/cp936.h"

#include <QSet>
#include <QStringList>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <future>
#include <iterator>
#include <limits>
#include <memory>
#include <span>
#include <string_view>
#include <thread>
#include <utility>

namespace cartoview {
namespace {

/// A thread for fewer features costs more to start than it saves. Each leaves the process the few megabytes
/// that it gathered its values in, for later use, so there are at most eight. Each reads several runs in
/// turn, so that one that the system lets run less often holds the others up less.
constexpr int leastFeaturesPerThread = 10'000;
constexpr int mostThreads = 8;
constexpr int runsPerThread = 4;

/// How often another thread says how far it has come, and how often the calling thread looks.
constexpr long long featuresPerCount = 1024;
constexpr std::chrono::milliseconds lookEvery{10};

constexpr FeatureFile::Wanted everyValue{.geometry = false, .field = FeatureFile::Wanted::everyField};

/// A value's text, with its first eight code units packed so that most comparisons need only them.
struct SortedValue {
    std::array<std::uint64_t, 2> head;
    std::u16string_view text;
    std::uint32_t place = 0; ///< in the order in which the values first came in their run
};

/// Padded with code unit 0, the smallest, so that heads which differ are ordered as their texts are.
std::array<std::uint64_t, 2> HeadOf(std::u16string_view text)
{
    std::array<std::uint64_t, 2> head{};
    for (std::size_t unit = 0; unit < 8; ++unit) {
        head[unit / 4] = head[unit / 4] << 16 | (unit < text.size() ? text[unit] : 0U);
    }
    return head;
}

/// That of the texts' UTF-16 code units.
bool InTableOrder(const SortedValue& a, const SortedValue& b)
{
    if (a.head != b.head) {
        return a.head < b.head;
    }
    // A plain loop over the code units sorts twice as fast as the character traits.
    const auto [first, second] = std::ranges::mismatch(a.text, b.text);
    return first == a.text.end() ? second != b.text.end() : second != b.text.end() && *first < *second;
}

bool IsSame(const SortedValue& a, const SortedValue& b)
{
    return a.head == b.head && a.text == b.text;
}

} // namespace

struct FieldValues::Run {
    /// In a few large blocks rather than one for each value: memory that another thread took is slow for
    /// the calling thread to give back, and stays with the process.
    struct Field {
        std::vector<char16_t> texts{};     ///< one after another, in the order in which they first came
        std::vector<SortedValue> sorted{}; ///< in the order of the table, borrowing from `texts`
        QByteArray stored{};               ///< in code page 936, one after another in the order of the table
        std::vector<qsizetype> storedEnds{};

        [[nodiscard]] QByteArrayView Stored(std::size_t index) const
        {
            const qsizetype begin = index == 0 ? 0 : storedEnds[index - 1];
            return QByteArrayView(stored).sliced(begin, storedEnds[index] - begin);
        }
    };

    std::vector<Field> fields{};
    bool ranOut = false; ///< the file failed before the run's end, as a single pass would have stopped there
};

namespace {

using Run = FieldValues::Run;

/// A field's values in a run, given in the order in which they first came there, made ready for the table.
Run::Field ForTheTable(const QStringList& values)
{
    Run::Field field;
    std::vector<std::size_t> ends;
    for (const QStringView value : values) {
        field.texts.insert(field.texts.end(), value.utf16(), value.utf16() + value.size());
        ends.push_back(field.texts.size());
    }
    std::size_t begin = 0;
    for (std::uint32_t place = 0; place < ends.size(); ++place) {
        const std::u16string_view text(field.texts.data() + begin, ends[place] - begin);
        field.sorted.push_back({HeadOf(text), text, place});
        begin = ends[place];
    }
    std::ranges::sort(field.sorted, InTableOrder);
    for (const SortedValue& value : field.sorted) {
        field.stored.append(platform::EncodeCp936(QStringView(value.text.data(), std::ssize(value.text))));
        field.storedEnds.push_back(field.stored.size());
    }
    return field;
}

/// A run's distinct values, gathered as its features come.
class RunGatherer {
public:
    explicit RunGatherer(const FeatureFile& file)
        : file_(file), seen_(file.FieldCount()), values_(file.FieldCount())
    {
    }

    void Add(const OGRFeature& feature)
    {
        for (std::size_t field = 0; field < values_.size(); ++field) {
            QString value = color_database::StoredValue(file_, feature, static_cast<int>(field));
            const qsizetype known = seen_[field].size();
            seen_[field].insert(value);
            if (seen_[field].size() != known) {
                values_[field].append(std::move(value));
            }
        }
    }

    [[nodiscard]] Run Finish(bool ranOut) &&
    {
        Run run{.ranOut = ranOut};
        for (const QStringList& values : values_) {
            run.fields.push_back(ForTheTable(values));
        }
        return run;
    }

private:
    const FeatureFile& file_;
    std::vector<QSet<QString>> seen_;
    std::vector<QStringList> values_;
};

/// Every feature in one pass, as a single run.
std::vector<Run> ReadWhole(const FeatureFile& file, platform::PercentCounter& percent)
{
    RunGatherer gatherer(file);
    long long handled = 0;
    file.ForEachFeature(everyValue, [&](const OGRFeature& feature) {
        gatherer.Add(feature);
        handled += file.FieldCount();
        percent.Reach(handled);
        return true;
    });
    std::vector<Run> whole;
    whole.push_back(std::move(gatherer).Finish(false));
    return whole;
}

Run ReadRun(const FeatureFile& file, FeatureFile::FidRange range, const std::function<void()>& onFeature)
{
    RunGatherer gatherer(file);
    const bool reachedEnd = file.ForEachFeatureIn(range, everyValue, [&](const OGRFeature& feature) {
        gatherer.Add(feature);
        onFeature();
        return true;
    });
    return std::move(gatherer).Finish(!reachedEnd);
}

/// The features read so far by another thread, alone on the cache line that the thread writes.
struct alignas(64) ReadCount {
    std::atomic<long long> features = 0;
};

/// So many runs, read by so many threads.
struct Sharing {
    int runs = 1;
    int threads = 1;
};

Sharing SharingFor(const FeatureFile& file, int askedRuns)
{
    if (!file.CanStartAnywhere() || file.FieldCount() == 0) {
        return {};
    }
    const int hardware = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    const int available = std::min(hardware, mostThreads);
    if (askedRuns > 0) {
        const int runs = std::clamp(askedRuns, 1, std::max(1, file.FeatureCount()));
        return {.runs = runs, .threads = std::min(runs, available)};
    }
    const int threads = std::clamp(file.FeatureCount() / leastFeaturesPerThread, 1, available);
    return {.runs = threads == 1 ? 1 : threads * runsPerThread, .threads = threads};
}

std::vector<FeatureFile::FidRange> Split(int featureCount, int runCount)
{
    std::vector<FeatureFile::FidRange> ranges;
    const auto boundary = [&](int run) {
        return static_cast<int>(static_cast<long long>(featureCount) * run / runCount);
    };
    for (int run = 0; run < runCount; ++run) {
        ranges.push_back({boundary(run), boundary(run + 1)});
    }
    return ranges;
}

/// The progress of every thread, told by the calling thread alone.
class SharedProgress {
public:
    SharedProgress(const FeatureFile& file, int threads, platform::PercentCounter& percent)
        : fieldCount_(file.FieldCount()), counts_(threads), percent_(percent)
    {
    }

    /// On another thread, which counts from 1.
    void OtherRead(int thread, long long features, bool isLast = false)
    {
        if (isLast || features % featuresPerCount == 0) {
            counts_[thread].features.store(features, std::memory_order_relaxed);
        }
    }

    /// On the calling thread.
    void OwnRead()
    {
        ++ownCount_;
        Tell();
    }

    /// Feature by feature, so that the percentages are those of one pass, though the others' counts come in
    /// steps.
    void Tell()
    {
        long long features = ownCount_;
        for (const ReadCount& count : counts_) {
            features += count.features.load(std::memory_order_relaxed);
        }
        while (toldCount_ < features) {
            percent_.Reach(++toldCount_ * fieldCount_);
        }
    }

private:
    long long fieldCount_;
    std::vector<ReadCount> counts_;
    platform::PercentCounter& percent_;
    long long ownCount_ = 0;
    long long toldCount_ = 0;
};

/// The runs in turn, on the calling thread and on the others, each with a reader of its own.
std::vector<Run> ReadRuns(const FeatureFile& file, Sharing sharing, platform::PercentCounter& percent)
{
    // A reader of its own for each thread but this one, opened before any thread starts, so that a file
    // that no longer opens as it did is read in one pass.
    const std::vector<std::unique_ptr<FeatureFile>> readers = file.ReopenMany(sharing.threads - 1);
    if (readers.size() + 1 != static_cast<std::size_t>(sharing.threads)) {
        return ReadWhole(file, percent);
    }
    const std::vector<FeatureFile::FidRange> ranges = Split(file.FeatureCount(), sharing.runs);
    std::vector<Run> runs(sharing.runs);
    // The calling thread reads the first run, so that progress moves from the start.
    std::atomic<int> nextRun = 1;
    const auto readRuns = [&](const FeatureFile& reader, int first, const std::function<void()>& onFeature) {
        for (int run = first; run < sharing.runs; run = nextRun++) {
            runs[run] = ReadRun(reader, ranges[run], onFeature);
        }
    };
    SharedProgress progress(file, sharing.threads, percent);

    // Declared last, so that an error here waits for every thread before anything that they use goes. Where
    // no thread can be started, this one has read every run by the time that it waits for that one.
    std::vector<std::future<void>> others;
    for (int thread = 1; thread < sharing.threads; ++thread) {
        others.push_back(std::async(std::launch::async | std::launch::deferred, [&, thread] {
            long long read = 0;
            readRuns(*readers[thread - 1], nextRun++, [&] { progress.OtherRead(thread, ++read); });
            progress.OtherRead(thread, read, true);
        }));
    }
    readRuns(file, 0, [&] { progress.OwnRead(); });
    for (std::future<void>& other : others) {
        while (other.wait_for(lookEvery) == std::future_status::timeout) {
            progress.Tell();
        }
        other.get();
    }
    progress.Tell();
    const auto ranOut = std::ranges::find_if(runs, &Run::ranOut);
    runs.erase(ranOut == runs.end() ? ranOut : std::next(ranOut), runs.end());
    return runs;
}

} // namespace

FieldValues::FieldValues(std::vector<Run> runs) : runs_(std::move(runs)) {}
FieldValues::FieldValues(FieldValues&&) noexcept = default;
FieldValues::~FieldValues() = default;

FieldValues FieldValues::Read(const FeatureFile& file, platform::PercentCounter& percent, int runs)
{
    const Sharing sharing = SharingFor(file, runs);
    return FieldValues(sharing.runs > 1 ? ReadRuns(file, sharing, percent) : ReadWhole(file, percent));
}

namespace {

/// A value of one run.
struct RunValue {
    const SortedValue* value;
    QByteArrayView stored;
    std::uint32_t run;
};

/// One field's values of every run, merged pairwise and stably, so that of equal values those of earlier
/// runs come first: the first of them is the one that first came in the file.
std::vector<RunValue> Merged(std::span<const Run> runs, int field)
{
    std::size_t valueCount = 0;
    for (const Run& run : runs) {
        valueCount += run.fields[field].sorted.size();
    }
    std::vector<RunValue> values;
    values.reserve(valueCount);
    std::vector<std::size_t> runStarts;
    for (std::uint32_t run = 0; run < runs.size(); ++run) {
        runStarts.push_back(values.size());
        const Run::Field& ofRun = runs[run].fields[field];
        for (std::size_t index = 0; index < ofRun.sorted.size(); ++index) {
            values.push_back({&ofRun.sorted[index], ofRun.Stored(index), run});
        }
    }
    runStarts.push_back(values.size());
    const auto byValue = [](const RunValue& a, const RunValue& b) {
        return InTableOrder(*a.value, *b.value);
    };
    for (std::size_t width = 1; width < runs.size(); width *= 2) {
        for (std::size_t first = 0; first + width < runs.size(); first += 2 * width) {
            const std::size_t last = std::min(first + 2 * width, runs.size());
            std::inplace_merge(values.begin() + runStarts[first], values.begin() + runStarts[first + width],
                               values.begin() + runStarts[last], byValue);
        }
    }
    return values;
}

} // namespace

std::vector<ValueColor> FieldValues::Colored(int field, const CDefine_Map& palette) const
{
    const std::vector<RunValue> values = Merged(runs_, field);

    // Each value gets a row, and the rows their colours in the order in which their values came. Of each
    // run, by place, the row of a value that first came there.
    constexpr std::uint32_t noRow = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::vector<std::uint32_t>> rowAt;
    for (const Run& run : runs_) {
        rowAt.emplace_back(run.fields[field].sorted.size(), noRow);
    }
    std::vector<ValueColor> rows;
    rows.reserve(values.size());
    for (std::size_t index = 0; index < values.size(); ++index) {
        const RunValue& value = values[index];
        if (index == 0 || !IsSame(*values[index - 1].value, *value.value)) {
            rowAt[value.run][value.value->place] = static_cast<std::uint32_t>(rows.size());
            rows.push_back({value.stored});
        }
    }
    for (const std::vector<std::uint32_t>& rowOfPlace : rowAt) {
        for (const std::uint32_t row : rowOfPlace) {
            if (row != noRow) {
                rows[row].color = static_cast<FillColor>(palette.GetRandColor());
            }
        }
    }
    return rows;
}

} // namespace cartoview
