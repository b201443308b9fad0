#pragma once
// The one place where an error becomes the French sentence shown in the error box and printed by
// the command line (UTF-8).
#include "common/errors/error.h"

#include <exception>
#include <string>
#include <vector>

namespace velmo {

// The sentence of a code, its values put in their places.
std::string FrenchSentence(TErrorCode code, const std::vector<std::string>& values);
// The French reason of a file problem, its values put in their places.
std::string FileProblemText(TFileProblem problem, const std::vector<std::string>& values = {});
// The sentence of any exception: the program's own by their code, the others in general words.
std::string ErrorMessage(const std::exception& error);

} // namespace velmo
