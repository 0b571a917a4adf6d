// Start-up as the player sees it, beside two bare Qt programs: one that shows an empty window
// of the main window's designed size, and one that shows the program's shape, a main window of
// that size with the program's menu bar (bare_window.h). After the figures come the program's
// times against each of the two.
//
// FromMain: from the start of main() to the window exposed by the window system and painted
// once. Each start runs in a process of its own, forked before Qt is touched, so every one pays
// what a real start pays after the program is loaded (the application object, the platform
// plugin, fonts); the libraries themselves are already loaded.
// Exec (QT_QPA_PLATFORM=xcb with a display only): from starting the executable to the X server
// mapping its window, the whole start as a player waits for it.
//
// Headless unless a platform is asked for: QT_QPA_PLATFORM=xcb with a display measures a real
// window system. Between two starts the window system is left a moment to settle, uncounted.
// On a real window system one connection to the X server stays open for the whole run: an X
// server resets when its last client leaves and refuses connections while it does, so without
// it a start or a watch that follows the end of the last one finds no server.
#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>

#include "app/mainscreen.h"
#include "app/program.h"
#include "bare_window.h"

namespace {
using CLOCK = std::chrono::steady_clock;

bool OnX11()
{
    return qgetenv("QT_QPA_PLATFORM") == "xcb" && !qEnvironmentVariableIsEmpty("DISPLAY");
}

// Watches the X server for windows being mapped on the root window, over the connection that
// stays open for the whole run.
class MAP_WATCH {
public:
    // Connects, trying again for a while: the server may be resetting, its last client gone.
    MAP_WATCH()
    {
        const CLOCK::time_point until = CLOCK::now() + std::chrono::seconds(10);
        for (;;) {
            connection = xcb_connect(nullptr, nullptr);
            if (!xcb_connection_has_error(connection) || CLOCK::now() >= until)
                break;
            xcb_disconnect(connection);
            usleep(50 * 1000);
        }
        if (xcb_connection_has_error(connection))
            return;
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection);
        ready = true;
    }
    ~MAP_WATCH() { xcb_disconnect(connection); }
    MAP_WATCH(const MAP_WATCH &) = delete;
    MAP_WATCH &operator=(const MAP_WATCH &) = delete;

    bool Ready() const { return ready; }
    void Drain()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection))
            free(event);
    }
    // Waits for a top-level window to be mapped; false after the time allowed.
    bool WaitForMap(int milliseconds)
    {
        const CLOCK::time_point until = CLOCK::now() + std::chrono::milliseconds(milliseconds);
        while (CLOCK::now() < until) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
                const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                                    !reinterpret_cast<xcb_map_notify_event_t *>(event)->override_redirect;
                free(event);
                if (mapped)
                    return true;
            }
            pollfd fd{xcb_get_file_descriptor(connection), POLLIN, 0};
            poll(&fd, 1, 5);
        }
        return false;
    }

private:
    xcb_connection_t *connection = nullptr;
    bool ready = false;
};

// The run's watch, made by main() on a real window system.
MAP_WATCH *Watch = nullptr;

// The uncounted pause between two starts on a real window system: it is still tearing down
// the window of the last start. What the watch was told meanwhile is dropped.
void Settle()
{
    if (OnX11())
        usleep(200 * 1000);
    if (Watch)
        Watch->Drain();
}

double Since(CLOCK::time_point start)
{
    return std::chrono::duration<double>(CLOCK::now() - start).count();
}

// Notes the first paint of any widget of one window.
class FIRST_PAINT : public QObject {
public:
    explicit FIRST_PAINT(QWidget *window) : window(window) { qApp->installEventFilter(this); }
    ~FIRST_PAINT() override { qApp->removeEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && object->isWidgetType() &&
            static_cast<QWidget *>(object)->window() == window)
            painted = true;
        return false;
    }

private:
    QWidget *window;
};

// Shows the window and runs the event loop until the window system has exposed it and its
// first paint is done.
void ShowAndWait(QWidget *window)
{
    FIRST_PAINT watch(window);
    window->show();
    while (!watch.painted || !window->windowHandle() || !window->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
}

// One start in the forked process, as bare_window's main() runs it: seconds to the
// window on the screen.
double BareStart(bool withMenuBar)
{
    const CLOCK::time_point start = CLOCK::now();
    int argc = 1;
    char name[] = "bare";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    std::unique_ptr<QWidget> window = MakeBareWindow(withMenuBar);
    ShowAndWait(window.get());
    return Since(start);
}

double BareWindowStart()
{
    return BareStart(false);
}

double BareMenuBarStart()
{
    return BareStart(true);
}

// As the program's main() starts.
double ProgramStart()
{
    const CLOCK::time_point start = CLOCK::now();
    int argc = 1;
    char name[] = "cardwright";
    char *argv[] = {name, nullptr};
    // Never torn down: the child leaves at once, writing nothing.
    auto *program = new PROGRAM(argc, argv);
    ShowAndWait(program->window);
    return Since(start);
}

// Each benchmark's mean seconds a start, from its last (its reported) run.
std::map<std::string, double> &MeanTimes()
{
    static std::map<std::string, double> times;
    return times;
}

// Keeps the run's mean, or none after an error.
class MEAN_TIME {
public:
    explicit MEAN_TIME(const char *name) : name(name) { MeanTimes().erase(name); }
    ~MEAN_TIME()
    {
        if (starts > 0 && !failed)
            MeanTimes()[name] = seconds / starts;
    }
    MEAN_TIME(const MEAN_TIME &) = delete;
    MEAN_TIME &operator=(const MEAN_TIME &) = delete;

    void Add(double start)
    {
        seconds += start;
        ++starts;
    }
    void Fail() { failed = true; }

private:
    std::string name;
    double seconds = 0;
    int starts = 0;
    bool failed = false;
};

// Runs each start in a child process; the child reports its time through a pipe and leaves
// without tearing anything down (nothing it would write at exit is written).
void TimeStartsFromMain(benchmark::State &state, const char *name, double (*start)())
{
    MEAN_TIME mean(name);
    for (auto _ : state) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) {
            mean.Fail();
            state.SkipWithError("no pipe");
            break;
        }
        const pid_t child = fork();
        if (child == 0) {
            close(pipeEnds[0]);
            const double seconds = start();
            const ssize_t written = write(pipeEnds[1], &seconds, sizeof seconds);
            _exit(written == sizeof seconds ? 0 : 1);
        }
        close(pipeEnds[1]);
        double seconds = -1;
        const ssize_t got = child > 0 ? read(pipeEnds[0], &seconds, sizeof seconds) : 0;
        close(pipeEnds[0]);
        if (child > 0)
            waitpid(child, nullptr, 0);
        if (got != sizeof seconds || seconds < 0) {
            mean.Fail();
            state.SkipWithError("the window did not show");
            break;
        }
        state.SetIterationTime(seconds);
        mean.Add(seconds);
        Settle();
    }
}

