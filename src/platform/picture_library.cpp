#include "platform/picture_library.h"
