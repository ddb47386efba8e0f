#include "i2c/bus/annotations.h"

#include "bus_script.h"

#include <gtest/gtest.h>

#include <sstream>

namespace i2c::bus {
namespace {

const LevelPair sclLane{2, 3};
const LevelPair sdaLane{0, 1};

std::vector<Annotation> annotationsOfScript(const test::BusScript& script,
                                            AnnotationOptions options = {}) {
    const TwoWireCapture c = script.capture();
    const Trace scl = traceOfLine(c.scl, sclLane, 0, c.end);
    const Trace sda = traceOfLine(c.sda, sdaLane, 0, c.end);
    return annotationsOf(chartMarks({&scl, sclLane, false}, {&sda, sdaLane, false}), options);
}

// One line a run: each annotation as kind, value and direction, so that a difference reads.
std::string said(const std::vector<Annotation>& row) {
    static const char* const names[] = {"S",   "Sr",   "P",         "addr",       "10bit", "data",
                                        "ACK", "NACK", "startbyte", "mastercode", "PEC"};
    std::ostringstream out;
    for (const Annotation& a : row) {
        out << names[static_cast<int>(a.what)];
        if (a.what == AnnotationKind::Address || a.what == AnnotationKind::TenBitHeader ||
            a.what == AnnotationKind::Data || a.what == AnnotationKind::MasterCode ||
            a.what == AnnotationKind::Pec) {
            out << ':' << std::hex << a.value << std::dec;
        }
        if (a.what == AnnotationKind::Address || a.what == AnnotationKind::TenBitHeader) {
            out << (a.rw == Direction::Write ? " W" : " R") << (a.tenBit ? " (10)" : "") << (a.busByte ? " byte" : "");
        }
        out << ' ';
    }
    return out.str();
}

TEST(Annotations, EachConditionAddressByteAndAcknowledgeIsTold) {
    using test::BusScript;
    const int tenBit = 0x2D3;
    const int header = 0xF0 | ((tenBit >> 8) << 1);
    const struct {
        const char* what;
        BusScript script;
        AnnotationOptions options;
        const char* expected;
    } cases[] = {
        {"write, refused byte",
         BusScript().wait(10000).start().byte(0x50 << 1).byte(0xA5, true).stop(),
         {},
         "S addr:50 W ACK data:a5 NACK P "},
        {"write then read",
         BusScript()
             .wait(10000)
             .start()
             .byte(0x3C << 1)
             .byte(0x01)
             .repeatedStart()
             .byte(0x3C << 1 | 1)
             .byte(0x7E, true)
             .stop(),
         {},
         "S addr:3c W ACK data:1 ACK Sr addr:3c R ACK data:7e NACK P "},
        {"10-bit write and read",
         BusScript()
             .wait(10000)
             .start()
             .byte(header)
             .byte(tenBit & 0xFF)
             .byte(0x11)
             .repeatedStart()
             .byte(header | 1)
             .byte(0x22, true)
             .stop(),
         {},
         "S 10bit:2 W ACK addr:2d3 W (10) ACK data:11 ACK Sr addr:2d3 R (10) ACK data:22 NACK P "},
        {"a read header after a START is a 10-bit address's, never a 7-bit one",
         BusScript().wait(10000).start().byte(header | 1).byte(0x22, true).stop(), {}, "S 10bit:2 R ACK data:22 NACK P "},
        {"START byte",
         BusScript().wait(10000).start().byte(0x01, true).repeatedStart().byte(0x50 << 1).stop(),
         {},
         "S startbyte NACK Sr addr:50 W ACK P "},
        {"master code",
         BusScript().wait(10000).start().byte(0x09, true).repeatedStart().byte(0x50 << 1).stop(),
         {},
         "S mastercode:9 NACK Sr addr:50 W ACK P "},
        {"PEC before STOP",
         BusScript().wait(10000).start().byte(0x50 << 1).byte(0x12).byte(0xB9, true).stop(),
         {true},
         "S addr:50 W ACK data:12 ACK PEC:b9 NACK P "},
        {"without PEC the same byte is data",
         BusScript().wait(10000).start().byte(0x50 << 1).byte(0x12).byte(0xB9, true).stop(),
         {},
         "S addr:50 W ACK data:12 ACK data:b9 NACK P "},
        {"addresses as the bytes on the bus: the 7-bit ones, never the 10-bit one",
         BusScript()
             .wait(10000)
             .start()
             .byte(0x3C << 1)
             .repeatedStart()
             .byte(0x3C << 1 | 1)
             .byte(0x7E, true)
             .repeatedStart()
             .byte(header)
             .byte(tenBit & 0xFF, true)
             .stop(),
         {false, true},
         "S addr:3c W byte ACK Sr addr:3c R byte ACK data:7e NACK Sr 10bit:2 W ACK addr:2d3 W (10) NACK P "},
        {"a byte cut by a STOP is not guessed",
         BusScript().wait(10000).start().byte(0x50 << 1).bit(true).bit(false).stop(),
         {},
         "S addr:50 W ACK P "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(said(annotationsOfScript(c.script, c.options)), c.expected) << c.what;
    }
}

TEST(Annotations, EachSpansItsBitsInTimeOrder) {
    const TwoWireCapture c = test::BusScript()
                                 .wait(10000)
                                 .start()
                                 .byte(0x50 << 1)
                                 .byte(0xA5)
                                 .stop()
                                 .wait(10000)
                                 .capture();
    const Trace scl = traceOfLine(c.scl, sclLane, 0, c.end);
    const Trace sda = traceOfLine(c.sda, sdaLane, 0, c.end);
    const std::vector<ChartMark> marks = chartMarks({&scl, sclLane, false}, {&sda, sdaLane, false});
    const std::vector<Annotation> row = annotationsOf(marks);
    ASSERT_EQ(row.size(), 6u);
    // The address runs from its first bit's stretch to the R/W bit's end; its ACK is the ninth.
    EXPECT_DOUBLE_EQ(row[1].from, marks[1].from);
    EXPECT_DOUBLE_EQ(row[1].to, marks[8].to);
    EXPECT_DOUBLE_EQ(row[2].from, marks[9].from);
    EXPECT_DOUBLE_EQ(row[2].to, marks[9].to);
    EXPECT_EQ(row[1].kind, ElementKind::Address);
    EXPECT_EQ(row[3].kind, ElementKind::Data);
    EXPECT_EQ(row[0].kind, ElementKind::Start);
    EXPECT_EQ(row[5].kind, ElementKind::Stop);
    for (std::size_t i = 1; i < row.size(); ++i) {
        EXPECT_LE(row[i - 1].to, row[i].from) << i;
        EXPECT_LT(row[i].from, row[i].to) << i;
    }
    // A 100 kbit/s byte spans eight 10 µs bits.
    EXPECT_DOUBLE_EQ(row[3].to - row[3].from, 80);
}

} // namespace
} // namespace i2c::bus
