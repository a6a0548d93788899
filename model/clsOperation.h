#pragma once
// The operation record of the job: the cutting data the wizard collects and the cutting time,
// with the values derived from them and from the thread and tooling records (spindle speed,
// feeds, helix cycles, teeth, start clearance). Derived values are computed afresh on every read
// and write their line of the data summary. A derived value that would need a division by zero or
// an endless count raises ValueRefused.
#include <QString>
#include <QtGlobal>

namespace zq {

class clsOperation {
public:
    clsOperation() = default;

    // Share of the profile height cut by the first and the second radial pass, in percent.
    double FirstPassPercentage() const { return m_firstPassPercentage; }
    void SetFirstPassPercentage(double value);
    double SecondPassPercentage() const { return m_secondPassPercentage; }
    void SetSecondPassPercentage(double value);
    // Feeds of the chamfer path (mm/min).
    double ChamferApproachFeed() const { return m_chamferApproachFeed; }
    void SetChamferApproachFeed(double value) { m_chamferApproachFeed = value; }
    double ChamferFeed() const { return m_chamferFeed; }
    void SetChamferFeed(double value) { m_chamferFeed = value; }
    // Machining time in minutes.
    double CuttingTime() const { return m_cuttingTime; }
    void SetCuttingTime(double value);

    // Helix block kind of a taper program: 0, 1, 2 or 3.
    double Q() const;
    // Rounds the tool's cutting length to whole pitches for a taper thread.
    void ChangeToolingLe() const;
    // Pitches by which the second loop of a two-cycle taper program is shifted.
    qint16 TEETH() const;
    // Number of helix cycles.
    qint32 CYCLES() const;

    double F2_FeedAtToolCentre() const;
    double F1_FeedAtCuttingEdge() const;
    double F2_ApproachFeedAtToolCenter() const;

    // "Climb" or "Conventional".
    QString Method() const { return m_method; }
    void SetMethod(const QString& value);
    double N_SpindleSpeed() const;
    // Metres per minute in both unit systems.
    double V_CuttingSpeed() const { return m_vCuttingSpeed; }
    void SetV_CuttingSpeed(double value);
    // Written as typed (inches per tooth in inch mode); read in millimetres per tooth.
    double F_FeedPerTooth() const;
    void SetF_FeedPerTooth(double value);
    // 0 absolute, 1 incremental.
    qint32 CoordinatesType() const { return m_coordinatesType; }
    void SetCoordinatesType(qint32 value);
    // The entry feed of the cutting time, in percent of the feed per tooth: what the operation
    // step's entry-feed box holds (not a number when the box cannot be read). Starts at 30.
    double EntranceFeedPercent() const { return m_entranceFeedPercent; }
    void SetEntranceFeedPercent(double value) { m_entranceFeedPercent = value; }
    // Entry feed in percent of the feed at the tool centre.
    double Approach() const { return m_approach; }
    void SetApproach(double value);
    // Z axis retraction as typed, in the measurement units.
    double Zr_ZAxisRetraction() const { return m_zrZAxisRetraction; }
    void SetZr_ZAxisRetraction(double value);
    // Radial start clearance of the tangential entry, millimetres.
    double CL_Clearance() const;

    // The feed per tooth as stored (as typed).
    double StoredFeedPerTooth() const { return m_fFeedPerTooth; }

private:

    QString m_method;
    double m_vCuttingSpeed = 0.0;
    double m_cuttingTime = 0.0;
    double m_fFeedPerTooth = 0.0;
    double m_zrZAxisRetraction = 0.0;
    double m_chamferFeed = 0.0;
    double m_chamferApproachFeed = 0.0;
    double m_firstPassPercentage = 0.0;
    double m_secondPassPercentage = 0.0;
    double m_approach = 0.0;
    double m_entranceFeedPercent = 30.0;
    qint32 m_coordinatesType = 0;
};

// The operation record of this process, created on first use.
clsOperation& OperationData();

// The number of inserts that cut: the holder family "WRV" counts its mounted inserts, every
// other tool its flutes.
qint16 CuttingInsertCount();

} // namespace zq
