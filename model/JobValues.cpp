/*
 * Copies the job state and the thread, tooling and operation records into one JobValues, then adds
 * the catalogue facts that depend on the holder. Both public reads share one body and differ only
 * in how the pitch is taken: ReadJobValues refreshes its summary line and ReadRecordValues does
 * not. The catalogue facts are a separate step, so a caller that needs the cutting inserts or the
 * shank calls ReadCatalogueFacts after the read.
 */
#include "model/JobValues.h"

#include "core/CatalogueLookups.h"
#include "core/JobEnums.h"
#include "core/JobState.h"
#include "model/clsOperation.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"

namespace zq {

namespace {
JobValues Read(bool pitchLine)
{
    JobValues v;
    const JobState& state = Job();
    v.measurementUnits = state.MeasurementUnits;
    v.controllerName = state.ControllerName;
    v.controllerIndex = state.ControllerIndex;
    v.isHeidenhain = state.IsHeidenhain;
    v.pathType = state.PathType;
    v.taperValue = state.TaperValue;
    // Any count other than 2 counts as one pass.
    v.twoPasses = state.RadialPasses == 2;
    const clsThread& thread = ThreadData();
    v.ei = thread.EI();
    v.rl = thread.RL();
    v.standard = thread.Standard();
    v.taper = thread.Taper();
    v.pitchMM = pitchLine ? thread.PitchMM() : thread.PitchInMM();
    v.majorDia = thread.MajorDia();
    v.minorDia = thread.MinorDia();
    v.ro1Dia = thread.Ro1Dia();
    v.length = thread.Length();
    v.nts = thread.NTS();
    const clsTooling& tooling = ToolingData();
    v.d2 = tooling.D2();
    v.l1 = tooling.L1();
    v.le = tooling.Le();
    v.shankDiameter = tooling.ShankDiameter();
    v.numberOfInserts = tooling.NumberOfInserts();
    v.effectiveInserts = tooling.EffectiveInserts();
    v.holder = tooling.Holder();
    v.chamferPathType = tooling.WPKPathType();
    // The record's text is kept beside the flag, so a text that ChamferPathOf does not map to With
    // reads here as no chamfer.
    v.chamferPath = ChamferPathOf(v.chamferPathType) == ChamferPathChoice::With;
    v.chamferLargeDiameter = tooling.ChamferLargeDiameter();
    v.chamferGap = tooling.ChamferGap();
    const clsOperation& operation = OperationData();
    v.method = operation.Method();
    v.cuttingSpeed = operation.V_CuttingSpeed();
    v.feedPerTooth = operation.F_FeedPerTooth();
    v.feedPerToothTyped = operation.StoredFeedPerTooth();
    v.zr = operation.Zr_ZAxisRetraction();
    v.approach = operation.Approach();
    v.entranceFeedPercent = operation.EntranceFeedPercent();
    v.firstPassPercentage = operation.FirstPassPercentage();
    // Only type 1 counts as incremental; every other value reads as absolute.
    v.incremental = operation.CoordinatesType() == 1;
    return v;
}
} // namespace

JobValues ReadJobValues()
{
    return Read(true);
}

JobValues ReadRecordValues()
{
    return Read(false);
}

void ReadCatalogueFacts(JobValues& job)
{
    // An empty holder skips both catalogue lookups, leaving the family empty and no shank; the
    // insert count is still chosen, and then it comes from numberOfInserts.
    job.holderFamily = job.holder.isEmpty() ? QString() : LookupHolderFamily(job.holder);
    job.cuttingInserts = CuttingInsertsOf(job, job.holderFamily);
    job.catalogueShankDiameter =
        job.holder.isEmpty() ? std::nullopt : CatalogueShankDiameter(job.holder);
}

qint16 CuttingInsertsOf(const JobValues& job, const QString& holderFamily)
{
    // Only the exact family "WRV" takes effectiveInserts; any other family, including an empty
    // one, takes numberOfInserts.
    return holderFamily == QLatin1String("WRV") ? job.effectiveInserts : job.numberOfInserts;
}

} // namespace zq
