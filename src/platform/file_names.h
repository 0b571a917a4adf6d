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

// A key that two file names share exactly when they name the same file without regard to case:
// names that are both text are equal without regard to case, letters beyond ASCII included
// (each UTF-16 unit folded as QString's case-insensitive comparison folds it, a surrogate pair
// by its code point); a name that is not text only byte for byte, its ASCII letters without
// regard to case. The two kinds never meet (changing the case of ASCII letters keeps text
// text), and the first byte of the key keeps them apart.
std::string FileNameKey(const std::string &name);
