#include "app/helpviewer.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QScreen>
#include <QScrollBar>
#include <QStringConverter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>

#include <algorithm>
#include <string>

#include "app/helppage.h"
#include "platform/bounded_read.h"
#include "platform/file_names.h"

namespace {

// Reads a regular file of at most limit bytes, never opening it by way of Qt (which would wait
// on a pipe); a null array otherwise.
QByteArray ReadBounded(const QString &path, qint64 limit)
{
    std::string bytes;
    // The sign is tested before the cast, which would turn a negative limit into a huge one.
    if (limit < 0 || ReadRegularFile(QFile::encodeName(path).toStdString(), std::size_t(limit), bytes) != READ_FILE_OK)
        return {};
    // An empty file was still read, so the result is empty but not null; LoadFile takes null for
    // failure.
    if (bytes.empty())
        return QByteArray("");
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

// The picture shown for an image that cannot be read or decoded. Never a null image: given one,
// the document would open the named file itself, whatever it is.
QImage NoPicture()
{
    QImage image(1, 1, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

QImage DecodePicture(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return NoPicture();
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return NoPicture();
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    // A small file can unfold into a very large image, so the decoded size is bounded too. The
    // setting is static in QImageReader and holds for the whole program.
    reader.setAllocationLimit(HELP_BROWSER::MAX_PICTURE_MEGABYTES);
    // Plain pictures only: a drawing format may name files of its own, which its reader
    // would open by name.
    static const QList<QByteArray> pictureFormats{"png", "jpeg", "jpg", "gif", "bmp", "ico",
                                                  "pbm", "pgm", "ppm", "xbm", "xpm"};
    if (!pictureFormats.contains(reader.format().toLower()))
        return NoPicture();
    const QImage image = reader.read();
    return image.isNull() ? NoPicture() : image;
}

// The bytes a data: address holds ("data:[type][;base64],payload"), or a null array.
QByteArray DataUrlBytes(const QUrl &url)
{
    const QByteArray encoded = url.toEncoded();
    const qsizetype comma = encoded.indexOf(',');
    if (!encoded.startsWith("data:") || comma < 0)
        return {};
    // Position 5 is just past "data:". For "data:;base64,QUJD" the comma is at 12, the type is
    // ";base64" and the payload decodes to "ABC". Percent escapes are undone first, because base64
    // characters may be escaped themselves.
    const QByteArray type = encoded.mid(5, comma - 5).toLower();
    QByteArray payload = QByteArray::fromPercentEncoding(encoded.mid(comma + 1));
    if (type.endsWith(";base64"))
        payload = QByteArray::fromBase64(payload);
    return payload;
}

// The entry of dir named name without regard to case (an exact match first), or empty.
QString MatchEntry(const QDir &dir, const QString &name, bool wantFile)
{
    const QFileInfo exact(dir, name);
    if (exact.exists() && (wantFile ? exact.isFile() : exact.isDir()))
        return exact.filePath();
    const QDir::Filters filters =
        (wantFile ? QDir::Files : QDir::Dirs) | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    // Sorted, so that among names differing only in case the choice does not depend on the order
    // in the directory.
    const QStringList entries = dir.entryList(filters, QDir::Name);
    for (const QString &entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return {};
}

// Walks the relative path from base, each part matched without regard to case.
QString FindBelow(const QString &base, const QStringList &dirs, const QString &file)
{
    QDir dir(base);
    if (!dir.exists())
        return {};
    for (const QString &part : dirs) {
        // Splitting an absolute path at its slashes gives an empty first part, and a doubled slash
        // gives another.
        if (part.isEmpty() || part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            if (!dir.cdUp())
                return {};
            continue;
        }
        const QString next = MatchEntry(dir, part, false);
        if (next.isEmpty())
            return {};
        dir.setPath(next);
    }
    const QString found = MatchEntry(dir, file, true);
    return found.isEmpty() ? QString() : QFileInfo(found).absoluteFilePath();
}

// Trims the text and folds each run of white space into one space, so a heading broken over two
// lines still matches its keyword.
QString Simplified(const QString &text)
{
    return text.simplified();
}

} // namespace

HELP_BROWSER::HELP_BROWSER(QWidget *parent) : QTextBrowser(parent)
{
    setOpenExternalLinks(false);
    // With this off, a click only emits anchorClicked, and LinkClicked decides what to do with it.
    setOpenLinks(false);
    setReadOnly(true);
    connect(this, &QTextBrowser::anchorClicked, this, &HELP_BROWSER::LinkClicked);
}

bool HELP_BROWSER::LoadFile(const QString &path)
{
    // Read before any member changes, so a failure leaves the present page and its path as they
    // were.
    const QByteArray bytes = ReadBounded(path, MAX_FILE_SIZE);
    if (bytes.isNull())
        return false;
    // Must be set before setHtml, which can already ask for style sheets: loadResource resolves
    // their names against this path and counts them in the two budgets reset here.
    filePath = QFileInfo(path).absoluteFilePath();
    resourceBytes = 0;
    styleSheets = 0;
    setSearchPaths({QFileInfo(filePath).absolutePath()});
    refused = !HelpPageWithinLimits(bytes);
    if (refused) {
        // Never laid out: the page could take the layout past any sane time or stack.
        const QString name = QFileInfo(filePath).fileName();
        setPlainText(QStringLiteral("The help file \"%1\" cannot be shown.").arg(name));
        setWindowTitle(name);
        // Still a success: the notice is now the window's content, and the callers go on to show
        // it.
        return true;
    }
    // Our own files are UTF-8; anything that is not valid UTF-8 is read as Latin-1.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString html = utf8.decode(bytes);
    if (utf8.hasError())
        html = QString::fromLatin1(bytes);
    setHtml(html);
    QString title = document()->metaInformation(QTextDocument::DocumentTitle);
    if (title.trimmed().isEmpty())
        title = QFileInfo(filePath).fileName();
    setWindowTitle(title);
    return true;
}

void HELP_BROWSER::ShowTop()
{
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::Start);
    setTextCursor(cursor);
    verticalScrollBar()->setValue(0);
}

void HELP_BROWSER::ShowBlock(const QTextBlock &block)
{
    setTextCursor(QTextCursor(block));
    // The topic at the top of the window, not just somewhere in view. A topic near the end of
    // the page gets room below the page to scroll that far.
    const int top = int(document()->documentLayout()->blockBoundingRect(block).top());
    QScrollBar *bar = verticalScrollBar();
    if (bar->maximum() < top) {
        QTextFrame *root = document()->rootFrame();
        QTextFrameFormat format = root->frameFormat();
        format.setBottomMargin(format.bottomMargin() + (top - bar->maximum()));
        root->setFrameFormat(format);
    }
    bar->setValue(top);
}

// An anchor name wins over a heading wherever it stands, so the first matching heading is only
// remembered until all blocks have been searched. False means that the top is shown instead.
bool HELP_BROWSER::ShowTopic(const QString &keyword)
{
    const QString key = Simplified(keyword);
    if (key.isEmpty()) {
        ShowTop();
        return false;
    }
    QTextBlock heading;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QStringList names = it.fragment().charFormat().anchorNames();
            for (const QString &name : names)
                if (Simplified(name).compare(key, Qt::CaseInsensitive) == 0) {
                    ShowBlock(block);
                    return true;
                }
        }
        if (!heading.isValid() && block.blockFormat().headingLevel() > 0 &&
            Simplified(block.text()).compare(key, Qt::CaseInsensitive) == 0)
            heading = block;
    }
    if (heading.isValid()) {
        ShowBlock(heading);
        return true;
    }
    ShowTop();
    return false;
}

// Gives an absolute path, or an empty string for an address with another scheme, a host or no
// path. On the page /help/rules.html, "img/../a.png" becomes /help/a.png.
QString HELP_BROWSER::LocalPath(const QUrl &url) const
{
    if (!url.scheme().isEmpty() && url.scheme() != QLatin1String("file"))
        return {};
    if (!url.host().isEmpty())
        return {};
    const QString path = url.path();
    if (path.isEmpty())
        return {};
    if (QDir::isAbsolutePath(path))
        return QDir::cleanPath(path);
    return QDir::cleanPath(QFileInfo(filePath).absolutePath() + QLatin1Char('/') + path);
}

void HELP_BROWSER::LinkClicked(const QUrl &url)
{
    if (url.scheme().isEmpty() && url.path().isEmpty()) {
        // A link within this file.
        if (!url.fragment().isEmpty())
            ShowTopic(url.fragment());
        return;
    }
    const QString path = LocalPath(url);
    if (path.isEmpty())
        return; // not a local file: ignored, never handed to another program
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QLatin1String("html") && suffix != QLatin1String("htm"))
        return;
    if (!LoadFile(path))
        return;
    // ShowTopic goes to the top by itself when it finds nothing, so the call below matters for
    // links without a fragment.
    if (url.fragment().isEmpty() || !ShowTopic(url.fragment()))
        ShowTop();
}

