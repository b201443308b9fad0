#include "contacts/letters.h"
