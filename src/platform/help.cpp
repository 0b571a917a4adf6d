/*
 * Routes help calls to one installed viewer through a shared pointer; the recording viewer takes
 * that place when constructed and hands it back when destroyed.
 */
#include "platform/help.h"

static HELP_VIEWER *currentViewer = nullptr;

void SetHelpViewer(HELP_VIEWER *viewer)
{
    currentViewer = viewer;
}

HELP_VIEWER *CurrentHelpViewer()
{
    return currentViewer;
}

bool CallHelp(const std::string &file, HELP_COMMAND command, const std::string &data)
{
    return currentViewer && currentViewer->Help(file, command, data);
}

RECORDING_HELP_VIEWER::RECORDING_HELP_VIEWER() : previous(CurrentHelpViewer())
{
    SetHelpViewer(this);
}

RECORDING_HELP_VIEWER::~RECORDING_HELP_VIEWER()
{
    // A viewer installed over this one since then stays in place.
    if (CurrentHelpViewer() == this)
        SetHelpViewer(previous);
}

bool RECORDING_HELP_VIEWER::Help(const std::string &file, HELP_COMMAND command, const std::string &data)
{
    calls.push_back({file, command, data});
    return answer;
}
