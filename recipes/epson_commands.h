// The Epson ESC/P commands the recipe cards send, each by what it does: ESC
// (byte 27, written \033) and a character, or a single control byte.
#pragma once

#include "common/printer_lines.h"

namespace crumb::epson {

inline constexpr PrinterCommand kInitialise{"\033@"};         // ESC @: the printer's defaults
inline constexpr PrinterCommand kEmphasisOn{"\033E"};         // ESC E: emphasised print
inline constexpr PrinterCommand kEmphasisOff{"\033F"};        // ESC F
inline constexpr PrinterCommand kCondensedOn{"\017"};         // SI: condensed print
inline constexpr PrinterCommand kCondensedOff{"\022"};        // DC2
inline constexpr PrinterCommand kPaperOutSensorOff{"\0338"};  // ESC 8: the paper-out sensor off
inline constexpr PrinterCommand kPaperOutSensorOn{"\0339"};   // ESC 9: on again

}  // namespace crumb::epson
