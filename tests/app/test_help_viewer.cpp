/*
 * Runs the help viewer on small HTML pages written into a temporary directory, and checks what it
 * opens, what it turns down and where it scrolls. Most tests go through Help with a stored help
 * file name, a command and a keyword, then fetch the resulting browser with Window and look at its
 * path, cursor and geometry. The fixture makes the temporary directory the current one, because
 * relative help names are looked up from there. Later tests give the viewer links, devices, pipes
 * and oversized pages, and expect a harmless answer instead of a hang or an outside program. The
 * page limits are also tested alone, with small numbers, without a window.
 */
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QScrollBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/helppage.h"
#include "app/helpviewer.h"

// Records whether anything asked the desktop to open a URL.
class URL_RECORDER : public QObject {
    Q_OBJECT
public:
    // Stays empty as long as no link has been handed to the desktop, which is what the link test
    // checks.
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this slot by its name, given as the string "Open", so renaming it or
    // changing its parameter breaks the link test without a compile error. It also needs the moc
    // include at the end of the file.
    void Open(const QUrl &url) { urls << url; }
};

namespace {

// Holds both ways a topic can be marked: a heading whose text is the keyword, and a named anchor
// with no heading of its own. One heading has three spaces between its words, so the keyword must
// match it with the spaces folded. The title is what the window is expected to show.
const char *const GamesHtml = R"(<html><head><title>Games</title></head><body>
<h1>Contents</h1>
<p>Intro</p>
<h2>Klondike</h2><p>Klondike rules.</p>
<p><a name="freecell"></a>Rules of FreeCell, by anchor.</p>
<h2>Big   Game</h2><p>Spaces in the heading.</p>
<p><a href="other.html#part">other</a> <a href="http://example.com/">web</a></p>
)";

// Makes missing directories first, so tests can write to nested paths in one call. An ASSERT here
// returns from this helper alone; the calling test carries on and fails later for want of the
// file.
void Write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A temporary working directory holding the help files of a test.
class HelpViewerTest : public ::testing::Test {
protected:
    // The previous directory is noted before the change, since TearDown goes back to it. The page
    // is stored as "GAMES.html", so a request for "games.hlp" also exercises the search that
    // ignores case.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
        Write(dir.filePath(QStringLiteral("GAMES.html")), GamesHtml);
    }
    // Runs before the fixture's members are destroyed, so the process has left the temporary
    // directory by the time QTemporaryDir removes it, and the next test starts where this one did.
    void TearDown() override { QDir::setCurrent(previous); }

    // The paragraph holding the text cursor shows which topic the viewer went to.
    QString CurrentBlock(HELP_BROWSER *browser) { return browser->textCursor().block().text(); }

    QTemporaryDir dir;
    QString previous;
};

} // namespace

