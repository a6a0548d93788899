#pragma once
// A finished CNC program as the transformations see it: one record per line, and the helpers that
// read or rewrite one address word of a line by its place in the text (no G-code parser). Every
// search is exact, case-sensitive and finds the first occurrence anywhere in the line, also inside
// a longer word ("X" of "IX0", "X" of "FMAX"). A blank is the space character only.
#include <QList>
#include <QString>

namespace zq {

struct ProgramLine {
    QString Head;   // the first four characters of Text, blanks removed at both ends
    QString Text;   // the line without its line end, blanks removed at both ends
    int Index = 0;  // the line's number when it was split (0 first); -1 for an opened line
};

// A program in lines, element 0 being the first line.
using ProgramLineArray = QList<ProgramLine>;

// Splits a program text: a line ends at each CR (and at the last character); CR and LF are
// stripped from both ends of a line, then blanks. An empty line in the middle stays an element;
// empty lines at the end are dropped. No limit on the text's length or line count.
void SplitProgramLines(const QString& text, ProgramLineArray& lines);
// The texts of the lines, each followed by CR LF (the last one too).
void JoinProgramLines(QString& text, const ProgramLineArray& lines);

// A line record for a text: Head from Text, the given index.
ProgramLine MakeProgramLine(const QString& text, int index);
// Removes the space characters (only those) at both ends.
QString TrimBlanks(const QString& text);

// The first "Z" of the line is its first character.
bool StartsWithZ(const QString& line);
// The character after the first "Z" (the first character of the line when it has no "Z") is a
// digit or a minus sign.
bool HasZWord(const QString& line);
// The same test for the first "I" and the first "J", both of which must pass.
bool HasIJWords(const QString& line);

// The value of the number run after the word's first occurrence; 0 when the word is absent or its
// run holds no number. "." is the decimal point whatever the locale.
double GetWordValue(const QString& line, const QString& word);
// Replaces the word's number run by the value written "0.0000" and one blank. A line without the
// word is unchanged.
void SetWordValue(QString& line, const QString& word, double value);
// Puts the insert text one character after the first occurrence of the search text (after the
// first search-length characters when it does not occur); the blanks at both sides of the seam
// are dropped.
void InsertAfterText(QString& line, const QString& search, const QString& insert);
// Replaces the first occurrence of the search text; nothing else changes.
void ReplaceText(QString& line, const QString& search, const QString& replacement);

// Opens `count` empty lines (Index -1) at `position`; the lines from there on move down.
void InsertEmptyLines(int position, int count, ProgramLineArray& lines);

// The line's text with blanks removed at both ends and upper-cased, as the marker searches see it.
QString MarkerForm(const QString& line);

} // namespace zq
