// The thrust-line offset tool: firewall offset VK and engine-axis offset VM
// from the fuselage width, the thrust angle and the installation length.
#pragma once

#include "calc/texts.h"

namespace trelvino::calc {

enum class ThrustLineField {
    Rumpfbreite,  // input: width, mm
    Spantwinkel,  // input: angle, degrees
    Einbaulaenge, // input: installation length, mm
    VersatzVK,    // output caption
    VersatzVM,    // output caption
    Count
};

// Reads the three inputs (nothing happens while one is empty), then writes
// the VK caption and the VM caption, in that order. Throws numbers::Error.
void computeThrustLine(Texts<ThrustLineField>& texts, char separator);

} // namespace trelvino::calc
