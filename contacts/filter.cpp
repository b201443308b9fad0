#include "contacts/filter.h"
