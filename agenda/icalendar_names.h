#pragma once
// What the writing and the reading of iCalendar texts share.
#include "agenda/appointment.h"

namespace velmo {

// Our own property: the exact colour of the alarm choice, "#RRGGBB".
inline constexpr char LabelColorPropertyName[] = "X-VELMO-LABEL-COLOR";
// Our own property in the text of the appointments a session could not save: the hash of the
// text each one was changed from, in hexadecimal.
inline constexpr char BasePropertyName[] = "X-VELMO-BASE";
// The availability, in the property and the words other calendars exchange it with.
inline constexpr char BusyStatusPropertyName[] = "X-MICROSOFT-CDO-BUSYSTATUS";

struct TBusyStatus {
    TAvailability State;
    const char* Text;
};
inline constexpr TBusyStatus BusyStatuses[] = {
    {TAvailability::Free, "FREE"},
    {TAvailability::Tentative, "TENTATIVE"},
    {TAvailability::Busy, "BUSY"},
    {TAvailability::OutOfOffice, "OOF"},
};

} // namespace velmo
