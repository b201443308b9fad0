#include "contacts/insee.h"
