#include "foundation/Program.h"
