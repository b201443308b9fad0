#include "common/errors/error_message.h"

#include <new>

namespace velmo {
namespace {

// The sentence of each code; "{n}" stands for value n.
const char* Pattern(TErrorCode code)
{
    switch (code) {
    case TErrorCode::InvalidYear:
        return "Date impossible : l'année {0} n'est pas prise en charge (années 1 à 9999).";
    case TErrorCode::InvalidMonth:
        return "Date impossible : le mois {0} n'existe pas.";
    case TErrorCode::InvalidDay:
        return "Date impossible : le jour {0} n'existe pas dans ce mois.";
    case TErrorCode::DateInCalendarGap:
        return "Date impossible : les jours du 5 au 14 octobre 1582 n'existent pas (passage au calendrier "
               "grégorien).";
    case TErrorCode::NegativeJulianDay:
        return "Date impossible : elle précède le début des jours juliens (1er janvier 4713 av. J.-C.).";
    case TErrorCode::OutOfAlgorithmRange:
        return "L'année {0} précède la période du calendrier hébraïque (à partir de 359).";
    case TErrorCode::InvalidMoonPhase:
        return "Phase de lune inconnue : {0}.";
    case TErrorCode::NoPhaseInstant:
        return "Aucun instant n'a pu être calculé pour cette phase de la lune.";
    case TErrorCode::NoRiseSet:
        return "Ni lever ni coucher ce jour-là : l'astre reste levé ou couché toute la journée.";
    case TErrorCode::NotAnInteger:
        return "« {0} » n'est pas un nombre entier.";
    case TErrorCode::NotHexadecimal:
        return "« {0} » n'est pas un nombre hexadécimal.";
    case TErrorCode::NotADayAndMonth:
        return "« {0} » n'est pas un jour suivi d'un mois (j/mm).";
    case TErrorCode::UnknownCity:
        return "Ville inconnue : {0}";
    case TErrorCode::IncompleteCity:
        return "Position de ville incomplète : « {0} »";
    case TErrorCode::CityOutOfRange:
        return "Position de ville impossible : « {0} » (au plus 90° de latitude et 180° de longitude).";
    case TErrorCode::FileUnreadable:
        return "Impossible de lire le fichier {0} : {1}";
    case TErrorCode::FileUnwritable:
        return "Impossible d'écrire le fichier {0} : {1}";
    case TErrorCode::CharacterNotStorable:
        return "Caractère impossible à enregistrer (Windows-1252) : {0}";
    case TErrorCode::TextUnreadable:
        return "Texte Windows-1252 illisible";
    case TErrorCode::ConverterMissing:
        return "Convertisseur Windows-1252 indisponible";
    case TErrorCode::FieldCharacterNotStorable:
        return "Le caractère « {0} » ({1}) ne peut pas être enregistré dans le carnet d'adresses "
               "(jeu de caractères Windows-1252).";
    case TErrorCode::FieldHoldsEscapeToken:
        return "Le texte « {0} » est réservé à l'enregistrement du carnet d'adresses : il ne peut pas être "
               "saisi.";
    case TErrorCode::CalendarUnreadable:
        return "Calendrier iCalendar illisible : {0}";
    case TErrorCode::ExportFailed:
        return "Export impossible : {0}\r\n{1}";
    case TErrorCode::NoNotificationArea:
        return "Zone de notification indisponible";
    case TErrorCode::UnknownTab:
        return "Onglet inconnu : Radio{0}";
    case TErrorCode::NoPrinter:
        return "Aucune imprimante n'est disponible : impossible d'imprimer la liste.";
    case TErrorCode::PrintNotStarted:
        return "L'impression n'a pas pu commencer : vérifiez l'imprimante.";
    case TErrorCode::PrintFailed:
        return "L'impression a échoué.";
    case TErrorCode::BadCommandLine:
        return "{0}";
    case TErrorCode::NoUserFolder:
        return "Dossier de l'utilisateur inconnu : ni XDG_DATA_HOME ni HOME ne donnent un chemin absolu.";
    case TErrorCode::FolderNotCreated:
        return "Impossible de créer le dossier {0} : {1}";
    }
    return "Erreur inconnue";
}

// The reason of each file problem, as it follows "Impossible de lire le fichier x : ".
const char* ProblemPattern(TFileProblem problem)
{
    switch (problem) {
    case TFileProblem::Missing:
        return "fichier introuvable";
    case TFileProblem::FolderMissing:
        return "dossier introuvable";
    case TFileProblem::IsFolder:
        return "c'est un dossier";
    case TFileProblem::AccessDenied:
        return "accès refusé";
    case TFileProblem::NotRegularFile:
        return "ce n'est pas un fichier ordinaire";
    case TFileProblem::NotAFolder:
        return "ce n'est pas un dossier";
    case TFileProblem::TooBig:
        return "fichier trop gros (plus de {0} Mo)";
    case TFileProblem::DiskFull:
        return "disque plein";
    case TFileProblem::ReadFailed:
        return "erreur de lecture";
    case TFileProblem::WriteFailed:
        return "erreur d'écriture";
    }
    return "erreur inconnue";
}

// The pattern with "{n}" replaced by value n (nothing when the value is missing).
std::string Fill(const std::string& pattern, const std::vector<std::string>& values)
{
    std::string sentence;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool placeholder = pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}'
                                 && pattern[i + 1] >= '0' && pattern[i + 1] <= '9';
        if (!placeholder) {
            sentence += pattern[i];
            continue;
        }
        const std::size_t index = static_cast<std::size_t>(pattern[i + 1] - '0');
        if (index < values.size())
            sentence += values[index];
        i += 2;
    }
    return sentence;
}

} // namespace

std::string FrenchSentence(TErrorCode code, const std::vector<std::string>& values)
{
    return Fill(Pattern(code), values);
}

std::string FileProblemText(TFileProblem problem, const std::vector<std::string>& values)
{
    return Fill(ProblemPattern(problem), values);
}

std::string ErrorMessage(const std::exception& error)
{
    if (const auto* own = dynamic_cast<const EVelmoError*>(&error))
        return FrenchSentence(own->Code(), own->Values());
    if (dynamic_cast<const std::bad_alloc*>(&error))
        return "Mémoire insuffisante.";
    return std::string("Erreur inattendue : ") + error.what();
}

} // namespace velmo
