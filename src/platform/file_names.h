#pragma once
// File names are bytes, as the file system holds them; these turn them into text for the user.

#include <string>

#include <QString>

// A file name's bytes as the user reads them: the file system's reading of them, or the Latin-1
// reading of bytes that the file system's reading cannot give back (a name written in an 8-bit
// code page, as older game files hold them).
QString ShownFileName(const std::string &bytes);

// The same, as message text (messages are UTF-8).
std::string FileNameForMessage(const std::string &bytes);
