#pragma once
// The settings file ("tessel.ini"), with the semantics of the classic profile functions:
// - section and key names are compared without regard to case;
// - values are trimmed of surrounding blanks, and of one pair of surrounding double quotes;
// - the first section of a name, and in it the first key of a name, is the one that counts;
//   keys above every section header belong to no section; other lines (comments starting
//   with ';', blank lines, anything else) are kept as they are;
// - an integer is read as its leading signed decimal digits ("12abc" is 12, "abc" is 0);
// - the default is returned only when the key (or the file, or the section) is absent;
// - a write replaces the value in place and keeps every other line of the file as it was,
//   appending the key to its section, or a new section at the end, when missing; new lines
//   end as the file's lines do ("\r\n" or "\n"), and a leading UTF-8 byte order mark stays;
// - a read never creates the file; every write replaces the file atomically.
// Each call reads the file as it is on disk; nothing is cached, except the writes a command
// gathers (BeginWrites) until it writes them as one replacement (CommitWrites).

#include <string>

#include <QString>

class PROFILE {
public:
    explicit PROFILE(QString path);

    const QString &Path() const { return path; }

    int GetInt(const std::string &section, const std::string &key, int defaultValue) const;
    std::string GetString(const std::string &section, const std::string &key,
                          const std::string &defaultValue) const;
    bool HasKey(const std::string &section, const std::string &key) const;

    // False when the file could not be read or written (the old file is then kept), and for
    // names and values that a line cannot hold: a line break anywhere, an empty key, a key
    // with '=' or starting with ';' or '[', a section name with ']'.
    bool WriteString(const std::string &section, const std::string &key, const std::string &value);
    bool WriteInt(const std::string &section, const std::string &key, int value);

    // One command, one replacement: the writes after BeginWrites change the file's text in
    // memory only (reads see them), and CommitWrites replaces the file with it once. So a
    // command that changes several keys leaves either all of them written or the file byte
    // for byte as it was. A gathered write that fails fails the whole command: nothing of it
    // is written.
    void BeginWrites();
    // False (the file as it was, the failure kept for ReportFailedWrites) when a gathered
    // write or the replacement failed; true, writing nothing, when nothing was gathered.
    bool CommitWrites();

    // When a write failed since the last report: one message, "Can't Write File" over the
    // file's name, however many writes failed. A command reports once after its writes.
    void ReportFailedWrites();

private:
    bool Write(const std::string &section, const std::string &key, const std::string &value);
    // The file's text as a read sees it: the gathered writes, else the file on disk.
    bool Text(std::string &bytes) const;

    QString path;
    bool writeFailed = false;
    bool gathering = false;
    bool gatherFailed = false;
    bool gathered = false; // a write was gathered: gatheredText is the file's new text
    std::string gatheredText;
};

// The name of the program's settings file, in the working directory.
inline constexpr const char *SETTINGS_FILE_NAME = "tessel.ini";
// The program's settings file in the current working directory.
PROFILE SettingsFile();

// Parses text the way the profile functions read an integer: leading blanks skipped, an
// optional sign, then decimal digits up to the first other character (none gives 0). Values
// beyond the int range wrap as the 32-bit conversion would.
int ParseProfileInt(const std::string &text);
