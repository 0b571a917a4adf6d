#pragma once
// The user's preferences, kept in the settings file: card scale, chop or stretch, board colour,
// how piles are outlined and named, what the left button picks up, deal when chosen.

#include <algorithm>
#include <cstdint>

#include "platform/canvas.h"

class PROFILE;

enum OBJECT_COLOR { OBJECT_COLOR_WHITE = 0, OBJECT_COLOR_MATCH_BACKGROUND = 1 };

// Scales outside this range (in percent) are not used.
constexpr int MIN_SCALE_PERCENT = 1;
constexpr int MAX_SCALE_PERCENT = 200;

// The percent a chosen scale is held to: outside the range, its nearer end. What SetScale
// stores, and so what the card size preview shows.
constexpr int HeldScalePercent(int percent)
{
    return std::clamp(percent, MIN_SCALE_PERCENT, MAX_SCALE_PERCENT);
}

struct OPTIONS {
    float scale = 1.0f;
    std::int32_t scalePercent = 100;
    bool leftButtonSelectsCard = true;
    bool chopOnScale = false;
    COLOR backgroundColor = MakeColor(0, 0, 128);
    bool showBox = true;
    bool showName = true;
    std::int32_t objectColor = OBJECT_COLOR_WHITE;
    std::int32_t objectSize = 0;
    bool dealWhenLoaded = true;

    // Reads every key; writes nothing. A stored scale outside 1 to 200 percent gives 100.
    void Load(const PROFILE &profile);
    // Writes the colour, the pile drawing keys and the deal flag (never the scale, chop or
    // left-button keys, which their setters write when they change).
    void Save(PROFILE &profile) const;

    // Each writes its key at once, and only when the value changes. A percent outside 1 to 200
    // is held at the nearer end.
    void SetScale(int percent, PROFILE &profile);
    void SetChop(bool chop, PROFILE &profile);
    void SetLeftButtonSelect(bool selectsCard, PROFILE &profile);

private:
    void SetScalePercent(int percent);
};

// The run's settings, read by the drawing and the move engine.
extern OPTIONS Options;
