#pragma once
#include <QString>
#include <cstdint>

namespace zq {

// Major version and revision (build) number of this release.
void GetVersionNumbers(int16_t& major, int16_t& revision);
// "V-9.0.1 [Build 80]": first line of the summary text and of the program printout.
QString GetVersionText();
// " ZQ CNC Generator." with its leading blank and closing period: title line of the printouts.
QString GetProductTitle();
// The text stored in the setting General/Version: major, a period, revision ("9.80").
QString GetVersionSettingText();
// The product name used as message-box title.
QString GetProductName();

} // namespace zq
