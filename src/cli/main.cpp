// lumivar-cli: inspect project and photometric files and run calculations without a window.

#include "cli/Commands.h"
#include "cli/TaskProfilesCommand.h"

#ifdef LUMIVAR_CLI_REPORTS
#include "cli/CliCurrency.h"
#endif

#include <cstdio>
#include <map>
#include <string>

namespace {

void Usage()
{
    std::fputs("usage: lumivar-cli COMMAND ...\n"
               "  info FILE [--json]                            summary of a project, photometric or GLDF file\n"
               "  calc FILE.prj [-o OUT.prj | --write] [--indirect uniform|radiosity] [--json] [--plain]\n"
               "                                                calculate and print the results; store them\n"
               "                                                in OUT.prj, or back into FILE.prj with --write\n"
               "  point FILE.prj SURFACE A B                    direct illuminance at one point\n"
               "  lumen FILE.prj [--ref N] [--json]             lumen method for reference N\n"
               "  ugr FILE [--ref N] [--shr 0.25|1] [--flux lamp|1000] [--json]\n"
               "                                                UGR table of a photometric file, of a project's\n"
               "                                                reference N or of a GLDF container's variant N\n"
               "  costs FILE.prj [--json]                       acquisition, energy and maintenance costs\n"
               "  check FILE.prj [--profile REF | --require em=500,u0=0.6,ugr=19,ra=80,...] [--json]\n"
               "                                                whether the design meets a task's requirements\n"
               "  optimise FILE.prj [--refs FILE...] [--profile REF | --require em=500,u0=0.6,ugr=19]\n"
               "           [--years N] [--objective cost|power|count] [--lowest M] [--step M] [--json] [-o OUT.prj]\n"
               "                                                the cheapest layouts that meet the requirements\n"
               "  compare A.prj B.prj [--json] [-o OUT.pdf]     compare two projects' costs and payback\n"
               "  memo FILE.prj -o MEMO.rtf|.txt|.pdf           the descriptive memo of the project's families\n"
               "  check --list-profiles [--json] [--language N] the task profiles (EN 12464-1:2021 tables)\n"
#ifdef LUMIVAR_CLI_VIEW
               "  view FILE.prj --mode MODE [--surface 0..5] [--points NX NY] [--kind direct|indirect|total]\n"
               "       [--height M] [-o OUT.png|OUT.svg] [--size W H] [--json] [--language N]\n"
               "                                                a result picture or its numbers\n"
#endif
#ifdef LUMIVAR_CLI_REPORTS
               "  report FILE.prj -o OUT.pdf|.emf|.bmp|.jpg [--sheets 0,1,5-10] [--type N] [--calc]\n"
               "         [--catalogue FILE.rtf] [--language N]  the project report without a window\n"
               "  --language N: pages and pictures in 0/1 Portuguese, 2 English, 3 French, 4 Spanish,\n"
               "                5 German, -1 the system's language (default: Portuguese)\n"
#endif
               ,
               stderr);
}

} // namespace

int main(int argc, char** argv)
{
    using namespace lumivar::cli;
    std::map<std::string, int (*)(const Args&)> commands{
        {"info", RunInfo}, {"calc", RunCalc},        {"point", RunPoint}, {"lumen", RunLumen},
        {"ugr", RunUgr},   {"costs", RunCosts},      {"check", RunCheck}, {"compare", RunCompare},
        {"memo", RunMemo}, {"optimise", RunOptimise}};
#ifdef LUMIVAR_CLI_VIEW
    commands.emplace("view", RunView);
#endif
#ifdef LUMIVAR_CLI_REPORTS
    commands.emplace("report", RunReport);
#endif
    if (argc < 2) {
        Usage();
        return 2;
    }
    if (std::string(argv[1]) == "check" && AsksForProfileList(Args(argv + 2, argv + argc)))
        return RunListProfiles(Args(argv + 2, argv + argc));
    const auto it = commands.find(argv[1]);
    if (it == commands.end()) {
        Usage();
        return 2;
    }
#ifdef LUMIVAR_CLI_REPORTS
    UseUserCurrency();
#endif
    return it->second(Args(argv + 2, argv + argc));
}
