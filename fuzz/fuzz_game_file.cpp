// Any bytes loaded as a game file must read without harm; a game that loads must save and load
// back to the same bytes, deal, and draw its board in play and in edit mode.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include <QGuiApplication>
#include <QImage>

#include "engine/binary_file.h"
#include "engine/solitaire_game.h"
#include "platform/canvas.h"
#include "platform/messages.h"

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

std::string Written(const SOLITAIRE_GAME &game)
{
    BINARY_FILE out;
    game.Write(out);
    return out.Written();
}

// Messages (a missing card-face library among them) are recorded, never shown.
RECORDING_MESSAGE_SINK *Sink()
{
    static RECORDING_MESSAGE_SINK sink;
    return &sink;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Text on the board needs fonts, and fonts need the application object.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    Sink();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Sink()->messages.clear();
    auto game = std::make_unique<SOLITAIRE_GAME>();
    game->fileName = "fuzz.tsl";
    SIZED_INT_BINARY_FILE file;
    file.OpenBytes(std::string(reinterpret_cast<const char *>(data), size));
    const bool loaded = game->Read(file);
    // Every load ends in success or in a message saying why not.
    Check(loaded || !Sink()->messages.empty());

    if (loaded) {
        const std::string saved = Written(*game);
        SOLITAIRE_GAME again;
        SIZED_INT_BINARY_FILE reread;
        reread.OpenBytes(saved);
        Check(again.Read(reread));
        Check(again.objects.Count() == game->objects.Count());
        Check(Written(again) == saved);
    }

    // A game that failed part way keeps what it read: it must still deal and draw. More than
    // two decks only repeat the same drawing at greater cost.
    if (game->deck.numberOfDecks > 2)
        game->deck.SetNumberOfDecks(2);
    game->Deal();
    QImage board(320, 240, QImage::Format_RGB32);
    board.fill(Qt::darkGreen);
    {
        CANVAS canvas(board);
        game->DrawAll(canvas, true, false);
        game->DrawAll(canvas, true, true);
        game->DrawAll(canvas, false, false);
    }
    game->Score();
    game->IsWon();
    return 0;
}
