// "Add All Games From DIR" in a folder of many game files: the first scan, which adds them all,
// and a scan again once they are all listed (under names of another letter case, so that every
// lookup goes through the comparison without regard to case). The folder is read each time, as
// the dialog does.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/game_list.h"

namespace {

// The start of a game file as the list reads it: the version (23) and the description.
std::string Header(const std::string &description)
{
    std::string bytes = {char(23), char(0)};
    const auto size = std::uint32_t(description.size());
    for (int i = 0; i < 4; ++i)
        bytes += char((size >> (8 * i)) & 0xFF);
    return bytes + description;
}

// A folder of `count` game files, made once per count for the whole run.
const QTemporaryDir *GameFolder(int count)
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
    std::unique_ptr<QTemporaryDir> &folder = folders[count];
    if (folder)
        return folder.get();
    folder = std::make_unique<QTemporaryDir>();
    for (int i = 0; i < count; ++i) {
        // Descriptions in another order than the names, so that the sort has work to do.
        const std::string header = Header("Game " + std::to_string((i * 7919) % count));
        QFile file(folder->filePath(QStringLiteral("game%1.tsl").arg(i, 5, 10, QLatin1Char('0'))));
        const qint64 size = qint64(header.size());
        if (!file.open(QIODevice::WriteOnly) || file.write(header.data(), size) != size)
            return nullptr;
    }
    return folder.get();
}

// Runs the benchmark's loop in the folder, with the list each scan starts from.
template <class START>
void ScanIn(benchmark::State &state, START startingList)
{
    const int count = int(state.range(0));
    const QTemporaryDir *folder = GameFolder(count);
    const QString before = QDir::currentPath();
    if (!folder || !QDir::setCurrent(folder->path())) {
        state.SkipWithError("cannot make the folder of games");
        return;
    }
    const GAME_LIST start = startingList();
    for (auto _ : state) {
        state.PauseTiming();
        GAME_LIST list = start;
        state.ResumeTiming();
        list.ScanForGames();
        benchmark::DoNotOptimize(list.games.size());
        if (list.games.Count() != count)
            state.SkipWithError("the scan did not list every game once");
    }
    QDir::setCurrent(before);
    state.SetItemsProcessed(std::int64_t(state.iterations()) * count);
}

void BM_AddAllGamesFromDir(benchmark::State &state)
{
    ScanIn(state, [] { return GAME_LIST(); });
}
BENCHMARK(BM_AddAllGamesFromDir)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_AddAllGamesFromDirAgain(benchmark::State &state)
{
    ScanIn(state, [] {
        GAME_LIST list;
        list.ScanForGames();
        for (FILE_DESCRIPTOR &entry : list.games)
            entry.fileName = QString::fromStdString(entry.fileName).toUpper().toStdString();
        return list;
    });
}
BENCHMARK(BM_AddAllGamesFromDirAgain)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
