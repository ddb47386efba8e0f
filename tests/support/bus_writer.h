// A bus written by hand for the readers and the grading: driven bit by bit at 100 kbit/s and
// written as a VCD with a 1 ns timescale, and a temporary file that holds it for a test.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace i2c::test {

class BusWriter {
public:
    void start() {
        line(true, false, 2500);
        line(false, false, 1250);
    }
    void repeatedStart() {
        line(false, true, 1250);
        line(true, true, 2500);
        line(true, false, 2500);
        line(false, false, 1250);
    }
    void stop() {
        line(false, false, 1250);
        line(true, false, 2500);
        line(true, true, 20000);
    }
    void bit(bool b, int highNs = 5000) {
        line(false, b, 2500);
        line(true, b, highNs);
        line(false, b, 0);
    }
    void byte(int value, bool ack, int highNs = 5000) {
        for (int i = 7; i >= 0; --i) {
            bit(((value >> i) & 1) != 0, highNs);
        }
        bit(!ack, highNs);
    }
    // The lines held as they are.
    void wait(int ns) { line(scl_, sda_, ns); }
    // A pulse on one line, `widthNs` wide, `afterNs` from now.
    void pulse(bool onScl, int widthNs, int afterNs = 1000) {
        line(scl_, sda_, afterNs);
        line(onScl ? !scl_ : scl_, onScl ? sda_ : !sda_, widthNs);
        line(onScl ? !scl_ : scl_, onScl ? sda_ : !sda_, 0);
    }
    // SCL is wire "!", SDA wire "\""; `sdaFirst` declares SDA first.
    std::string vcd(const std::string& scl = "SCL", const std::string& sda = "SDA", bool sdaFirst = false) const {
        const std::string sclVar = "$var wire 1 ! " + scl + " $end\n";
        const std::string sdaVar = "$var wire 1 \" " + sda + " $end\n";
        return "$timescale 1 ns $end\n$scope module bus $end\n" + (sdaFirst ? sdaVar + sclVar : sclVar + sdaVar) +
               "$upscope $end\n$enddefinitions $end\n#0\n1!\n1\"\n" + changes_.str() + "#" +
               std::to_string(t_ + 1000) + "\n";
    }

private:
    void line(bool scl, bool sda, long long wait) {
        if (scl != scl_ || sda != sda_) {
            changes_ << '#' << t_ << '\n';
            if (scl != scl_) {
                changes_ << (scl ? "1!" : "0!") << '\n';
            }
            if (sda != sda_) {
                changes_ << (sda ? "1\"" : "0\"") << '\n';
            }
        }
        scl_ = scl;
        sda_ = sda;
        t_ += wait;
    }

    std::ostringstream changes_;
    long long t_ = 10000;
    bool scl_ = true;
    bool sda_ = true;
};

class TempFile {
public:
    explicit TempFile(const std::string& text)
        : path_(std::filesystem::temp_directory_path() /
                ("i2csim-test-" + std::to_string(getpid()) + "-" + std::to_string(counter_++) +
                 ".vcd")) {
        std::ofstream(path_) << text;
    }
    ~TempFile() { std::filesystem::remove(path_); }
    std::string path() const { return path_.string(); }

private:
    static inline int counter_ = 0;
    std::filesystem::path path_;
};

} // namespace i2c::test
