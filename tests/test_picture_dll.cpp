/*
 * Checks how PICTURE_DLL keeps one current bitmap of a picture library, chosen by index or by
 * name, and how that choice survives in the settings. The expected order of bitmaps comes straight
 * from PICTURE_LIBRARY, so index and name are compared with an independent listing. LPTSTR_TYPE
 * carries a name between the library and the profile, where an integer id is written as "#n". The
 * later tests cover start-up, with its default library, and a library whose ids begin at 0.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "engine/picture_dll.h"
#include "platform/profile.h"

#ifndef CARDWRIGHT_TEST_PICTURES
#error "the test picture libraries' directory is not set"
#endif

namespace {
const std::string FIXTURE = std::string(CARDWRIGHT_TEST_PICTURES) + "/pictures64.dll";

// Builds an integer name; the id is cut to 16 bits.
RESOURCE_NAME Id(int id)
{
    RESOURCE_NAME r;
    r.isId = true;
    r.id = std::uint16_t(id);
    return r;
}
RESOURCE_NAME Name(const char *s)
{
    RESOURCE_NAME r;
    r.name = s;
    return r;
}

struct PictureDllTest : ::testing::Test {
    QTemporaryDir dir;
    PROFILE profile{dir.filePath("tessel.ini")};
    std::vector<RESOURCE_NAME> names;
    // Lists the library without PICTURE_DLL, to have something to compare it with. At least four
    // names are needed because the tests go up to index 3.
    void SetUp() override
    {
        auto lib = PICTURE_LIBRARY::Open(QString::fromStdString(FIXTURE));
        ASSERT_TRUE(lib);
        names = lib->Bitmaps();
        ASSERT_GE(names.size(), 4u);
    }
    void Write(const char *text)
    {
        QFile f(profile.Path());
        // WriteOnly empties an existing file, so a second Write in the same test replaces the
        // earlier settings.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
};
} // namespace

TEST(ResourceName, EqualsAndProfileText)
{
    LPTSTR_TYPE none, id, text;
    id.SetId(105);
    text.SetString("Zebra");
    // A name that was never set matches nothing, not even id 0, although both give the profile
    // text "#0".
    EXPECT_FALSE(none.Equals(Id(0)));
    EXPECT_FALSE(id.Equals(Id(0)));
    LPTSTR_TYPE zero;
    zero.SetId(0); // a library numbered from 0 has a bitmap under id 0
    EXPECT_FALSE(zero.IsNone());
    EXPECT_TRUE(zero.Equals(Id(0)));
    EXPECT_FALSE(zero.Equals(Id(1)));
    EXPECT_EQ(zero.ProfileText(), "#0");
    EXPECT_TRUE(id.Equals(Id(105)));
    EXPECT_FALSE(id.Equals(Id(106)));
    // The number 105 and the text "105" are different names.
    EXPECT_FALSE(id.Equals(Name("105")));
    EXPECT_TRUE(text.Equals(Name("ZEBRA")));
    EXPECT_TRUE(text.Equals(Name("zebra")));
    EXPECT_FALSE(text.Equals(Id(105)));
    EXPECT_EQ(none.ProfileText(), "#0");
    EXPECT_EQ(id.ProfileText(), "#105");
    EXPECT_EQ(text.ProfileText(), "Zebra");
}

TEST_F(PictureDllTest, ReadProfile)
{
    // The keys cover both stored forms and their limits. For B, 65641 - 65536 = 105; for G, blanks
    // after "#" are skipped and reading stops at the "z", leaving 7.
    Write("[OPTIONS]\nA=#105\nB=#65641\nC=Back2\nD=\nE=#\nF=#x\nG=#  7z\n");
    struct CASE {
        const char *key;
        bool result;
        bool isId;
        int id;
        const char *name;
    } cases[] = {
        {"A", true, true, 105, ""},
        {"B", true, true, 105, ""}, // low 16 bits of 65641
        {"C", true, false, 0, "Back2"},
        {"D", false, false, 0, ""},
        {"E", false, false, 0, ""}, // "#" with no number names nothing
        {"F", false, false, 0, ""},
        {"G", true, true, 7, ""},
        {"MISSING", false, false, 0, ""},
    };
    for (const CASE &c : cases) {
        LPTSTR_TYPE n;
        // Starts from an old value, so that a failed read is seen to clear the name instead of
        // leaving it.
        n.SetString("old");
        EXPECT_EQ(n.ReadProfile(profile, "options", c.key), c.result) << c.key;
        EXPECT_EQ(n.IsId(), c.isId) << c.key;
        EXPECT_EQ(int(n.Id()), c.id) << c.key;
        if (!c.result) {
            EXPECT_TRUE(n.IsNone()) << c.key;
        } else if (!c.isId) {
            EXPECT_EQ(n.String(), c.name);
        }
    }
}

TEST_F(PictureDllTest, LoadSelectsByIndexOrName)
{
    PICTURE_DLL backs;
    EXPECT_TRUE(backs.Load(FIXTURE, 1));
    EXPECT_EQ(backs.bitmapCount, int(names.size()));
    EXPECT_EQ(backs.index, 1);
    EXPECT_TRUE(backs.bitmapName.Equals(names[1]));
    EXPECT_FALSE(backs.GetBitmap().isNull());

    LPTSTR_TYPE wanted;
    wanted.Set(names[3]);
    // A given name takes precedence over the index: 0 is passed, yet the bitmap at 3 is chosen.
    EXPECT_TRUE(backs.Load(FIXTURE, 0, &wanted));
    EXPECT_EQ(backs.index, 3);

    LPTSTR_TYPE gone;
    gone.SetString("NO SUCH BACK");
    EXPECT_TRUE(backs.Load(FIXTURE, 2, &gone)); // a name the library lacks: the first bitmap
    EXPECT_EQ(backs.index, 0);
    EXPECT_TRUE(backs.bitmapName.Equals(names[0]));

    // beyond the last: no back is current and index is the count
    EXPECT_FALSE(backs.Load(FIXTURE, int(names.size())));
    EXPECT_EQ(backs.index, int(names.size()));
    EXPECT_TRUE(backs.GetBitmap().isNull());
    // The position past the end can be left again: from index = count, Previous goes to count - 1.
    EXPECT_TRUE(backs.Previous());
    EXPECT_EQ(backs.index, int(names.size()) - 1);
}

TEST_F(PictureDllTest, StepsWithinTheLibrary)
{
    PICTURE_DLL backs;
    ASSERT_TRUE(backs.Load(FIXTURE, 0));
    EXPECT_FALSE(backs.Previous());
    EXPECT_EQ(backs.index, 0);
    // Next returns false at the last bitmap and leaves the index there, which ends this loop.
    while (backs.Next()) {
    }
    EXPECT_EQ(backs.index, backs.bitmapCount - 1);
    EXPECT_TRUE(backs.bitmapName.Equals(names.back()));
    EXPECT_FALSE(backs.Next());
    EXPECT_EQ(backs.index, backs.bitmapCount - 1);
}

TEST_F(PictureDllTest, FailedLoadChangesNothing)
{
    PICTURE_DLL backs;
    EXPECT_TRUE(backs.GetBitmap().isNull());
    // With no library loaded there is nothing to select, even at index 0.
    EXPECT_FALSE(backs.SelectByIndex(0));
    ASSERT_TRUE(backs.Load(FIXTURE, 2));
    // Unload drops the picture but keeps file name, index and bitmap name; the checks below and
    // the saved settings depend on that.
    backs.Unload();
    EXPECT_TRUE(backs.GetBitmap().isNull());
    EXPECT_FALSE(backs.Load(dir.filePath("missing.dll").toStdString(), 0));
    EXPECT_EQ(backs.fileName, FIXTURE);
    EXPECT_EQ(backs.index, 2);

    // Saved while nothing is loaded: the values are those of the last library that did load, not
    // of the missing one.
    backs.SaveSettings(profile, "OPTIONS", "CARDBACK");
    EXPECT_EQ(profile.GetString("OPTIONS", "CARDBACK.FILENAME", ""), FIXTURE);
    EXPECT_EQ(profile.GetString("OPTIONS", "CARDBACK.BITMAP", ""), LPTSTR_TYPE(backs.bitmapName).ProfileText());

    PICTURE_DLL next; // the next start-up loads the earlier library again
    EXPECT_TRUE(next.LoadSettings(profile, "OPTIONS", "CARDBACK"));
    EXPECT_EQ(next.index, 2);
}

TEST_F(PictureDllTest, SettingsRoundTripByNameIgnoringCase)
{
    // find a named bitmap of the fixture
    auto named = std::find_if(names.begin(), names.end(), [](const RESOURCE_NAME &n) { return !n.isId; });
    ASSERT_NE(named, names.end());
    // The settings get the name in lower case, so it is found only if the comparison ignores case.
    std::string lower = named->name;
    for (char &c : lower)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    Write(("[OPTIONS]\nCARDBACK.FILENAME=" + FIXTURE + "\nCARDBACK.BITMAP=" + lower + "\n").c_str());
    PICTURE_DLL backs;
    EXPECT_TRUE(backs.LoadSettings(profile, "OPTIONS", "CARDBACK"));
    EXPECT_EQ(backs.index, int(named - names.begin()));
}

TEST_F(PictureDllTest, StartUpFallsBackToTheDefaultLibrary)
{
    // Four settings are incomplete, and the last is complete but names a file that is not there.
    // All must end at the bitmap at index 1 of the default library.
    struct CASE {
        const char *settings;
        bool fallsBack;
    } cases[] = {
        {"", true},
        {"[OPTIONS]\nCARDBACK.FILENAME=x.dll\n", true},
        {"[OPTIONS]\nCARDBACK.FILENAME=x.dll\nCARDBACK.BITMAP=\n", true},
        {"[OPTIONS]\nCARDBACK.FILENAME=x.dll\nCARDBACK.BITMAP=#\n", true},
        {"[OPTIONS]\nCARDBACK.FILENAME=gone.dll\nCARDBACK.BITMAP=#3\n", true}, // no longer loads
    };
    // the default library: a copy of the fixture under the default name, in the working directory
    QString old = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    ASSERT_TRUE(QFile::copy(QString::fromStdString(FIXTURE), dir.filePath("CardBack.DLL")));
    for (const CASE &c : cases) {
        Write(c.settings);
        PICTURE_DLL backs;
        LoadCardBacksAtStartUp(backs, profile);
        EXPECT_TRUE(backs.IsLoaded()) << c.settings;
        EXPECT_EQ(backs.fileName, DEFAULT_CARD_BACK_FILE) << c.settings;
        EXPECT_EQ(backs.index, 1) << c.settings;
        EXPECT_TRUE(backs.bitmapName.Equals(names[1])) << c.settings;
    }
    // Leaves the temporary directory before dir is destroyed and removes it.
    QDir::setCurrent(old);
}

TEST(PictureDllFromZero, ALibraryNumberedFromZeroKeepsEveryIndex)
{
    // Ids 0 to 4 and 10: six bitmaps, each at its own place in the enumeration.
    const std::string file = std::string(CARDWRIGHT_TEST_PICTURES) + "/fromzero.dll";
    PICTURE_DLL backs;
    ASSERT_TRUE(backs.Load(file, 1));
    EXPECT_EQ(backs.bitmapCount, 6);
    EXPECT_EQ(backs.bitmapName.Id(), 1);
    EXPECT_EQ(backs.GetBitmap().size(), QSize(4, 4));
    // Place and id part here: index 5 holds id 10, because the ids jump from 4 to 10.
    EXPECT_TRUE(backs.SelectByIndex(5));
    EXPECT_EQ(backs.bitmapName.Id(), 10);
    EXPECT_FALSE(backs.Next());

    LPTSTR_TYPE four;
    four.SetId(4);
    // The index -1 selects nothing by itself, so the result can only come from the name.
    ASSERT_TRUE(backs.Load(file, -1, &four));
    EXPECT_EQ(backs.index, 4);
    EXPECT_TRUE(backs.Previous());
    EXPECT_EQ(backs.bitmapName.Id(), 3);

    // The first back is id 0: it can be chosen, drawn, kept in the settings and found again.
    ASSERT_TRUE(backs.SelectByIndex(0));
    EXPECT_FALSE(backs.bitmapName.IsNone());
    EXPECT_FALSE(backs.GetBitmap().isNull());
    EXPECT_FALSE(backs.Previous());
    LPTSTR_TYPE zero;
    zero.SetId(0);
    // Id 0 must be looked up like another id and not be taken for "no name given".
    ASSERT_TRUE(backs.Load(file, -1, &zero));
    EXPECT_EQ(backs.index, 0);
    EXPECT_FALSE(backs.GetBitmap().isNull());
}