QVariant HELP_BROWSER::loadResource(int type, const QUrl &name)
{
    // Every answer is a value: given nothing, the document would open the named file itself.
    if (type != QTextDocument::ImageResource && type != QTextDocument::StyleSheetResource)
        return QVariant(QByteArray());
    const bool styleSheet = type == QTextDocument::StyleSheetResource;
    // Style sheets may import others, one inside the other: only so many per page.
    if (styleSheet && ++styleSheets > MAX_STYLE_SHEETS)
        return QVariant(QString());
    QByteArray bytes;
    if (name.scheme() == QLatin1String("data")) {
        bytes = DataUrlBytes(name); // inside the page, so no larger than the page itself
    } else {
        const QString path = LocalPath(name);
        // The smaller of the limit for one file and what the page has left: with 3 MB left, a 4 MB
        // picture is not read. Without any bytes a picture turns into the transparent pixel and a
        // style sheet into an empty one.
        const qint64 room = std::min(MAX_FILE_SIZE, MAX_RESOURCE_BYTES - resourceBytes);
        if (!path.isEmpty() && room > 0)
            bytes = ReadBounded(path, room);
        resourceBytes += bytes.size();
    }
    if (styleSheet)
        return QString::fromUtf8(bytes);
    return DecodePicture(bytes);
}

