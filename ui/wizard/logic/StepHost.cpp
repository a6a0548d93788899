/*
 * Offers the same clearing and message helpers as the pointer-taking versions, but through one
 * process-wide host in g_host, set by SetStepHost. With no host registered, only the job's
 * ProgramGenerated flag is cleared.
 */
#include "ui/wizard/logic/StepHost.h"

#include "core/ILanguageManager.h"
#include "core/JobState.h"
#include "core/Notifier.h"
#include "core/Version.h"

namespace zq {

namespace {
// Null until SetStepHost is called; it is not owned here.
IStepHost* g_host = nullptr;
}

void SetStepHost(IStepHost* host)
{
    g_host = host;
}

IStepHost* StepHost()
{
    return g_host;
}

void KillOperation()
{
    if (g_host)
        g_host->KillOperation();
    // Cleared even when no host is registered.
    Job().ProgramGenerated = false;
}

void InvalidateProgram()
{
    KillOperation();
    if (g_host)
        g_host->SetNextCaption(GetText(1014));
}

void InvalidateGeneratedProgram()
{
    if (Job().ProgramGenerated)
        InvalidateProgram();
}

void ShowCritical(const QString& text)
{
    ShowMessage(text, MessageIcon::Critical, GetProductName());
}

void ShowWarning(const QString& text)
{
    ShowMessage(text, MessageIcon::Exclamation, GetProductName());
}

} // namespace zq
