// The game files the program writes and the boards it draws, against references recorded from
// it (tests/fixtures/golden; golden.h says how they are recorded): the classic games the build
// ships, a game with one pile of every kind and every setting away from its default, and those
// games dealt with a fixed seed, played a few moves with some taken back.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

#include "engine/discarder.h"
#include "engine/options.h"
#include "engine/picture_dll.h"
#include "engine/pyramid.h"
#include "engine/solitaire_game.h"
#include "game_builder.h"
#include "golden.h"
#include "picture_env.h"
#include "pile_kinds.h"
#include "platform/canvas.h"
#include "platform/messages.h"
#include "platform/profile.h"
#include "platform/random.h"

#ifndef CARDWRIGHT_GAMES_DIR
#error "the directory of the classic games the build writes is not set"
#endif

namespace {

const char *const ClassicGames[] = {"klondike", "freecell", "canfield", "pyramid"};

// One pile of every kind, every setting of it and of the game away from its default, laid out in
// rows on the board.
std::unique_ptr<SOLITAIRE_GAME> EveryKindGame()
{
    auto game = std::make_unique<SOLITAIRE_GAME>();
    game->description = "Every Kind";
    game->rulesHelpFile = "every.hlp";
    game->rulesHelpEntry = "Every Kind";
    game->extraFlag = 0;
    game->allCardsToWin = false;
    game->cardsToWin = 90;
    game->mustPlayFromStock = true;
    game->deck.SetSuits(5);
    game->deck.SetNumberOfDecks(3);
    int x = 10, y = 10, rowBottom = 0;
    for (const KIND_CASE &k : PileKinds()) {
        std::unique_ptr<SOLITAIRE_OBJECT> pile = VariedPile(k, x, y);
        if (pile->location.right > 1000 && x > 10) {
            x = 10;
            y = rowBottom + 20;
            pile = VariedPile(k, x, y);
        }
        x = pile->location.right + 20;
        rowBottom = std::max(rowBottom, pile->location.bottom);
        pile->location.SetScale(Options.scale);
        game->AddObject(std::move(pile));
    }
    return game;
}

// Pairs that add up to 13 leave play from five discarders, a King by itself; the stock deals a
// card onto each of them.
std::unique_ptr<SOLITAIRE_GAME> ThirteensGame()
{
    auto game = std::make_unique<SOLITAIRE_GAME>();
    game->description = "Thirteens";
    STOCK *stock = AddPile<STOCK>(*game, 10, 10);
    stock->turnTo = TURN_TO_TABLEAU;
    stock->numberToTurn = 1;
    stock->unlimitedDeals = false;
    stock->numberRedeals = 0;
    for (int i = 0; i < 5; ++i) {
        auto *d = AddPile<DISCARDER>(*game, 100 + 80 * i, 10);
        const BUILD_RANKSUIT any{BUILD_ANY_RANK, 1, false, BUILD_ANY_SUIT};
        d->rules.items = {DISCARD_RULE(DISCARD_N_ADD_TO_SUM, 2, 13, ANY_CARD, any, true),
                          DISCARD_RULE(DISCARD_N_ADD_TO_SUM, 1, 13, ANY_CARD, any, false)};
        d->holdsDiscards = i == 0;
    }
    return game;
}

std::string Slurp(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<missing " + path.toStdString() + ">";
    return file.readAll().toStdString();
}

// What Save writes for the game, as the file on disk holds it.
std::string SavedBytes(SOLITAIRE_GAME &game)
{
    QTemporaryDir dir;
    RECORDING_MESSAGE_SINK messages;
    const QString path = dir.filePath("saved.tsl");
    game.fileName = QFile::encodeName(path).toStdString();
    EXPECT_TRUE(game.Save());
    return Slurp(path);
}

std::unique_ptr<SOLITAIRE_GAME> LoadClassic(const char *name)
{
    auto game = std::make_unique<SOLITAIRE_GAME>();
    RECORDING_MESSAGE_SINK messages;
    const std::string path = std::string(CARDWRIGHT_GAMES_DIR) + "/" + name + ".tsl";
    EXPECT_TRUE(game->Load(path)) << path;
    return game;
}

// A player who makes the first move the game allows: cards onto the foundations first, then onto
// the discarders, then onto the other piles in board order; the sources in board order (no
// foundation, no stock), each from its top card down, onto every place of a pile of places (and
// from a pyramid onto itself, for the pairs and single cards that leave it); never straight back
// where the last move came from. When nothing goes, the first stock is turned.
struct FIRST_MOVE_PLAYER {
    SOLITAIRE_GAME &game;
    const SOLITAIRE_OBJECT *lastSource = nullptr, *lastTarget = nullptr;