QT_HELP_VIEWER::QT_HELP_VIEWER(QWidget *owner) : owner(owner)
{
}

QT_HELP_VIEWER::~QT_HELP_VIEWER()
{
    // A window that is already gone has left a null pointer, and deleting null does nothing.
    for (WINDOW &window : windows)
        delete window.browser.data();
}

// Changes backslashes to slashes and the extension to .html: "GAMES\RULES.HLP" gives
// "GAMES/RULES.html". A dot before the last slash belongs to a folder, so "v1.2\rules" gives
// "v1.2/rules.html".
QString QT_HELP_VIEWER::HtmlName(const QString &helpName)
{
    QString name = helpName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > slash)
        name.truncate(dot);
    if (name.size() == slash + 1)
        return {}; // no file name at all
    return name + QStringLiteral(".html");
}

// An absolute name is looked up from the root alone. Others are tried in the working directory,
// then beside the program, then in the data directory, and the first match wins.
QString QT_HELP_VIEWER::FindHelpFile(const QString &helpName)
{
    const QString name = HtmlName(helpName);
    if (name.isEmpty())
        return {};
    const bool absolute = name.startsWith(QLatin1Char('/'));
    QStringList parts = name.split(QLatin1Char('/'));
    const QString file = parts.takeLast();
    if (file.isEmpty())
        return {};
    if (absolute)
        return FindBelow(QStringLiteral("/"), parts, file);
    QStringList bases{QDir::currentPath()};
    // The program's directory is known to Qt only once an application object exists.
    if (QCoreApplication::instance())
        bases << QCoreApplication::applicationDirPath();
    bases << QStringLiteral(CARDWRIGHT_DATA_DIR);
    for (const QString &base : bases) {
        const QString found = FindBelow(base, parts, file);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

QString QT_HELP_VIEWER::FindStoredHelpFile(const std::string &helpFile)
{
    const QString shown = ShownFileName(helpFile);
    const QString found = FindHelpFile(shown);
    const QString latin1 = QString::fromLatin1(helpFile.data(), qsizetype(helpFile.size()));
    if (!found.isEmpty() || shown == latin1)
        return found;
    return FindHelpFile(latin1);
}

// Makes "Docs\Rules.hlp" and "docs/rules.HLP" share one window. The extension stays part of the
// key.
QString QT_HELP_VIEWER::Key(const QString &helpName)
{
    QString key = helpName;
    key.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return key.toUpper();
}

// Windows delete themselves when the user closes them and leave entries with null pointers, which
// are dropped here.
void QT_HELP_VIEWER::Prune()
{
    std::erase_if(windows, [](const WINDOW &window) { return window.browser.isNull(); });
}

HELP_BROWSER *QT_HELP_VIEWER::Window(const std::string &file) const
{
    const QString key = Key(QString::fromLatin1(file.data(), qsizetype(file.size())));
    for (const WINDOW &window : windows)
        if (window.key == key && window.browser)
            return window.browser.data();
    return nullptr;
}

void QT_HELP_VIEWER::PlaceOverOwner(QWidget *window) const
{
    QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The new window's frame is not known before it is shown; the owner's, from the same
    // window manager, stands in for it.
    const QSize frame = owner ? (owner->frameGeometry().size() - owner->size()).expandedTo(QSize(0, 0)) : QSize();
    const QSize outer = (window->size() + frame).boundedTo(area.size());
    window->resize((outer - frame).expandedTo(QSize(1, 1)));
    QRect placed(QPoint(0, 0), outer);
    placed.moveCenter(owner ? owner->frameGeometry().center() : area.center());
    // A top-level window's position is that of its frame.
    window->move(std::clamp(placed.x(), area.left(), area.right() + 1 - outer.width()),
                 std::clamp(placed.y(), area.top(), area.bottom() + 1 - outer.height()));
}

bool QT_HELP_VIEWER::Help(const std::string &file, HELP_COMMAND command, const std::string &data)
{
    Prune();
    const QString name = QString::fromLatin1(file.data(), qsizetype(file.size()));
    const QString key = Key(name);

    if (command == HELP_QUIT) {
        for (WINDOW &window : windows)
            if (window.key == key && window.browser) {
                window.browser->close();
                window.browser.clear();
            }
        Prune();
        return true;
    }

    const QString path = FindStoredHelpFile(file);
    if (path.isEmpty())
        return false;
    HELP_BROWSER *browser = Window(file);
    const bool made = browser == nullptr;
    if (made) {
        browser = new HELP_BROWSER(owner.data());
        browser->setWindowFlag(Qt::Window);
        browser->setAttribute(Qt::WA_DeleteOnClose);
        browser->resize(640, 520);
        PlaceOverOwner(browser);
    }
    if (!browser->LoadFile(path)) {
        if (made)
            delete browser;
        return false;
    }
    if (made)
        windows.push_back({key, browser});

    browser->show();
    browser->raise();
    browser->activateWindow();
    if (command == HELP_KEY)
        browser->ShowTopic(QString::fromLatin1(data.data(), qsizetype(data.size())));
    else
        browser->ShowTop();
    return true;
}
