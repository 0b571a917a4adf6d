#pragma once
// The settings file ("tessel.ini"), with the semantics of the classic profile functions:
// - section and key names are compared without regard to case;
// - values are trimmed of surrounding blanks;
// - an integer is read as its leading signed decimal digits ("12abc" is 12, "abc" is 0);
// - the default is returned only when the key (or the file, or the section) is absent;
// - a write replaces the value in place and keeps every other line of the file as it was,
//   appending the key to its section, or a new section at the end, when missing;
// - a read never creates the file; every write replaces the file atomically.
// Each call reads the file as it is on disk; nothing is cached.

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

    // False when the file could not be written (the old file is then kept).
    bool WriteString(const std::string &section, const std::string &key, const std::string &value);
    bool WriteInt(const std::string &section, const std::string &key, int value);

private:
    QString path;
};

// The name of the program's settings file, in the working directory.
inline constexpr const char *SETTINGS_FILE_NAME = "tessel.ini";
// The program's settings file in the current working directory.
PROFILE SettingsFile();

// Parses text the way the profile functions read an integer: leading blanks skipped, an
// optional sign, then decimal digits up to the first other character (none gives 0). Values
// beyond the int range wrap as the 32-bit conversion would.
int ParseProfileInt(const std::string &text);
