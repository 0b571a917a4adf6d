// Start-up as the player sees it, beside a bare Qt program that shows an empty window of the
// main window's designed size.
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
#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>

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

namespace {
using CLOCK = std::chrono::steady_clock;

// The main window's designed outer size.
constexpr QSize DESIGNED_SIZE(676, 469);

bool OnX11()
{
    return qgetenv("QT_QPA_PLATFORM") == "xcb" && !qEnvironmentVariableIsEmpty("DISPLAY");
}

// The uncounted pause between two starts on a real window system: it is still tearing down
// the window of the last start.
void Settle()
{
    if (OnX11())
        usleep(200 * 1000);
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
double BareStart()
{
    const CLOCK::time_point start = CLOCK::now();
    int argc = 1;
    char name[] = "bare";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    QWidget window;
    window.resize(DESIGNED_SIZE);
    ShowAndWait(&window);
    return Since(start);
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

// Runs each start in a child process; the child reports its time through a pipe and leaves
// without tearing anything down (nothing it would write at exit is written).
void TimeStartsFromMain(benchmark::State &state, double (*start)())
{
    for (auto _ : state) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) {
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
            state.SkipWithError("the window did not show");
            break;
        }
        state.SetIterationTime(seconds);
        Settle();
    }
}

// Watches the X server for windows being mapped on the root window.
class MAP_WATCH {
public:
    MAP_WATCH() : connection(xcb_connect(nullptr, nullptr))
    {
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
    xcb_connection_t *connection;
    bool ready = false;
};

void TimeExecs(benchmark::State &state, const char *program)
{
    MAP_WATCH watch;
    if (!watch.Ready()) {
        state.SkipWithError("cannot watch the X server");
        return;
    }
    for (auto _ : state) {
        watch.Drain();
        const CLOCK::time_point start = CLOCK::now();
        const pid_t child = fork();
        if (child == 0) {
            execl(program, program, static_cast<char *>(nullptr));
            _exit(127);
        }
        const bool mapped = child > 0 && watch.WaitForMap(10000);
        const double seconds = Since(start);
        if (child > 0) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
        if (!mapped) {
            state.SkipWithError("the window was not mapped");
            break;
        }
        state.SetIterationTime(seconds);
        Settle();
    }
}

void BM_FromMain_BareWindow(benchmark::State &state)
{
    TimeStartsFromMain(state, BareStart);
}
BENCHMARK(BM_FromMain_BareWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FromMain_MainWindow(benchmark::State &state)
{
    TimeStartsFromMain(state, ProgramStart);
}
BENCHMARK(BM_FromMain_MainWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

// Only on a real window system (registered by main()).
void BM_Exec_BareWindow(benchmark::State &state)
{
    TimeExecs(state, CARDWRIGHT_BARE_WINDOW);
}

void BM_Exec_Program(benchmark::State &state)
{
    TimeExecs(state, CARDWRIGHT_PROGRAM);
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
    if (OnX11()) {
        benchmark::RegisterBenchmark("BM_Exec_BareWindow", BM_Exec_BareWindow)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_Exec_Program", BM_Exec_Program)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
