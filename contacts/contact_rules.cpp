#include "contacts/contact_rules.h"
