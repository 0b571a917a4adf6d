/*
 * Keeps the preferences in one global object and carries them to and from the settings profile.
 * Load fills the fields, with a built-in or already held value standing in for an absent key.
 * After that the scale, chop and left-button setters write their own key the moment a value
 * changes, while the other fields reach the profile when Save is called.
 */
#include "engine/options.h"

#include "platform/profile.h"

OPTIONS Options;

namespace {
const char *const SECTION_OPTIONS = "OPTIONS";
const char *const SECTION_SCREEN = "SCREEN";
const char *const SECTION_DRAW = "OBJECT.DRAW";
const char *const SECTION_GAMEPLAY = "GAMEPLAY";

// Red is the low byte, green the next, blue the third: 0x804020 splits into red 32, green 64 and
// blue 128.
int Red(COLOR c)
{
    return int(c & 0xFF);
}
int Green(COLOR c)
{
    return int((c >> 8) & 0xFF);
}
int Blue(COLOR c)
{
    return int((c >> 16) & 0xFF);
}
} // namespace

// Sets the percent and its factor together so that they agree, 75 giving 0.75. It checks no range,
// so callers bring the percent into range first.
void OPTIONS::SetScalePercent(int percent)
{
    scalePercent = percent;
    scale = static_cast<float>(double(percent) * 0.01);
}

void OPTIONS::Load(const PROFILE &profile)
{
    // The channels already held are the defaults, so a missing key leaves its channel as it was.
    int red = profile.GetInt(SECTION_OPTIONS, "BACKGROUND.RED", Red(backgroundColor));
    int green = profile.GetInt(SECTION_OPTIONS, "BACKGROUND.GREEN", Green(backgroundColor));
    int blue = profile.GetInt(SECTION_OPTIONS, "BACKGROUND.BLUE", Blue(backgroundColor));
    backgroundColor = MakeColor(red, green, blue);

    int percent = profile.GetInt(SECTION_SCREEN, "SCALE", 100);
    // Falls back to 100, not to the nearer end: a stored 250 loads as 100, while SetScale(250)
    // gives 200.
    SetScalePercent(percent >= MIN_SCALE_PERCENT && percent <= MAX_SCALE_PERCENT ? percent : 100);
    chopOnScale = profile.GetInt(SECTION_SCREEN, "CHOP", 0) != 0;
    leftButtonSelectsCard = profile.GetInt(SECTION_OPTIONS, "LEFTBUTTON.SELECT", 1) != 0;
    showName = profile.GetInt(SECTION_DRAW, "NAME", 1) != 0;
    showBox = profile.GetInt(SECTION_DRAW, "BOX", 1) != 0;
    objectSize = profile.GetInt(SECTION_DRAW, "SIZE", 0);
    objectColor = profile.GetInt(SECTION_DRAW, "COLOR", 0);
    dealWhenLoaded = profile.GetInt(SECTION_GAMEPLAY, "DEALWHENLOADED", 1) != 0;
}

void OPTIONS::Save(PROFILE &profile) const
{
    profile.WriteInt(SECTION_OPTIONS, "BACKGROUND.RED", Red(backgroundColor));
    profile.WriteInt(SECTION_OPTIONS, "BACKGROUND.GREEN", Green(backgroundColor));
    profile.WriteInt(SECTION_OPTIONS, "BACKGROUND.BLUE", Blue(backgroundColor));
    profile.WriteInt(SECTION_DRAW, "NAME", showName ? 1 : 0);
    profile.WriteInt(SECTION_DRAW, "BOX", showBox ? 1 : 0);
    profile.WriteInt(SECTION_DRAW, "SIZE", objectSize);
    profile.WriteInt(SECTION_DRAW, "COLOR", objectColor);
    profile.WriteInt(SECTION_GAMEPLAY, "DEALWHENLOADED", dealWhenLoaded ? 1 : 0);
}

void OPTIONS::SetScale(int percent, PROFILE &profile)
{
    // Held before the comparison, so asking for 250 at 200 percent counts as no change and writes
    // nothing.
    percent = HeldScalePercent(percent);
    if (percent == scalePercent)
        return;
    SetScalePercent(percent);
    profile.WriteInt(SECTION_SCREEN, "SCALE", scalePercent);
}

void OPTIONS::SetChop(bool chop, PROFILE &profile)
{
    if (chop == chopOnScale)
        return;
    chopOnScale = chop;
    profile.WriteInt(SECTION_SCREEN, "CHOP", chop ? 1 : 0);
}

void OPTIONS::SetLeftButtonSelect(bool selectsCard, PROFILE &profile)
{
    if (selectsCard == leftButtonSelectsCard)
        return;
    leftButtonSelectsCard = selectsCard;
    profile.WriteInt(SECTION_OPTIONS, "LEFTBUTTON.SELECT", selectsCard ? 1 : 0);
}
