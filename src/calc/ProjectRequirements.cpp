#include "calc/ProjectRequirements.h"

#include "calc/ProjectUgr.h"
#include "calc/TaskChoice.h"
#include "calc/TaskProfiles.h"

namespace lumivar {

TaskRequirements ProjectRequirements(const ProjectDocument& doc)
{
    // A chosen task is judged by what the task asks, whatever the data page's level was
    // set to afterwards; without one, that level is the only requirement there is.
    if (std::optional<TaskRequirements> task = ProjectTaskRequirements(doc.Extensions))
        return *task;
    TaskRequirements req;
    if (doc.ProjectData.Illuminance > 0)
        req.Em = doc.ProjectData.Illuminance;
    return req;
}

std::optional<double> ProjectWorstUgr(const ProjectDocument& doc)
{
    return EvaluateProjectUgr(doc).Worst;
}

Result<TaskRequirements> ProfileRequirements(std::string_view reference)
{
    if (const TaskProfile* profile = FindTaskProfile(reference))
        return profile->Requirements();
    return Error{LV_TR("ProjectRequirements", "perfil de tarefa desconhecido: %1").Arg(reference)};
}

ComplianceInputs ProjectComplianceInputs(const ProjectDocument& doc)
{
    ComplianceInputs in;
    in.Requirements = ProjectRequirements(doc);
    if (const std::optional<TaskChoice> task = ReadTaskChoice(doc.Extensions))
        if (const TaskProfile* profile = ChosenProfile(*task)) {
            in.Profile = profile->Ref;
            if (!profile->UserDefined)
                in.ProfileSources = profile->Check;
        }
    in.WorstUgr = ProjectWorstUgr(doc);
    return in;
}

} // namespace lumivar
