#pragma once
// The program's errors. Every exception it raises is an EVelmoError: a code and the values its
// message needs. The sentence a user reads, in French, is chosen from the code in one place
// (ErrorMessage, error_message.h). what() is that sentence too, unless the thrower gives a fixed
// technical text: the almanac computations and the conversions of text to numbers keep the
// English texts their callers and tests know ("Invalid day", "'x' is not a valid integer value").
#include <stdexcept>
#include <string>
#include <vector>

namespace velmo {

enum class TErrorCode {
    // Dates that do not exist (values: the year, month or day refused).
    InvalidYear,
    InvalidMonth,
    InvalidDay,
    DateInCalendarGap,
    NegativeJulianDay,
    // Arguments outside an algorithm's domain.
    OutOfAlgorithmRange, // values: the civil year
    InvalidMoonPhase,    // values: the phase number
    NoPhaseInstant,
    NoRiseSet,
    // Text read as a value (values: the text).
    NotAnInteger,
    NotHexadecimal,
    NotADayAndMonth,
    UnknownCity,
    IncompleteCity,
    CityOutOfRange,
    // Files and their text (values: the file name and FileProblemText of the reason; the text
    // refused).
    FileUnreadable,
    FileUnwritable,
    CharacterNotStorable,
    TextUnreadable,
    ConverterMissing,
    // Text typed into a contact's field that the address book cannot keep (values: the character
    // and its code, "U+20AC"; the token of the file's escapes).
    FieldCharacterNotStorable,
    FieldHoldsEscapeToken,
    // The agenda (values: what is wrong, in French; the export's file name and the reason).
    CalendarUnreadable,
    ExportFailed,
    // Desktop and printer.
    NoNotificationArea,
    UnknownTab, // values: the stored tab number
    NoPrinter,
    PrintNotStarted,
    PrintFailed,
    // A command line the program cannot use (values: the French explanation).
    BadCommandLine,
    // The folder of the user's files (values: the folder, FileProblemText of the reason).
    NoUserFolder,
    FolderNotCreated,
};

// Why a file cannot be read or written: the reason FileUnreadable and FileUnwritable carry, in the
// French words of FileProblemText (error_message.h).
enum class TFileProblem {
    Missing,
    FolderMissing,
    IsFolder,
    AccessDenied,
    NotRegularFile, // a pipe, a device or a socket
    NotAFolder,     // a folder was expected
    TooBig,         // values: the limit in Mo
    DiskFull,       // no space left, or the user's quota reached
    ReadFailed,
    WriteFailed,
};

class EVelmoError : public std::runtime_error {
public:
    // what() is the French sentence of the code.
    explicit EVelmoError(TErrorCode code, std::vector<std::string> values = {});
    // what() is the given text.
    EVelmoError(TErrorCode code, std::vector<std::string> values, const std::string& text);

    TErrorCode Code() const noexcept { return code_; }
    const std::vector<std::string>& Values() const noexcept { return values_; }

private:
    TErrorCode code_;
    std::vector<std::string> values_;
};

// A date that does not exist, or a text that is not the number it should be.
class EConvertError : public EVelmoError {
public:
    using EVelmoError::EVelmoError;
};

} // namespace velmo
