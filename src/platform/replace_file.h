#pragma once
// Replacing a file without ever losing the old one: the new contents go to a temporary file
// beside it, are flushed to the disk and checked, and only then renamed over the old file.
// Any failure on the way (a full disk, a quota, a write error, a failed flush) removes the
// temporary file and leaves the old file exactly as it was.
//
// Paths are bytes, as the system names files: a name that is no valid text in any encoding
// is written under that very name.

#include <string>
#include <string_view>

class REPLACING_FILE {
public:
    explicit REPLACING_FILE(std::string path);
    ~REPLACING_FILE(); // an open file that was not committed is cancelled
    REPLACING_FILE(const REPLACING_FILE &) = delete;
    REPLACING_FILE &operator=(const REPLACING_FILE &) = delete;

    // Makes the temporary file. False when it cannot be made (no such directory, no right
    // to write there, or the file itself may not be written).
    bool Open();
    bool IsOpen() const { return descriptor >= 0; }
    // Appends bytes. A failed write cancels: nothing more is written and Commit fails.
    bool Write(std::string_view bytes);
    // Flushes everything to the disk and checks it, then replaces the file. False (the old
    // file untouched) when any step failed.
    bool Commit();
    // Abandons the new contents; the old file stays.
    void Cancel();

    const std::string &Path() const { return path; }

private:
    std::string path;   // as given
    std::string target; // the file really replaced (a symbolic link's target)
    std::string temporary;
    int descriptor = -1;
    bool failed = false;
};

// Replaces the file at path with bytes through a REPLACING_FILE; true when it reached the disk.
bool ReplaceFile(const std::string &path, std::string_view bytes);

enum NEW_FILE_RESULT { NEW_FILE_WRITTEN, NEW_FILE_NAME_TAKEN, NEW_FILE_FAILED };

// Writes bytes as a new file at path, which must not exist yet: whatever has the name (a file,
// a folder, a symbolic link, one that points nowhere included) is never written over or
// through; the result is then NEW_FILE_NAME_TAKEN. The file is flushed to the disk and
// checked; when anything fails on the way, nothing stays at path. The file gets the
// permissions `mode` as a new file does.
NEW_FILE_RESULT WriteNewFile(const std::string &path, std::string_view bytes, unsigned mode);

// Lets a write past the file-size limit (ulimit -f) fail as on a full disk: the kernel would
// otherwise end the process with SIGXFSZ at the first byte past the limit. Called at start.
void IgnoreFileSizeSignal();
