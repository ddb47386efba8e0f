#include "i2c_meres/transfer_filter.h"

#include <gtest/gtest.h>

namespace i2c::meres {
namespace {

Transfer transfer(double startUs, int address, Direction rw, std::vector<bool> acks) {
    Transfer t;
    t.start = bus::fromUs(startUs);
    t.end = bus::fromUs(startUs + 50);
    t.address = address;
    t.rw = rw;
    t.addressed = true;
    t.acks = std::move(acks);
    return t;
}

TEST(TransferFilter, EachConditionAndTheirSum) {
    const std::vector<Transfer> transfers = {
        transfer(0, 0x50, Direction::Write, {true, true}),   // 0
        transfer(100, 0x50, Direction::Read, {true, false}), // 1
        transfer(200, 0x48, Direction::Write, {false}),      // 2
        transfer(300, 0x48, Direction::Read, {true, true}),  // 3
    };
    bus::Violation v;
    v.measurement.from = bus::fromUs(310);
    devices::Operation op;
    op.device = "24C02";
    op.kind = devices::OperationKind::RandomRead;
    op.firstTransfer = 0;
    op.transferCount = 2;
    const auto with = [](auto set) {
        TransferFilter f;
        set(f);
        return f;
    };
    struct Case {
        TransferFilter filter;
        std::vector<std::size_t> shown;
    };
    const std::vector<Case> cases = {
        {TransferFilter{}, {0, 1, 2, 3}},
        {with([](TransferFilter& f) { f.address = 0x50; }), {0, 1}},
        {with([](TransferFilter& f) { f.rw = Direction::Read; }), {1, 3}},
        {with([](TransferFilter& f) { f.nack = true; }), {1, 2}},
        {with([](TransferFilter& f) { f.violation = true; }), {3}},
        {with([](TransferFilter& f) { f.device = "24C02"; }), {0, 1}},
        {with([](TransferFilter& f) { f.device = "LM75"; }), {}},
        {with([](TransferFilter& f) { f.operation = devices::OperationKind::RandomRead; }), {0, 1}},
        {with([](TransferFilter& f) {
             f.address = 0x50;
             f.rw = Direction::Read;
             f.nack = true;
         }),
         {1}},
        {with([](TransferFilter& f) {
             f.address = 0x48;
             f.nack = true;
             f.violation = true;
         }),
         {}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(filterTransfers(transfers, cases[i].filter, {v}, {op}), cases[i].shown);
    }
}

} // namespace
} // namespace i2c::meres
