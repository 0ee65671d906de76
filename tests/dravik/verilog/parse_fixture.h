// A fixture for tests of what the parser builds from analysed source: each text is analysed
// as a file of its own in the library "work", and the messages it gave are returned.
#ifndef HDLX2_TESTS_PARSE_FIXTURE_H
#define HDLX2_TESTS_PARSE_FIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VeriModule.h"
#include "expr_helpers.h"
#include "lex_helpers.h"
#include "veri_file.h"

class ParseFixture : public ::testing::Test {
protected:
    // The file names are the stem, a serial number and ".sv".
    explicit ParseFixture(const char *stem) : stem_(stem) {}

    void SetUp() override { ResetReader(); }
    void TearDown() override { ResetReader(); }

    // Analyses the text as one file in the mode; the messages it gave.
    std::vector<std::string> Analyse(const std::string &text, unsigned mode)
    {
        MessageCollector collector;
        std::string path = WriteTempFile(stem_ + std::to_string(++files_) + ".sv", text);
        veri_file::Analyze(path.c_str(), mode, "work", 0);
        return collector.Take();
    }

    static VeriModule *Unit(const char *name) { return veri_file::GetModule(name, 1, "work"); }

    // The messages that contain the text.
    static unsigned Count(const std::vector<std::string> &messages, const std::string &text)
    {
        unsigned n = 0;
        for (const std::string &m : messages) n += m.find(text) != std::string::npos;
        return n;
    }

    static unsigned Errors(const std::vector<std::string> &messages)
    {
        unsigned n = 0;
        // Units refused for the errors they hold are not counted.
        for (const std::string &m : messages) n += m.rfind("E ", 0) == 0 && m.find("VERI-1072") == std::string::npos;
        return n;
    }

    // The messages one a line, for failure output.
    static std::string Join(const std::vector<std::string> &messages) { return expr_test::Join(messages); }

private:
    std::string stem_;
    unsigned files_ = 0;
};

#endif
