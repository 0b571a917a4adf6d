#pragma once
// The catalogue of known game files ("gamelist.dat"): each game's description, file name and
// tourney mark, and the ten-entry high-score table of tourneys.

#include <cstdint>
#include <string>

#include "engine/index_list.h"

class SIZED_INT_BINARY_FILE;

struct FILE_DESCRIPTOR {
    std::string description;
    std::string fileName;
    bool inTourney = false;

    bool operator==(const FILE_DESCRIPTOR &) const = default;
};

struct HIGH_SCORE_ENTRY {
    std::string name;
    std::int32_t score = 0;

    bool operator==(const HIGH_SCORE_ENTRY &) const = default;
};

class GAME_LIST {
public:
    static constexpr int HIGH_SCORES = 10;
    static constexpr const char *FILE_NAME = "gamelist.dat";

    indexList<FILE_DESCRIPTOR> games;
    HIGH_SCORE_ENTRY highScores[HIGH_SCORES];
    std::int32_t highScoreCount = 0;

    // Reads "gamelist.dat" of the working directory (or the file named); a missing file leaves
    // the list as it is. A damaged file keeps what was read before the damage. False when the
    // file could not be read whole; such a file is kept aside before Save first writes over
    // it. A file too large to read is not read at all, and the player is told at once.
    bool Load(const std::string &path = FILE_NAME);
    // Writes "gamelist.dat" (or the file named); when the write fails the old file is kept and
    // the player is told ("Can't Write File" over its name). Over a file that Load could not
    // read whole, the list as Load found it is kept first under a free name ("<name>.bak",
    // else "<name>.1.bak", "<name>.2.bak", ...), and the player told where, once; nothing
    // that has such a name is ever written over or through. When it cannot be kept nothing is
    // written.
    bool Save(const std::string &path = FILE_NAME);

    // Reads the file's header for its description and appends it (sorted when asked); a file
    // that cannot be read is not added.
    bool AddGame(const std::string &fileName, bool sort);
    // Adds the game files of the working directory that are not in the list yet, then sorts.
    void ScanForGames();
    // Removes the entry; with deleteFile only after the player confirms, and its file goes too
    // (only a regular file; when it cannot be deleted the player is told and the entry stays).
    bool RemoveGame(int index, bool deleteFile);
    // The file name of the n-th game of the tourney (from 0).
    bool GetTourneyGame(int n, std::string &fileName) const;
    // The names go and the count is 0; the scores stay.
    void ClearHighScores();
    // By description, byte order, keeping the order of equal descriptions.
    void Sort();

private:
    // The entries and the table from the file's bytes; false at the first damage.
    bool Read(SIZED_INT_BINARY_FILE &file);
    // Keeps the list file that Load could not read whole under the first free backup name;
    // true when it is kept (or there is nothing of it left to keep).
    bool KeepUnreadList();

    // The list file that Load could not read whole, until it is kept.
    struct UNREAD_LIST {
        std::string path;              // empty when there is none
        bool read = false;             // its bytes were read (a damaged list): they are kept
        std::string bytes;             // exactly as read
        std::uint64_t device = 0;      // else the file Load found, kept while it has the name
        std::uint64_t inode = 0;
        unsigned mode = 0;             // its permissions, which the copy gets
        const char *caption = nullptr; // of the message that says where it went
    };
    UNREAD_LIST unreadList;
};

// The program's game list.
extern GAME_LIST GameList;