TEST(HelpViewerNames, ExtensionReplacedDirectoryKept)
{
    // Only the last extension is replaced, and a dot in a directory name is not taken for one:
    // "dir.d/NOEXT" gains ".html" at its end. Backslashes become slashes. Where nothing is left to
    // name a file, as in "dir/" or ".HLP", the result is empty, not a bare ".html".
    const struct {
        const char *in;
        const char *out;
    } cases[] = {
        {"TESSEL.HLP", "TESSEL.html"}, {"rules.hlp", "rules.html"},   {"a.b.HLP", "a.b.html"},
        {"NOEXT", "NOEXT.html"},       {"dir.d/NOEXT", "dir.d/NOEXT.html"},
        {"HELP\\GAME.HLP", "HELP/GAME.html"}, {"/abs/X.HLP", "/abs/X.html"},
        {"", ""},                      {"dir/", ""},                   {".HLP", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(QT_HELP_VIEWER::HtmlName(QString::fromLatin1(c.in)), QString::fromLatin1(c.out));
    }
}

TEST(HelpCalls, WithoutAViewerFail)
{
    // Clears whatever viewer an earlier test may have left, so the failure below comes from having
    // none.
    SetHelpViewer(nullptr);
    EXPECT_FALSE(CallHelp("TESSEL.HLP", HELP_CONTENTS));
    {
        // The recorder receives the calls merely by being alive: nothing here installs it, and
        // after its block there is again no current viewer. Its answer is handed back as the
        // result of CallHelp.
        RECORDING_HELP_VIEWER recorder;
        recorder.answer = false;
        EXPECT_FALSE(CallHelp("RULES.HLP", HELP_KEY, "Klondike"));
        recorder.answer = true;
        EXPECT_TRUE(CallHelp("RULES.HLP", HELP_QUIT));
        ASSERT_EQ(recorder.calls.size(), 2u);
        EXPECT_EQ(recorder.calls[0].file, "RULES.HLP");
        EXPECT_EQ(recorder.calls[0].command, HELP_KEY);
        EXPECT_EQ(recorder.calls[0].data, "Klondike");
    }
    EXPECT_EQ(CurrentHelpViewer(), nullptr);
}

TEST_F(HelpViewerTest, FoundWithoutRegardToCase)
{
    QT_HELP_VIEWER viewer;
    EXPECT_TRUE(viewer.Help("games.hlp", HELP_CONTENTS, ""));
    // Window finds the browser by the same rules as Help, so another spelling of the name gives
    // the same window.
    HELP_BROWSER *browser = viewer.Window("GAMES.HLP");
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->isVisible());
    EXPECT_TRUE(browser->isWindow());
    EXPECT_EQ(browser->FilePath(), QFileInfo(dir.filePath(QStringLiteral("GAMES.html"))).absoluteFilePath());
    EXPECT_EQ(browser->windowTitle(), QStringLiteral("Games"));
    EXPECT_EQ(browser->textCursor().position(), 0);
    // A second call reuses the file's window.
    EXPECT_TRUE(viewer.Help("GAMES.HLP", HELP_CONTENTS, ""));
    EXPECT_EQ(viewer.Window("games.hlp"), browser);
}

TEST_F(HelpViewerTest, DirectoryPartIsKept)
{
    // The directories are stored in mixed case and asked for in upper case with backslashes, then
    // in lower case by absolute path: ignoring case applies to directories as well as to the file
    // name.
    Write(dir.filePath(QStringLiteral("Help/Sub/Own.html")), "<h1>Own rules</h1>");
    QT_HELP_VIEWER viewer;
    EXPECT_TRUE(viewer.Help("HELP\\SUB\\OWN.HLP", HELP_CONTENTS, ""));
    EXPECT_TRUE(viewer.Help(dir.filePath(QStringLiteral("help/sub/own.hlp")).toStdString(), HELP_CONTENTS, ""));
    // Not in the directory the name gives: not found, even though the file lies elsewhere.
    EXPECT_FALSE(viewer.Help("Sub/OWN.HLP", HELP_CONTENTS, ""));
    EXPECT_FALSE(viewer.Help("OWN.HLP", HELP_CONTENTS, ""));
}

TEST_F(HelpViewerTest, AHelpFileNameIsFoundByTheFileSystemsBytesOrByItsOlderLatin1Reading)
{
    // The second letter that is not plain ASCII here, U+0141, does not exist in Latin-1, so this
    // name can be found only by reading the stored bytes as the file system encodes them. The
    // accented letters of the next file exist in both, so that one is asked for both ways.
    Write(dir.filePath(QStringLiteral("R\u00e8gles \u0141.html")), "<h1>Own rules</h1>");
    Write(dir.filePath(QStringLiteral("Vieux \u00e9t\u00e9.html")), "<h1>Old rules</h1>");
    const struct {
        // Kept as raw bytes, because one case holds single 0xE9 bytes that are not valid UTF-8 and
        // must reach the viewer unchanged.
        std::string stored;
        const char *found;
    } cases[] = {
        {QFile::encodeName(QStringLiteral("r\u00e8gles \u0141.hlp")).toStdString(), "R\u00e8gles \u0141.html"},
        {"vieux \xe9t\xe9.hlp", "Vieux \u00e9t\u00e9.html"}, // as an older game file holds it
        {QFile::encodeName(QStringLiteral("Vieux \u00e9t\u00e9.HLP")).toStdString(), "Vieux \u00e9t\u00e9.html"},
    };
    QT_HELP_VIEWER viewer;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.found);
        EXPECT_TRUE(viewer.Help(c.stored, HELP_CONTENTS, ""));
        const HELP_BROWSER *browser = viewer.Window(c.stored);
        ASSERT_NE(browser, nullptr);
        EXPECT_EQ(browser->FilePath(), QFileInfo(dir.filePath(QString::fromUtf8(c.found))).absoluteFilePath());
    }
}

