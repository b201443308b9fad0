#pragma once
// Sub-commands of the program's command line. Each returns the process exit status of
// command_line.h: 0 on success, 2 when the command line cannot be used, 1 when the work fails
// (one French message on the error stream in both cases).
#include "app/program_folder.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace velmo {

// velmo almanac --date YYYY-MM-DD | --from YYYY-MM-DD --days N, --lat DEG --lon DEG [--json]
int RunAlmanacCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// velmo year and velmo day leave out an event file that cannot be read, name it on the error
// stream and still write what the other files give; the status is then 1, the list being
// incomplete. Without --folder they work in the folder ChooseProgramFolder picks among the places.
// velmo year YYYY [--folder DIR]
int RunYearCommand(const std::vector<std::string>& args, const TFolderPlaces& places, std::ostream& out,
                   std::ostream& err);
// velmo day --date YYYY-MM-DD [--folder DIR]
int RunDayCommand(const std::vector<std::string>& args, const TFolderPlaces& places, std::ostream& out,
                  std::ostream& err);

} // namespace velmo
