#include "common/errors/error.h"

#include "common/errors/error_message.h"

#include <utility>

namespace velmo {

EVelmoError::EVelmoError(TErrorCode code, std::vector<std::string> values)
    : std::runtime_error(FrenchSentence(code, values)), code_(code), values_(std::move(values))
{
}

EVelmoError::EVelmoError(TErrorCode code, std::vector<std::string> values, const std::string& text)
    : std::runtime_error(text), code_(code), values_(std::move(values))
{
}

} // namespace velmo
