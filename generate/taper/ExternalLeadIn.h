#pragma once
// Where the compensated rapid of an external taper loop ends.
//
// The rapid that switches radius compensation on leaves the tool standing square to the start of
// the next move. When that move is the entry arc, the tool stands on the arc's normal at the entry
// start, and with a cutter large for the thread that normal points well away from the thread's
// radius: the cutter's edge then reaches into the stock. Such a loop gets a lead-in: the rapid
// stops on the entry arc's tangent where the cutter's edge touches the start circle (the circle
// through the entry start, outside the stock), and a feed line along that tangent takes the tool
// on to the entry start. A loop whose rapid keeps the edge out of the stock keeps its rapid to
// the entry start.
namespace zq::taper {

// One loop's entry in the frame of the members that turn clockwise seen from +Z with the tool on
// the left of the path (outside the thread): the entry start lies at (s, s) on the 45-degree
// line and the entry arc turns clockwise about (centreX, 0). The other members are the mirror
// image of this frame across the X axis.
struct ExternalEntry {
    double s = 0.0;
    double centreX = 0.0;
    double fromX = 0.0;        // the tool's centre where the compensated rapid starts
    double fromY = 0.0;
    double toolRadius = 0.0;
    double stockRadius = 0.0;  // the stock's radius at the rapid's height (0: above the stock)
};

struct ExternalLeadIn {
    bool needed = false;        // the rapid to the entry start would take the edge into the stock
    bool throughStock = false;  // so would the rapid to the lead-in point: no program
    double x = 0.0;             // the lead-in point, on the entry arc's tangent at the entry start
    double y = 0.0;
};

ExternalLeadIn PlanExternalLeadIn(const ExternalEntry& entry);

// The stock's radius at height z (negative below the top) of an external taper thread whose
// major radius at the top is `majorRadius` and that widens by 1 / T of the depth on the radius;
// 0 at and above the top.
double ExternalStockRadius(double majorRadius, double T, double z);

} // namespace zq::taper
