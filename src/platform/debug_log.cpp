#include "platform/debug_log.h"