// Starts the executable with the argument, if any.
void TimeExecs(benchmark::State &state, const char *name, const char *program, const char *argument = nullptr)
{
    MEAN_TIME mean(name);
    if (!Watch || !Watch->Ready()) {
        mean.Fail();
        state.SkipWithError("cannot watch the X server");
        return;
    }
    for (auto _ : state) {
        Watch->Drain();
        const CLOCK::time_point start = CLOCK::now();
        const pid_t child = fork();
        if (child == 0) {
            execl(program, program, argument, static_cast<char *>(nullptr));
            _exit(127);
        }
        const bool mapped = child > 0 && Watch->WaitForMap(10000);
        const double seconds = Since(start);
        if (child > 0) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
        if (!mapped) {
            mean.Fail();
            state.SkipWithError("the window was not mapped");
            break;
        }
        state.SetIterationTime(seconds);
        mean.Add(seconds);
        Settle();
    }
}

void BM_FromMain_BareWindow(benchmark::State &state)
{
    TimeStartsFromMain(state, "BM_FromMain_BareWindow", BareWindowStart);
}
BENCHMARK(BM_FromMain_BareWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FromMain_BareMenuBar(benchmark::State &state)
{
    TimeStartsFromMain(state, "BM_FromMain_BareMenuBar", BareMenuBarStart);
}
BENCHMARK(BM_FromMain_BareMenuBar)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FromMain_MainWindow(benchmark::State &state)
{
    TimeStartsFromMain(state, "BM_FromMain_MainWindow", ProgramStart);
}
BENCHMARK(BM_FromMain_MainWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

// Only on a real window system (registered by main()).
void BM_Exec_BareWindow(benchmark::State &state)
{
    TimeExecs(state, "BM_Exec_BareWindow", CARDWRIGHT_BARE_WINDOW);
}

void BM_Exec_BareMenuBar(benchmark::State &state)
{
    TimeExecs(state, "BM_Exec_BareMenuBar", CARDWRIGHT_BARE_WINDOW, BARE_WINDOW_MENU_BAR_ARGUMENT);
}

void BM_Exec_Program(benchmark::State &state)
{
    TimeExecs(state, "BM_Exec_Program", CARDWRIGHT_PROGRAM);
}

// The program's time against each floor, for the figures of this run: "Exec: Program is 1.59 x
// BareWindow, 1.06 x BareMenuBar".
void PrintRatios(const char *way, const char *program)
{
    const std::map<std::string, double> &times = MeanTimes();
    const auto mean = [&times, way](const char *name) {
        const auto found = times.find(std::string("BM_") + way + "_" + name);
        return found == times.end() ? -1.0 : found->second;
    };
    const double measured = mean(program);
    if (measured < 0)
        return;
    std::printf("%-9s %s is", (std::string(way) + ":").c_str(), program);
    const char *separator = "";
    for (const char *floor : {"BareWindow", "BareMenuBar"}) {
        const double base = mean(floor);
        if (base > 0)
            std::printf("%s %.2f x %s", separator, measured / base, floor);
        else
            std::printf("%s no figure for %s", separator, floor);
        separator = ",";
    }
    std::printf("\n");
}
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A working directory as a player's: the picture libraries, no settings, no game list.
    QTemporaryDir dir;
    for (const char *library : {"DECK.DLL", "cardback.dll"})
        QFile::copy(QStringLiteral(CARDWRIGHT_CARD_PICTURES_DIR "/") + library, dir.filePath(library));
    QDir::setCurrent(dir.path());
    std::unique_ptr<MAP_WATCH> watch;
    if (OnX11()) {
        watch = std::make_unique<MAP_WATCH>();
        Watch = watch.get();
        for (const auto &[name, function] : {std::pair{"BM_Exec_BareWindow", &BM_Exec_BareWindow},
                                             std::pair{"BM_Exec_BareMenuBar", &BM_Exec_BareMenuBar},
                                             std::pair{"BM_Exec_Program", &BM_Exec_Program}})
            benchmark::RegisterBenchmark(name, function)->UseManualTime()->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::fflush(stdout);
    PrintRatios("FromMain", "MainWindow");
    PrintRatios("Exec", "Program");
    benchmark::Shutdown();
    Watch = nullptr;
    return 0;
}
