#pragma once
// The tooling record of the job: holder and insert, carbide grade, tool dimensions, flute and
// insert counts of multi-pocket holders, and the chamfer-path data of the chamfering tool. Most
// writes also write their line of the data summary. Lengths are millimetres whatever the units.
#include "model/ChamferRoom.h"

#include <QString>
#include <QtGlobal>

namespace zq {

class clsTooling {
public:
    clsTooling() = default;

    // Lc: distance from the chamfer diameter to the front of the tool.
    double ChamferLowestPoint() const { return m_chamferLowestPoint; }
    void SetChamferLowestPoint(double value);
    // Largest gap the chamfer step accepts.
    double ChamferGapMax() const { return m_chamferGapMax; }
    void SetChamferGapMax(double value) { m_chamferGapMax = value; }
    // Gap kept between the minor diameter and the tool on the chamfer path.
    double ChamferGap() const { return m_chamferGap; }
    void SetChamferGap(double value);
    double ChamferMaxDiameter() const { return m_chamferMaxDiameter; }
    void SetChamferMaxDiameter(double value) { m_chamferMaxDiameter = value; }
    // Dc: the chamfer diameter.
    double ChamferLargeDiameter() const { return m_chamferLargeDiameter; }
    void SetChamferLargeDiameter(double value);
    qint16 Pockets() const { return m_pockets; }
    void SetPockets(qint16 value) { m_pockets = value; }
    // "With Chamfer" switches the chamfer path on; "Without Chamfer" and "" leave it off (ChamferPathOf);
    // Finish refuses any other text.
    QString WPKPathType() const { return m_wpkPathType; }
    void SetWPKPathType(const QString& value);
    // Flutes or inserts of the tool.
    qint16 NumberOfInserts() const { return m_numberOfInserts; }
    void SetNumberOfInserts(qint16 value);
    // Inserts actually mounted on a multi-pocket holder.
    qint16 EffectiveInserts() const { return m_effectiveInserts; }
    void SetEffectiveInserts(qint16 value);
    QString PlugInserts() const { return m_plugInserts; }
    void SetPlugInserts(const QString& value);
    double LeWP() const { return m_leWP; }
    void SetLeWP(double value) { m_leWP = value; }
    // Effective cutting length.
    double Le() const { return m_le; }
    void SetLe(double value);
    double ShankDiameter() const { return m_shankDiameter; }
    void SetShankDiameter(double value);
    // Tool reach.
    double L1() const { return m_l1; }
    void SetL1(double value);
    // Cutting diameter.
    double D2() const { return m_d2; }
    void SetD2(double value);
    QString Insert() const { return m_insert; }
    void SetInsert(const QString& value);
    QString Holder() const { return m_holder; }
    void SetHolder(const QString& value);
    QString Carbide() const { return m_carbide; }
    void SetCarbide(const QString& value);

private:
    double m_chamferLowestPoint = 0.0;
    double m_chamferGapMax = kInitialChamferGapMaxMM;
    double m_chamferGap = 0.0;
    double m_chamferMaxDiameter = 0.0;
    double m_chamferLargeDiameter = 0.0;
    qint16 m_pockets = 0;
    QString m_wpkPathType;
    qint16 m_numberOfInserts = 0;
    qint16 m_effectiveInserts = 0;
    QString m_plugInserts;
    double m_leWP = 0.0;
    double m_le = 0.0;
    double m_shankDiameter = 0.0;
    double m_l1 = 0.0;
    double m_d2 = 0.0;
    QString m_insert;
    QString m_holder;
    QString m_carbide;
};

// The tooling record of this process, created on first use.
clsTooling& ToolingData();

} // namespace zq
