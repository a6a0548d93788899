#pragma once
// The program's own messages: refusals, guards and reports that the program adds to the
// user-interface texts. They live in the text tables (localization/strings/ZQ_*.txt) in their own
// block of numbers, 3001-3999, apart from the user-interface texts (1001-1329) and the licence
// agreement (2001-2026), and are shown in the current language:
//   3001-3049  conical and straight thread generators (taper members, dispatch, Finish)
//   3050-3069  merging two passes, the chamfer path, Finish's guards
//   3070-3099  the records' value checks
//   3100-3139  the catalogue database
//   3140-3169  the main window (saving results, settings, splash)
//   3170-3179  Finish's guards of the numbers a program writes (whole, feeds and speeds above 0)
// A number stands for one meaning: every place that refuses for the same reason shows the same
// text. Placeholders (%1, %2 ...) are filled by the caller with QString::arg.
#include <QString>

#include <array>

namespace zq {

#define ZQ_PROGRAM_MESSAGES(X)          \
    X(TaperNotPositive, 3001)           \
    X(PitchNotPositive, 3002)           \
    X(HelixBlockKind, 3003)             \
    X(ValueNotNumber, 3004)             \
    X(DiameterTooLarge, 3005)           \
    X(DiametersNotPositive, 3006)       \
    X(EntryArcNoAngle, 3007)            \
    X(EntryArcNoRadius, 3008)           \
    X(ToolTooLargeForBore, 3009)        \
    X(LoopsNegative, 3010)              \
    X(LoopsTooFar, 3011)                \
    X(HelixNotComputable, 3012)         \
    X(HelixRadiusNotPositive, 3013)     \
    X(RootRadiusNotPositive, 3014)      \
    X(MajorNotAboveRoot, 3015)          \
    X(ToolRadiusNotPositive, 3016)      \
    X(ThreadTooSmallForEntryArc, 3017)  \
    X(RootTooLargeForMajor, 3018)       \
    X(DiametersLeaveNoEntryArc, 3019)   \
    X(LoopsCutTheThread, 3020)          \
    X(NoEntryArcAtBottom, 3021)         \
    X(NoProgramForSideHandMethod, 3022) \
    X(StraightNotComputable, 3025)      \
    X(LoopFirst, 3026)                  \
    X(LoopHelix, 3027)                  \
    X(LoopSecond, 3028)                 \
    X(LoopNoEntryArc, 3029)             \
    X(LoopEntryArcInside, 3030)         \
    X(LoopRootTooLarge, 3031)           \
    X(LoopNoEntryAngle, 3032)           \
    X(LoopEntryNotComputable, 3033)     \
    X(LoopHelixOnALine, 3034)           \
    X(LoopHelixNotComputable, 3035)     \
    X(LoopExitNotComputable, 3036)      \
    X(SecondLoopAboveTop, 3037)         \
    X(SecondLoopMoveNotComputable, 3038) \
    X(EntryThroughStock, 3039)          \
    X(MergeRefused, 3050)               \
    X(MergePassLacksLine, 3051)         \
    X(MergePassTooShort, 3052)          \
    X(MergeToolLineNot, 3053)           \
    X(ChamferRefused, 3054)             \
    X(ChamferMarkerIsLast, 3055)        \
    X(ChamferNoMarker, 3056)            \
    X(ChamferNoPath, 3057)              \
    X(ChamferNoRoom, 3058)              \
    X(CycleCountUnknown, 3059)          \
    X(ChamferNotOffered, 3060)          \
    X(PitchCountOutOfRange, 3070)       \
    X(LengthShorterThanPitch, 3071)     \
    X(TooManyHelixCycles, 3072)         \
    X(ThreadDiameterZero, 3073)         \
    X(EntryFeedNotNumber, 3074)         \
    X(CuttingTimeFeedZero, 3075)        \
    X(DiametersNotNumbers, 3076)        \
    X(NoStartClearance, 3077)           \
    X(TaperValueZero, 3078)             \
    X(CatalogueNotOpen, 3100)           \
    X(NoStoredQuery, 3101)              \
    X(ResultNoField, 3102)              \
    X(ResultNoRow, 3103)                \
    X(ResultNoFieldNumber, 3104)        \
    X(DatabaseNotFound, 3105)           \
    X(DatabaseCannotOpen, 3106)         \
    X(DatabaseDamaged, 3107)            \
    X(CandidateTableNotCreated, 3108)   \
    X(ToolRowFields, 3109)              \
    X(CandidateTableNotWritten, 3110)   \
    X(CandidateNotWritten, 3111)        \
    X(WorkFileNotRemoved, 3112)         \
    X(CannotCompact, 3113)              \
    X(CompactedNotReplaced, 3114)       \
    X(StoredQueriesUnreadable, 3115)    \
    X(QueryNoParameter, 3116)           \
    X(QueryNotPrepared, 3117)           \
    X(QueryNeedsParameter, 3118)        \
    X(QueryFailed, 3119)                \
    X(StatementNotPrepared, 3120)       \
    X(StatementFailed, 3121)            \
    X(QueryD2NotNumber, 3122)           \
    X(TaperTooSmall, 3123)              \
    X(SettingsNotSaved, 3140)           \
    X(ResultsFolderNotCreated, 3141)    \
    X(FileNotSaved, 3142)               \
    X(FileSavedAs, 3143)                \
    X(FilesSavedAs, 3144)               \
    X(NoFileManager, 3145)              \
    X(Copyright, 3146)                  \
    X(PrintoutSavedAsPdf, 3147)         \
    X(ThreadLongerThanReach, 3150)      \
    X(TaperPipeTooSmallExternal, 3151)  \
    X(ResultsInUserFolder, 3160)        \
    X(DatabaseInUse, 3161)              \
    X(NoSpaceLeft, 3162)                \
    X(ProgramSavedSummaryNot, 3163)     \
    X(NumberNotWrittenWhole, 3170)      \
    X(FeedOrSpeedNotAboveZero, 3171)    \
    X(PrintoutPdfDialogTitle, 3180)     \
    X(NoDocumentViewer, 3181)           \
    X(DocumentOutsideFolder, 3182)      \
    X(DocumentNotFound, 3183)           \
    X(PdfFileFilter, 3184)

enum class Msg : int {
#define ZQ_MESSAGE_ENUM(name, id) name = id,
    ZQ_PROGRAM_MESSAGES(ZQ_MESSAGE_ENUM)
#undef ZQ_MESSAGE_ENUM
};

// Every message number, in the order above.
inline constexpr std::array kProgramMessages = {
#define ZQ_MESSAGE_ID(name, id) Msg::name,
    ZQ_PROGRAM_MESSAGES(ZQ_MESSAGE_ID)
#undef ZQ_MESSAGE_ID
};

// The message in the current language; in English while no language manager answers for it.
QString Message(Msg id);

} // namespace zq
