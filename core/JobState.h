#pragma once
// The one job the program works on: process-wide state shared by every window, record and
// generator. Each field starts with the value shown; start-up and the wizard change them.
#include "core/JobEnums.h"

#include <QString>

namespace zq {

class ILanguageManager;     // the language manager of the localization layer
class CatalogueConnection;  // the open catalogue database

inline const QString kMetric = QStringLiteral("Metric");
inline const QString kInch = QStringLiteral("Inch");

struct JobState {
    QString MeasurementUnits;          // "Metric" or "Inch" once start-up has finished
    QString ToolingUnits;              // "Metric" or "Inch" once start-up has finished
    bool UseLocalLanguage = false;     // local language (true) or English (false)
    ILanguageManager* LanguageManager = nullptr;
    CatalogueConnection* CatalogueDatabase = nullptr;
    QString ControllerName;            // "Fanuc", "Mazatrol", "Siemens", "Heidenhain", ...
    int ControllerIndex = 0;           // 0 Fanuc .. 6 Sinumeric840D
    bool IsHeidenhain = false;         // conversational dialect: exactly indices 3 and 4
    QString PathType;                  // "PathContinues" or "PathInterrrupted"
    double TaperValue = 0.0;           // 1 / tan of the half cone angle
    bool SpecialToolingMode = false;   // the special standards and pitches are offered
    bool ProgramGenerated = false;     // a program has been generated and is shown
    QString ProgramStamp;              // "ddhhmmss" of the last Finish
    bool FinePitchNotice = false;      // the chosen insert is a fine-pitch one
    int RadialPasses = 1;              // 1: one pass over the full profile height; 2: a first pass
                                       // to FirstPassPercentage of it, then a second to full depth
    // Where results are saved when the program folder cannot take them (a system-wide install):
    // a folder of the user's own, set by start-up. Empty: "routines" in the program folder.
    QString UserResultsFolder;
};

// The job of this process.
JobState& Job();

// Sets ControllerName, ControllerIndex and IsHeidenhain together, as one choice must.
void SetController(const QString& name, int index);

} // namespace zq