    bool TryOnto(SOLITAIRE_OBJECT *source, int from, SOLITAIRE_OBJECT *target)
    {
        if ((target == source && source->Kind() != KIND_PYRAMID) || (source == lastTarget && target == lastSource && source != target))
            return false;
        const int places = target->IsCellPile() ? std::max(1, target->Count()) : 1;
        for (int to = 0; to < places; ++to)
            if (game.MoveCards(source, target, from, target->IsCellPile() ? to : target->Count())) {
                lastSource = source;
                lastTarget = target;
                return true;
            }
        return false;
    }
    bool Move()
    {
        std::vector<SOLITAIRE_OBJECT *> targets;
        const auto rank = [](const SOLITAIRE_OBJECT *pile) {
            return pile->Kind() == KIND_FOUNDATION ? 0 : pile->Kind() == KIND_DISCARDER ? 1 : 2;
        };
        for (int first = 0; first < 3; ++first)
            for (SOLITAIRE_OBJECT *pile : game.objects)
                if (rank(pile) == first)
                    targets.push_back(pile);
        for (SOLITAIRE_OBJECT *source : game.objects) {
            if (source->Kind() == KIND_STOCK || source->Kind() == KIND_FOUNDATION)
                continue;
            for (int from = source->Count() - 1; from >= 0; --from)
                for (SOLITAIRE_OBJECT *target : targets)
                    if (TryOnto(source, from, target))
                        return true;
        }
        for (SOLITAIRE_OBJECT *pile : game.objects)
            if (pile->Kind() == KIND_STOCK) {
                lastSource = lastTarget = pile;
                return game.MoveCards(pile, pile, 0, 0);
            }
        return false;
    }
};

// Deals the game with the seed, plays up to the number of moves (fewer when the player is stuck)
// and takes the last ones back.
void DealAndPlay(SOLITAIRE_GAME &game, std::uint32_t seed, int moves, int undone)
{
    SeedRandom(seed);
    game.Deal();
    FIRST_MOVE_PLAYER player{game};
    for (int i = 0; i < moves; ++i) {
        if (!player.Move())
            break;
    }
    for (int i = 0; i < undone; ++i)
        ASSERT_TRUE(game.Undo()) << "undo " << i;
}

// The board as the window draws it at the scale: the background filled, then every pile drawn
// whole, in play or edit mode.
QImage DrawBoard(SOLITAIRE_GAME &game, int percent, bool editMode)
{
    PROFILE scratch = SettingsFile();
    Options.SetScale(percent, scratch);
    game.ApplyScale();
    int right = 0, bottom = 0;
    for (const SOLITAIRE_OBJECT *pile : game.objects) {
        right = std::max(right, pile->location.scaledX + pile->location.scaledWidth);
        bottom = std::max(bottom, pile->location.scaledY + pile->location.scaledHeight);
    }
    QImage board(right + 10, bottom + 10, QImage::Format_RGB32);
    CANVAS canvas(board);
    canvas.SetBrushColor(Options.backgroundColor);
    canvas.FillRect(0, 0, board.width(), board.height());
    game.DrawAll(canvas, true, editMode);
    canvas.Flush();
    return board;
}

struct GoldenGames : ::testing::Test {
    PICTURE_ENV env;
    OPTIONS saved = Options;

    void SetUp() override
    {
        Options = OPTIONS();
        LoadCardBacksAtStartUp(CardBacks, SettingsFile());
        ASSERT_TRUE(CardBacks.IsLoaded());
    }
    void TearDown() override { Options = saved; }

    // The game's board at 100 % and 200 %, in play and in edit mode.
    static void ExpectBoards(SOLITAIRE_GAME &game, const std::string &name)
    {
        for (int percent : {100, 200})
            for (bool edit : {false, true}) {
                SCOPED_TRACE(percent);
                ExpectGoldenImage(name + "-" + std::to_string(percent) + (edit ? "-edit" : "-play") + ".png",
                                  DrawBoard(game, percent, edit));
            }
    }
};

} // namespace

TEST_F(GoldenGames, EachClassicGameSavesAsRecorded)
{
    for (const char *name : ClassicGames) {
        SCOPED_TRACE(name);
        std::unique_ptr<SOLITAIRE_GAME> game = LoadClassic(name);
        ASSERT_FALSE(game->objects.empty());
        ExpectGoldenBytes(std::string(name) + ".tsl", SavedBytes(*game));
    }
}

TEST_F(GoldenGames, TheGameOfEveryKindSavesAsRecorded)
{
    std::unique_ptr<SOLITAIRE_GAME> game = EveryKindGame();
    ASSERT_EQ(game->objects.Count(), int(PileKinds().size()));
    ExpectGoldenBytes("every-kind.tsl", SavedBytes(*game));
}

TEST_F(GoldenGames, EachClassicGamePlayedDrawsAsRecorded)
{
    for (std::uint32_t i = 0; i < std::size(ClassicGames); ++i) {
        const std::string name = ClassicGames[i];
        SCOPED_TRACE(name);
        std::unique_ptr<SOLITAIRE_GAME> game = LoadClassic(name.c_str());
        DealAndPlay(*game, 100 + i, 12, 3);
        ASSERT_FALSE(HasFatalFailure());
        if (name == "pyramid") {
            EXPECT_FALSE(game->playState.PyramidDiscards.empty()) << "a pair or a King left the pyramid";
        }
        ExpectBoards(*game, name);
    }
}

TEST_F(GoldenGames, AGameOfDiscardersPlayedDrawsAndSavesAsRecorded)
{
    std::unique_ptr<SOLITAIRE_GAME> game = ThirteensGame();
    DealAndPlay(*game, 3, 12, 3);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(game->playState.DiscardedCards.empty()) << "a pair left play on the discarders";
    ExpectBoards(*game, "thirteens");
    ExpectGoldenBytes("thirteens-played.tsl", SavedBytes(*game));
}

TEST_F(GoldenGames, TheGameOfEveryKindPlayedDrawsAndSavesAsRecorded)
{
    std::unique_ptr<SOLITAIRE_GAME> game = EveryKindGame();
    // Cards may leave the stock's piles before the stock is empty, so that there is play at all.
    game->mustPlayFromStock = false;
    DealAndPlay(*game, 7, 12, 3);
    ASSERT_FALSE(HasFatalFailure());
    ExpectBoards(*game, "every-kind");
    ExpectGoldenBytes("every-kind-played.tsl", SavedBytes(*game));
}