TEST_F(HelpViewerTest, NotFoundOrNotReadable)
{
    // A directory whose name fits must not be taken for a help page.
    QDir(dir.path()).mkdir(QStringLiteral("FOLDER.html"));
    QFile big(dir.filePath(QStringLiteral("BIG.html")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // One byte over the limit, the smallest size that must be refused; resizing gives the file its
    // length without writing the content.
    ASSERT_TRUE(big.resize(HELP_BROWSER::MAX_FILE_SIZE + 1));
    big.close();
    QT_HELP_VIEWER viewer;
    // The trailing slash leaves no file name, and the parent of the temporary directory is
    // expected to hold no such page.
    for (const char *name : {"NOSUCH.HLP", "FOLDER.HLP", "BIG.HLP", "", "GAMES.HLP/", "../GAMES.HLP"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(viewer.Help(name, HELP_CONTENTS, ""));
        EXPECT_FALSE(viewer.Help(name, HELP_KEY, "Klondike"));
        // A failed call must not leave an empty window behind.
        EXPECT_EQ(viewer.Window(name), nullptr);
    }
}

TEST_F(HelpViewerTest, KeywordOpensItsTopic)
{
    // The order matters, as all cases share one window. An unknown keyword comes after "big game",
    // so it passes only if the cursor is moved back to the start; it counts as success and shows
    // the contents. "FreeCell" has to match the anchor "freecell", since no heading bears that
    // text.
    const struct {
        const char *keyword;
        const char *block;
    } cases[] = {
        {"Klondike", "Klondike"},
        {"KLONDIKE", "Klondike"},
        {"FreeCell", "Rules of FreeCell, by anchor."},
        {"big game", "Big Game"},
        {"no such game", "Contents"},
        {"", "Contents"},
    };
    QT_HELP_VIEWER viewer;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.keyword);
        EXPECT_TRUE(viewer.Help("GAMES.HLP", HELP_KEY, c.keyword));
        HELP_BROWSER *browser = viewer.Window("GAMES.HLP");
        ASSERT_NE(browser, nullptr);
        // The block's text is simplified so that the comparison does not depend on how the spaces
        // in the heading were kept.
        EXPECT_EQ(CurrentBlock(browser).simplified(), QString::fromLatin1(c.block));
    }
}

TEST_F(HelpViewerTest, TopicFarDownIsScrolledToTheTop)
{
    // With 200 paragraphs on either side, the topic is out of view at first and has enough text
    // below it to be scrolled right up to the top.
    QByteArray page = "<h1>Contents</h1>";
    for (int i = 0; i < 200; ++i)
        page += "<p>filler " + QByteArray::number(i) + "</p>";
    page += "<h2>Pyramid</h2><p>Pairs that make 13.</p>";
    for (int i = 0; i < 200; ++i)
        page += "<p>more " + QByteArray::number(i) + "</p>";
    Write(dir.filePath(QStringLiteral("LONG.html")), page);
    QT_HELP_VIEWER viewer;
    ASSERT_TRUE(viewer.Help("LONG.HLP", HELP_KEY, "pyramid"));
    HELP_BROWSER *browser = viewer.Window("LONG.HLP");
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(CurrentBlock(browser), QStringLiteral("Pyramid"));
    // The rectangle is in viewport coordinates, so a top between zero and a quarter of the height
    // means the topic is in the upper part of what is shown.
    const QRect shown = browser->cursorRect();
    EXPECT_GT(browser->verticalScrollBar()->value(), 0);
    EXPECT_GE(shown.top(), 0);
    EXPECT_LT(shown.top(), browser->viewport()->height() / 4);
    // Back to the contents: the top again.
    ASSERT_TRUE(viewer.Help("LONG.HLP", HELP_CONTENTS, ""));
    EXPECT_EQ(browser->verticalScrollBar()->value(), 0);
}

// The last topic of a page is shown at the top of the window too, with nothing of the topic
// before it in view.
TEST_F(HelpViewerTest, TheLastTopicIsScrolledToTheTop)
{
    // Just one short paragraph follows the topic, so scrolling to the natural end of the text
    // would leave it near the bottom of the window.
    QByteArray page = "<h1>Contents</h1>";
    for (int i = 0; i < 200; ++i)
        page += "<p>filler " + QByteArray::number(i) + "</p>";
    page += "<h2>Pyramid</h2><p>Pairs that make 13.</p>";
    Write(dir.filePath(QStringLiteral("LAST.html")), page);
    QT_HELP_VIEWER viewer;
    // The first pass opens a new window, the second finds it already open and scrolled; both must
    // end at the same place.
    for (int twice = 0; twice < 2; ++twice) {
        ASSERT_TRUE(viewer.Help("LAST.HLP", HELP_KEY, "pyramid"));
        HELP_BROWSER *browser = viewer.Window("LAST.HLP");
        ASSERT_NE(browser, nullptr);
        EXPECT_EQ(CurrentBlock(browser), QStringLiteral("Pyramid"));
        const QRect shown = browser->cursorRect();
        EXPECT_GE(shown.top(), 0);
        EXPECT_LT(shown.top(), browser->viewport()->height() / 8);
    }
}

// A help window opens over the window it belongs to, moved as far as needed to lie wholly on
// the free area of that window's screen, however near an edge the owner is.
TEST_F(HelpViewerTest, OpensOverItsOwnerWhollyOnTheScreen)
{
    // Never shown; it is needed only to learn the screen and its free area.
    QWidget probe;
    const QRect area = probe.screen()->availableGeometry();
    // The owner is 400 x 300. Subtracting half of that from the centre puts it in the middle; at
    // the bottom right it hangs over the edge by about 250 and 200 pixels; at the top left only
    // about 100 x 100 of it stays on the area.
    const struct {
        const char *where;
        QPoint at;
    } cases[] = {
        {"middle", area.center() - QPoint(200, 150)},
        {"bottom right", area.bottomRight() - QPoint(150, 100)},
        {"top left, partly off", area.topLeft() - QPoint(300, 200)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.where);
        QWidget owner;
        owner.resize(400, 300);
        owner.move(c.at);
        owner.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
        QT_HELP_VIEWER viewer(&owner);
        ASSERT_TRUE(viewer.Help("GAMES.HLP", HELP_CONTENTS, ""));
        HELP_BROWSER *browser = viewer.Window("GAMES.HLP");
        ASSERT_NE(browser, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(browser));
        const QRect frame = browser->frameGeometry();
        EXPECT_TRUE(area.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                          << frame.height();
        // centred on the owner in each direction where the screen leaves room
        QRect centred = frame;
        centred.moveCenter(owner.frameGeometry().center());
        // QRect::right() is left + width - 1, hence the added 1. On an area from 0 to 799 a frame
        // 500 wide may start at 300 at most: 799 + 1 - 500.
        const int x = std::clamp(centred.x(), area.left(), area.right() + 1 - frame.width());
        const int y = std::clamp(centred.y(), area.top(), area.bottom() + 1 - frame.height());
        // One pixel of tolerance covers the rounding when an odd size is halved for centring.
        EXPECT_NEAR(frame.x(), x, 1);
        EXPECT_NEAR(frame.y(), y, 1);
        viewer.Help("GAMES.HLP", HELP_QUIT, "");
    }
}

TEST_F(HelpViewerTest, QuitClosesThatFilesWindow)
{
    Write(dir.filePath(QStringLiteral("RULES.html")), "<h1>Rules</h1>");
    QT_HELP_VIEWER viewer;
    EXPECT_TRUE(viewer.Help("GAMES.HLP", HELP_CONTENTS, ""));
    EXPECT_TRUE(viewer.Help("RULES.HLP", HELP_CONTENTS, ""));
    // QPointer turns null when its object is destroyed, which lets the test see the deletion
    // without touching freed memory.
    QPointer<HELP_BROWSER> games = viewer.Window("GAMES.HLP");
    QPointer<HELP_BROWSER> rules = viewer.Window("RULES.HLP");
    ASSERT_TRUE(games && rules);
    EXPECT_NE(games, rules);

    EXPECT_TRUE(viewer.Help("rules.hlp", HELP_QUIT, ""));
    EXPECT_EQ(viewer.Window("RULES.HLP"), nullptr);
    // The viewer forgets the window at once, but the object itself goes by a deferred delete. No
    // event loop runs here to carry that out, so it is delivered by hand before the pointer is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(rules.isNull());
    ASSERT_FALSE(games.isNull());
    EXPECT_TRUE(games->isVisible());

    // Quitting what is not open, or what does not exist, is no failure.
    EXPECT_TRUE(viewer.Help("RULES.HLP", HELP_QUIT, ""));
    EXPECT_TRUE(viewer.Help("NOSUCH.HLP", HELP_QUIT, ""));
    // A window the player closed is made anew.
    games->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(games.isNull());
    EXPECT_TRUE(viewer.Help("GAMES.HLP", HELP_CONTENTS, ""));
    EXPECT_NE(viewer.Window("GAMES.HLP"), nullptr);
}

TEST_F(HelpViewerTest, NoLinkReachesAnotherProgram)
{
    // Registered as the handler for each of these schemes, so an attempt to open a link is
    // recorded here and starts no real browser or mail program.
    URL_RECORDER recorder;
    for (const char *scheme : {"http", "https", "file", "mailto", "ftp"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &recorder, "Open");
    Write(dir.filePath(QStringLiteral("other.html")), "<p>first</p><p><a name=\"part\"></a>Part two</p>");
    Write(dir.filePath(QStringLiteral("notes.txt")), "plain");

    QT_HELP_VIEWER viewer;
    ASSERT_TRUE(viewer.Help("GAMES.HLP", HELP_CONTENTS, ""));
    HELP_BROWSER *browser = viewer.Window("GAMES.HLP");
    ASSERT_NE(browser, nullptr);
    // With both settings off, QTextBrowser follows no link by itself and just emits anchorClicked,
    // leaving the decision to the code connected to that signal.
    EXPECT_FALSE(browser->openExternalLinks());
    EXPECT_FALSE(browser->openLinks());
    const QString games = browser->FilePath();

    // Besides remote schemes this has a local file that is no HTML page, a file URL naming another
    // host, and a page that does not exist. Each must leave the current page in place.
    for (const char *link : {"http://example.com/", "https://example.com/x.html", "mailto:a@b.c",
                             "ftp://host/f.html", "notes.txt", "file://host/share/x.html", "missing.html"}) {
        SCOPED_TRACE(link);
        emit browser->anchorClicked(QUrl(QString::fromLatin1(link)));
        EXPECT_EQ(browser->FilePath(), games);
    }
    EXPECT_TRUE(recorder.urls.isEmpty());

    // A link to a local help page opens it in the same window, at its anchor.
    emit browser->anchorClicked(QUrl(QStringLiteral("other.html#part")));
    EXPECT_EQ(browser->FilePath(), QFileInfo(dir.filePath(QStringLiteral("other.html"))).absoluteFilePath());
    EXPECT_EQ(CurrentBlock(browser), QStringLiteral("Part two"));
    EXPECT_TRUE(recorder.urls.isEmpty());

    // URL handlers belong to the whole process while the recorder lives only in this test, so they
    // are taken out before it goes.
    for (const char *scheme : {"http", "https", "file", "mailto", "ftp"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

TEST_F(HelpViewerTest, LoadsOnlyBoundedLocalFilesAsResources)
{
    // Has a picture's extension but not its content, so judging by name alone would not be enough.
    Write(dir.filePath(QStringLiteral("pic.png")), "not really a picture");
    // A drawing may name files of its own: it is not read as a picture.
    Write(dir.filePath(QStringLiteral("drawing.svg")),
          "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"8\" "
          "height=\"8\"><rect width=\"8\" height=\"8\" fill=\"red\"/><image xlink:href=\"/dev/zero\"/></svg>");
    // Its size of 3 x 2 cannot be mistaken for the 1 x 1 picture given in place of a refused one.
    QImage red(3, 2, QImage::Format_ARGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(dir.filePath(QStringLiteral("red.png"))));
    QT_HELP_VIEWER viewer;
    ASSERT_TRUE(viewer.Help("GAMES.HLP", HELP_CONTENTS, ""));
    // Asking the document for a resource takes the same route as laying out a page that names it.
    // Reading /dev/zero to its end would never finish, so a wrong decision there shows as a hang
    // or exhausted memory.
    QTextDocument *document = viewer.Window("GAMES.HLP")->document();
    // A device, a remote address, a missing file and one that is no picture all give the empty
    // picture: never nothing, which would have the document open the file by name itself.
    for (const char *url : {"file:///dev/zero", "/dev/zero", "http://example.com/a.png", "nosuch.png", "pic.png",
                            "drawing.svg",
                            "data:image/png;base64,bm90IGEgcGljdHVyZQ=="}) {
        SCOPED_TRACE(url);
        const QImage picture = document->resource(QTextDocument::ImageResource, QUrl(QString::fromLatin1(url))).value<QImage>();
        EXPECT_EQ(picture.size(), QSize(1, 1));
        EXPECT_EQ(picture.pixelColor(0, 0).alpha(), 0);
    }
    const QImage shown = document->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("red.png"))).value<QImage>();
    // A decoded PNG may come back in another pixel format, so it is converted before the
    // comparison.
    EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32), red);
    EXPECT_EQ(document->resource(QTextDocument::StyleSheetResource, QUrl(QStringLiteral("/dev/zero"))).toString(), QString());

    // A page that names a device for its pictures and style is shown all the same.
    Write(dir.filePath(QStringLiteral("HOSTILE.html")),
          "<html><head><link rel=\"stylesheet\" href=\"/dev/zero\"></head><body><h1>Hostile</h1>"
          "<img src=\"/dev/zero\"><img src=\"file:///dev/urandom\"><img src=\"/proc/self/mem\"></body></html>");
    EXPECT_TRUE(viewer.Help("HOSTILE.HLP", HELP_CONTENTS, ""));
    HELP_BROWSER *hostile = viewer.Window("HOSTILE.HLP");
    ASSERT_NE(hostile, nullptr);
    hostile->document()->adjustSize(); // lays the page out, pictures included
    EXPECT_TRUE(hostile->toPlainText().contains(QStringLiteral("Hostile")));
}

namespace {
// Watches a named pipe while it lives: whoever opens it for reading is let go at once (it reads
// the end of the pipe), and counted.
class PIPE_WATCH {
public:
    explicit PIPE_WATCH(const QString &path) : path(QFile::encodeName(path).toStdString())
    {
        // If the pipe cannot be made, no thread is started and ok stays false; tests check ok
        // before relying on the count.
        ok = mkfifo(this->path.c_str(), 0644) == 0;
        if (ok)
            watcher = std::thread([this] {
                while (!done) {
                    // Opening a pipe for writing without blocking fails while nobody has it open
                    // for reading, so a valid descriptor proves there is a reader. Opening and
                    // closing it also frees a reader that was blocked, which keeps a failing test
                    // from hanging.
                    const int fd = open(this->path.c_str(), O_WRONLY | O_NONBLOCK);
                    if (fd >= 0) { // only while a reader has it open
                        ++readers;
                        close(fd);
                    }
                    // Polling every 5 ms keeps the thread cheap while a stuck reader waits only
                    // briefly.
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                }
            });
    }
    ~PIPE_WATCH()
    {
        // Must be set before the join, or the loop would never end. Joining here also ensures that
        // the thread no longer uses path or done when they are destroyed.
        done = true;
        if (watcher.joinable())
            watcher.join();
    }
    bool ok = false;
    // Atomic because the watcher thread raises it while the test reads it. A reader that stays
    // through several polls counts more than once, so the number is meaningful only as zero or not
    // zero.
    std::atomic<int> readers{0};

private:
    std::string path;
    std::atomic<bool> done{false};
    std::thread watcher;
};

// Shows the page and has it laid out and painted, pictures and all.
HELP_BROWSER *ShowPage(QT_HELP_VIEWER &viewer, const QString &dir, const QByteArray &html)
{
    // Each call overwrites the same PAGE.html, so a browser returned earlier must not be used
    // after the next call. A null result means that the file could not be written or the viewer
    // would not open it.
    QFile file(dir + QStringLiteral("/PAGE.html"));
    if (!file.open(QIODevice::WriteOnly) || file.write(html) != html.size())
        return nullptr;
    // Closed before the viewer reads it, so that buffered bytes have reached the file.
    file.close();
    // Drops the window of the previous page, so the new content is loaded afresh; quitting
    // succeeds even when none is open.
    viewer.Help("PAGE.HLP", HELP_QUIT, "");
    if (!viewer.Help("PAGE.HLP", HELP_CONTENTS, ""))
        return nullptr;
    HELP_BROWSER *browser = viewer.Window("PAGE.HLP");
    // Laying out and then painting into a pixmap makes the document ask for its pictures,
    // including backgrounds, without the window being shown.
    browser->document()->adjustSize();
    browser->grab();
    return browser;
}

QByteArray Repeat(const char *piece, int times)
{
    return QByteArray(piece).repeated(times);
}
} // namespace

TEST_F(HelpViewerTest, APictureOrStyleThatIsAPipeIsNeverOpened)
{
    PIPE_WATCH picture(dir.filePath(QStringLiteral("pipe.png")));
    PIPE_WATCH style(dir.filePath(QStringLiteral("pipe.css")));
    ASSERT_TRUE(picture.ok && style.ok);
    QT_HELP_VIEWER viewer;
    // Names the two pipes in many ways: linked and imported style sheets, a CSS background, page
    // and table backgrounds, and images by relative name and by file URL.
    HELP_BROWSER *browser = ShowPage(viewer, dir.path(),
                                     "<html><head><link rel=stylesheet type=text/css href=pipe.css>"
                                     "<style>@import url(pipe.css); p { background-image: url(pipe.png) }</style></head>"
                                     "<body background=pipe.png><h1>Piped</h1><img src=pipe.png width=20 height=20>"
                                     "<img src=\"file:pipe.png\"><table background=pipe.png><tr><td>cell</td></tr></table>"
                                     "<p>text</p></body></html>");
    ASSERT_NE(browser, nullptr);
    // A refused page would leave the pipes untouched too, so the zero counts mean something only
    // if this page was really shown.
    EXPECT_FALSE(browser->Refused());
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Piped")));
    EXPECT_EQ(picture.readers, 0);
    EXPECT_EQ(style.readers, 0);
}

TEST_F(HelpViewerTest, APageNestedBeyondReasonIsNotLaidOut)
{
    struct PAGE {
        const char *what;
        QByteArray html;
    };
    // The pages are small to write but costly to lay out. The fifth is about 2.4 KB of HTML, yet
    // 100 rows of 100000 columns make ten million cells. The last has no structure at all and goes
    // over by size: 400000 times 5 bytes is 2000000.
    const PAGE pages[] = {
        {"3000 nested tables", Repeat("<table><tr><td>", 3000) + "deep" + Repeat("</td></tr></table>", 3000)},
        {"50 000 nested lists", Repeat("<ul><li>", 50000) + "deep"},
        {"nested tables beyond the layout's reach", Repeat("<table><tr><td>", 20) + "deep"},
        {"one list of 100 000 items", "<ul>" + Repeat("<li>item", 100000) + "</ul>"},
        {"a table of ten million cells", "<table>" + Repeat("<tr><td colspan=100000>x", 100) + "</table>"},
        {"a page of 2 MB", Repeat("word ", 400000)},
    };
    QT_HELP_VIEWER viewer;
    for (const PAGE &page : pages) {
        SCOPED_TRACE(page.what);
        HELP_BROWSER *browser = ShowPage(viewer, dir.path(), page.html);
        ASSERT_NE(browser, nullptr);
        // Help still succeeds and a window exists; it shows a message in place of the page.
        EXPECT_TRUE(browser->Refused());
        EXPECT_EQ(browser->toPlainText(), QStringLiteral("The help file \"PAGE.html\" cannot be shown."));
    }
    // What real help pages hold is shown.
    const QByteArray fine = "<h1>Fine</h1>" + Repeat("<table><tr><td>", 4) + "nested" + Repeat("</td></tr></table>", 4) +
                            "<ul>" + Repeat("<li>item<ul><li>sub</ul>", 200) + "</ul>" + Repeat("<p>para<b>bold</b>", 500);
    HELP_BROWSER *browser = ShowPage(viewer, dir.path(), fine);
    ASSERT_NE(browser, nullptr);
    EXPECT_FALSE(browser->Refused());
    EXPECT_TRUE(browser->toPlainText().startsWith(QStringLiteral("Fine")));
}

TEST(HelpPageLimits, CountWhatTheLayoutWillMeet)
{
    // Limits this low let each case sit exactly at a limit or just past it while staying readable.
    HELP_PAGE_LIMITS limits;
    limits.maxSize = 4000;
    limits.maxNesting = 10;
    limits.maxTableNesting = 2;
    limits.maxListItems = 5;
    limits.maxTableCells = 12;
    struct CASE {
        const char *html;
        bool within;
    };
    // Cells count as rows times the widest row: colspan 6 over two rows is 12 and passes, colspan
    // 7 over three rows is 21 and fails. The twenty-digit colspan exceeds 64 bits and must fail,
    // not wrap to a small number. Comments, attribute values, self-closed tags, elements without
    // content such as br, and stray "<" signs add no nesting.
    const CASE cases[] = {
        {"<div><div><div><div><div><div><div><div><div><div>ten</div></div></div></div></div></div></div></div></div></div>", true},
        {"<div><div><div><div><div><div><div><div><div><div><div>eleven", false},
        {"<b><b><b><b><b><b><b><b><b><b><b>unclosed inline elements nest", false},
        {"<div></div><div></div><div></div><div></div><div></div><div></div><div></div><div></div><div></div><div></div><div>", true},
        {"<p>a<p>b<p>c<p>d<p>e<p>f<p>g<p>h<p>i<p>j<p>k<p>l", true},               // paragraphs end each other
        {"<p><b>a<p><i>b<p><b>c<p><b>d<p><b>e<p><b>f<p><b>g<p><b>h<p><b>i<p>j<p>k", true}, // and what is open in them
        {"<ul><li>a<li>b<li>c<li>d<li>e</ul><ul><li>a<li>b<li>c<li>d<li>e</ul>", true}, // items end each other
        {"<ol><li>a<li>b<li>c<li>d<li>e<li>f</ol>", false},                           // one list too long
        {"<li>a<li>b<li>c<li>d<li>e<li>f", false},                                     // items of no list count too
        {"<table><tr><td><table><tr><td>two</table></table>", true},
        {"<table><tr><td><table><tr><td><table><tr><td>three", false},
        {"<table></table><table></table><table></table>", true},
        {"<table><tr><td>1<td>2<td>3<tr><td>4<td>5<td>6<tr><td>7<td>8<td>9<tr><td>a<td>b<td>c</table>", true},
        {"<table><tr><td>1<td>2<td>3<tr><td>4<td>5<td>6<tr><td>7<td>8<td>9<tr><td>a<td>b<td>c<tr><td>d</table>", false},
        {"<table><tr><td colspan=6>a<tr><td>b</table>", true},             // a grid of 2 x 6
        {"<table><tr><td colspan='7'>a<tr><td>b<tr><td>c</table>", false}, // a grid of 3 x 7
        {"<table><tr><td colspan=99999999999999999999>a</table>", false},
        {"<!-- <div><div><div><div><div><div><div><div><div><div><div> -->x", true},
        {"<a title=\"<div><div><div><div><div><div><div><div><div><div><div>\">x</a>", true},
        {"<div/><div/><div/><div/><div/><div/><div/><div/><div/><div/><div/><div/>", true},
        {"<br><br><br><br><br><br><br><br><br><br><br><img src=x><hr><hr><hr>", true},
        {"1 < 2 and 3 <> 4 <<<<<<<<<<<<<<<<<", true},
        {"<div", true},
        {"", true},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.html);
        EXPECT_EQ(HelpPageWithinLimits(QByteArrayView(c.html), limits), c.within);
    }
    // The size limit is inclusive: 4000 bytes pass and 4001 do not, even in plain text with no
    // tags.
    EXPECT_FALSE(HelpPageWithinLimits(QByteArray(4001, 'x'), limits));
    EXPECT_TRUE(HelpPageWithinLimits(QByteArray(4000, 'x'), limits));
}

#include "test_help_viewer.moc"
