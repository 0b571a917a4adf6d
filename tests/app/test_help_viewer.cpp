#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <gtest/gtest.h>

#include "app/helpviewer.h"

// Records whether anything asked the desktop to open a URL.
class URL_RECORDER : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void Open(const QUrl &url) { urls << url; }
};

namespace {

const char *const GamesHtml = R"(<html><head><title>Games</title></head><body>
<h1>Contents</h1>
<p>Intro</p>
<h2>Klondike</h2><p>Klondike rules.</p>
<p><a name="freecell"></a>Rules of FreeCell, by anchor.</p>
<h2>Big   Game</h2><p>Spaces in the heading.</p>
<p><a href="other.html#part">other</a> <a href="http://example.com/">web</a></p>
)";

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
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
        Write(dir.filePath(QStringLiteral("GAMES.html")), GamesHtml);
    }
    void TearDown() override { QDir::setCurrent(previous); }

    QString CurrentBlock(HELP_BROWSER *browser) { return browser->textCursor().block().text(); }

    QTemporaryDir dir;
    QString previous;
};

} // namespace

TEST(HelpViewerNames, ExtensionReplacedDirectoryKept)
{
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
    SetHelpViewer(nullptr);
    EXPECT_FALSE(CallHelp("TESSEL.HLP", HELP_CONTENTS));
    {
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
    Write(dir.filePath(QStringLiteral("Help/Sub/Own.html")), "<h1>Own rules</h1>");
    QT_HELP_VIEWER viewer;
    EXPECT_TRUE(viewer.Help("HELP\\SUB\\OWN.HLP", HELP_CONTENTS, ""));
    EXPECT_TRUE(viewer.Help(dir.filePath(QStringLiteral("help/sub/own.hlp")).toStdString(), HELP_CONTENTS, ""));
    // Not in the directory the name gives: not found, even though the file lies elsewhere.
    EXPECT_FALSE(viewer.Help("Sub/OWN.HLP", HELP_CONTENTS, ""));
    EXPECT_FALSE(viewer.Help("OWN.HLP", HELP_CONTENTS, ""));
}

TEST_F(HelpViewerTest, NotFoundOrNotReadable)
{
    QDir(dir.path()).mkdir(QStringLiteral("FOLDER.html"));
    QFile big(dir.filePath(QStringLiteral("BIG.html")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(HELP_BROWSER::MAX_FILE_SIZE + 1));
    big.close();
    QT_HELP_VIEWER viewer;
    for (const char *name : {"NOSUCH.HLP", "FOLDER.HLP", "BIG.HLP", "", "GAMES.HLP/", "../GAMES.HLP"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(viewer.Help(name, HELP_CONTENTS, ""));
        EXPECT_FALSE(viewer.Help(name, HELP_KEY, "Klondike"));
        EXPECT_EQ(viewer.Window(name), nullptr);
    }
}

TEST_F(HelpViewerTest, KeywordOpensItsTopic)
{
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
        EXPECT_EQ(CurrentBlock(browser).simplified(), QString::fromLatin1(c.block));
    }
}

TEST_F(HelpViewerTest, TopicFarDownIsScrolledToTheTop)
{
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
    const QRect shown = browser->cursorRect();
    EXPECT_GT(browser->verticalScrollBar()->value(), 0);
    EXPECT_GE(shown.top(), 0);
    EXPECT_LT(shown.top(), browser->viewport()->height() / 4);
    // Back to the contents: the top again.
    ASSERT_TRUE(viewer.Help("LONG.HLP", HELP_CONTENTS, ""));
    EXPECT_EQ(browser->verticalScrollBar()->value(), 0);
}

TEST_F(HelpViewerTest, QuitClosesThatFilesWindow)
{
    Write(dir.filePath(QStringLiteral("RULES.html")), "<h1>Rules</h1>");
    QT_HELP_VIEWER viewer;
    EXPECT_TRUE(viewer.Help("GAMES.HLP", HELP_CONTENTS, ""));
    EXPECT_TRUE(viewer.Help("RULES.HLP", HELP_CONTENTS, ""));
    QPointer<HELP_BROWSER> games = viewer.Window("GAMES.HLP");
    QPointer<HELP_BROWSER> rules = viewer.Window("RULES.HLP");
    ASSERT_TRUE(games && rules);
    EXPECT_NE(games, rules);

    EXPECT_TRUE(viewer.Help("rules.hlp", HELP_QUIT, ""));
    EXPECT_EQ(viewer.Window("RULES.HLP"), nullptr);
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
    URL_RECORDER recorder;
    for (const char *scheme : {"http", "https", "file", "mailto", "ftp"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &recorder, "Open");
    Write(dir.filePath(QStringLiteral("other.html")), "<p>first</p><p><a name=\"part\"></a>Part two</p>");
    Write(dir.filePath(QStringLiteral("notes.txt")), "plain");

    QT_HELP_VIEWER viewer;
    ASSERT_TRUE(viewer.Help("GAMES.HLP", HELP_CONTENTS, ""));
    HELP_BROWSER *browser = viewer.Window("GAMES.HLP");
    ASSERT_NE(browser, nullptr);
    EXPECT_FALSE(browser->openExternalLinks());
    EXPECT_FALSE(browser->openLinks());
    const QString games = browser->FilePath();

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

    for (const char *scheme : {"http", "https", "file", "mailto", "ftp"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

TEST_F(HelpViewerTest, LoadsOnlyBoundedLocalFilesAsResources)
{
    Write(dir.filePath(QStringLiteral("pic.png")), "not really a picture");
    QT_HELP_VIEWER viewer;
    ASSERT_TRUE(viewer.Help("GAMES.HLP", HELP_CONTENTS, ""));
    QTextDocument *document = viewer.Window("GAMES.HLP")->document();
    // A device, a remote address and a missing file give an empty picture; nothing is read.
    for (const char *url : {"file:///dev/zero", "/dev/zero", "http://example.com/a.png", "nosuch.png"}) {
        SCOPED_TRACE(url);
        const QVariant picture = document->resource(QTextDocument::ImageResource, QUrl(QString::fromLatin1(url)));
        EXPECT_TRUE(picture.value<QImage>().isNull());
        EXPECT_TRUE(picture.toByteArray().isEmpty());
    }
    EXPECT_EQ(document->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("pic.png"))).toByteArray(),
              QByteArray("not really a picture"));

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

#include "test_help_viewer.moc"
