#pragma once
// The program's help viewer: a help file "NAME.HLP" is shown from "NAME.html" (the name's
// directory part kept, only the extension replaced), looked up without regard to case in the
// working directory, beside the program, then in the installed data directory (a name with
// an absolute directory only there). Each help file gets a window of its own, shown without
// waiting.
//
// A help file's name may come from a game file, so the viewer shows it and nothing more: it
// never hands a path or a link to another program, follows only links to local .html files,
// loads only local images and style sheets, and reads nothing but regular files of bounded
// size, all of them itself: no file is ever opened by name by the text document.

#include <QPointer>
#include <QString>
#include <QTextBrowser>

#include <vector>

#include "platform/help.h"

// One help window: a read-only browser that loads no resource from outside the machine.
class HELP_BROWSER : public QTextBrowser {
    Q_OBJECT
public:
    explicit HELP_BROWSER(QWidget *parent = nullptr);

    // Reads and shows the file; false (nothing changed) when it is no readable regular file
    // of at most MAX_FILE_SIZE bytes. A page too large or nested too deeply to lay out in
    // reasonable time is not shown: the window says that the help file cannot be shown.
    bool LoadFile(const QString &path);
    const QString &FilePath() const { return filePath; }
    // Whether the file read last was refused as beyond the bounds of a help page.
    bool Refused() const { return refused; }

    // Scrolls to the anchor whose name, else the heading whose text, equals the keyword
    // without regard to case (and runs of blanks); false (at the top) when there is none.
    bool ShowTopic(const QString &keyword);
    void ShowTop();

    static constexpr qint64 MAX_FILE_SIZE = 4 * 1024 * 1024;
    // Everything one page embeds together, and its style sheets (imports included).
    static constexpr qint64 MAX_RESOURCE_BYTES = 32 * 1024 * 1024;
    static constexpr int MAX_STYLE_SHEETS = 64;
    // The memory one decoded picture may take.
    static constexpr int MAX_PICTURE_MEGABYTES = 64;

protected:
    QVariant loadResource(int type, const QUrl &name) override;

private:
    void LinkClicked(const QUrl &url);
    void ShowBlock(const QTextBlock &block);
    QString LocalPath(const QUrl &url) const;

    QString filePath;
    bool refused = false;
    qint64 resourceBytes = 0;
    int styleSheets = 0;
};

class QT_HELP_VIEWER : public HELP_VIEWER {
public:
    // The windows are top-level windows owned by owner (may be null).
    explicit QT_HELP_VIEWER(QWidget *owner = nullptr);
    ~QT_HELP_VIEWER() override;
    QT_HELP_VIEWER(const QT_HELP_VIEWER &) = delete;
    QT_HELP_VIEWER &operator=(const QT_HELP_VIEWER &) = delete;

    // HELP_CONTENTS shows the file from the top, HELP_KEY at the topic named by data (the top
    // when there is none); both true exactly when the file was found and read. HELP_QUIT
    // closes that file's window, if any, and is true.
    bool Help(const std::string &file, HELP_COMMAND command, const std::string &data) override;

    // The open window of that help file (as named in the call), or null.
    HELP_BROWSER *Window(const std::string &file) const;

    // The path of the .html file that stands for the help file name, or empty.
    static QString FindHelpFile(const QString &helpName);
    // The same for a name as a game holds it: the file system's bytes for the name, found by
    // the file system's reading of them; then, for names written in an 8-bit code page (older
    // game files), by their Latin-1 reading.
    static QString FindStoredHelpFile(const std::string &helpFile);
    // The help file name with its extension replaced by ".html", backslashes turned to slashes.
    static QString HtmlName(const QString &helpName);

private:
    struct WINDOW {
        QString key; // the name as called, normalised
        QPointer<HELP_BROWSER> browser;
    };
    static QString Key(const QString &helpName);
    // Centres a new window over the owner, as far as the free area of the owner's screen
    // leaves room: the whole window lies on that area, shrunk to it when larger.
    void PlaceOverOwner(QWidget *window) const;
    void Prune();

    QPointer<QWidget> owner;
    std::vector<WINDOW> windows;
};
