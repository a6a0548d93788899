#pragma once
// The program blocks of a cylindrical thread: four members (hand x milling method) for each thread
// side and dialect. A block computes nothing beyond sign changes; it prints the quantities of the
// geometry through the unit's number words.
//
// An ISO block replaces the text by its program ("%" first); a conversational block appends its
// lines to the text it is given (the generator gives it an empty text, so line 1 is empty).
#include "generate/straight/ProgramWriter.h"
#include "generate/straight/StraightGeometry.h"

namespace zq {

void WriteInternalIsoBlock(const StraightInputs& in, const StraightGeometry& g, StraightMember member,
                           const ProgramNumbers& numbers, ProgramLines& lines);
void WriteInternalConversationalBlock(const StraightInputs& in, const StraightGeometry& g,
                                      StraightMember member, const ProgramNumbers& numbers,
                                      ProgramLines& lines);

// External threads (ExternalBlocks.cpp). They return false while a dialect has no block yet.
bool WriteExternalIsoBlock(const StraightInputs& in, const StraightGeometry& g, StraightMember member,
                           const ProgramNumbers& numbers, ProgramLines& lines);
bool WriteExternalConversationalBlock(const StraightInputs& in, const StraightGeometry& g,
                                      StraightMember member, const ProgramNumbers& numbers,
                                      ProgramLines& lines);

// Picks the block by thread side, method, hand and dialect (in.IsHeidenhain) and writes it into
// `lines`. False when no block matches (a side, method or hand outside the known values); the
// lines are then unchanged. The geometry must have passed its checks.
bool WriteStraightBlock(const StraightInputs& in, const StraightGeometry& g, ProgramLines& lines);

} // namespace zq
