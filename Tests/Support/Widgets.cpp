#include "Support/Widgets.h"
