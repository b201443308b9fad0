// The program's entry: a command of the command line, or the window.
#include "app/cli/command_line.h"
#include "app/cli/commands.h"
#include "app/program_folder.h"
#include "app/ui/run_window.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

void PrintHelp(std::ostream& out, const velmo::TFolderPlaces& places)
{
    out << "Velmo — calendrier perpétuel et éphémérides\n\n"
           "Usage :\n"
           "  velmo [--folder DOSSIER]                     ouvre la fenêtre\n"
           "  velmo almanac --date AAAA-MM-JJ --lat DEG --lon DEG [--json]\n"
           "  velmo almanac --from AAAA-MM-JJ --days N --lat DEG --lon DEG [--json]\n"
           "                                               éphémérides d'un ou plusieurs jours\n"
           "  velmo year AAAA [--folder DOSSIER]           liste des fêtes de l'année\n"
           "  velmo day --date AAAA-MM-JJ [--folder DOSSIER]  texte du jour\n"
           "  velmo --help                                 affiche cette aide\n\n"
           "Fichiers (données, paramètres « velmo.ini », fichiers de l'utilisateur) : le dossier donné par\n"
           "--folder ; sinon celui de l'exécutable s'il contient les données et peut être écrit ; sinon le\n"
           "dossier de l'utilisateur, $XDG_DATA_HOME/velmo (par défaut ~/.local/share/velmo), créé au premier\n"
           "démarrage avec une copie des données fournies.\n"
           "Ici : "
        << velmo::DescribeProgramFolder(velmo::ChooseProgramFolder(std::nullopt, places)).toStdString()
        << "\n\n"
           "Chaque commande accepte --help. Code de retour : 0 si tout va bien, 2 pour une ligne de\n"
           "commande inutilisable, 1 quand le travail échoue.\n";
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    const velmo::TFolderPlaces places = velmo::RunningPlaces();
    if (!args.empty()) {
        const std::string& command = args.front();
        const std::vector<std::string> rest(args.begin() + 1, args.end());
        if (command == "--help" || command == "-h") {
            PrintHelp(std::cout, places);
            return velmo::ExitSuccess;
        }
        if (command == "almanac")
            return velmo::RunAlmanacCommand(rest, std::cout, std::cerr);
        if (command == "year")
            return velmo::RunYearCommand(rest, places, std::cout, std::cerr);
        if (command == "day")
            return velmo::RunDayCommand(rest, places, std::cout, std::cerr);
        if (command.rfind("--", 0) != 0)
            return velmo::RunCommand(std::string(), std::cout, std::cerr,
                                     [&] { velmo::RefuseCommandLine("commande inconnue « " + command + " »"); });
    }
    return velmo::RunWindow(argc, argv, places);
}
