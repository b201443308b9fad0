#include "contacts/vcard.h"
