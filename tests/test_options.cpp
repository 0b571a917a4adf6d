/*
 * Checks how OPTIONS moves between memory and an ini file through PROFILE: loading, saving, and
 * setters that store a single value. The fixture gives a test its own temporary directory, so no
 * settings file exists until the test or the code it calls writes one. Tests seed raw text or call
 * a setter, then look at the fields and at what the profile reads back.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "engine/options.h"
#include "platform/profile.h"

namespace {
struct SettingsFixture : ::testing::Test {
    QTemporaryDir dir;
    // Must follow dir: members are initialised in declaration order and the path comes from dir.
    PROFILE profile{dir.filePath("tessel.ini")};
    void Write(const char *text)
    {
        QFile f(profile.Path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
};
using OptionsTest = SettingsFixture;
} // namespace

TEST_F(OptionsTest, NoSettingsFileKeepsTheDefaultsAndCreatesNone)
{
    OPTIONS o;
    o.Load(profile);
    EXPECT_EQ(o.scale, 1.0f);
    EXPECT_EQ(o.scalePercent, 100);
    EXPECT_TRUE(o.leftButtonSelectsCard);
    EXPECT_FALSE(o.chopOnScale);
    EXPECT_EQ(o.backgroundColor, MakeColor(0, 0, 128));
    EXPECT_TRUE(o.showBox && o.showName && o.dealWhenLoaded);
    EXPECT_EQ(o.objectColor, OBJECT_COLOR_WHITE);
    EXPECT_EQ(o.objectSize, 0);
    EXPECT_FALSE(QFile::exists(profile.Path()));
}

TEST_F(OptionsTest, LoadReadsEveryKey)
{
    // 300 is 256 + 44 and 511 is 256 + 255, hence the 44 and 255 expected below. CHOP=7 shows that
    // a nonzero number other than 1 also counts as true.
    Write("[Screen]\nSCALE=150\nCHOP=7\n"
          "[OPTIONS]\nBACKGROUND.RED=300\nBACKGROUND.BLUE=511\nLEFTBUTTON.SELECT=0\n"
          "[OBJECT.DRAW]\nNAME=0\nBOX=0\nSIZE=-4\nCOLOR=2\n"
          "[GAMEPLAY]\nDEALWHENLOADED=0\n");
    OPTIONS o;
    o.Load(profile);
    EXPECT_EQ(o.scalePercent, 150);
    EXPECT_FLOAT_EQ(o.scale, 1.5f);
    EXPECT_TRUE(o.chopOnScale);
    // the low byte of each component; green keeps the current colour's byte
    EXPECT_EQ(o.backgroundColor, MakeColor(44, 0, 255));
    EXPECT_FALSE(o.leftButtonSelectsCard || o.showName || o.showBox || o.dealWhenLoaded);
    EXPECT_EQ(o.objectSize, -4);
    EXPECT_EQ(o.objectColor, 2);
}

TEST_F(OptionsTest, UnusableScalesGiveOneHundredPercent)
{
    // Out-of-range and non-numeric values fall back to 100, not to the nearest bound: 201 gives
    // 100 here, while SetScale(5000) gives 200.
    for (const char *value : {"0", "-50", "201", "abc", "100000"}) {
        Write((std::string("[SCREEN]\nSCALE=") + value + "\n").c_str());
        OPTIONS o;
        o.Load(profile);
        EXPECT_EQ(o.scalePercent, 100) << value;
        EXPECT_EQ(o.scale, 1.0f) << value;
    }
    Write("[SCREEN]\nSCALE=1\n");
    OPTIONS o;
    o.Load(profile);
    EXPECT_EQ(o.scalePercent, 1);
}

TEST_F(OptionsTest, SaveWritesItsEightKeysOnly)
{
    OPTIONS o;
    o.objectColor = 2;
    o.backgroundColor = MakeColor(1, 2, 3);
    o.Save(profile);
    // The fallback -1 differs from the saved values, so a missing key fails the check.
    EXPECT_EQ(profile.GetInt("OPTIONS", "BACKGROUND.RED", -1), 1);
    EXPECT_EQ(profile.GetInt("OPTIONS", "BACKGROUND.GREEN", -1), 2);
    EXPECT_EQ(profile.GetInt("OPTIONS", "BACKGROUND.BLUE", -1), 3);
    EXPECT_EQ(profile.GetInt("OBJECT.DRAW", "COLOR", -1), 2);
    EXPECT_EQ(profile.GetString("OBJECT.DRAW", "NAME", "?"), "1");
    EXPECT_EQ(profile.GetInt("GAMEPLAY", "DEALWHENLOADED", -1), 1);
    // These three are stored by their own setters, so Save must not create their keys.
    EXPECT_FALSE(profile.HasKey("SCREEN", "SCALE"));
    EXPECT_FALSE(profile.HasKey("SCREEN", "CHOP"));
    EXPECT_FALSE(profile.HasKey("OPTIONS", "LEFTBUTTON.SELECT"));
}

TEST_F(OptionsTest, SettersWriteOnlyWhenTheValueChanges)
{
    OPTIONS o;
    // The values equal the starting ones, so no file may appear.
    o.SetScale(100, profile);
    o.SetChop(false, profile);
    o.SetLeftButtonSelect(true, profile);
    EXPECT_FALSE(QFile::exists(profile.Path()));

    o.SetScale(70, profile);
    o.SetChop(true, profile);
    o.SetLeftButtonSelect(false, profile);
    EXPECT_EQ(o.scalePercent, 70);
    EXPECT_FLOAT_EQ(o.scale, 0.7f);
    EXPECT_EQ(profile.GetInt("SCREEN", "SCALE", -1), 70);
    EXPECT_EQ(profile.GetInt("SCREEN", "CHOP", -1), 1);
    EXPECT_EQ(profile.GetInt("OPTIONS", "LEFTBUTTON.SELECT", -1), 0);

    o.SetScale(5000, profile); // held within 1 to 200
    EXPECT_EQ(o.scalePercent, 200);
    EXPECT_EQ(profile.GetInt("SCREEN", "SCALE", -1), 200);
}
