#pragma once
// The thread record of the job: thread type, hand, standard, pitch, diameters, length, material,
// nominal size of a conical thread and the taper flag. Almost every write also writes its line of
// the data summary; the standard's write reshapes the summary; the major diameter's and the
// nominal size's writes recompute the minor and the adjusted major diameter. Lengths are
// millimetres whatever the measurement units. The record reaches no window: what a standard
// offers the wizard (its pitches and pitch unit) the catalogue look-ups give
// (core/CatalogueLookups.h).
#include "core/Notifier.h"
#include "core/Standards.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace zq {


class clsThread {
public:
    clsThread() = default;

    // Kept for the wizard's steps; nothing writes it, so it reads 0.
    double ActualPitch() const { return m_actualPitch; }
    void SetActualPitch(double value) { m_actualPitch = value; }

    // Minor diameter of the special standards, set by the wizard's diameter boxes (mm).
    void SetDiOTHER(double di);
    void SetDiOTHERCONICAL(double di);
    // Major diameter of the special standards; also the adjusted major diameter (mm).
    void SetDoOTHER(double dOuter);
    void SetDoOTHERCONICAL(double dOuter);

    // "I" internal or "E" external; empty until a thread type is chosen.
    QString EI() const { return m_ei; }
    void SetEI(const QString& value);
    // "R" right or "L" left hand.
    QString RL() const { return m_rl; }
    void SetRL(const QString& value);
    QString Standard() const { return m_standard; }
    // Stores the standard, sets the taper flag and reshapes the summary for conical or
    // cylindrical threads. It reads no catalogue.
    void SetStandard(const QString& value);
    // Pitch as shown and as the catalogue keys it, a number text in the user's locale.
    QString pitch() const { return m_pitch; }
    void SetPitch(const QString& value);
    // Pitch unit code: "mm", "tpi" or "in".
    QString PitchUM() const { return m_pitchUM; }
    void SetPitchUM(const QString& value);
    // Pitch in millimetres; writes the "Pitch Actual" line. 0 when the pitch is empty, not a
    // number, a zero thread count, or the unit is unknown.
    double PitchMM() const;
    // The same pitch without refreshing the line.
    double PitchInMM() const;

    // Nominal thread size of a conical thread; the write recomputes the diameters (and hands back
    // what the major diameter's write hands back).
    QString NTS() const { return m_nts; }
    std::optional<Refusal> SetNTS(const QString& value);
    qint32 NTSIndx() const { return m_ntsIndx; }
    void SetNTSIndx(qint32 value) { m_ntsIndx = value; }
    // The catalogue's decimal nominal size, converted from its text on every read (0 when the
    // text is not a number).
    double NTSDec() const;

    double MajorDia() const { return m_majorDia; }
    // Stores Do, clears Di, clears the length of a conical thread, recomputes the diameters and
    // writes the "Do" line. An external NPS thread whose pitch is none of the standard's hands
    // back the refusal the wizard shows (text 1108 and the pitch, in the current language); Di
    // then holds the mark 9999. The record itself shows nothing.
    std::optional<Refusal> SetMajorDia(double value);
    // 9999 marks a standard and thread type without a formula.
    double MinorDia() const { return m_minorDia; }
    void SetMinorDia(double value) { m_minorDia = value; }
    // Adjusted major diameter Do1 of an internal thread.
    double Ro1Dia() const { return m_ro1Dia; }
    void SetRo1Dia(double value) { m_ro1Dia = value; }
    double Length() const { return m_length; }
    void SetLength(double value);
    QString Material() const { return m_material; }
    void SetMaterial(const QString& value);
    // The standard is conical; set only by the standard's write.
    bool Taper() const { return m_taper; }

private:
    std::optional<Refusal> CalculateThreadDiameters();
    void CalculateConicalDiameters();
    std::optional<Refusal> CalculateCylindricalDiameters();
    void WriteDiameterLine(const char* fixedKey, double value) const;
    void WriteDiameterLine(int textId, double value, int decimals) const;

    double m_actualPitch = 0.0;
    QString m_ei;
    QString m_nts;
    QString m_rl;
    double m_minorDia = 0.0;
    double m_ro1Dia = 0.0;
    QString m_ntsDecText;
    QString m_standard;
    QString m_pitch;
    qint32 m_ntsIndx = 0;
    QString m_pitchUM;
    double m_majorDia = 0.0;
    double m_length = 0.0;
    QString m_material;
    bool m_taper = false;
};

// The thread record of this process, created on first use.
clsThread& ThreadData();

} // namespace zq
