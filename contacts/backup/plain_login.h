#pragma once
// The user's allowance of a plain login on the online backup's server: the login and the password
// sent in the clear when the server offers no TLS. It is given for one server ("host:port") and
// lapses when the settings name another one, or an address that asks for TLS ("ftps://").
#include "app/ini.h"

namespace velmo {

// The allowance holds for the server the settings name now.
bool PlainLoginAllowed(const TIni& settings);
// Gives the allowance for the server the settings name now, or withdraws it. Giving it fails
// (false, nothing stored) when they name no server, or one whose address asks for TLS.
bool SetPlainLoginAllowed(TIni& settings, bool allowed);

} // namespace velmo
