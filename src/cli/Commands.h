#pragma once
// The sub-commands of lumivar-cli. Each takes the arguments after its own name,
// prints to stdout, writes errors to stderr and returns the process exit code.

#include <string>
#include <vector>

namespace lumivar::cli {

using Args = std::vector<std::string>;

int RunInfo(const Args& args); // info FILE [--json]
int RunCalc(const Args& args); // calc FILE.prj [-o OUT.prj | --write] [--json] [--plain]
int RunPoint(const Args& args); // point FILE.prj SURFACE A B
int RunLumen(const Args& args); // lumen FILE.prj [--ref N] [--json]
int RunUgr(const Args& args); // ugr FILE [--ref N] [--shr 0.25|1] [--flux lamp|1000] [--json]
int RunCosts(const Args& args); // costs FILE.prj [--json]
int RunCheck(const Args& args); // check FILE.prj [--profile REF | --require KEY=VALUE,...] [--json]
// optimise FILE.prj [--refs FILE...] [--profile REF | --require KEY=VALUE,...] [--years N]
//          [--objective cost|power|count] [--lowest M] [--step M] [--json] [-o OUT.prj]
int RunOptimise(const Args& args);
int RunMemo(const Args& args); // memo FILE.prj -o MEMO.rtf|.txt|.pdf [--catalogue FILE]
int RunCompare(const Args& args); // compare A.prj B.prj [--json] [-o OUT.pdf]
int RunView(const Args& args); // view FILE.prj --mode MODE ... (built with Qt only)
#ifdef LUMIVAR_CLI_REPORTS
int RunReport(const Args& args); // report FILE.prj -o OUT.pdf|.emf|.bmp|.jpg [--sheets LIST] [--type N] [--calc]
#endif

} // namespace lumivar::cli
