#pragma once
// Exceptions raised by the almanac computations. Each carries its code and values; what() keeps
// the fixed English text of the computation ("Invalid day", "No rises or sets calculable", ...),
// and the French sentence for the user comes from ErrorMessage (common/errors/error_message.h).
#include "common/errors/error.h"

namespace velmo {

// An argument outside the domain of an algorithm ("Out of range of the algorithm", ...).
class E_OutOfAlgorithmRange : public EVelmoError {
public:
    using EVelmoError::EVelmoError;
};

// The body stays above or below the horizon all day: "No rises or sets calculable".
class E_NoRiseSet : public EVelmoError {
public:
    using EVelmoError::EVelmoError;
};

} // namespace velmo
