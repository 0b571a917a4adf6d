#pragma once
// The one way outside files are read whole: only a regular file (a pipe could block, a device
// never end), opened without waiting, and only when it holds at most `limit` bytes; exactly the
// bytes the file holds are read, so nothing larger than the file is ever allocated.
//
// The path is bytes, as the system names the file.

#include <cstddef>
#include <string>

#include <sys/stat.h>

enum READ_FILE_RESULT {
    READ_FILE_OK,
    READ_FILE_MISSING,   // no such file
    READ_FILE_REFUSED,   // not a regular file, or larger than the limit
    READ_FILE_FAILED     // it could not be opened or read whole
};

READ_FILE_RESULT ReadRegularFile(const std::string &path, std::size_t limit, std::string &bytes);
// The same, and what the file was: the status of the file that was read, or (when none was
// read) of the file found at the name; all zero when there was none.
READ_FILE_RESULT ReadRegularFile(const std::string &path, std::size_t limit, std::string &bytes, struct stat &seen);
