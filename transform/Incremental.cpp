/*
 * Sends a program text to the ISO or the conversational incremental converter, chosen by the
 * controller row's dialect and the job's thread side.
 */
#include "transform/Incremental.h"

#include "core/Controllers.h"
#include "transform/IncrementalHeidenhain.h"
#include "transform/IncrementalIso.h"

namespace zq {

void ConvertToIncremental(QString& text, int controllerIndex, const IncrementalJob& job)
{
    const ControllerRow* row = ControllerAt(controllerIndex);
    if (!row)
        return;
    if (row->dialect == Dialect::Iso) {
        if (job.external)
            ConvertIsoExternal(text);
        else
            ConvertIsoInternal(text);
    } else {
        // Any dialect other than ISO takes the Heidenhain converters, which also read the job's
        // inch flag for the safety distance and its loop exits.
        if (job.external)
            ConvertHeidenhainExternal(text, job);
        else
            ConvertHeidenhainInternal(text, job);
    }
}

} // namespace zq
