// The program's entry: a command of the command line, or the window.
#include "app/cli/command_line.h"
#include "app/cli/commands.h"
#include "app/ui/run_window.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

void PrintHelp(std::ostream& out)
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
           "Le dossier du programme (données, paramètres) est par défaut celui de l'exécutable.\n"
           "Chaque commande accepte --help. Code de retour : 0 si tout va bien, 2 pour une ligne de\n"
           "commande inutilisable, 1 quand le travail échoue.\n";
}

// Folder of the running executable, ending with '/'.
std::string ExecutableFolder(const char* argv0)
{
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        exe = std::filesystem::absolute(argv0);
    return exe.parent_path().string() + "/";
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty()) {
        const std::string& command = args.front();
        const std::vector<std::string> rest(args.begin() + 1, args.end());
        if (command == "--help" || command == "-h") {
            PrintHelp(std::cout);
            return velmo::ExitSuccess;
        }
        if (command == "almanac")
            return velmo::RunAlmanacCommand(rest, std::cout, std::cerr);
        if (command == "year")
            return velmo::RunYearCommand(rest, ExecutableFolder(argv[0]), std::cout, std::cerr);
        if (command == "day")
            return velmo::RunDayCommand(rest, ExecutableFolder(argv[0]), std::cout, std::cerr);
        if (command.rfind("--", 0) != 0)
            return velmo::RunCommand(std::string(), std::cout, std::cerr,
                                     [&] { velmo::RefuseCommandLine("commande inconnue « " + command + " »"); });
    }
    return velmo::RunWindow(argc, argv);
}
