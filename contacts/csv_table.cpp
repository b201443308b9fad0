#include "contacts/csv_table.h"
