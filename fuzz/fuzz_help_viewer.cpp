// Any bytes shown as a help page must neither crash, hang nor open a file by name: the page is
// read, laid out, painted and searched for a topic. Beside it lie a picture, a style sheet and a
// named pipe that a page can name in any way it likes; opening the pipe would block the run
// (and end it in libFuzzer's timeout).
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextDocument>

#include <sys/stat.h>

#include "app/helpviewer.h"

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

void Put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    Check(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
}

QTemporaryDir *Folder()
{
    static QTemporaryDir dir(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                 ? QStringLiteral("/dev/shm/fuzz_help_viewer-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/fuzz_help_viewer-XXXXXX"));
    return &dir;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    QTemporaryDir *dir = Folder();
    Check(dir->isValid());
    QImage picture(4, 3, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    Check(picture.save(dir->filePath(QStringLiteral("pic.png"))));
    Put(dir->filePath(QStringLiteral("style.css")), "h1 { color: red } @import url(style.css); p { margin: 4px }");
    for (const char *pipe : {"pipe.png", "pipe.css", "pipe.html"})
        Check(mkfifo(QFile::encodeName(dir->filePath(QString::fromLatin1(pipe))).constData(), 0600) == 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString page = Folder()->filePath(QStringLiteral("page.html"));
    Put(page, QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    HELP_BROWSER browser;
    browser.resize(400, 300);
    Check(browser.LoadFile(page));
    QTextDocument *document = browser.document();
    document->setTextWidth(380);
    QImage canvas(400, 300, QImage::Format_RGB32);
    QPainter painter(&canvas);
    document->drawContents(&painter);
    painter.end();
    browser.ShowTopic(QStringLiteral("Klondike"));
    return 0;
}
