/*
 * Builds the label of an exported transaction chart as plain standard strings with fixed Hungarian
 * words, without translation. The address width of Master and Slave is chosen separately, as the
 * two may differ, and the settings line grows piece by piece in reading order.
 */
#include "i2c_advetszim/export_labels.h"

#include <algorithm>
#include <cstdio>

namespace i2c {

namespace {

std::string addressText(bool tenBit, int address) {
    char text[16];
    // Zeros fill up to three or two digits: 5 becomes 005h or 05h.
    std::snprintf(text, sizeof text, tenBit ? "%03Xh" : "%02Xh", address);
    return text;
}

const char* modeText(TransactionMode mode, bool readFirst) {
    switch (mode) {
    case TransactionMode::Send:
        return "adás";
    case TransactionMode::Receive:
        return "vétel";
    case TransactionMode::Both:
        return readFirst ? "vétel, adás" : "adás, vétel";
    }
    return "";
}

} // namespace

ExportLabel transactionLabel(const TransactionSettings& s) {
    const int masterAddress = s.masterTenBit ? s.masterAddress10 : s.masterAddress7;
    const int slaveAddress = s.slaveTenBit ? s.slaveAddress10 : s.slaveAddress7;
    std::string settings = "Master cím: " + addressText(s.masterTenBit, masterAddress) + ", " +
                           modeText(s.mode, s.readFirst);
    // A Master that only receives has no bytes of its own to list; otherwise at most the first
    // four appear, whatever masterLength says.
    if (s.mode != TransactionMode::Receive) {
        const std::vector<int> sent(s.masterData.begin(), s.masterData.begin() + std::clamp(s.masterLength, 0, 4));
        settings += ", küldött: " + hexBytesText(sent);
    }
    settings += ", " + bitRateText(s.bitRate) + "; Slave cím: " + addressText(s.slaveTenBit, slaveAddress);
    return {"Adatátvitel szimuláció: Master / Slave", settings, "adasvetel-" + rateStem(s.bitRate)};
}

} // namespace i2c
